#pragma once
// A health label: "Health : " and the value set on it, in the colour set on it; the player turns its
// text yellow then red as health runs low.

#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Scene.h"

class HealthText : public eng::Component {
    ENG_COMPONENT(HealthText);

    /// The label's text colour (its material colour); the player tints it.
    void SetTextColor(const glm::vec4& color);
    glm::vec4 TextColor() const;

    float healthGui = 0.0f;  // the value shown
    glm::vec4 textColor{1.0f};

protected:
    void Start() override;
    void Update() override;

private:
    // The text last written and the value it shows: formatting it again each frame costs more than
    // all the rest of the HUD's update.
    std::string shownText;
    float shownHealth = 0.0f;
};
