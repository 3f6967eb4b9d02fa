#pragma once
// The help label: a prompt for the help key that fades once the player has moved, then the list of
// desktop controls that each press of the help key shows or hides.

#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Scene.h"

class HelpText : public eng::Component {
    ENG_COMPONENT(HelpText);

    /// The twenty lines of desktop controls, joined by line feeds.
    static const std::string& ControlsText();

    glm::vec4 textColor{1.0f};
    bool helpTextState = true;     // the help key was up since the last toggle
    bool helpTextEnabled = false;  // the controls list is shown
    float startTime = 0.0f;
    bool initialHide = true;  // the controls list is not in the label yet
    bool moveState = true;    // the player has not moved yet
    bool F1pressed = false;   // the help key cut the prompt short
    bool fadeState = false;   // the prompt has faded out
    float moveTime = 0.0f;    // game time from which the prompt fades
    float fadeTime = 5.0f;    // least seconds the prompt stays
    eng::Ref<eng::GameObject> playerObj;

    inline static const std::string kPrompt = "Press F1 for controls";

protected:
    void Start() override;
    void Update() override;

private:
    bool HelpKeyDown() const;
    void FirstMove(float now);
    void PromptPhase(float now);
    void ControlsPhase();
};
