#pragma once
// The two views of the promotion list: the floating icon button a screen places in its canvas, which
// shows another game every few seconds, and the more-games panel (two large pictures, a cycling
// icon, a close and an optional exit button). Their refresh runs in real time, so it goes on while the
// game is paused. Also the anchoring helper and the canvas fitting to the screen's aspect ratio.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "sdk/SelfAdsMgr.h"

namespace eng {
class Button;
class Image;
class UIRect;
}  // namespace eng

enum class AnchorPresets {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16
};

namespace RectAnchorExtensions {
/// The anchored position first, then the preset's anchors (BottomStretch leaves them).
void SetAnchor(eng::UIRect* rect, AnchorPresets preset, int offsetX, int offsetY);
/// The preset named by a vertical word ("Top", "Middle", "Bottom") and a horizontal one.
AnchorPresets PresetOf(const std::string& vertical, const std::string& horizontal);
}  // namespace RectAnchorExtensions

/// Supplies a promoted game (or none).
using GetSelfAd = std::function<const SelfAd*()>;

class SdkSelfAds : public eng::Component {
    ENG_COMPONENT(SdkSelfAds);

    static constexpr const char* kTemplate = "templates/SelfAds/BtnSelfAds";

    /// The icon from its template under `parent`, anchored to keep the design distance (a 1280 x 720
    /// frame centred on the screen) from the nearest screen edge. Null (logged) without the template.
    static SdkSelfAds* Create(float x, float y, eng::Transform* parent, float scaleX, float scaleY,
                              float scaleZ);
    /// The icon's anchored offset and preset for a design position on a `width` x `height` screen.
    static void Place(float x, float y, int width, int height, int& ox, int& oy, AnchorPresets& preset);

    void Show(std::function<void(const SelfAd&)> btnClickAction, float refreshTime,
              GetSelfAd refreshGetSelfAd);
    void Hide();

    const std::optional<SelfAd>& shown() const { return m_SelfAd; }

private:
    eng::Routine Refresh(float refreshTime);

    std::optional<SelfAd> m_SelfAd;  // a copy: the manager's lists may be replaced meanwhile
    GetSelfAd supplier;
};

class MoreSelfAdsPanel : public eng::Component {
    ENG_COMPONENT(MoreSelfAdsPanel);

    void Awake() override;
    void ShowMoreSelfAd(GetSelfAd getSelfAd, float refreshTime, bool isShowExitBrn);
    void Show();
    void Hide();
    void ShowSelfAd(GetSelfAd getSelfAd);
    void BtnClick(const std::string& btnName);

    const std::optional<SelfAd>& ImageSelfAd1() const { return m_ImageSelfAd1; }
    const std::optional<SelfAd>& ImageSelfAd2() const { return m_ImageSelfAd2; }
    const std::optional<SelfAd>& IconSelfAd2() const { return m_IconSelfAd2; }

private:
    eng::Routine CycleIcon(float refreshTime);

    eng::Ref<eng::GameObject> m_BtnSelfAd;
    eng::Ref<eng::Image> m_BtnSelfAdImage;
    eng::Ref<eng::GameObject> m_BtnGame1;
    eng::Ref<eng::Image> m_BtnGame1Image;
    eng::Ref<eng::GameObject> m_BtnGame2;
    eng::Ref<eng::GameObject> m_BtnExit;
    eng::Ref<eng::Image> m_BtnGame2Image;
    std::optional<SelfAd> m_ImageSelfAd1;
    std::optional<SelfAd> m_ImageSelfAd2;
    std::optional<SelfAd> m_IconSelfAd2;
    float waitForSecondsRealtime = 10;
    GetSelfAd supplier;
    bool wired = false;
};

/// Fits the canvas on its object to the screen: at 16:9 or wider it matches the height, else the width.
class Adaptations : public eng::Component {
    ENG_COMPONENT(Adaptations);

    void Awake() override;
    /// Whether a `width` x `height` screen is at least 16:9 (in single precision).
    static bool IsAtLeast16By9(int width, int height);
    static void SetUICanvasScale(eng::GameObject* canvasObject);

    /// The last canvas fitted was fitted to the screen width.
    inline static bool Width = false;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);
};
