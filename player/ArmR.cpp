/*
 * Shows and moves the crosshair bars. Update decides each frame whether the canvas is visible,
 * while UpdateArm, called from outside, picks a spreading or a closing step; both steps end in
 * MoveBars, which eases each bar towards its rest offset plus or minus the spread. lSize is shared
 * by the whole class, and the bar index ties arms, preArmsPos, kBarNames and kBars together.
 */
#include "player/ArmR.h"

#include <algorithm>
#include <string_view>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIRect.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"

ENG_DESCRIBE(ArmR) {
    d.Field("arms", &ArmR::arms);
    d.Field("preArmsPos", &ArmR::preArmsPos);
    d.Field("canvas", &ArmR::canvas);
    d.Method("InitArm", &ArmR::InitArm);
    d.Method("UpdateArm", &ArmR::UpdateArm);
}

namespace {

enum Bar { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kBarCount = 4 };
/// Names of the bars under the crosshair canvas, for content that does not link them.
constexpr const char* kBarNames[kBarCount] = {"Crosshair/ArmTop", "Crosshair/ArmBottom", "Crosshair/ArmLeft",
                                              "Crosshair/ArmRight"};

eng::UIRect* RectOf(eng::GameObject* image) { return image ? image->GetComponent<eng::UIRect>() : nullptr; }

}  // namespace

void ArmR::Start() {
    InitArm();
    FindParts();
}

/// The crosshair's canvas is the object named "Canvas" beside it, or (for a crosshair at the root,
/// where the touch controls live apart from it) the first object of that name in the scene.
static eng::GameObject* FindNamed(eng::Transform* at, std::string_view name) {
    if (at->gameObject()->name == name) return at->gameObject();
    for (size_t i = 0; i < at->childCount(); ++i)
        if (eng::GameObject* found = FindNamed(at->GetChild(i), name)) return found;
    return nullptr;
}

static eng::GameObject* FindCanvas(const eng::Transform* self) {
    // Under a parent the search ends with its Canvas, found or not; the whole scene is searched
    // for a crosshair at the root.
    if (const eng::Transform* parent = self->parent()) {
        eng::Transform* c = parent->Find("Canvas");
        return c ? c->gameObject() : nullptr;
    }
    for (eng::GameObject* root : eng::SceneManager::RootObjects())
        if (eng::GameObject* c = FindNamed(root->transform(), "Canvas")) return c;
    return nullptr;
}

void ArmR::FindParts() {
    if (!canvas) canvas = FindCanvas(transform());
    preArmsPos.resize(kBarCount, 0.0f);
    if (!arms.empty() || !canvas) return;
    for (const char* name : kBarNames) {
        eng::Transform* bar = canvas->transform()->Find(name);
        // A missing bar still gets a null entry, so the later ones keep their index.
        arms.emplace_back(bar ? bar->gameObject() : nullptr);
    }
}

void ArmR::InitArm() {
    lSize = 30.0f;
    lsSize = 8.0f;
    armSightVec3 = {static_cast<float>(eng::Screen::width()) * 0.5f,
                    static_cast<float>(eng::Screen::height()) * 0.5f, 0.0f};
    for (size_t i = 0; i < arms.size() && i < kBarCount; ++i) {
        if (i == kLeft || i == kRight)
            AdjustArmW(arms[i].Get());
        else
            AdjustArmH(arms[i].Get());
    }
}

void ArmR::AdjustArmW(eng::GameObject* image) {
    // glm::max works per component: a bar of 0 by 12 becomes 1 by 12.
    if (eng::UIRect* r = RectOf(image)) r->size = glm::max(r->size, glm::vec3(1.0f, 1.0f, 0.0f));
}

void ArmR::AdjustArmH(eng::GameObject* image, float minimum) {
    const float m = std::max(1.0f, minimum);
    if (eng::UIRect* r = RectOf(image)) r->size = glm::max(r->size, glm::vec3(m, m, 0.0f));
}

void ArmR::Update() {
    eng::GameObject* c = canvas.Get();
    if (!c) return;
    const bool over = GameR::gameManager && GameR::gameManager->bGameOver;
    const bool show = !over && eng::Time::timeScale() > 0.0f;
    // A canvas with a rect fades out (so what lives under it keeps running); a plain object is switched.
    if (eng::UIRect* rect = c->GetComponent<eng::UIRect>()) {
        rect->alpha = show ? 1.0f : 0.0f;
    } else if (!transform()->IsChildOf(c->transform()) && c->activeSelf() != show) {
        // Left out when this component sits under the canvas, since switching that off would also
        // stop the Update that has to switch it on again.
        c->SetActive(show);
    }
}

void ArmR::UpdateArm() {
    const PlayerR* profile = PlayerRManager::GetPlayer();
    if (profile->moveSpeed != 0.0f) {
        EnlargeArms();
        return;
    }
    // Held fire makes pulses: one spreading step sets 0.08 s, then closing steps run it down. At
    // 60 frames a second that is five closing steps between two spreading ones.
    if (FireBtnClick::bPressedFireBtn && fireTime <= 0.0f) {
        fireTime = kPulseSeconds;
        EnlargeArms();
        return;
    }
    fireTime -= eng::Time::deltaTime();
    SmallArms();
}

// At 60 frames a second a step covers 20/60, a third, of the way out; a closing step covers 5/60
// of the way back.
void ArmR::EnlargeArms() { MoveBars(eng::Time::deltaTime() * kSpreadRate, lSize); }

void ArmR::SmallArms() { MoveBars(eng::Time::deltaTime() * kCloseRate, 0.0f); }

void ArmR::MoveBars(float factor, float spread) {
    static constexpr struct {
        int axis;    // 0 x, 1 y
        float sign;  // outwards
    } kBars[kBarCount] = {{1, 1.0f}, {1, -1.0f}, {0, -1.0f}, {0, 1.0f}};
    // A frame of 0.1 s gives 2 when spreading; cut to 1, the bar lands on its target instead of
    // passing it.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    for (size_t i = 0; i < arms.size() && i < kBarCount; ++i) {
        eng::GameObject* bar = arms[i].Get();
        if (!bar) continue;
        glm::vec3& p = bar->transform()->localPosition;
        const int axis = kBars[i].axis;
        const float rest = i < preArmsPos.size() ? preArmsPos[i] : 0.0f;
        // The left bar with rest 0 and spread 30 heads for -30.
        const float target = rest + kBars[i].sign * spread;
        p[axis] += (target - p[axis]) * t;
    }
}
