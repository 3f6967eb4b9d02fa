/*
 * Holds the message-argument code that needs the full GameObject and Transform types. A transform
 * is stored as a reference to its object and turned back on the way out.
 */
#include "engine/scene/MessageArg.h"

#include <sstream>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

MessageArg::MessageArg(GameObject* v) : value(Ref<GameObject>(v)) {}
MessageArg::MessageArg(Transform* v) : value(Ref<GameObject>(v ? v->gameObject() : nullptr)) {}

const char* MessageArg::TypeName() const {
    // Indexed by the variant's index(), so the order must match the alternatives of Value.
    static constexpr const char* names[] = {"none", "bool", "int", "float", "string", "vector", "object"};
    return names[value.index()];
}

namespace detail {
std::optional<int> FloatToInt(float f) {
    // int's range as floats: -2^31 is exact; 2^31 is the first float past the largest int. NaN fails
    // both comparisons.
    constexpr float kLowest = -2147483648.0f;
    constexpr float kPastHighest = 2147483648.0f;
    // 2.9 gives 2 and -2.9 gives -2. The range test comes first because casting an out-of-range
    // float is undefined.
    if (f >= kLowest && f < kPastHighest) return static_cast<int>(f);
    std::ostringstream text;
    text << f;
    LogWarning("message argument " + text.str() + " has no int value; the int receiver is not called");
    return std::nullopt;
}

GameObject* ArgObject(const Ref<GameObject>& ref) { return ref.Get(); }
Transform* ArgTransform(const Ref<GameObject>& ref) {
    GameObject* go = ref.Get();
    // A dead reference still fits: the receiver is called with null.
    return go ? go->transform() : nullptr;
}
}  // namespace detail

}  // namespace eng
