/*
 * Copies the values into the UILabel of the same object every frame, so changes show without a
 * call; without a label it does nothing.
 */
#include "player/AmmoText.h"

#include <string>

#include "engine/ui/UILabel.h"

ENG_DESCRIBE(AmmoText) {
    d.Field("ammoGui", &AmmoText::ammoGui);
    d.Field("ammoGui2", &AmmoText::ammoGui2);
    d.Field("textColor", &AmmoText::textColor);
}

void AmmoText::Update() {
    eng::UILabel* label = GetComponent<eng::UILabel>();
    if (!label) return;
    label->text = "Ammo : " + std::to_string(ammoGui) + " / " + std::to_string(ammoGui2);
    label->color = textColor;
}
