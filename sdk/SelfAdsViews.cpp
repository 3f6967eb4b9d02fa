/*
 * Builds and runs the promotion views and fits them to the screen. SelfAdsMgr creates a view and
 * hands it a supplier callback that asks the manager for a game. The view's coroutine calls the
 * supplier, stores a copy of the game, applies its picture, waits and repeats. A tap reads that
 * stored copy, so it opens what was picked last. Icon buttons are created per request, while the
 * panel lives in one canvas that the manager keeps and reuses. Suppliers and click handlers hold
 * references that they check on each call, because the manager or view may be gone by then.
 */
#include "sdk/SelfAdsViews.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Template.h"
#include "engine/services/Services.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "sdk/AdMgr.h"
#include "sdk/Analytics.h"
#include "sdk/SdkTools.h"

ENG_DESCRIBE(SdkSelfAds) {}
ENG_DESCRIBE(MoreSelfAdsPanel) { d.Method("BtnClick", &MoreSelfAdsPanel::BtnClick); }
ENG_DESCRIBE(Adaptations) {}

// ---- Anchoring ----------------------------------------------------------------------------------

void RectAnchorExtensions::SetAnchor(eng::UIRect* rect, AnchorPresets preset, int offsetX, int offsetY) {
    if (!rect) return;
    rect->SetAnchoredPosition(glm::vec2(static_cast<float>(offsetX), static_cast<float>(offsetY)));
    struct Anchors {
        float minX, minY, maxX, maxY;
    };
    // Rows are indexed by the AnchorPresets value, with y running from 0 at the bottom to 1 at the
    // top; row 0, TopLeft, is therefore {0, 1, 0, 1}. The row for BottomStretch is never read, but
    // it must stay so that the later rows keep their indices.
    static constexpr Anchors kTable[] = {{0, 1, 0, 1},
                                         {0.5f, 1, 0.5f, 1},
                                         {1, 1, 1, 1},
                                         {0, 0.5f, 0, 0.5f},
                                         {0.5f, 0.5f, 0.5f, 0.5f},
                                         {1, 0.5f, 1, 0.5f},
                                         {0, 0, 0, 0},
                                         {0.5f, 0, 0.5f, 0},
                                         {1, 0, 1, 0},
                                         {0, 0, 0, 0},
                                         {0, 0, 0, 1},
                                         {1, 0, 1, 1},
                                         {0.5f, 0, 0.5f, 1},
                                         {0, 1, 1, 1},
                                         {0, 0.5f, 1, 0.5f},
                                         {0, 0, 1, 0},
                                         {0, 0, 1, 1}};
    const int index = static_cast<int>(preset);
    if (preset == AnchorPresets::BottomStretch || index < 0 || index > 16) return;
    const Anchors& a = kTable[index];
    rect->anchorMin = glm::vec3(a.minX, a.minY, 0);
    rect->anchorMax = glm::vec3(a.maxX, a.maxY, 0);
}

// The first nine presets form a grid of three rows and three columns, so "Middle" with "Right"
// gives 1 * 3 + 2 = 5, MiddleRight. A word that is not recognised counts as "Bottom" or "Right".
// Reordering the enum would break this arithmetic.
AnchorPresets RectAnchorExtensions::PresetOf(const std::string& vertical, const std::string& horizontal) {
    const int row = vertical == "Top" ? 0 : vertical == "Middle" ? 1 : 2;
    const int column = horizontal == "Left" ? 0 : horizontal == "Center" ? 1 : 2;
    return static_cast<AnchorPresets>(row * 3 + column);
}

// ---- The icon ----------------------------------------------------------------------------------

void SdkSelfAds::Place(float x, float y, int width, int height, int& ox, int& oy, AnchorPresets& preset) {
    // Turns a design coordinate into a pixel offset from the screen centre, keeping its sign. For
    // x = 500 on a 1920 wide screen: 500 - 640 + 960 = 820. Exactly 0 stays 0, which later selects
    // the centre anchor instead of an edge.
    const auto offset = [](float design, float half, int screen) {
        if (design == 0) return 0;
        const float distance = std::fabs(design) - half + static_cast<float>(screen / 2);
        return static_cast<int>(std::copysign(distance, design));
    };
    ox = offset(x, 640.0f, width);
    oy = offset(y, 360.0f, height);
    std::string horizontal = "Center", vertical = "Middle";
    if (ox > 0) {
        horizontal = "Right";
        // Makes the offset relative to the edge just chosen. The 820 from the example becomes 820
        // - 960 = -140, the same 140 units that lie between 500 and the design edge at 640. Both
        // steps halve the width as an integer, so an odd width adds no error.
        ox -= width / 2;
    } else if (ox < 0) {
        horizontal = "Left";
        ox += width / 2;
    }
    if (oy > 0) {
        vertical = "Top";
        oy -= height / 2;
    } else if (oy < 0) {
        vertical = "Bottom";
        oy += height / 2;
    }
    preset = RectAnchorExtensions::PresetOf(vertical, horizontal);
}

SdkSelfAds* SdkSelfAds::Create(float x, float y, eng::Transform* parent, float scaleX, float scaleY,
                               float scaleZ) {
    const eng::TemplateRef source = eng::LoadTemplate(kTemplate);
    eng::GameObject* button = source ? eng::Instantiate(source) : nullptr;
    if (!button) {
        eng::LogError(std::string("SelfAds: the icon template \"") + kTemplate + "\" cannot be loaded");
        return nullptr;
    }
    button->transform()->SetPosition(glm::vec3(0.0f));
    button->transform()->SetParent(parent, false);
    button->transform()->localScale = glm::vec3(scaleX, scaleY, scaleZ);
    int ox = 0, oy = 0;
    AnchorPresets preset = AnchorPresets::MiddleCenter;
    Place(x, y, eng::Screen::width(), eng::Screen::height(), ox, oy, preset);
    // The offset is only meaningful together with the preset from the same Place call. A template
    // without a UIRect is tolerated, as SetAnchor returns on null.
    RectAnchorExtensions::SetAnchor(button->GetComponent<eng::UIRect>(), preset, ox, oy);
    button->transform()->localPosition.z = 0;
    // The new icon has no supplier and no click handler yet; the caller must call Show to bring it
    // to life.
    return button->AddComponent<SdkSelfAds>();
}

void SdkSelfAds::Show(std::function<void(const SelfAd&)> btnClickAction, float refreshTime,
                      GetSelfAd refreshGetSelfAd) {
    if (eng::Button* button = gameObject()->GetComponent<eng::Button>()) {
        // Clearing first keeps a repeated Show from stacking handlers, which would run the action
        // several times per tap.
        button->RemoveAllListeners();
        eng::Ref<SdkSelfAds> self = this;
        button->AddListener([self, btnClickAction] {
            SdkSelfAds* icon = self.Get();
            // The game is looked up at the moment of the tap, not when the listener is added, so
            // the action follows the cycling. With no current game the tap does nothing.
            if (icon && icon->m_SelfAd && btnClickAction) btnClickAction(*icon->m_SelfAd);
        });
    }
    eng::Log("SelfAds: RefreshTime: " + std::to_string(refreshTime));
    // Must be set before the coroutine starts, since Refresh reads it on its first pass.
    supplier = std::move(refreshGetSelfAd);
    StartCoroutine(Refresh(refreshTime));
}

eng::Routine SdkSelfAds::Refresh(float refreshTime) {
    for (;;) {
        const SelfAd* game = supplier ? supplier() : nullptr;
        m_SelfAd = game ? std::optional<SelfAd>(*game) : std::nullopt;
        // Without a game the previous picture is left in place, whereas CycleIcon in the panel
        // clears it.
        if (m_SelfAd)
            if (eng::Transform* icon = transform()->Find("ImgIcon"))
                SelfAdPicture::Apply(icon->gameObject()->GetComponent<eng::Image>(),
                                     m_SelfAd->GetSpriteIcon());
        co_await eng::WaitForSecondsRealtime(refreshTime);
    }
}

// Ends the cycling only. The button stays on screen and a tap still opens the last game.
void SdkSelfAds::Hide() { StopAllCoroutines(); }

// ---- The more-games panel ------------------------------------------------------------------------

void MoreSelfAdsPanel::Awake() {
    // Show calls Awake directly besides the engine's own call. Without this guard each button
    // would get a second listener and one tap would act twice.
    if (wired) return;
    wired = true;
    eng::Ref<MoreSelfAdsPanel> self = this;
    for (eng::Button* button : gameObject()->GetComponentsInChildren<eng::Button>(true)) {
        // BtnClick dispatches on this object name, so renaming a button in the template
        // disconnects it without any error.
        const std::string name = button->gameObject()->name;
        button->AddListener([self, name] {
            if (MoreSelfAdsPanel* panel = self.Get()) panel->BtnClick(name);
        });
    }
    const auto imageOf = [](eng::Transform* button, const char* child) -> eng::Image* {
        eng::Transform* t = button ? button->Find(child) : nullptr;
        return t ? t->gameObject()->GetComponent<eng::Image>() : nullptr;
    };
    eng::Transform* selfAd = transform()->Find("BtnSelfAd");
    eng::Transform* game1 = transform()->Find("ImgBg/BtnGame1");
    eng::Transform* game2 = transform()->Find("ImgBg/BtnGame2");
    eng::Transform* exit = transform()->Find("ImgBg/BtnExit");
    if (!selfAd) eng::LogError("SelfAds: No BtnSelfAd In MoreSelfAdsPanel");
    if (!game1) eng::LogError("SelfAds: No BtnGame1 In MoreSelfAdsPanel");
    if (!game2) eng::LogError("SelfAds: No BtnGame2 In MoreSelfAdsPanel");
    // A missing child leaves its reference null after the log entry, and the rest of the panel is
    // still wired.
    m_BtnSelfAd = selfAd ? selfAd->gameObject() : nullptr;
    m_BtnSelfAdImage = imageOf(selfAd, "ImgIcon");
    m_BtnGame1 = game1 ? game1->gameObject() : nullptr;
    m_BtnGame1Image = imageOf(game1, "Img");
    m_BtnGame2 = game2 ? game2->gameObject() : nullptr;
    m_BtnGame2Image = imageOf(game2, "Img");
    m_BtnExit = exit ? exit->gameObject() : nullptr;
}

void MoreSelfAdsPanel::Show() {
    if (eng::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    Awake();  // an inactive panel wakes at its first activation; wire it now in any case
}

// Also switches off the parent canvas, which Show switches on again.
void MoreSelfAdsPanel::Hide() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
    if (eng::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

void MoreSelfAdsPanel::ShowMoreSelfAd(GetSelfAd getSelfAd, float refreshTime, bool isShowExitBrn) {
    waitForSecondsRealtime = refreshTime;
    // Comes before the pictures are applied, because the image references are filled in by Awake,
    // which Show runs.
    Show();
    supplier = std::move(getSelfAd);
    const SelfAd* first = supplier ? supplier() : nullptr;
    m_ImageSelfAd1 = first ? std::optional<SelfAd>(*first) : std::nullopt;
    // The first game is already copied when the supplier is called again. Nothing here prevents
    // the same game from being returned twice. Both large pictures stay fixed until the next
    // opening; only the small icon cycles.
    const SelfAd* second = supplier ? supplier() : nullptr;
    m_ImageSelfAd2 = second ? std::optional<SelfAd>(*second) : std::nullopt;
    SelfAdPicture::Apply(m_BtnGame1Image.Get(),
                         m_ImageSelfAd1 ? m_ImageSelfAd1->GetSpriteImage("DefaultImage1") : std::nullopt);
    SelfAdPicture::Apply(m_BtnGame2Image.Get(),
                         m_ImageSelfAd2 ? m_ImageSelfAd2->GetSpriteImage("DefaultImage2") : std::nullopt);
    StartCoroutine(CycleIcon(refreshTime));
    if (eng::GameObject* exit = m_BtnExit.Get()) exit->SetActive(isShowExitBrn);
}

// Cycles the icon alone, at the interval from the last ShowMoreSelfAd, or 10 seconds if there was
// none.
void MoreSelfAdsPanel::ShowSelfAd(GetSelfAd getSelfAd) {
    supplier = std::move(getSelfAd);
    StartCoroutine(CycleIcon(waitForSecondsRealtime));
}

eng::Routine MoreSelfAdsPanel::CycleIcon(float refreshTime) {
    for (;;) {
        const SelfAd* game = supplier ? supplier() : nullptr;
        m_IconSelfAd2 = game ? std::optional<SelfAd>(*game) : std::nullopt;
        SelfAdPicture::Apply(m_BtnSelfAdImage.Get(),
                             m_IconSelfAd2 ? m_IconSelfAd2->GetSpriteIcon() : std::nullopt);
        co_await eng::WaitForSecondsRealtime(refreshTime);
    }
}

// Each game button opens the copy stored for it and does nothing when that is empty. Unknown names
// are ignored.
void MoreSelfAdsPanel::BtnClick(const std::string& btnName) {
    const auto open = [](const std::optional<SelfAd>& game) {
        if (game) SdkTools::Download(game->Pacakge);
    };
    if (btnName == "BtnSelfAd") {
        open(m_IconSelfAd2);
    } else if (btnName == "BtnGame1") {
        open(m_ImageSelfAd1);
    } else if (btnName == "BtnGame2") {
        open(m_ImageSelfAd2);
    } else if (btnName == "BtnClose") {
        Hide();
    } else if (btnName == "BtnExit") {
        if (eng::IAndroidHost* host = eng::Services::Host()) host->Quit();
    }
}

// ---- Canvas fitting ------------------------------------------------------------------------------

bool Adaptations::IsAtLeast16By9(int width, int height) {
    // Avoids dividing by zero; a screen without height counts as wide.
    if (height <= 0) return true;
    // Single precision on purpose: 1920 / 1080 rounds to exactly the threshold, as 16:9 must match.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    return ratio >= 1.7777778f;
}

void Adaptations::SetUICanvasScale(eng::GameObject* canvasObject) {
    eng::CanvasScaler* scaler = canvasObject ? canvasObject->GetComponent<eng::CanvasScaler>() : nullptr;
    const bool wide = IsAtLeast16By9(eng::Screen::width(), eng::Screen::height());
    if (scaler) scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
    // Updated even when the object has no CanvasScaler. A 1920 x 1200 screen has ratio 1.6, so it
    // matches the width and sets this to true.
    Width = !wide;
}

void Adaptations::Awake() { SetUICanvasScale(gameObject()); }

void Adaptations::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("Width", &Width, false); }

// ---- The manager's views -------------------------------------------------------------------------

namespace {
// A live AdMgr decides; before one exists the stored flag is used, and a missing entry means ads
// are not removed.
bool AdsRemoved() {
    if (AdMgr* ads = AdMgr::Current()) return ads->IsRemoveAds();
    return eng::Store().GetInt(AdMgr::RemoveAdsStr, 0) == 1;
}
}  // namespace

void SelfAdsMgr::ShowSelfAdIcon(float x, float y, eng::Transform* parent, float scaleX, float scaleY,
                                float scaleZ, float refreshTime) {
    if (AdsRemoved()) return;
    // Sent before the icon is created, so it counts requests, including those where the template
    // fails to load.
    Analytics::Event({Word(EventType::SelfAds), Word(SelfAdsEnum::ShowSelfAd)});
    SdkSelfAds* icon = SdkSelfAds::Create(x, y, parent, scaleX, scaleY, scaleZ);
    if (!icon) return;
    eng::Ref<SelfAdsMgr> self = this;
    icon->Show([](const SelfAd& game) { SdkTools::Download(game.Pacakge); }, refreshTime,
               [self]() -> const SelfAd* {
                   SelfAdsMgr* mgr = self.Get();
                   return mgr ? mgr->GetSelfAd() : nullptr;
               });
}

// The canvas is created on first use, survives scene changes and is made again if it was
// destroyed. Each successful call adds another MoreSelfAdsPanel component to the child, so callers
// should keep the result, as ShowMoreSelfAd does.
MoreSelfAdsPanel* SelfAdsMgr::GetMoreSelfAdsPanel(const std::string& panelName) {
    if (!selfAdsCanvasObj.Get()) {
        const eng::TemplateRef source = eng::LoadTemplate("templates/SelfAds/SelfAdsCanvas");
        eng::GameObject* canvas = source ? eng::Instantiate(source) : nullptr;
        if (!canvas) {
            eng::LogError("SelfAds: the panel template \"templates/SelfAds/SelfAdsCanvas\" cannot be loaded");
            return nullptr;
        }
        eng::DontDestroyOnLoad(canvas);
        selfAdsCanvasObj = canvas;
    }
    eng::Transform* child = selfAdsCanvasObj.Get()->transform()->Find(panelName);
    if (!child) {
        eng::LogError("SelfAds: No " + panelName + " In SelfAdsCanvas");
        return nullptr;
    }
    return child->gameObject()->AddComponent<MoreSelfAdsPanel>();
}

void SelfAdsMgr::ShowMoreSelfAd(bool bShowExitBtn, float refreshTime) {
    Analytics::Event({Word(EventType::SelfAds), Word(SelfAdsEnum::ShowMoreSelfAd)});
    // The layout is chosen once, at the first opening, and later rotation does not change it. A
    // square screen gets the horizontal panel. The flag also ensures that the panel and
    // Adaptations components are added a single time.
    if (!panelChosen) {
        panelChosen = true;
        const bool portrait = eng::Screen::width() < eng::Screen::height();
        MoreSelfAdsPanel* made =
            GetMoreSelfAdsPanel(portrait ? "MoreSelfAdsPanelVertical" : "MoreSelfAdsPanelHorizontal");
        if (made) {
            panel = made;
            if (eng::Transform* parent = made->transform()->parent())
                parent->gameObject()->AddComponent<Adaptations>();
        }
    }
    if (MoreSelfAdsPanel* p = panel.Get()) {
        eng::Ref<SelfAdsMgr> self = this;
        p->ShowMoreSelfAd(
            [self]() -> const SelfAd* {
                SelfAdsMgr* mgr = self.Get();
                return mgr ? mgr->GetSelfAd() : nullptr;
            },
            refreshTime, bShowExitBtn);
    }
}

// Closes the panel only; icons made by ShowSelfAdIcon keep cycling.
void SelfAdsMgr::Hide() {
    if (MoreSelfAdsPanel* p = panel.Get()) p->Hide();
}

MoreSelfAdsPanel* SelfAdsMgr::moreSelfAdsPanel() const { return panel.Get(); }
