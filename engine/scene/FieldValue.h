#pragma once
// The value kinds a component field can hold in content (scene and template files), and the neutral
// value type the content loader and Instantiate pass through a type's field description.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {

class Component;
class Template;

/// Path of a packaged asset under the data folder ("sounds/shot.wav"). The loader checks the file
/// exists; the module that plays or draws it resolves it later.
struct AssetPath {
    std::string path;

    bool empty() const { return path.empty(); }
    bool operator==(const AssetPath&) const = default;
};

/// A loaded object template ("templates/bomb.json"), shared by every field that names it.
/// Null when unset. Instantiate() makes live copies.
using TemplateRef = std::shared_ptr<const Template>;

/// What a described field holds; arrays hold many of one kind.
enum class FieldKind {
    Bool,
    Int,  // int and integer enumerations
    Float,
    String,
    Vec3,
    Quat,          // content gives euler degrees [x, y, z] or a quaternion [x, y, z, w]
    Color,         // glm::vec4 [r, g, b, a], a defaults to 1
    ObjectRef,     // Ref<GameObject>
    TransformRef,  // Ref<Transform>
    ComponentRef,  // Ref<T> for a component type T
    Asset,         // AssetPath
    Template,      // TemplateRef
};

/// Name of a kind as error messages spell it ("float", "object reference" ...).
const char* FieldKindName(FieldKind kind);

struct FieldValue;
using FieldArray = std::vector<FieldValue>;

/// One field value in neutral form. Object and transform references both travel as Ref<GameObject>;
/// component references as Ref<Component>.
struct FieldValue {
    using Value = std::variant<bool, int, float, std::string, glm::vec3, glm::quat, glm::vec4,
                               Ref<GameObject>, Ref<Component>, AssetPath, TemplateRef, FieldArray>;
    Value value;
};

}  // namespace eng
