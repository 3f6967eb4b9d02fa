#pragma once
// The one optional argument a message, a delayed call or a routine started by name carries:
// none, bool, int, float, string, vector or object reference. Receivers convert int <-> float.

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/scene/Ref.h"

namespace eng {

class GameObject;
class Transform;

/// Whether a message with no receiver at all is an error worth a log line. Most messages in the game
/// are sent "to whoever answers", so not requiring a receiver is the default.
enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class MessageArg {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<GameObject>>;

    MessageArg() = default;
    MessageArg(bool v) : value(v) {}
    MessageArg(int v) : value(v) {}
    MessageArg(float v) : value(v) {}
    MessageArg(double v) : value(static_cast<float>(v)) {}
    MessageArg(const char* v) : value(std::string(v)) {}
    MessageArg(std::string v) : value(std::move(v)) {}
    MessageArg(std::string_view v) : value(std::string(v)) {}
    MessageArg(const glm::vec3& v) : value(v) {}
    MessageArg(Ref<GameObject> v) : value(v) {}
    /// An object reference (a null pointer sends a null reference).
    MessageArg(GameObject* v);
    /// A transform travels as a reference to its object; Transform* receivers get it back.
    MessageArg(Transform* v);
    /// Any other pointer would silently become a bool: send its object (component->gameObject()).
    template <class T>
    MessageArg(T*) = delete;

    const Value& get() const { return value; }
    bool empty() const { return std::holds_alternative<std::monostate>(value); }
    /// Type name of what is carried, for log lines: "none", "bool", "int", "float", "string",
    /// "vector", "object".
    const char* TypeName() const;

    /// The argument as a receiver's parameter type P, or absent when it does not fit. A receiver taking a
    /// MessageArg takes any argument as it came (it tells the kinds apart itself). int and float
    /// convert into each other (float to int truncates toward zero); nothing else converts. A float
    /// that has no int value (NaN, an infinity, or a value that truncates outside int's range) is
    /// refused, not clamped, with a log line naming the value: a receiver never gets a made-up count.
    template <class P>
    std::optional<P> As() const;

private:
    Value value;
};

namespace detail {
/// float -> int for message receivers: truncation toward zero, absent (logged) without an int value.
std::optional<int> FloatToInt(float f);
GameObject* ArgObject(const Ref<GameObject>& ref);
Transform* ArgTransform(const Ref<GameObject>& ref);

/// Name of a receiver parameter type for log lines, matching MessageArg::TypeName.
template <class P>
constexpr const char* ParamTypeName() {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return "bool";
    else if constexpr (std::is_same_v<D, int>)
        return "int";
    else if constexpr (std::is_same_v<D, float>)
        return "float";
    else if constexpr (std::is_same_v<D, std::string>)
        return "string";
    else if constexpr (std::is_same_v<D, glm::vec3>)
        return "vector";
    else if constexpr (std::is_same_v<D, MessageArg>)
        return "any";
    else
        return "object";
}

template <class P>
constexpr bool IsMessageParam() {
    using D = std::decay_t<P>;
    return std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
           std::is_same_v<D, std::string> || std::is_same_v<D, glm::vec3> ||
           std::is_same_v<D, Ref<GameObject>> || std::is_same_v<D, GameObject*> ||
           std::is_same_v<D, Transform*> || std::is_same_v<D, MessageArg>;
}
}  // namespace detail

template <class P>
std::optional<P> MessageArg::As() const {
    using D = std::decay_t<P>;
    static_assert(detail::IsMessageParam<D>(),
                  "message parameters are bool, int, float, std::string, glm::vec3, Ref<GameObject>, "
                  "GameObject* or Transform*");
    if constexpr (std::is_same_v<D, MessageArg>) {
        return *this;
    } else if constexpr (std::is_same_v<D, int>) {
        if (const int* i = std::get_if<int>(&value)) return *i;
        if (const float* f = std::get_if<float>(&value)) return detail::FloatToInt(*f);
        return std::nullopt;
    } else if constexpr (std::is_same_v<D, float>) {
        if (const float* f = std::get_if<float>(&value)) return *f;
        if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
        return std::nullopt;
    } else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Transform*>) {
        const auto* ref = std::get_if<Ref<GameObject>>(&value);
        if (!ref) return std::nullopt;
        if constexpr (std::is_same_v<D, GameObject*>)
            return detail::ArgObject(*ref);
        else
            return detail::ArgTransform(*ref);
    } else {
        if (const D* v = std::get_if<D>(&value)) return *v;
        return std::nullopt;
    }
}

}  // namespace eng
