/*
 * Runs a mission's short-lived notices on three kinds of timing: the enemy health bars expire in
 * Update against a stored start time, the head-shot, round, warning and wave notices run on
 * Invoke, and the coin rise and the two filling bars are coroutines. Invoke and StartCoroutine
 * name their targets by string, so those strings must match the names given in the description
 * block. Leaving GAMEPLAY makes Update drop the health bars and the wave label, while the defuse
 * and rescue routines test the state themselves. Widget references are tested at use, so an unset
 * one drops only its part of a notice.
 */
#include "screens/QDT.h"

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameR.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweener.h"
#include "player/PlayerRManager.h"

ENG_DESCRIBE(QDT) {
    d.Field("enemyBlood", &QDT::enemyBlood);
    d.Field("enemyBloodS", &QDT::enemyBloodS);
    d.Field("wave", &QDT::wave);
    d.Field("headShot", &QDT::headShot);
    d.Field("rounds", &QDT::rounds);
    d.Field("roundCount", &QDT::roundCount);
    d.Field("breakBombSlider", &QDT::breakBombSlider);
    d.Field("rescueHostageSlider", &QDT::rescueHostageSlider);
    d.Field("warning", &QDT::warning);
    d.Field("coinsLabel", &QDT::coinsLabel);
    d.Method("changeColor", &QDT::changeColor);
    d.Method("showWaveFinish", &QDT::showWaveFinish);
    d.Method("HideRounds", &QDT::HideRounds);
    d.Method("HideWarning", &QDT::HideWarning);
    d.Method("HideHeadShot", &QDT::HideHeadShot);
    d.Routine("ShowCoinsMove", &QDT::ShowCoinsMove);
    d.Routine("ShowBreakBombSlider", &QDT::ShowBreakBombSlider);
    d.Routine("ShowRescueHostageSlider", &QDT::ShowRescueHostageSlider);
}

namespace {

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Switches the whole object that carries the part, so a label, a slider or a tween can be passed
// alike; an empty reference is skipped.
template <class T>
void SetActive(const eng::Ref<T>& part, bool active) {
    if (T* p = part.Get()) p->gameObject()->SetActive(active);
}

bool Playing() { return GameR::gameState() == GameState::GAMEPLAY; }

}  // namespace

// Both figures scale with the screen height, so the coin rise lasts 3 seconds at any size: 450 /
// 150 at 720 pixels, 300 / 100 at 480. The height is read once here, so a later change of size
// does not reach them.
void QDT::Awake() {
    qdt = this;
    // Integer products divided in floating point: a 720-pixel-high screen gives 450 and 150.
    const int h = eng::Screen::height();
    maxY = static_cast<float>(h) / 480.0f * 300.0f;
    moveSpeed = static_cast<float>(h * 100) / 480.0f;
}

// Outside play both notices end at once. During play only the health bar has a time limit here;
// the wave label blinks until its flag is cleared.
void QDT::Update() {
    if (!Playing()) {
        if (bShowBlood) HideBlood();
        if (bShowWave) {
            SetActive(wave, false);
            bShowWave = false;
        }
    } else if (bShowBlood && eng::Time::time() - showBloodSTime > kBloodSeconds) {
        HideBlood();
    }
}

// ---- Enemy health ------------------------------------------------------------------------------

void QDT::HideBlood() {
    SetActive(enemyBlood, false);
    SetActive(enemyBloodS, false);
    bShowBlood = false;
}

void QDT::showEnemyBlood(float val) {
    if (val == 0.0f) {
        SetActive(enemyBlood, false);
        SetActive(enemyBloodS, false);
        return;
    }
    // The scope state is read afresh on every hit, so the bar of the other view is hidden before
    // the fitting one is filled.
    const PlayerRManager* setup = PlayerRManager::GetPlayer()->playerManager.get();
    const bool scoped = setup && setup->bSight;
    eng::UISlider* shown = scoped ? enemyBloodS.Get() : enemyBlood.Get();
    SetActive(scoped ? enemyBlood : enemyBloodS, false);
    if (shown) {
        shown->gameObject()->SetActive(true);
        shown->SetValue(val);
    }
    // Every hit restarts the display time: hits at 10.0 s and 11.5 s keep the bar up until just
    // after 13.5 s.
    showBloodSTime = eng::Time::time();
    bShowBlood = true;
}

// ---- Timed notices -----------------------------------------------------------------------------

void QDT::ShowRounds(const std::string& str) {
    if (eng::TweenPosition* tween = rounds.Get()) {
        tween->gameObject()->SetActive(true);
        // A tween that has already played stands at its end, so it is rewound before it plays
        // again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (eng::UILabel* label = roundCount.Get()) label->text = str;
    Invoke("HideRounds", kRoundSeconds);
}

void QDT::ShowWarning() {
    if (eng::TweenAlpha* tween = warning.Get()) {
        tween->gameObject()->SetActive(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->PlayWarning();
    Invoke("HideWarning", kWarningSeconds);
}

void QDT::ShowHeadShot() {
    if (eng::TweenAlpha* tween = headShot.Get()) {
        tween->gameObject()->SetActive(true);
        tween->PlayForward();
    }
    Invoke("HideHeadShot", kHeadShotSeconds);
}

void QDT::HideRounds() { SetActive(rounds, false); }
void QDT::HideWarning() { SetActive(warning, false); }
void QDT::HideHeadShot() { SetActive(headShot, false); }

// ---- Wave label --------------------------------------------------------------------------------

void QDT::showWave(const std::string& str) {
    eng::UILabel* label = wave.Get();
    if (label) {
        label->text = str;
        label->gameObject()->SetActive(true);
        if (eng::UITweener* tween = label->GetComponent<eng::UITweener>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    // The flag must be up before the first changeColor, which would otherwise hide the label
    // instead of blinking it.
    bShowWave = true;
    Invoke("changeColor", kWaveBlinkSeconds);
}

void QDT::changeColor() {
    eng::UILabel* label = wave.Get();
    // Any colour other than exact green turns green, so a white label goes green, red, green from
    // one call to the next.
    if (label) label->color = label->color == kGreen ? kRed : kGreen;
    // The blink keeps itself alive by scheduling its next step; once the flag is down, the pending
    // step hides the label and schedules nothing.
    if (bShowWave)
        Invoke("changeColor", kWaveBlinkSeconds);
    else
        SetActive(wave, false);
}

// Only lowers the flag, so the label stays until the next blink step, up to 0.3 s later.
void QDT::showWaveFinish() { bShowWave = false; }

// ---- Coin notice -------------------------------------------------------------------------------

void QDT::ShowCoins(int coins) {
    eng::UILabel* label = coinsLabel.Get();
    if (!label) return;
    label->text = "+" + std::to_string(coins) + " Coins";
    label->gameObject()->SetActive(true);
    label->transform()->localPosition = glm::vec3(0.0f);
    // Stopping the old routine first keeps two of them from moving the label at double speed.
    StopCoroutine("ShowCoinsMove");
    StartCoroutine("ShowCoinsMove");
}

float QDT::CoinPixelsPerUnit() const {
    const eng::UILabel* label = coinsLabel.Get();
    const eng::UIRect* parent = label ? label->parentRect() : nullptr;
    if (parent) return parent->pixelsPerUnit().y;
    // Without a parent rectangle a 480-unit-high layout is assumed: 720 pixels give 1.5 pixels per
    // unit.
    return static_cast<float>(eng::Screen::height()) / 480.0f;
}

eng::Routine QDT::ShowCoinsMove() {
    for (;;) {
        eng::UILabel* label = coinsLabel.Get();
        if (!label) co_return;
        // The rise is measured in screen pixels; the label sits in its parent's units.
        const float ppu = CoinPixelsPerUnit();
        glm::vec3 p = label->transform()->localPosition;
        const float height = p.y * ppu;
        if (height > maxY) co_return;
        // Converts to pixels, adds the step and converts back: at 150 pixels per second, 1.5
        // pixels per unit and a 0.02 s frame, the label rises 3 pixels, or 2 units.
        p.y = (height + moveSpeed * eng::Time::deltaTime()) / ppu;
        label->transform()->localPosition = p;
        if (p.y * ppu >= maxY) label->gameObject()->SetActive(false);
        co_await eng::NextFrame{};
    }
}

// ---- Defuse and rescue bars --------------------------------------------------------------------

void QDT::ShowBreakBomb(bool bShow, eng::Transform* bomb) {
    // Stopped for a hide as well, since a routine left running would go on filling the hidden bar
    // and still send its message.
    StopCoroutine("ShowBreakBombSlider");
    if (!bShow) {
        SetActive(breakBombSlider, false);
        return;
    }
    curBreakBomb = bomb;
    StartCoroutine("ShowBreakBombSlider");
}

void QDT::ShowRescueHostage(bool bShow, eng::Transform* hostage) {
    StopCoroutine("ShowRescueHostageSlider");
    if (!bShow) {
        SetActive(rescueHostageSlider, false);
        return;
    }
    // Stored before the start because the routine hands this target to FillStep, which messages it
    // when the bar is full.
    curRescueHostage = hostage;
    StartCoroutine("ShowRescueHostageSlider");
}

bool QDT::FillStep(eng::UISlider& bar, eng::Ref<eng::Transform>& target, const char* message,
                   bool defuseSound) {
    if (!Playing()) return false;
    // A 0.02 s frame adds 0.006, so an empty bar fills in about 3.3 s.
    bar.SetValue(bar.value + eng::Time::deltaTime() * kBarFillPerSecond);
    if (bar.value >= 1.0f) {
        bar.gameObject()->SetActive(false);
        // The target may be gone by the time the bar is full; the bar then ends without a message.
        if (eng::Transform* t = target.Get()) {
            if (defuseSound)
                t->gameObject()->SendMessage(message);
            else
                t->gameObject()->SendMessageUpwards(message);
        }
        return false;
    }
    // Reached only while the bar is still filling, so the completing step plays no sound. The last
    // sound time is static and outlives a bar, so a restarted defuse keeps the 2 s spacing.
    if (defuseSound && eng::Time::time() - defuseTime > kDefuseSoundSeconds) {
        if (GameSoundResPlayR* bank = GameSoundResPlayR::gameSoundResPlayR.Get()) bank->PlayDefuse();
        defuseTime = eng::Time::time();
    }
    return true;
}

eng::Routine QDT::ShowBreakBombSlider() {
    if (eng::UISlider* bar = breakBombSlider.Get()) {
        bar->gameObject()->SetActive(true);
        bar->SetValue(0.0f);
    }
    for (;;) {
        // Fetched again each frame, because the widget can vanish while the routine is suspended.
        eng::UISlider* bar = breakBombSlider.Get();
        if (!bar || !FillStep(*bar, curBreakBomb, "Breaked", true)) co_return;
        co_await eng::WaitForEndOfFrame{};
    }
}

eng::Routine QDT::ShowRescueHostageSlider() {
    if (eng::UISlider* bar = rescueHostageSlider.Get()) {
        bar->gameObject()->SetActive(true);
        bar->SetValue(0.0f);
    }
    for (;;) {
        eng::UISlider* bar = rescueHostageSlider.Get();
        if (!bar || !FillStep(*bar, curRescueHostage, "Rescued", false)) co_return;
        co_await eng::WaitForEndOfFrame{};
    }
}

void QDT::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("qdt", &qdt);
    f.Field("defuseTime", &defuseTime, 0.0f);
}
