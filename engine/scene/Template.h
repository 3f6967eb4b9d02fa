#pragma once
// Object templates: files in the scene format with exactly one root object ("templates/bomb.json"),
// loaded once and instantiated any number of times. Component fields of type TemplateRef hold them.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/FieldValue.h"

namespace eng {

class GameObject;
class Transform;
struct SceneDocument;

class Template {
public:
    Template(std::string path, std::shared_ptr<const SceneDocument> document);

    /// The resource path it was loaded from, as content names it.
    const std::string& path() const { return resourcePath; }
    /// The root object's name in the file.
    std::string rootName() const;
    /// The root object's JSON (internal to the content loader).
    const nlohmann::json& root() const;

private:
    std::string resourcePath;
    std::shared_ptr<const SceneDocument> document;
};

/// The template at `path` under the data folder (".json" may be left out), parsed once and cached
/// until Engine::Reset. Null, with the error logged once, when it is missing, malformed or does not
/// hold exactly one root object.
TemplateRef LoadTemplate(const std::string& path);
void ClearTemplateCache();
/// Drops the parsed templates that nothing outside the cache holds any more; asked for again, they are
/// read again. A scene activation calls it once the old scene is gone, so a mission does not keep the
/// hub's screens parsed (and the other way round). Failed loads stay remembered.
void ReleaseUnusedTemplates();

/// A live copy of the template's object tree, built whole, then woken (Awake, OnEnable in execution
/// order; Start before the first update). The root keeps the template's own pose; null (logged) for a
/// null template.
GameObject* Instantiate(const TemplateRef& source);
/// Under `parent`, with the template's pose taken as local.
GameObject* Instantiate(const TemplateRef& source, Transform* parent);
/// At a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const TemplateRef& source, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace eng
