/*
 * Runs the help label as a one-way sequence: Start shows the prompt, movement or the help key ends
 * it, and from then on ControlsPhase owns the label. Update looks for the first movement before it
 * reads the key, then runs one of the two phases. PromptPhase hands over through fadeState, an
 * early key press through F1pressed.
 */
#include "player/HelpText.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

ENG_DESCRIBE(HelpText) {
    d.Field("textColor", &HelpText::textColor);
    d.Field("fadeTime", &HelpText::fadeTime);
    d.Field("playerObj", &HelpText::playerObj);
}

const std::string& HelpText::ControlsText() {
    // Only the controls the desktop game answers; the mouse looks while its right button is held.
    static const std::string text =
        "Mouse 2 (hold) : look around\nMouse 1 (holding Mouse 2) : fire weapon\nZ : raise sights\n"
        "W : forward\nS : backward\nA : strafe left\nD : strafe right\nLeft Shift : sprint\n"
        "Left Ctrl : crouch\nSpace : jump\nE : use item\nC (hold) : carry object\nX (carrying) : throw it\n"
        "R : reload\nF : toggle semi auto\n"
        "1 - 6 : select weapon\nWheel : next / previous weapon\nH : holster weapon\nG : drop weapon\n"
        "Q : enter bullet time\nTab : pause game\nV : restart level";
    return text;
}

void HelpText::Start() {
    if (!playerObj) playerObj = eng::GameObject::FindWithTag("Player");
    if (eng::UILabel* label = GetComponent<eng::UILabel>()) {
        label->text = kPrompt;
        label->color = textColor;
        label->enabled = true;
    }
    startTime = eng::Time::time();
}

bool HelpText::HelpKeyDown() const {
    const eng::GameObject* player = playerObj.Get();
    const FPSPlayer* fps = player ? player->GetComponent<FPSPlayer>() : nullptr;
    return fps && eng::Input::GetKeyDown(fps->showHelp);
}

void HelpText::Update() {
    const float now = eng::Time::time();
    FirstMove(now);
    // A press counts here only until the fade begins. ControlsPhase runs in the same frame and
    // still sees the key down, so one press both ends the prompt and opens the list.
    if (HelpKeyDown() && (moveState || now < moveTime)) {
        moveState = false;
        F1pressed = true;
        moveTime = now;
    }
    if (!fadeState && !F1pressed)
        PromptPhase(now);
    else
        ControlsPhase();
}

void HelpText::FirstMove(float now) {
    const eng::GameObject* player = playerObj.Get();
    const FPSRigidBodyWalker* walker = player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
    if (!walker || !moveState) return;
    if (std::fabs(walker->inputX) <= 0.75f && std::fabs(walker->inputY) <= 0.75f) return;
    moveState = false;
    const float earliest = startTime + fadeTime;
    // With startTime 0 and fadeTime 5, a first move at 2 s starts the fade at 5 s, a move at 8 s
    // starts it at once.
    moveTime = now <= earliest ? earliest : now;
}

void HelpText::PromptPhase(float now) {
    if (moveState || now <= startTime + fadeTime) return;
    // Alpha falls by the frame time, so one second takes it from 1 to about 0.
    if (now < moveTime + 1.0f) {
        if (eng::UILabel* label = GetComponent<eng::UILabel>()) label->color.a -= eng::Time::deltaTime();
    } else {
        fadeState = true;
    }
}

void HelpText::ControlsPhase() {
    eng::UILabel* label = GetComponent<eng::UILabel>();
    if (initialHide) {
        if (label) {
            label->text = ControlsText();
            label->enabled = false;
            // The fade may have left alpha near 0; without this the list would stay invisible once
            // enabled.
            label->color.a = 1.0f;
        }
        initialHide = false;
    }
    if (!HelpKeyDown()) {
        helpTextState = true;
        return;
    }
    if (!helpTextState) return;
    helpTextEnabled = !helpTextEnabled;
    if (label) label->enabled = helpTextEnabled;
    helpTextState = false;
}
