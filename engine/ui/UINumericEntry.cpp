/*
 * Keeps one integer within its limits, fed by two routes. SetValue clamps, refreshes the label and
 * tells nobody, while keys go through PressKey or the steppers into Change, which also messages
 * the target when the value moved. The typing flag they share decides whether the next digit
 * appends to the value or replaces it.
 */
#include "engine/ui/UINumericEntry.h"

#include <algorithm>

#include "engine/ui/UILabel.h"

namespace eng {

ENG_DESCRIBE(UINumericEntry) {
    d.Field("value", &UINumericEntry::value);
    d.Field("minValue", &UINumericEntry::minValue);
    d.Field("maxValue", &UINumericEntry::maxValue);
    d.Field("step", &UINumericEntry::step);
    d.Field("label", &UINumericEntry::label);
    d.Field("changeTarget", &UINumericEntry::changeTarget);
    d.Field("changeMethod", &UINumericEntry::changeMethod);
    d.Method("PressKey", &UINumericEntry::PressKey);
    d.Method("Increase", &UINumericEntry::Increase);
    d.Method("Decrease", &UINumericEntry::Decrease);
}

void UINumericEntry::Awake() {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    SetValue(value);
}

// Orders the limits again because they are public and may change after Awake, and std::clamp
// requires lo <= hi.
int UINumericEntry::Clamp(long long v) const {
    const int lo = std::min(minValue, maxValue);
    const int hi = std::max(minValue, maxValue);
    return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

void UINumericEntry::SetValue(int newValue) {
    value = Clamp(newValue);
    typing = false;
    Show();
}

void UINumericEntry::Show() {
    if (UILabel* shown = label.Get()) shown->text = std::to_string(value);
}

void UINumericEntry::Change(long long newValue) {
    const int v = Clamp(newValue);
    // A key that leaves the clamped value as it was, such as "+" at the maximum, sends no message.
    if (v == value) return;
    value = v;
    Show();
    if (GameObject* target = changeTarget.Get(); target && !changeMethod.empty())
        target->SendMessage(changeMethod, MessageArg(value), SendMessageOptions::RequireReceiver);
}

void UINumericEntry::Increase() {
    typing = false;
    Change(static_cast<long long>(value) + step);
}

void UINumericEntry::Decrease() {
    typing = false;
    Change(static_cast<long long>(value) - step);
}

void UINumericEntry::PressKey(GameObject* key) {
    if (!key) return;
    const std::string& name = key->name;
    if (name == "+") return Increase();
    if (name == "-") return Decrease();
    if (name == "Back") {
        typing = true;
        return Change(value / 10);
    }
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') return;
    const int digit = name[0] - '0';
    // While 12 is being typed, 5 gives 125, which the default limits cut to 99. The 64-bit product
    // cannot overflow.
    const long long typed = typing ? static_cast<long long>(value) * 10 + digit : digit;
    // Set before Change, so a receiver that answers with SetValue still makes the next digit start
    // a new number.
    typing = true;
    Change(typed);
}

}  // namespace eng
