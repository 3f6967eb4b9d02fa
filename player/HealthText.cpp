/*
 * Copies the health value into the UILabel on the same object and touches the label's text only
 * when it differs.
 */
#include "player/HealthText.h"

#include <sstream>

#include "engine/ui/UILabel.h"

ENG_DESCRIBE(HealthText) {
    d.Field("healthGui", &HealthText::healthGui);
    d.Field("textColor", &HealthText::textColor);
}

void HealthText::SetTextColor(const glm::vec4& color) {
    if (eng::UILabel* label = GetComponent<eng::UILabel>()) label->color = color;
}

glm::vec4 HealthText::TextColor() const {
    const eng::UILabel* label = GetComponent<eng::UILabel>();
    return label ? label->color : textColor;
}

void HealthText::Start() { SetTextColor(textColor); }

void HealthText::Update() {
    eng::UILabel* label = GetComponent<eng::UILabel>();
    if (!label) return;
    // The empty test forces the first format: a starting health of 0 equals shownHealth and would
    // otherwise leave the label without its text.
    if (shownText.empty() || healthGui != shownHealth) {
        std::ostringstream text;
        text << "Health : " << healthGui;
        shownText = text.str();
        shownHealth = healthGui;
    }
    if (label->text != shownText) label->text = shownText;
}
