#pragma once
// The content loader: builds objects from scene and template JSON through each component type's one
// description, reporting every bad item with file, JSON path, the value found and what was expected.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Template;
class Transform;
struct SceneDocument;

/// Scene file format (templates are the same with exactly one root object):
/// {
///   "objects": [
///     { "name": "Player", "tag": "Player", "layer": 8, "active": true,
///       "transform": { "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
///       "components": [
///         { "type": "FPSPlayer", "enabled": true,
///           "fields": { "speed": 4.5, "camera": "@Player/Camera", "kick": "@Player/Camera",
///                       "shell": "templates/shell.json", "fireSnd": "sounds/fire.wav" } } ],
///       "children": [ { "name": "Camera", ... } ] },
///     { "template": "templates/enemy.json", "name": "Enemy1", "transform": { "position": [5, 0, 2] },
///       "overrides": { "": { "tag": "Boss" }, "Head": { "active": false, "Health": { "hp": 50 } } } }
///   ]
/// }
/// - rotation: euler degrees [x, y, z] or a quaternion [x, y, z, w]; scale: [x, y, z] or one number.
/// - References: "@Root/Child/..." names an object by its path from the top-level objects of the same
///   file (a template's own root is "@<root name>"); null clears. For a component-reference field the
///   named object's component of the field's type is taken. References resolve after the whole file is
///   built, so they may point forwards. Objects inside a template instance are reachable from the scene
///   as "@<instance name>/<child path>".
/// - Overrides: keys are child paths inside the instance ("" is its root); values set "name", "tag",
///   "layer", "active", "transform" and, per component type name, field values.
/// - Assets are paths under the data folder and must exist; templates are paths of template files.
/// Bad items are reported and skipped (an object, a component, a field, an array element set to its
/// default); loading goes on. Malformed JSON or a file without an "objects" array fails the load.
struct LoadResult {
    bool ok = false;                  // the document was read; items may still have been skipped
    std::vector<std::string> errors;  // every line also went to the error log
    std::vector<GameObject*> roots;   // top-level objects built, valid this frame
};

class SceneLoader {
public:
    /// Parses JSON text. Null, with "file: line L, column C: what" logged (and added to `errors`), when
    /// the text is not well-formed JSON.
    static std::shared_ptr<const SceneDocument> Parse(std::string_view text, const std::string& fileName,
                                                      std::vector<std::string>* errors = nullptr);
    /// Builds every top-level object of the document into the running scene and wakes them.
    static LoadResult Build(const SceneDocument& document);
    /// Parse, then Build.
    static LoadResult LoadText(std::string_view text, const std::string& fileName);
    /// Builds one copy of a template and wakes it; see Instantiate in Template.h.
    static GameObject* InstantiateTemplate(const Template& source, Transform* parent,
                                           const glm::vec3* position, const glm::quat* rotation,
                                           std::vector<std::string>* errors = nullptr);
};

}  // namespace eng
