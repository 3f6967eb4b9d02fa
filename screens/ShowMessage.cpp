/*
 * Shows a short text on the scene's toast and fades it in and out with alpha tweens. The static
 * entry logs and remembers the text before it looks for a toast, so callers need no check of their
 * own. Show then opens the panel and queues the fade-out by method name, while HideMsg empties the
 * toast at once.
 */
#include "screens/ShowMessage.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

ENG_DESCRIBE(ShowMessage) {
    d.Field("showTime", &ShowMessage::showTime);
    d.Field("guiText", &ShowMessage::guiText);
    d.Field("msgPanel", &ShowMessage::msgPanel);
    d.Field("ta", &ShowMessage::ta);
    d.Method("PlayAlphaBack", &ShowMessage::PlayAlphaBack);
    d.Method("HideMsg", &ShowMessage::HideMsg);
}

void ShowMessage::showMsg(const std::string& text) {
    eng::Log(text);
    lastShown = text;
    if (ShowMessage* toast = msg.Get()) toast->Show(text);
}

void ShowMessage::Show(const std::string& text) {
    if (eng::UILabel* label = guiText.Get()) label->text = text;
    bShow = true;
    startTime = eng::Time::time();
    if (eng::GameObject* panel = msgPanel.Get()) panel->SetActive(true);
    for (const auto& ref : ta) {
        if (eng::TweenAlpha* tween = ref.Get()) {
            tween->duration = kFadeInSeconds;
            tween->PlayForward();
        }
    }
    // Found by the name given in ENG_DESCRIBE. With showTime 4 the delay is 4 - 2 = 2 s; a
    // showTime below 2 is held at 0, not negative.
    Invoke("PlayAlphaBack", std::max(0.0f, showTime - kFadeOutLead));
}

void ShowMessage::PlayAlphaBack() {
    for (const auto& ref : ta) {
        if (eng::TweenAlpha* tween = ref.Get()) {
            tween->duration = kFadeOutSeconds;
            tween->PlayReverse();
        }
    }
}

void ShowMessage::HideMsg() {
    if (eng::UILabel* label = guiText.Get()) label->text = "";
    bShow = false;
    if (eng::GameObject* panel = msgPanel.Get()) panel->SetActive(false);
}

void ShowMessage::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("msg", &msg);
    f.Field("lastShown", &lastShown, std::string());
}
