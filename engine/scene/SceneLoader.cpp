/*
 * Builds live objects from scene and template JSON in two passes. The first walks the nodes,
 * creates objects and components, applies names, layers and transforms at once and queues field
 * values; the second converts and sets those fields, when the objects they may refer to exist. A
 * Builder lives for one load or instantiation and holds the queues, the scopes in which "@"
 * references are looked up, and the templates in use. Content errors are logged and collected
 * while the rest is still built. New roots are woken last.
 */
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

using nlohmann::json;

namespace {

// Bounds the recursion through BuildInstance, so a template that contains itself ends in an error
// and not in a stack overflow. A scene starts at depth 0 and InstantiateTemplate at 1, so in both
// cases eight levels of templates build and the ninth is refused.
constexpr int kMaxTemplateDepth = 8;

/// A short rendering of a JSON value for error messages.
std::string Brief(const json& value) {
    std::string text = value.dump();
    // Text over 48 bytes is cut to 45 plus three dots, so a large array in the wrong place cannot
    // flood the log.
    if (text.size() > 48) text = text.substr(0, 45) + "...";
    return text;
}

// Index("", "objects", 0) gives "objects[0]", and Index("objects[0]", "children", 2) gives
// "objects[0].children[2]". These paths locate a node in the JSON, unlike the object paths in a
// Scope.
std::string Index(const std::string& path, const char* key, size_t i) {
    return path + (path.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]";
}

std::string Member(const std::string& path, const std::string& key) { return path + "." + key; }

/// Objects of one file instance (a scene, or one instance of a template) by path from its top level.
struct Scope {
    std::unordered_map<std::string, GameObject*> byPath;
    std::unordered_set<std::string> ambiguous;  // two siblings share a name: the path names neither

    // The first object keeps the map entry, and a second one with the same path only marks it
    // ambiguous. The build goes on, because a shared name matters only once a reference uses it.
    void Add(const std::string& path, GameObject* go) {
        if (!byPath.emplace(path, go).second) ambiguous.insert(path);
    }
};

// Holds file by reference, so a Where must not outlive the string it was made from; ApplyFieldSet
// makes one per field from the pending entry's own copy.
struct Where {
    const std::string& file;
    std::string path;
};

// One component's object of field values, waiting for ApplyFields. fields points into the parsed
// JSON and scope into the Builder, so both must live until the queue is applied. scope belongs to
// the file that wrote the values, which decides what "@" means in them.
struct PendingFields {
    Component* component;
    const json* fields;
    std::string path;
    const Scope* scope;
    std::string file;
};

// Used for one build: NewScope, then BuildNode for each top-level node, then ApplyFields. The
// error list belongs to the caller and must outlive the Builder.
class Builder {
public:
    explicit Builder(std::vector<std::string>& out) : errors(out) {}

    Scope& NewScope() { return scopes.emplace_back(); }
    GameObject* BuildNode(const json& node, const std::string& path, Transform* parent, Scope& scope,
                          const std::string& prefix, const std::string& file, int depth);
    void ApplyFields();
    // Logs the message and adds the same line to the caller's list, as in "scenes/map1.json:
    // objects[0].tag: expected string, found 5". It only reports; what gets skipped is up to the
    // calling method.
    void Error(const std::string& file, const std::string& path, const std::string& message) {
        std::string line = file + ": " + path + (path.empty() ? "" : ": ") + message;
        LogError(line);
        errors.push_back(std::move(line));
    }

private:
    GameObject* BuildInstance(const json& node, const std::string& path, Transform* parent, Scope& scope,
                              const std::string& prefix, const std::string& file, int depth);
    void BuildComponent(const json& node, const std::string& path, GameObject& go, const Scope& scope,
                        const std::string& file);
    void ApplyProperties(const json& node, const std::string& path, GameObject& go, const std::string& file,
                         bool allowName);
    void ApplyTransform(const json& node, const std::string& path, Transform& t, const std::string& file);
    void ApplyOverrides(const json& overrides, const std::string& path, GameObject& root,
                        const Template& source, const Scope& scope, const std::string& file);
    void ApplyFieldSet(const PendingFields& pending);
    std::optional<FieldValue> Convert(const FieldInfo& field, const json& value, const Where& at,
                                      const Scope& scope);
    std::optional<FieldValue> ConvertOne(const FieldInfo& field, const json& value, const Where& at,
                                         const Scope& scope);
    std::optional<FieldValue> Mismatch(const FieldInfo& field, const json& value, const Where& at);
    std::optional<FieldValue> ToBool(const FieldInfo& field, const json& value, const Where& at,
                                     const Scope&);
    std::optional<FieldValue> ToInt(const FieldInfo& field, const json& value, const Where& at, const Scope&);
    std::optional<FieldValue> ToFloat(const FieldInfo& field, const json& value, const Where& at,
                                      const Scope&);
    std::optional<FieldValue> ToString(const FieldInfo& field, const json& value, const Where& at,
                                       const Scope&);
    std::optional<FieldValue> ToVec3(const FieldInfo& field, const json& value, const Where& at,
                                     const Scope&);
    std::optional<FieldValue> ToQuat(const FieldInfo& field, const json& value, const Where& at,
                                     const Scope&);
    std::optional<FieldValue> ToColor(const FieldInfo& field, const json& value, const Where& at,
                                      const Scope&);
    std::optional<FieldValue> ToObjectRef(const FieldInfo& field, const json& value, const Where& at,
                                          const Scope& scope);
    std::optional<FieldValue> ToComponentRef(const FieldInfo& field, const json& value, const Where& at,
                                             const Scope& scope);
    std::optional<FieldValue> ToAsset(const FieldInfo& field, const json& value, const Where& at,
                                      const Scope&);
    std::optional<FieldValue> ToTemplate(const FieldInfo& field, const json& value, const Where& at,
                                         const Scope&);
    GameObject* Resolve(const json& value, const Where& at, const Scope& scope, const char* expected,
                        bool& isNull);
    bool CheckKeys(const json& node, std::initializer_list<const char*> allowed, const std::string& path,
                   const std::string& file);

    std::vector<std::string>& errors;
    std::deque<Scope> scopes;  // stable addresses: pending fields point at them
    std::vector<PendingFields> baseFields;
    std::vector<PendingFields> overrideFields;  // applied after every base value
    std::vector<TemplateRef> templatesInUse;    // keeps the JSON the pending fields point into
};

// --- Small JSON readers -------------------------------------------------------------------------

std::optional<std::vector<float>> Numbers(const json& value, size_t minCount, size_t maxCount) {
    // A wrong count or an element that is not a number gives nullopt without a message, because
    // the path needed to report it is known only further up. Integers are accepted, so [1, 2, 3]
    // reads like [1.0, 2.0, 3.0].
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return std::nullopt;
    std::vector<float> out;
    for (const json& v : value) {
        if (!v.is_number()) return std::nullopt;
        out.push_back(v.get<float>());
    }
    return out;
}

std::optional<glm::vec3> ReadVec3(const json& value) {
    const auto n = Numbers(value, 3, 3);
    if (!n) return std::nullopt;
    return glm::vec3((*n)[0], (*n)[1], (*n)[2]);
}

std::optional<glm::quat> ReadRotation(const json& value) {
    const auto n = Numbers(value, 3, 4);
    if (!n) return std::nullopt;
    if (n->size() == 3) return EulerToQuat({(*n)[0], (*n)[1], (*n)[2]});
    // The glm constructor takes w first, so [0, 0, 0, 1] in a file becomes quat(1, 0, 0, 0), the
    // identity.
    const glm::quat q((*n)[3], (*n)[0], (*n)[1], (*n)[2]);  // content order x, y, z, w
    // A quaternion of almost zero length gives no rotation, and normalising it would divide by
    // nearly zero, so it counts as unreadable. Other lengths are scaled to one: [0, 0, 0, 2] is
    // the identity too.
    if (glm::length(q) < 1e-6f) return std::nullopt;
    return glm::normalize(q);
}

std::optional<glm::vec4> ReadColor(const json& value) {
    const auto n = Numbers(value, 3, 4);
    if (!n) return std::nullopt;
    // Three numbers give an opaque colour: [1, 0.5, 0] reads as (1, 0.5, 0, 1). Components are not
    // clamped, so values above 1 pass through.
    return glm::vec4((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f);
}

bool IsSafeAssetPath(const std::string& path) {
    // Refuses an empty path, one that starts with '/' and one that contains ".." anywhere, even
    // inside a name such as "a..b.png".
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}

// --- Objects ------------------------------------------------------------------------------------

bool Builder::CheckKeys(const json& node, std::initializer_list<const char*> allowed, const std::string& path,
                        const std::string& file) {
    // node must be a JSON object. Each unknown key is reported, so several misspellings show up in
    // one load, and the callers go on to read the keys they do know.
    bool clean = true;
    for (const auto& [key, value] : node.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (known) continue;
        Error(file, Member(path, key), "unknown key \"" + key + "\"");
        clean = false;
    }
    return clean;
}

// Creates one object with its components and children, depth first. path is the node's place in
// the JSON, while prefix is the object path of its parent and is empty at the top level. Null
// means that nothing was made for this node; a child that fails is reported and left out, and its
// siblings are still built.
GameObject* Builder::BuildNode(const json& node, const std::string& path, Transform* parent, Scope& scope,
                               const std::string& prefix, const std::string& file, int depth) {
    if (!node.is_object()) {
        Error(file, path, "expected object, found " + Brief(node));
        return nullptr;
    }
    // Comes before the key check because an instance takes other keys: "components" and "children"
    // beside "template" are reported as unknown, and changes to the template's content go under
    // "overrides".
    if (node.contains("template")) return BuildInstance(node, path, parent, scope, prefix, file, depth);
    CheckKeys(node, {"name", "tag", "layer", "active", "transform", "components", "children"}, path, file);

    GameObject* go = GameObject::Create("GameObject");
    // The parent is set first, so the local position, rotation and scale applied next go to an
    // object already in its place and stay as the file gives them.
    if (parent) go->transform()->SetParent(parent, false);
    ApplyProperties(node, path, *go, file, true);
    // Needs the name that ApplyProperties has just set: a "Gun" below "Player" is registered as
    // "Player/Gun".
    const std::string objectPath = prefix.empty() ? go->name : prefix + "/" + go->name;
    scope.Add(objectPath, go);

    if (const auto it = node.find("components"); it != node.end()) {
        if (!it->is_array())
            Error(file, Member(path, "components"), "expected array, found " + Brief(*it));
        else
            for (size_t i = 0; i < it->size(); ++i)
                BuildComponent((*it)[i], Index(path, "components", i), *go, scope, file);
    }
    // Children get the same depth, since only template nesting counts towards kMaxTemplateDepth,
    // and they extend the object path of this node.
    if (const auto it = node.find("children"); it != node.end()) {
        if (!it->is_array())
            Error(file, Member(path, "children"), "expected array, found " + Brief(*it));
        else
            for (size_t i = 0; i < it->size(); ++i)
                BuildNode((*it)[i], Index(path, "children", i), go->transform(), scope, objectPath, file,
                          depth);
    }
    return go;
}

// Serves new objects, instance roots and override targets alike, so a missing key leaves the
// present value untouched: an instance that gives only "tag" keeps the template's name, layer and
// transform. A value of the wrong type is reported and also leaves the old one.
void Builder::ApplyProperties(const json& node, const std::string& path, GameObject& go,
                              const std::string& file, bool allowName) {
    if (const auto it = node.find("name"); allowName && it != node.end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            go.name = it->get<std::string>();
        else
            Error(file, Member(path, "name"), "expected non-empty string, found " + Brief(*it));
    }
    if (const auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            go.tag = it->get<std::string>();
        else
            Error(file, Member(path, "tag"), "expected string, found " + Brief(*it));
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        // The range is tested on 64 bits before narrowing to int, so 4294967297 is refused instead
        // of wrapping to 1. A layer written as 3.0 parses as a float and is refused too.
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 31)
            go.SetLayer(it->get<int>());
        else
            Error(file, Member(path, "layer"), "expected integer 0..31, found " + Brief(*it));
    }
    if (const auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            go.SetActive(it->get<bool>());
        else
            Error(file, Member(path, "active"), "expected bool, found " + Brief(*it));
    }
    if (const auto it = node.find("transform"); it != node.end())
        ApplyTransform(*it, Member(path, "transform"), *go.transform(), file);
}

// Each part is read on its own, so an override with only "position" keeps the template's rotation
// and scale, and a bad rotation does not stop the scale from being applied.
void Builder::ApplyTransform(const json& node, const std::string& path, Transform& t,
                             const std::string& file) {
    if (!node.is_object()) {
        Error(file, path, "expected object, found " + Brief(node));
        return;
    }
    CheckKeys(node, {"position", "rotation", "scale"}, path, file);
    if (const auto it = node.find("position"); it != node.end()) {
        if (const auto v = ReadVec3(*it))
            t.localPosition = *v;
        else
            Error(file, Member(path, "position"), "expected [x, y, z], found " + Brief(*it));
    }
    if (const auto it = node.find("rotation"); it != node.end()) {
        if (const auto q = ReadRotation(*it))
            t.localRotation = *q;
        else
            Error(file, Member(path, "rotation"),
                  "expected euler [x, y, z] or quaternion [x, y, z, w], found " + Brief(*it));
    }
    if (const auto it = node.find("scale"); it != node.end()) {
        // A single number scales evenly: 2 becomes (2, 2, 2).
        if (it->is_number())
            t.localScale = glm::vec3(it->get<float>());
        else if (const auto v = ReadVec3(*it))
            t.localScale = *v;
        else
            Error(file, Member(path, "scale"), "expected [x, y, z] or a number, found " + Brief(*it));
    }
}

// Adds the component at once but only queues its fields, because a value such as "@Door" may name
// an object further down the file that does not exist yet. Without a known "type" there is nothing
// to add, and the node is skipped.
void Builder::BuildComponent(const json& node, const std::string& path, GameObject& go, const Scope& scope,
                             const std::string& file) {
    if (!node.is_object()) {
        Error(file, path, "expected object, found " + Brief(node));
        return;
    }
    const auto typeIt = node.find("type");
    if (typeIt == node.end() || !typeIt->is_string()) {
        Error(file, path,
              "expected \"type\": component type name, found " +
                  (typeIt == node.end() ? "none" : Brief(*typeIt)));
        return;
    }
    const std::string typeName = typeIt->get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Error(file, path, "unknown type \"" + typeName + "\"");
        return;
    }
    CheckKeys(node, {"type", "enabled", "fields"}, path, file);
    Component* c = go.AddComponent(*type);
    if (!c) {
        Error(file, path, "type \"" + typeName + "\" cannot be made (abstract)");
        return;
    }
    if (const auto it = node.find("enabled"); it != node.end()) {
        if (it->is_boolean())
            c->enabled = it->get<bool>();
        else
            Error(file, Member(path, "enabled"), "expected bool, found " + Brief(*it));
    }
    if (const auto it = node.find("fields"); it != node.end()) {
        // The values and the scope are stored by address, so node must be part of JSON that
        // outlives ApplyFields, and scope must be one that NewScope returned.
        if (it->is_object())
            baseFields.push_back({c, &*it, Member(path, "fields"), &scope, file});
        else
            Error(file, Member(path, "fields"), "expected object of field values, found " + Brief(*it));
    }
}

// --- Template instances -------------------------------------------------------------------------

void RegisterSubtree(GameObject& go, const std::string& path, Scope& scope) {
    // Walks the live hierarchy, not the JSON, because the children of an instance come from its
    // template and from templates nested in it. With path "Room/Enemy", a child "Gun" is added as
    // "Room/Enemy/Gun".
    scope.Add(path, &go);
    Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) {
        GameObject& child = *t->GetChild(i)->gameObject();
        RegisterSubtree(child, path + "/" + child.name, scope);
    }
}

// Builds a template below parent, then lays this node's own properties and its overrides over the
// result. Returns null, with an error reported, when the template path is not a string, the
// nesting is too deep, the template does not load or its root node cannot be built.
GameObject* Builder::BuildInstance(const json& node, const std::string& path, Transform* parent, Scope& scope,
                                   const std::string& prefix, const std::string& file, int depth) {
    CheckKeys(node, {"template", "name", "tag", "layer", "active", "transform", "overrides"}, path, file);
    // The const operator[] needs the key to exist, which BuildNode has checked before it calls
    // this method.
    const json& ref = node["template"];
    if (!ref.is_string()) {
        Error(file, Member(path, "template"), "expected template path, found " + Brief(ref));
        return nullptr;
    }
    if (depth >= kMaxTemplateDepth) {
        Error(file, Member(path, "template"),
              "templates nest deeper than " + std::to_string(kMaxTemplateDepth) + " (does \"" +
                  ref.get<std::string>() + "\" contain itself?)");
        return nullptr;
    }
    const TemplateRef source = LoadTemplate(ref.get<std::string>());
    if (!source) {
        Error(file, Member(path, "template"), "cannot load template \"" + ref.get<std::string>() + "\"");
        return nullptr;
    }
    // source is local, so without this entry the template could be released on return, before
    // ApplyFields reads the values queued from it.
    templatesInUse.push_back(source);
    // The template's nodes get a scope and an empty prefix of their own, so "@Enemy/Gun" inside
    // the template finds the gun of this very instance, whatever name and parent the instance has.
    // The root is registered there under the template's name for it, before ApplyProperties may
    // rename it.
    Scope& inner = NewScope();
    GameObject* root = BuildNode(source->root(), "objects[0]", parent, inner, "", source->path(), depth + 1);
    if (!root) return nullptr;
    ApplyProperties(node, path, *root, file, true);
    // Adds the same objects to the enclosing file's scope under the instance's own name: with
    // prefix "Room" and name "Boss", that file writes "@Room/Boss/Gun". It must follow
    // ApplyProperties, which sets the name. It runs before the overrides, so children are listed
    // under the names the built template gave them.
    RegisterSubtree(*root, prefix.empty() ? root->name : prefix + "/" + root->name, scope);
    if (const auto it = node.find("overrides"); it != node.end())
        ApplyOverrides(*it, Member(path, "overrides"), *root, *source, scope, file);
    return root;
}

// Each key is a child path from the instance root, or empty for the root itself, and each value
// mixes object properties with component names. {"Body/Gun": {"active": false, "Weapon":
// {"damage": 5}}} switches the gun off at once and queues damage for its Weapon. An unknown child
// or component is reported, and the other changes still apply.
void Builder::ApplyOverrides(const json& overrides, const std::string& path, GameObject& root,
                             const Template& source, const Scope& scope, const std::string& file) {
    if (!overrides.is_object()) {
        Error(file, path, "expected object keyed by child path, found " + Brief(overrides));
        return;
    }
    for (const auto& [childPath, changes] : overrides.items()) {
        const std::string at = path + "[\"" + childPath + "\"]";
        Transform* t = childPath.empty() ? root.transform() : root.transform()->Find(childPath);
        if (!t) {
            Error(file, at, "no child \"" + childPath + "\" in template \"" + source.path() + "\"");
            continue;
        }
        if (!changes.is_object()) {
            Error(file, at, "expected object of changes, found " + Brief(changes));
            continue;
        }
        GameObject& target = *t->gameObject();
        ApplyProperties(changes, at, target, file, true);
        for (const auto& [key, fields] : changes.items()) {
            // ApplyProperties has already handled these keys; any other key is taken as a
            // component name.
            if (key == "name" || key == "tag" || key == "layer" || key == "active" || key == "transform")
                continue;
            Component* c = target.GetComponent(key);
            if (!c) {
                Error(file, Member(at, key),
                      "no component \"" + key + "\" on \"" + target.name + "\" in template \"" +
                          source.path() + "\"");
                continue;
            }
            if (!fields.is_object()) {
                Error(file, Member(at, key), "expected object of field values, found " + Brief(fields));
                continue;
            }
            // The enclosing file's scope goes with the values, so "@" in an override names an
            // object of the file that holds the instance, not one of the template's own paths.
            overrideFields.push_back({c, &fields, Member(at, key), &scope, file});
        }
    }
}

// --- Field values -------------------------------------------------------------------------------

void Builder::ApplyFields() {
    // Base values go first, so an override wins whatever order the nodes were built in. Among
    // overrides, those inside a template were queued before those of the file that uses it: with 5
    // from the inner one and 8 from the outer one, the field ends at 8.
    for (const PendingFields& p : baseFields) ApplyFieldSet(p);
    for (const PendingFields& p : overrideFields) ApplyFieldSet(p);
    baseFields.clear();
    overrideFields.clear();
}

void Builder::ApplyFieldSet(const PendingFields& p) {
    // Values for a component whose handle no longer resolves are dropped without an error.
    if (!ResolveHandle(p.component->handle())) return;
    const ComponentType& type = p.component->type();
    for (const auto& [key, value] : p.fields->items()) {
        const Where at{p.file, Member(p.path, key)};
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            Error(p.file, at.path, "unknown field \"" + key + "\" of " + type.name());
            continue;
        }
        // An empty result has already been reported by the converter, and the field keeps what it
        // had, so a bad override leaves the base value in place. set returning false is a separate
        // case, a converted value that the field refuses, and is reported here.
        const std::optional<FieldValue> v = Convert(*field, value, at, *p.scope);
        if (v && !field->set(*p.component, *v))
            Error(p.file, at.path,
                  "value " + Brief(value) + " does not fit field \"" + key + "\" of " + type.name());
    }
}

// Gives the value that fills the place of an array element that could not be read. The table is
// indexed by FieldKind, so a new kind needs its entry at the matching position; the assert checks
// the count, not the order.
FieldValue DefaultOf(FieldKind kind) {
    // In the enumeration's order.
    static const FieldValue defaults[] = {{false},
                                          {0},
                                          {0.0f},
                                          {std::string()},
                                          {glm::vec3(0.0f)},
                                          {glm::quat(1.0f, 0.0f, 0.0f, 0.0f)},
                                          {glm::vec4(1.0f)},
                                          {Ref<GameObject>()},
                                          {Ref<GameObject>()},
                                          {Ref<Component>()},
                                          {AssetPath()},
                                          {TemplateRef()}};
    static_assert(std::size(defaults) == static_cast<size_t>(FieldKind::Template) + 1);
    return defaults[static_cast<size_t>(kind)];
}

// Reads a whole field, either one item or a JSON array of them. For an array field a lone value
// gives nullopt, even if it would fit as an element, so the field is left alone.
std::optional<FieldValue> Builder::Convert(const FieldInfo& field, const json& value, const Where& at,
                                           const Scope& scope) {
    if (!field.isArray) return ConvertOne(field, value, at, scope);
    if (!value.is_array()) {
        Error(at.file, at.path,
              std::string("expected array of ") + FieldKindName(field.kind) + ", found " + Brief(value));
        return std::nullopt;
    }
    // A bad element keeps its place with the default value: arrays are often indexed (weapon n ...).
    FieldArray items;
    // For an array of ints, [1, "x", 3] reports element [1] and yields 1, 0, 3, so the third item
    // stays at index 2.
    for (size_t i = 0; i < value.size(); ++i) {
        const Where element{at.file, at.path + "[" + std::to_string(i) + "]"};
        auto v = ConvertOne(field, value[i], element, scope);
        items.push_back(v ? std::move(*v) : DefaultOf(field.kind));
    }
    return FieldValue{std::move(items)};
}

// Looks up a reference, where "@Room/Door" means the object registered as "Room/Door". A null
// result has two meanings, told apart by isNull: true for a JSON null, which is a valid empty
// reference, and false after an error, which has been reported here.
GameObject* Builder::Resolve(const json& value, const Where& at, const Scope& scope, const char* expected,
                             bool& isNull) {
    isNull = value.is_null();
    if (isNull) return nullptr;
    // The type test must come first, because get<std::string>() throws on other types. A lone "@"
    // has length 1 and is refused, as it names nothing.
    if (!value.is_string() || value.get<std::string>().size() < 2 || value.get<std::string>()[0] != '@') {
        Error(at.file, at.path, std::string("expected ") + expected + " or null, found " + Brief(value));
        return nullptr;
    }
    const std::string path = value.get<std::string>().substr(1);
    // Must precede the lookup: byPath still holds the first of the objects that share the path and
    // would return it as if the name were unique.
    if (scope.ambiguous.contains(path)) {
        Error(at.file, at.path, "reference \"@" + path + "\" is ambiguous: several objects have that path");
        return nullptr;
    }
    const auto it = scope.byPath.find(path);
    if (it == scope.byPath.end()) {
        Error(at.file, at.path, "no object at \"@" + path + "\" in " + at.file);
        return nullptr;
    }
    return it->second;
}

// Reports the wrong type and returns the empty result in one step, so a reader can return it
// directly.
std::optional<FieldValue> Builder::Mismatch(const FieldInfo& field, const json& value, const Where& at) {
    Error(at.file, at.path, std::string("expected ") + FieldKindName(field.kind) + ", found " + Brief(value));
    return std::nullopt;
}

std::optional<FieldValue> Builder::ToBool(const FieldInfo& field, const json& value, const Where& at,
                                          const Scope&) {
    if (!value.is_boolean()) return Mismatch(field, value, at);
    return FieldValue{value.get<bool>()};
}

std::optional<FieldValue> Builder::ToInt(const FieldInfo& field, const json& value, const Where& at,
                                         const Scope&) {
    // A whole number written with a decimal point, such as 3.0, parses as a float and is refused
    // here, while ToFloat accepts both 3 and 3.0.
    if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
        return Mismatch(field, value, at);
    return FieldValue{value.get<int>()};
}

std::optional<FieldValue> Builder::ToFloat(const FieldInfo& field, const json& value, const Where& at,
                                           const Scope&) {
    if (!value.is_number()) return Mismatch(field, value, at);
    return FieldValue{value.get<float>()};
}

std::optional<FieldValue> Builder::ToString(const FieldInfo& field, const json& value, const Where& at,
                                            const Scope&) {
    if (!value.is_string()) return Mismatch(field, value, at);
    return FieldValue{value.get<std::string>()};
}

std::optional<FieldValue> Builder::ToVec3(const FieldInfo& field, const json& value, const Where& at,
                                          const Scope&) {
    if (const auto v = ReadVec3(value)) return FieldValue{*v};
    return Mismatch(field, value, at);
}

std::optional<FieldValue> Builder::ToQuat(const FieldInfo& field, const json& value, const Where& at,
                                          const Scope&) {
    if (const auto q = ReadRotation(value)) return FieldValue{*q};
    return Mismatch(field, value, at);
}

std::optional<FieldValue> Builder::ToColor(const FieldInfo& field, const json& value, const Where& at,
                                           const Scope&) {
    if (const auto c = ReadColor(value)) return FieldValue{*c};
    return Mismatch(field, value, at);
}

std::optional<FieldValue> Builder::ToObjectRef(const FieldInfo& field, const json& value, const Where& at,
                                               const Scope& scope) {
    bool isNull = false;
    GameObject* go = Resolve(value, at, scope, FieldKindName(field.kind), isNull);
    // No object and no isNull means an error that Resolve has reported; with isNull the empty
    // reference is deliberate and is stored, which lets an override clear a reference.
    if (!go && !isNull) return std::nullopt;
    return FieldValue{Ref<GameObject>(go)};
}

std::optional<FieldValue> Builder::ToComponentRef(const FieldInfo& field, const json& value, const Where& at,
                                                  const Scope& scope) {
    bool isNull = false;
    GameObject* go = Resolve(value, at, scope, FieldKindName(field.kind), isNull);
    if (isNull) return FieldValue{Ref<Component>()};
    if (!go) return std::nullopt;
    // The reference names an object, and the field's own findComponent picks the component on it.
    // An object without a match is an error, unlike null, which stores an empty reference.
    Component* c = field.findComponent(*go);
    if (!c) {
        Error(at.file, at.path,
              "no " + field.refTypeName + " component on \"" + value.get<std::string>() + "\"");
        return std::nullopt;
    }
    return FieldValue{Ref<Component>(c)};
}

std::optional<FieldValue> Builder::ToAsset(const FieldInfo& field, const json& value, const Where& at,
                                           const Scope&) {
    if (!value.is_string()) return Mismatch(field, value, at);
    const std::string path = value.get<std::string>();
    // An empty string is accepted as "no asset" and skips the file check. Null is a mismatch here,
    // unlike in a template field.
    if (path.empty()) return FieldValue{AssetPath()};
    if (!IsSafeAssetPath(path) || !ResourcePath(path)) {
        Error(at.file, at.path, "asset \"" + path + "\" not found under the data folder");
        return std::nullopt;
    }
    return FieldValue{AssetPath{path}};
}

std::optional<FieldValue> Builder::ToTemplate(const FieldInfo& field, const json& value, const Where& at,
                                              const Scope&) {
    if (value.is_null()) return FieldValue{TemplateRef()};
    if (!value.is_string()) return Mismatch(field, value, at);
    // The template is loaded while fields are applied, so a bad path shows up as an error of this
    // load and not when the template is first used.
    TemplateRef t = LoadTemplate(value.get<std::string>());
    if (!t) {
        Error(at.file, at.path, "cannot load template \"" + value.get<std::string>() + "\"");
        return std::nullopt;
    }
    return FieldValue{std::move(t)};
}

std::optional<FieldValue> Builder::ConvertOne(const FieldInfo& field, const json& value, const Where& at,
                                              const Scope& scope) {
    // One reader per FieldKind, in the enumeration's order.
    using Reader =
        std::optional<FieldValue> (Builder::*)(const FieldInfo&, const json&, const Where&, const Scope&);
    // Must follow FieldKind exactly, as the table in DefaultOf does; the assert notices a missing
    // entry but not two swapped ones. ToObjectRef stands twice because two kinds are read the same
    // way and differ only in the name shown in errors.
    static constexpr Reader readers[] = {
        &Builder::ToBool,      &Builder::ToInt,          &Builder::ToFloat, &Builder::ToString,
        &Builder::ToVec3,      &Builder::ToQuat,         &Builder::ToColor, &Builder::ToObjectRef,
        &Builder::ToObjectRef, &Builder::ToComponentRef, &Builder::ToAsset, &Builder::ToTemplate};
    static_assert(std::size(readers) == static_cast<size_t>(FieldKind::Template) + 1);
    return (this->*readers[static_cast<size_t>(field.kind)])(field, value, at, scope);
}

std::pair<size_t, size_t> LineColumn(std::string_view text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace

// --- Entry points -------------------------------------------------------------------------------

std::shared_ptr<const SceneDocument> SceneLoader::Parse(std::string_view text, const std::string& fileName,
                                                        std::vector<std::string>* errors) {
    // Bad JSON throws inside the try; both catches turn it into one line that is logged, added to
    // errors if the caller passed a list, and followed by a null result.
    std::string problem;
    try {
        auto doc = std::make_shared<SceneDocument>();
        doc->fileName = fileName;
        doc->json = json::parse(text.begin(), text.end());
        return doc;
    } catch (const json::parse_error& e) {
        // This catch stands before the one for std::exception, which would also match a
        // parse_error and lose its position.
        const auto [line, column] = LineColumn(text, e.byte);
        std::string what = e.what();
        // Drops the library's own prefix, since line and column are put in front below; if the
        // phrase is absent, the whole text is kept.
        if (const size_t at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        problem =
            fileName + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    } catch (const std::exception& e) {
        problem = fileName + ": cannot parse: " + e.what();
    }
    LogError(problem);
    if (errors) errors->push_back(problem);
    return nullptr;
}

// A document without an "objects" array is refused before BeginBuild, so the world is left
// untouched. Errors in single nodes or fields still end with ok set to true, so a caller that
// wants faultless content must look at errors as well. roots holds only the top-level nodes that
// could be built, so its indices may differ from those in the file.
LoadResult SceneLoader::Build(const SceneDocument& document) {
    LoadResult result;
    Builder builder(result.errors);
    const json& doc = document.json;
    // find is asked only of an object; for any other document, end() stands for "not found".
    const auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (!doc.is_object() || objects == doc.end() || !objects->is_array()) {
        builder.Error(document.fileName, "objects",
                      "expected array of objects, found " +
                          (objects == doc.end() ? std::string("none") : Brief(*objects)));
        return result;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "objects") builder.Error(document.fileName, key, "unknown key \"" + key + "\"");

    World& world = World::Get();
    world.BeginBuild();
    Scope& scope = builder.NewScope();
    for (size_t i = 0; i < objects->size(); ++i)
        if (GameObject* go = builder.BuildNode((*objects)[i], Index("", "objects", i), nullptr, scope, "",
                                               document.fileName, 0))
            result.roots.push_back(go);
    // Fields wait until all nodes are built, so a reference may point forwards as well as back.
    // Waking comes last, so that woken components find their fields and references already set.
    builder.ApplyFields();
    world.EndBuild();
    world.WakeBuilt(result.roots);
    result.ok = true;
    return result;
}

LoadResult SceneLoader::LoadText(std::string_view text, const std::string& fileName) {
    LoadResult result;
    // Parse errors go into this result. Build returns a fresh one in its place, which loses
    // nothing, because a successful Parse adds no errors.
    const auto doc = Parse(text, fileName, &result.errors);
    if (!doc) return result;
    return Build(*doc);
}

// Builds one copy of a template, using the same steps as Build but with a single root. position,
// rotation and errors may be null; without a list, errors still reach the log. source must stay
// alive during the call, because queued fields point into its JSON.
GameObject* SceneLoader::InstantiateTemplate(const Template& source, Transform* parent,
                                             const glm::vec3* position, const glm::quat* rotation,
                                             std::vector<std::string>* errors) {
    std::vector<std::string> local;
    Builder builder(errors ? *errors : local);
    World& world = World::Get();
    world.BeginBuild();
    Scope& scope = builder.NewScope();
    GameObject* root = builder.BuildNode(source.root(), "objects[0]", parent, scope, "", source.path(), 1);
    builder.ApplyFields();
    // Applied after the build and before waking, so the caller's values replace the template's and
    // woken components already see the final placement. A null pointer keeps what the template
    // gave.
    if (root && position) root->transform()->SetPosition(*position);
    if (root && rotation) root->transform()->SetRotation(*rotation);
    // Matches BeginBuild even when no root was made; only the waking needs one.
    world.EndBuild();
    if (root) world.WakeBuilt({root});
    return root;
}

}  // namespace eng
