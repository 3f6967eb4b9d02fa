#pragma once
// UINumericEntry: a whole number the player enters, with an on-screen keypad (digit and "Back" keys)
// or a stepper ("+" and "-" keys), shown on a label and kept within its limits.

#include <string>

#include "engine/scene/Scene.h"

namespace eng {

class UILabel;

/// The keys are buttons whose click binding names this object and "PressKey", so the pressed key
/// arrives by its object's name: "0" to "9" type a digit (the first one after a step or a code-set
/// value starts a new number), "Back" removes the last digit, "+" and "-" step by `step`. The value
/// is clamped to minValue..maxValue (limits given the wrong way round are swapped); a typed number
/// beyond the maximum stays at the maximum. Each change by a key sends `changeMethod` with the new
/// value (int) to `changeTarget`; SetValue from code notifies nobody. Unknown key names are ignored.
class UINumericEntry : public Component {
    ENG_COMPONENT(UINumericEntry);

    int value = 0;
    int minValue = 0;
    int maxValue = 99;
    int step = 1;
    Ref<UILabel> label;
    Ref<GameObject> changeTarget;
    std::string changeMethod;

    void SetValue(int newValue);
    void PressKey(GameObject* key);
    void Increase();
    void Decrease();

protected:
    void Awake() override;

private:
    void Change(long long newValue);
    void Show();
    int Clamp(long long v) const;

    bool typing = false;  // digits append to the number being typed
};

}  // namespace eng
