#pragma once
// How a component type describes itself, once: its content fields, its methods callable by name
// (messages, delayed calls, UI bindings) and its routines. The macros below tie it to the class.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Routine.h"

/// In the class body (leaves the access at public):
///   class PlayUI : public eng::Component {
///       ENG_COMPONENT(PlayUI);
///       ...
///   };
#define ENG_COMPONENT(Type)                                            \
    friend class ::eng::ComponentRegistry;                             \
                                                                       \
public:                                                                \
    using EngComponentSelf = Type;                                     \
    static constexpr const char* ComponentTypeName() { return #Type; } \
    static void Describe(::eng::TypeBuilder<Type>& d)

/// In the .cpp, the type's one description:
///   ENG_DESCRIBE(PlayUI) {
///       d.Field("speed", &PlayUI::speed);              // content field
///       d.Message("ApplyDamage", &PlayUI::ApplyDamage); // receiver of SendMessage
///       d.Method("HideMsg", &PlayUI::HideMsg);          // target of Invoke and UI bindings
///       d.Routine("Countdown", &PlayUI::Countdown);     // StartCoroutine("Countdown")
///   }
/// A subtype lists d.Base<RoleI>() first to take over everything its base describes.
///
/// Registration: a type is registered the first time code adds one (AddComponent<T>) or when
/// eng::RegisterComponent<T>() is called. Types that only content names must be registered before the
/// content loads, so each subsystem keeps one registration module listing its component types
/// (e.g. RegisterScreens()), called by the runner at start. That list also keeps the
/// linker from dropping object files of a static library that no code references.
#define ENG_DESCRIBE(Type) void Type::Describe([[maybe_unused]] ::eng::TypeBuilder<Type>& d)

namespace eng {

template <class T>
const ComponentType& RegisterComponent() {
    return ComponentRegistry::Register<T>();
}

namespace detail {

template <class V>
struct FieldTraits;

template <class V, FieldKind K>
struct PlainField {
    static constexpr FieldKind kind = K;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const V& v) { return {v}; }
    static bool FromValue(const FieldValue& f, V& out) {
        const V* v = std::get_if<V>(&f.value);
        if (!v) return false;
        out = *v;
        return true;
    }
};

template <>
struct FieldTraits<bool> : PlainField<bool, FieldKind::Bool> {};
template <>
struct FieldTraits<int> : PlainField<int, FieldKind::Int> {};
template <>
struct FieldTraits<float> : PlainField<float, FieldKind::Float> {};
template <>
struct FieldTraits<std::string> : PlainField<std::string, FieldKind::String> {};
template <>
struct FieldTraits<glm::vec3> : PlainField<glm::vec3, FieldKind::Vec3> {};
template <>
struct FieldTraits<glm::quat> : PlainField<glm::quat, FieldKind::Quat> {};
template <>
struct FieldTraits<glm::vec4> : PlainField<glm::vec4, FieldKind::Color> {};
template <>
struct FieldTraits<Ref<GameObject>> : PlainField<Ref<GameObject>, FieldKind::ObjectRef> {};
template <>
struct FieldTraits<AssetPath> : PlainField<AssetPath, FieldKind::Asset> {};
template <>
struct FieldTraits<TemplateRef> : PlainField<TemplateRef, FieldKind::Template> {};

template <>
struct FieldTraits<Ref<Transform>> {
    static constexpr FieldKind kind = FieldKind::TransformRef;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const Ref<Transform>& v) { return {Ref<GameObject>::FromHandle(v.handle())}; }
    static bool FromValue(const FieldValue& f, Ref<Transform>& out) {
        const auto* v = std::get_if<Ref<GameObject>>(&f.value);
        if (!v) return false;
        out = Ref<Transform>::FromHandle(v->handle());
        return true;
    }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const Ref<C>& v) { return {Ref<Component>(v.Get())}; }
    static bool FromValue(const FieldValue& f, Ref<C>& out) {
        const auto* v = std::get_if<Ref<Component>>(&f.value);
        if (!v) return false;
        Component* target = v->Get();
        C* typed = target ? dynamic_cast<C*>(target) : nullptr;
        if (target && !typed) return false;
        out = Ref<C>(typed);
        return true;
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    static constexpr FieldKind kind = FieldKind::Int;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const E& v) { return {static_cast<int>(v)}; }
    static bool FromValue(const FieldValue& f, E& out) {
        const int* v = std::get_if<int>(&f.value);
        if (!v) return false;
        out = static_cast<E>(*v);
        return true;
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Element = FieldTraits<E>;
    static_assert(!Element::isArray, "fields hold arrays of plain values, not arrays of arrays");
    static constexpr FieldKind kind = Element::kind;
    static constexpr bool isArray = true;
    static FieldValue ToValue(const std::vector<E>& v) {
        FieldArray items;
        items.reserve(v.size());
        for (const E& e : v) items.push_back(Element::ToValue(e));
        return {std::move(items)};
    }
    static bool FromValue(const FieldValue& f, std::vector<E>& out) {
        const auto* items = std::get_if<FieldArray>(&f.value);
        if (!items) return false;
        std::vector<E> result(items->size());
        for (size_t i = 0; i < items->size(); ++i)
            if (!Element::FromValue((*items)[i], result[i])) return false;
        out = std::move(result);
        return true;
    }
};

template <class V>
struct RefTarget {
    using type = void;
};
template <class C>
struct RefTarget<Ref<C>> {
    using type = C;
};
template <class C>
struct RefTarget<std::vector<Ref<C>>> {
    using type = C;
};

template <class... A>
struct FirstArg {
    using type = void;
};
template <class A0>
struct FirstArg<A0> {
    using type = A0;
};

template <class C>
constexpr const char* TypeNameOf() {
    if constexpr (requires { C::ComponentTypeName(); })
        return C::ComponentTypeName();
    else
        return "component";
}

/// F is R (C::*)(A...), const or not.
template <class C, class R, class... A, class F>
MethodInfo MakeMethod(std::string_view name, F fn) {
    static_assert(sizeof...(A) <= 1, "methods callable by name take at most one argument");
    static_assert(((!std::is_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>)&&...),
                  "by-name parameters are values or const references");
    MethodInfo m;
    m.id = MessageId(name);
    constexpr bool isRoutine = std::is_same_v<R, ::eng::Routine>;
    m.isRoutine = isRoutine;
    if constexpr (sizeof...(A) == 1) {
        using P = std::decay_t<typename FirstArg<A...>::type>;
        static_assert(IsMessageParam<P>(),
                      "by-name parameters are bool, int, float, std::string, glm::vec3, Ref<GameObject>, "
                      "GameObject* or Transform*");
        m.paramType = ParamTypeName<P>();
        if constexpr (isRoutine) {
            static_assert((!std::is_reference_v<A> && ...),
                          "routine parameters must be taken by value: the routine outlives the call");
            m.make = [fn](Component& c, const MessageArg& arg) -> std::optional<::eng::Routine> {
                auto v = arg.As<P>();
                if (!v) return std::nullopt;
                return (static_cast<C&>(c).*fn)(std::move(*v));
            };
        } else {
            m.call = [fn](Component& c, const MessageArg& arg) {
                auto v = arg.As<P>();
                if (!v) return CallStatus::BadArgument;
                (static_cast<C&>(c).*fn)(std::move(*v));
                return CallStatus::Called;
            };
        }
    } else if constexpr (isRoutine) {
        m.make = [fn](Component& c, const MessageArg&) -> std::optional<::eng::Routine> {
            return (static_cast<C&>(c).*fn)();
        };
    } else {
        // A receiver without a parameter takes any message of its name; the argument is dropped.
        m.call = [fn](Component& c, const MessageArg&) {
            (static_cast<C&>(c).*fn)();
            return CallStatus::Called;
        };
    }
    return m;
}

}  // namespace detail

/// The builder a type's ENG_DESCRIBE body receives as `d`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& described) : type(described) {}

    /// Takes over every field, method and routine of the base type B (registering B if needed).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base of T");
        type.CopyFrom(ComponentRegistry::Register<B>());
        return *this;
    }

    /// A content field. Member types: bool, int, float, std::string, glm::vec3, glm::quat, glm::vec4
    /// (colour), Ref<GameObject>, Ref<Transform>, Ref<SomeComponent>, AssetPath, TemplateRef, integer
    /// enumerations, and std::vector of any of these.
    template <class V, class C>
    TypeBuilder& Field(std::string_view name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to T or a base of T");
        using Traits = detail::FieldTraits<V>;
        FieldInfo f;
        f.name = std::string(name);
        f.kind = Traits::kind;
        f.isArray = Traits::isArray;
        using Target = typename detail::RefTarget<V>::type;
        if constexpr (Traits::kind == FieldKind::ComponentRef) {
            f.refTypeName = detail::TypeNameOf<Target>();
            f.findComponent = [](GameObject& object) { return detail::FindComponentOn<Target>(object); };
        }
        f.get = [member](const Component& c) { return Traits::ToValue(static_cast<const C&>(c).*member); };
        f.set = [member](Component& c, const FieldValue& v) {
            return Traits::FromValue(v, static_cast<C&>(c).*member);
        };
        type.AddField(std::move(f));
        return *this;
    }

    /// A message receiver: a method with no parameter or one of bool, int, float, std::string,
    /// glm::vec3, Ref<GameObject>, GameObject*, Transform* (values or const references), or a MessageArg,
    /// which takes any argument as sent.
    template <class R, class C, class... A>
    TypeBuilder& Message(std::string_view name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>, "Message: the method must belong to T or a base of T");
        type.AddMethod(detail::MakeMethod<C, R, A...>(name, fn));
        return *this;
    }
    template <class R, class C, class... A>
    TypeBuilder& Message(std::string_view name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>, "Message: the method must belong to T or a base of T");
        type.AddMethod(detail::MakeMethod<C, R, A...>(name, fn));
        return *this;
    }

    /// A method callable by name (delayed calls, UI bindings); the same table as messages.
    template <class F>
    TypeBuilder& Method(std::string_view name, F fn) {
        return Message(name, fn);
    }

    /// A routine startable by name: a method returning eng::Routine, with at most one by-value
    /// parameter.
    template <class C, class... A>
    TypeBuilder& Routine(std::string_view name, ::eng::Routine (C::*fn)(A...)) {
        return Message(name, fn);
    }

private:
    ComponentType& type;
};

template <class T>
const ComponentType& ComponentRegistry::Register() {
    static_assert(
        requires { typename T::EngComponentSelf; } && std::is_same_v<typename T::EngComponentSelf, T>,
        "component types declare ENG_COMPONENT(Type) in their class body");
    const ComponentType*& slot = detail::TypeSlot<T>();
    if (slot) return *slot;
    ComponentType::Factory factory;
    if constexpr (!std::is_abstract_v<T>)
        factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    else
        factory = [] { return std::unique_ptr<Component>(); };
    ComponentType* stored = Add(std::make_unique<ComponentType>(T::ComponentTypeName(), std::move(factory)));
    // A hook T does not declare (nor a base of it below Component) names Component's own, empty one.
    const auto bit = [](auto member, Hook hook) -> uint16_t {
        return std::is_same_v<decltype(member), void (Component::*)()> ? 0 : static_cast<uint16_t>(hook);
    };
    stored->SetOverriddenHooks(bit(&T::Awake, Hook::Awake) | bit(&T::OnEnable, Hook::OnEnable) |
                               bit(&T::Start, Hook::Start) | bit(&T::FixedUpdate, Hook::FixedUpdate) |
                               bit(&T::Update, Hook::Update) | bit(&T::LateUpdate, Hook::LateUpdate) |
                               bit(&T::OnGUI, Hook::OnGUI) | bit(&T::OnDisable, Hook::OnDisable) |
                               bit(&T::OnDestroy, Hook::OnDestroy));
    slot = stored;
    TypeBuilder<T> builder(*stored);
    T::Describe(builder);
    return *stored;
}

}  // namespace eng
