#pragma once
// The toast: a short text shown to the player for a moment. Each scene that shows messages holds
// one; it registers itself in `msg` when it wakes (the last to wake wins). The text fades in over
// 0.5 s and starts fading out over 1 s showTime - 2 s after the show; a pending fade-out is never
// cancelled, so a second text shown soon after fades when the first one's call comes.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class TweenAlpha;
}  // namespace eng

class ShowMessage : public eng::Component {
    ENG_COMPONENT(ShowMessage);

    /// Logs the text and shows it on the scene's toast, when there is one.
    static void showMsg(const std::string& text);
    /// Starts the fade-out; reached by a delayed call by name.
    void PlayAlphaBack();
    /// Empties the label and hides the panel at once.
    void HideMsg();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kFadeOutLead = 2.0f;  // the fade-out starts this long before showTime ends

    inline static eng::Ref<ShowMessage> msg;  // the scene's toast
    inline static std::string lastShown;      // the last text shown, toast or not

    bool bShow = false;
    float showTime = 4.0f;  // seconds
    float startTime = 0.0f;
    eng::Ref<eng::UILabel> guiText;
    eng::Ref<eng::GameObject> msgPanel;
    std::vector<eng::Ref<eng::TweenAlpha>> ta;  // fade the toast from invisible to visible

protected:
    void Awake() override { msg = this; }

private:
    void Show(const std::string& text);
};
