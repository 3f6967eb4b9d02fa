/*
 * Builds and searches the description of one component type: its factory, fields and methods.
 * Fields keep the order in which they were added and are found by a linear scan, while methods
 * stay sorted by MessageId for binary search. Adding a field or method whose key is present
 * replaces the old entry, so a type can take over a base's description and then redefine parts of
 * it.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace eng {

// The enum's numeric value is the index, so the names must follow the order of FieldKind and cover
// each kind: value 0 gives "bool", value 2 "float".
const char* FieldKindName(FieldKind kind) {
    static constexpr const char* names[] = {"bool",
                                            "integer",
                                            "float",
                                            "string",
                                            "vector [x, y, z]",
                                            "rotation (euler [x, y, z] or quaternion [x, y, z, w])",
                                            "colour [r, g, b, a]",
                                            "object reference \"@path\"",
                                            "transform reference \"@path\"",
                                            "component reference \"@path\"",
                                            "asset path",
                                            "template path"};
    return names[static_cast<int>(kind)];
}

namespace {
// Numbers types in the order they are constructed: 0, 1, 2 and so on.
uint32_t NextTypeIndex() {
    static uint32_t next = 0;
    return next++;
}
}  // namespace

ComponentType::ComponentType(std::string name, Factory make)
    : typeName(std::move(name)), typeIndex(NextTypeIndex()), factory(std::move(make)) {}

std::unique_ptr<Component> ComponentType::Create() const { return factory(); }

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fieldList)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(MessageId id) const {
    const auto it = std::lower_bound(methods.begin(), methods.end(), id,
                                     [](const MethodInfo& m, MessageId key) { return m.id < key; });
    // lower_bound gives the first id not less than the key, which may be another method's: among
    // ids 2, 5 and 9, a search for 6 stops at 9, and the equality test turns that into null.
    return it != methods.end() && it->id == id ? &*it : nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view methodName) const {
    const MessageId id = MessageId::Find(methodName);
    return id ? FindMethod(id) : nullptr;
}

void ComponentType::AddField(FieldInfo field) {
    for (FieldInfo& f : fieldList) {
        if (f.name == field.name) {
            // Replaced in place, so the field keeps its position in the list.
            f = std::move(field);
            return;
        }
    }
    fieldList.push_back(std::move(field));
}

void ComponentType::AddMethod(MethodInfo method) {
    const auto it = std::lower_bound(methods.begin(), methods.end(), method.id,
                                     [](const MethodInfo& m, MessageId key) { return m.id < key; });
    if (it != methods.end() && it->id == method.id) {
        *it = std::move(method);
        return;
    }
    // Inserting at the lower bound keeps the order FindMethod relies on: 5 added to 2 and 9 goes
    // before 9.
    methods.insert(it, std::move(method));
}

// Entries of the base overwrite those already here under the same key, so copy first and add the
// type's own afterwards.
void ComponentType::CopyFrom(const ComponentType& base) {
    for (const FieldInfo& f : base.fieldList) AddField(f);
    for (const MethodInfo& m : base.methods) AddMethod(m);
}

}  // namespace eng
