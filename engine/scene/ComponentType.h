#pragma once
// The one description of a component type: its name, how to make one, its content fields, and the
// methods and routines callable by name. The content loader, messages, delayed calls and UI use it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldValue.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/MessageId.h"
#include "engine/scene/Routine.h"

namespace eng {

class Component;
class GameObject;

/// Outcome of calling a described method with a message argument.
enum class CallStatus { Called, BadArgument };

/// A method callable by name: a message receiver, a delayed-call target, a UI binding, or a routine.
struct MethodInfo {
    MessageId id;
    const char* paramType = "none";  // the receiver's parameter, as MessageArg::TypeName spells it
    bool isRoutine = false;
    /// Plain methods: calls it on a component of the describing type (or a subtype).
    std::function<CallStatus(Component&, const MessageArg&)> call;
    /// Routines: the routine, not yet started; absent when the argument does not fit.
    std::function<std::optional<Routine>(Component&, const MessageArg&)> make;
};

/// A content field: typed access to one member of the component.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isArray = false;
    /// ComponentRef fields: the referenced type's name and how to find one on an object.
    std::string refTypeName;
    std::function<Component*(GameObject&)> findComponent;
    std::function<FieldValue(const Component&)> get;
    /// False when the value's kind does not fit the member (the caller reports it).
    std::function<bool(Component&, const FieldValue&)> set;
};

/// The lifecycle hooks of Component, as bits: the frame loop calls only those a type overrides.
enum class Hook : uint16_t {
    Awake = 1 << 0,
    OnEnable = 1 << 1,
    Start = 1 << 2,
    FixedUpdate = 1 << 3,
    Update = 1 << 4,
    LateUpdate = 1 << 5,
    OnGUI = 1 << 6,
    OnDisable = 1 << 7,
    OnDestroy = 1 << 8,
};
constexpr uint16_t kAllHooks = 0x1ff;

class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentType(std::string name, Factory factory);

    const std::string& name() const { return typeName; }
    /// A small number of its own, in order of creation: indexes per-type tables (see GameObject.h).
    uint32_t index() const { return typeIndex; }
    /// Whether the type (or a base between it and Component) overrides `hook`. Registration finds
    /// out (TypeBuilder.h); a type made otherwise counts as overriding every hook.
    bool Overrides(Hook hook) const { return (hookBits & static_cast<uint16_t>(hook)) != 0; }
    void SetOverriddenHooks(uint16_t bits) { hookBits = bits; }
    /// A fresh, unattached component of this type.
    std::unique_ptr<Component> Create() const;

    const std::vector<FieldInfo>& fields() const { return fieldList; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Null when the type declares no method of that name (base types' methods included).
    const MethodInfo* FindMethod(MessageId id) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    // Used by TypeBuilder while the type describes itself. A later entry of the same name replaces
    // an earlier one, so a subtype may re-declare what its base declared.
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method);
    void CopyFrom(const ComponentType& base);

private:
    std::string typeName;
    uint32_t typeIndex;
    uint16_t hookBits = kAllHooks;
    Factory factory;
    std::vector<FieldInfo> fieldList;
    std::vector<MethodInfo> methods;  // sorted by id, so lookups are a binary search
};

}  // namespace eng
