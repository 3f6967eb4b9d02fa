#pragma once
// The pause overlay of the mission scenes: view sensitivity and smoothing sliders, "Resume" (stores
// both values and returns to play), "Exit" (back to the menu scene with a progress bar) and the
// free-coins video. Pausing changes the state, not the time scale; the HUD's countdown holds
// meanwhile and runs on after "Resume".

#include <string>

#include "engine/scene/Scene.h"

class AlphaTween;
namespace eng {
class UILabel;
class UISlider;
}  // namespace eng

class PauseUI : public eng::Component {
    ENG_COMPONENT(PauseUI);

    /// Opens the pause and asks for an advertisement.
    void ShowQPause();
    /// Opens the pause without the advertisement.
    void ShowPauseDeleay();
    /// Fades the panel away at once without leaving the current state (the result screen opens).
    void Close();
    void SensitivityChange();
    void SmoothSpeedChange();
    /// The press named BtnClick.btnname while paused.
    void PauseBtnResponse();
    void CompleteSlider() {}

    /// Slider position of a stored view value: value × 0.5 − 0.1 (0.2..2.2 over 0..1).
    static float SliderOf(float value) { return value * 0.5f - 0.1f; }
    /// The view value of a slider position: (slider + 0.1) × 2.
    static float ValueOf(float slider) { return (slider + 0.1f) * 2.0f; }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<PauseUI> pauseUIScript;
    inline static const char* LScene = "UI2";

    // ---- Content -------------------------------------------------------------------------------
    int preState = 0;  // the state found when the pause opened
    eng::Ref<eng::UISlider> sensitivity, smoothSpeedSlider;
    eng::Ref<eng::UILabel> sensitivityValue, smoothSpeedLabel;
    eng::Ref<AlphaTween> at;         // the pause panel's fade
    eng::Ref<eng::UISlider> slider;  // the menu-scene load's progress

protected:
    void Start() override;
    void Update() override;
};
