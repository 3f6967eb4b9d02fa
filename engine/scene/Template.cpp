/*
 * Turns resource paths into shared, read-only templates and spawns live copies of them.
 * LoadTemplate answers from one cache and reads a file just on a miss, and the checks made during
 * that read are what let root() index the JSON directly. The Instantiate overloads refuse a null
 * template and otherwise differ in the parent and pose they hand to SceneLoader.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneLoader.h"

namespace eng {
namespace {
// Failed loads are cached as null too, so a broken template is reported once, not at every spawn.
std::map<std::string, TemplateRef>& Cache() {
    static std::map<std::string, TemplateRef> cache;
    return cache;
}

TemplateRef ReadTemplate(const std::string& path) {
    const std::optional<std::string> text = LoadTextResource(path);
    if (!text) return nullptr;  // LoadTextResource logged it
    const auto doc = SceneLoader::Parse(*text, path);
    if (!doc) return nullptr;
    const auto& j = doc->json;
    // A document that is not an object yields end() here, and the next test checks for end()
    // first, so the iterator is not dereferenced.
    const auto objects = j.is_object() ? j.find("objects") : j.end();
    if (objects == j.end() || !objects->is_array() || objects->size() != 1 || !(*objects)[0].is_object()) {
        LogError(path + ": objects: expected exactly one root object in a template");
        return nullptr;
    }
    return std::make_shared<const Template>(path, doc);
}
}  // namespace

Template::Template(std::string path, std::shared_ptr<const SceneDocument> doc)
    : resourcePath(std::move(path)), document(std::move(doc)) {}

// Relies on the shape ReadTemplate checked, as the constructor checks nothing. The reference lives
// as long as the document.
const nlohmann::json& Template::root() const { return document->json["objects"][0]; }

std::string Template::rootName() const {
    const auto& r = root();
    const auto it = r.find("name");
    return it != r.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

TemplateRef LoadTemplate(const std::string& path) {
    auto& cache = Cache();
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    TemplateRef t = ReadTemplate(path);
    // The key is the path as given, so two spellings of one file get separate entries.
    cache.emplace(path, t);
    return t;
}

void ClearTemplateCache() { Cache().clear(); }

void ReleaseUnusedTemplates() {
    // A count of 1 is the cache's own reference. Null entries fail the first test and stay.
    std::erase_if(Cache(), [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

GameObject* Instantiate(const TemplateRef& source) {
    if (!source) {
        LogError("Instantiate: no template (null)");
        return nullptr;
    }
    return SceneLoader::InstantiateTemplate(*source, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const TemplateRef& source, Transform* parent) {
    if (!source) {
        LogError("Instantiate: no template (null)");
        return nullptr;
    }
    return SceneLoader::InstantiateTemplate(*source, parent, nullptr, nullptr);
}

GameObject* Instantiate(const TemplateRef& source, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!source) {
        LogError("Instantiate: no template (null)");
        return nullptr;
    }
    return SceneLoader::InstantiateTemplate(*source, parent, &position, &rotation);
}

}  // namespace eng
