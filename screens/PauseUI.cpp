/*
 * Runs the pause overlay: it opens over play, edits two view settings and ends in a return to play
 * or a load of the menu scene. Slider moves change the values in memory, and "Resume" passes them
 * to the GameR setters. The HUD is told of both pause and resume so that it can shift its mission
 * clock. While the state is PROGRESS, presses are ignored and Update feeds the load's progress to
 * the bar.
 */
#include "screens/PauseUI.h"

#include "core/AsyncSceneLoad.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINumberFormat.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "screens/AlphaTween.h"
#include "screens/BtnClick.h"
#include "screens/HubSupport.h"
#include "screens/PlayUI.h"
#include "screens/ScreenOps.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(PauseUI) {
    d.Field("sensitivity", &PauseUI::sensitivity);
    d.Field("smoothSpeedSlider", &PauseUI::smoothSpeedSlider);
    d.Field("sensitivityValue", &PauseUI::sensitivityValue);
    d.Field("smoothSpeedLabel", &PauseUI::smoothSpeedLabel);
    d.Field("at", &PauseUI::at);
    d.Field("slider", &PauseUI::slider);
    d.Method("SensitivityChange", &PauseUI::SensitivityChange);
    d.Method("SmoothSpeedChange", &PauseUI::SmoothSpeedChange);
    d.Method("CompleteSlider", &PauseUI::CompleteSlider);
}

namespace {

void Show(const eng::Ref<eng::UISlider>& slider, const eng::Ref<eng::UILabel>& label, float value) {
    // A stored value of 1 puts the slider at 0.4, and ValueOf turns 0.4 back into 1.
    if (eng::UISlider* s = slider.Get()) s->SetValue(PauseUI::SliderOf(value));
    if (eng::UILabel* l = label.Get()) l->text = eng::FormatShortest(value);
}

/// A slider moved by the player: the value in memory at once, its label with two decimals.
float Changed(const eng::Ref<eng::UISlider>& slider, const eng::Ref<eng::UILabel>& label, float current) {
    const eng::UISlider* s = slider.Get();
    // Without a slider the current value is returned, so the caller's assignment changes nothing.
    if (!s) return current;
    // A slider at 0.65 gives 1.5, shown as "1.50".
    const float value = PauseUI::ValueOf(s->value);
    if (eng::UILabel* l = label.Get()) l->text = eng::FormatFixed(value, 2);
    return value;
}

}  // namespace

void PauseUI::ShowQPause() {
    ShowPauseDeleay();
    Ads::showAllAds();
}

void PauseUI::ShowPauseDeleay() {
    if (AlphaTween* fade = at.Get()) fade->PlayForwardNow();
    // Read before the next line overwrites the state with PAUSE.
    preState = GameR::gameState();
    GameR::SetGameState(GameState::PAUSE);
    // Lets the HUD note the moment of the pause, from which OnResumed works out how far to move
    // the mission clock.
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->OnPaused();
    Show(sensitivity, sensitivityValue, GameR::sensitivityValue);
    Show(smoothSpeedSlider, smoothSpeedLabel, GameR::smoothSpeed);
    // The load bar stays hidden until "Exit" has begun a load.
    if (eng::UISlider* bar = slider.Get()) bar->gameObject()->SetActive(false);
}

void PauseUI::Close() {
    if (AlphaTween* fade = at.Get()) fade->PlayHide();
}

void PauseUI::SensitivityChange() {
    GameR::sensitivityValue = Changed(sensitivity, sensitivityValue, GameR::sensitivityValue);
}

void PauseUI::SmoothSpeedChange() {
    GameR::smoothSpeed = Changed(smoothSpeedSlider, smoothSpeedLabel, GameR::smoothSpeed);
}

void PauseUI::PauseBtnResponse() {
    // Once the state is PROGRESS, a further press can neither resume play nor begin a second load.
    if (GameR::gameState() == GameState::PROGRESS) return;
    const std::string& name = BtnClick::btnname;
    if (name == "Resume") {
        eng::Time::SetTimeScale(1.0f);
        if (AlphaTween* fade = at.Get()) fade->PlayBack();
        GameR::SetSensitivityValue(GameR::sensitivityValue);
        GameR::SetSmoothSpeed(GameR::smoothSpeed);
        if (PlayUI* hud = PlayUI::playUIScript.Get()) {
            // ShowPlay has to come first: it sets GAMEPLAY, and the countdown that OnResumed may
            // restart ends itself in any other state.
            hud->ShowPlay(true);
            hud->OnResumed();
        } else {
            // With no HUD registered, nothing else here would leave the PAUSE state.
            GameR::SetGameState(GameState::GAMEPLAY);
        }
    } else if (name == "Exit") {
        Ads::displayBanner();
        // The bar appears only if Begin reports success; Update then fills it while the state is
        // PROGRESS.
        if (AsyncSceneLoad::Begin(LScene))
            if (eng::UISlider* bar = slider.Get()) bar->gameObject()->SetActive(true);
        eng::Time::SetTimeScale(1.0f);
        if (GameR::gameManager) GameR::gameManager->AddYDCount();
    } else if (name == "GetFreeCoinsBtn") {
        ScreenOps::Call("RewardVideoAds.ShowRewordAds");
    }
}

void PauseUI::Start() {
    pauseUIScript = this;
    if (const AlphaTween* fade = at.Get())
        if (const eng::UIPanel* panel = fade->panel.Get())
            hub::PlacePromotionIcon(panel->gameObject(), -570.0f, -200.0f, 1.3f);
}

void PauseUI::Update() {
    const AlphaTween* fade = at.Get();
    const eng::UIPanel* panel = fade ? fade->panel.Get() : nullptr;
    if (panel)
        if (eng::Transform* child = panel->transform()->Find("Canvas"))
            if (eng::Canvas* layer = child->gameObject()->GetComponent<eng::Canvas>()) {
                // The canvas is on only at an alpha of exactly 1, so during a fade, say at 0.9, it
                // is off. The comparison below avoids writing the flag on frames where it already
                // matches.
                const bool full = panel->alpha == 1.0f;
                if (static_cast<bool>(layer->enabled) != full) layer->enabled = full;
            }
    if (GameR::gameState() == GameState::PROGRESS)
        if (eng::UISlider* bar = slider.Get()) bar->SetValue(AsyncSceneLoad::Poll());
}

void PauseUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("pauseUIScript", &pauseUIScript); }
