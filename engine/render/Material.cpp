/*
 * Turns JSON text into materials, remembers the loaded ones in a process-wide registry, and stores
 * properties in one map per kind. Load asks the registry first, then hands the file's text to
 * Parse, which runs a Reader that fills a new material through the public setters. KeyOf and
 * FromKey form a pair: the first names a material with text, the second finds it again, by path
 * for a file and by a numbered key for a material built at run time. The registry owns loaded
 * materials but holds run-time ones only weakly, and an engine reset empties it.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace eng {

using json = nlohmann::json;

// The registry behind Load, KeyOf and FromKey. It is a friend of Material, so code in this file
// can reach the private assetKey through it. The transparent std::less<> lets the maps be searched
// with a string_view without building a string.
struct MaterialKeys {
    std::map<std::string, MaterialPtr, std::less<>> loaded;  // null: the file failed, reported once
    // Weak, so naming a run-time material does not keep it alive; an entry whose material has died
    // stays until KeyOf sweeps it out.
    std::map<std::string, std::weak_ptr<Material>, std::less<>> runtime;
    uint64_t next = 1;

    // A function-local static is built on first use, so the registry is ready even when static
    // initialisers elsewhere ask for it first.
    static MaterialKeys& Get() {
        static MaterialKeys keys;
        return keys;
    }
    static void SetKey(Material& m, std::string key) { m.assetKey = std::move(key); }
    static const std::string& KeyOf(const Material& m) { return m.assetKey; }
};

namespace {

// Decides the route in FromKey: a key with this prefix is looked up among run-time materials and
// never tried as a file path.
constexpr std::string_view kRuntimePrefix = "material:#";

// Registers the reset hook during static initialisation; the comma expression supplies a value for
// the bool, whatever OnReset returns. Replacing the whole registry drops its references to loaded
// materials, so the next Load of a path reads the file again, and also forgets earlier failures.
const bool kResetHooked = (Engine::OnReset([] { MaterialKeys::Get() = MaterialKeys(); }), true);

// ---- Reading a material file ------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string_view file) : file(file) {}

    // Only a root that is not an object or a missing or non-string "shader" rejects the whole
    // file. From there on each section reports its own errors and the material is returned with
    // whatever could be read.
    MaterialPtr Read(const json& root) {
        if (!root.is_object()) return Fail("", "expected a JSON object, found " + Shown(root));
        const auto shader = root.find("shader");
        if (shader == root.end() || !shader->is_string())
            return Fail("shader", shader == root.end() ? "missing (expected a shader name)"
                                                       : "expected a string, found " + Shown(*shader));
        // The file's stem serves as the name until a "name" entry replaces it in the loop below.
        auto m = std::make_shared<Material>(shader->get<std::string>(), DefaultName());
        for (const auto& [key, value] : root.items()) ReadSection(*m, key, value);
        return m;
    }

private:
    using SectionReader = void (Reader::*)(Material&, const std::string&, const json&);
    // Ties a section's key in the file to the member function that reads one property of it. A new
    // section needs a row in kSections and a mention in the unknown-key message.
    struct Section {
        const char* key;
        SectionReader read;
    };

    void ReadSection(Material& m, const std::string& key, const json& value) {
        static constexpr Section kSections[] = {{"colors", &Reader::ReadColor},
                                                {"floats", &Reader::ReadFloat},
                                                {"vectors", &Reader::ReadVector},
                                                {"matrices", &Reader::ReadMatrix},
                                                {"textures", &Reader::ReadTexture}};
        // Read has already checked and used it; without this line it would be reported as an
        // unknown key.
        if (key == "shader") return;
        if (key == "name") {
            if (value.is_string())
                m.name = value.get<std::string>();
            else
                Error("name", "expected a string, found " + Shown(value));
            return;
        }
        for (const Section& s : kSections) {
            if (key != s.key) continue;
            if (!value.is_object())
                return Error(key, "expected an object of properties, found " + Shown(value));
            // The joined path, such as "colors._Color", does two jobs: it locates the entry in
            // error lines, and PropertyOf cuts the property name back out of it.
            for (const auto& [property, v] : value.items()) (this->*s.read)(m, key + "." + property, v);
            return;
        }
        Error(key, "unknown key \"" + key +
                       "\" (expected shader, name, colors, floats, vectors, matrices, textures)");
    }

    // Cuts at the first dot only. Section names contain none, so a property with dots survives:
    // "floats.a.b" gives "a.b".
    static std::string PropertyOf(const std::string& path) { return path.substr(path.find('.') + 1); }

    void ReadColor(Material& m, const std::string& path, const json& v) {
        const auto n = Numbers(v, 3, 4);
        if (!n) return Error(path, "expected 3 or 4 numbers [r, g, b, a], found " + Shown(v));
        m.SetColor(PropertyOf(path), glm::vec4((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f));
    }

    void ReadFloat(Material& m, const std::string& path, const json& v) {
        // JSON true and false are not numbers to nlohmann, so they are refused here rather than
        // read as 1 and 0.
        if (!v.is_number()) return Error(path, "expected a number, found " + Shown(v));
        m.SetFloat(PropertyOf(path), v.get<float>());
    }

    void ReadVector(Material& m, const std::string& path, const json& v) {
        const auto n = Numbers(v, 2, 4);
        if (!n) return Error(path, "expected 2 to 4 numbers, found " + Shown(v));
        glm::vec4 out(0.0f);
        for (size_t i = 0; i < n->size(); ++i) out[static_cast<int>(i)] = (*n)[i];
        m.SetVector(PropertyOf(path), out);
    }

    // The matrix is set only after all four rows have passed, so a bad row leaves the property
    // absent instead of half filled.
    void ReadMatrix(Material& m, const std::string& path, const json& v) {
        const char* expected = "expected four rows of four numbers";
        if (!v.is_array() || v.size() != 4) return Error(path, std::string(expected) + ", found " + Shown(v));
        glm::mat4 out(1.0f);
        for (int row = 0; row < 4; ++row) {
            const auto n = Numbers(v[static_cast<size_t>(row)], 4, 4);
            if (!n) return Error(path, std::string(expected) + ", found " + Shown(v));
            // The file lists rows while glm indexes the column first. The fourth number of the
            // first row, the x translation, lands in out[3][0].
            for (int col = 0; col < 4; ++col)
                out[col][row] = (*n)[static_cast<size_t>(col)];  // glm is column-major
        }
        m.SetMatrix(PropertyOf(path), out);
    }

    void ReadTexture(Material& m, const std::string& path, const json& v) {
        // Accepts both the short form (a string) and the long form (an object). An object without
        // "path" leaves the pointer on the object itself, which then fails the string test below.
        const json* file = v.is_object() && v.contains("path") ? &v["path"] : &v;
        if (!file->is_string())
            return Error(path,
                         "expected a texture path or {\"path\", \"offset\", \"scale\"}, found " + Shown(v));
        const std::string asset = file->get<std::string>();
        if (!ResourcePath(asset))
            return Error(path, "texture \"" + asset + "\" not found under the data folder");
        const std::string property = PropertyOf(path);
        // Must follow the existence check, so a texture that cannot be found leaves no property
        // behind. A bad offset or scale further down only loses that part; the texture stays.
        m.SetTexture(property, AssetPath{asset});
        if (!v.is_object()) return;
        for (const auto& [key, part] : v.items()) {
            if (key == "path") continue;
            const auto n = Numbers(part, 2, 2);
            // One test catches two faults, an unknown key and a value that is not a pair of
            // numbers; the message then tells them apart by the key.
            if ((key != "offset" && key != "scale") || !n) {
                Error(path + "." + key, key == "offset" || key == "scale"
                                            ? "expected 2 numbers, found " + Shown(part)
                                            : "unknown key (expected path, offset, scale)");
                continue;
            }
            const glm::vec2 uv((*n)[0], (*n)[1]);
            key == "offset" ? m.SetTextureOffset(property, uv) : m.SetTextureScale(property, uv);
        }
    }

    // Returns the numbers only if the array's length is within least..most and every element is a
    // number; one wrong element voids the whole list.
    static std::optional<std::vector<float>> Numbers(const json& v, size_t least, size_t most) {
        if (!v.is_array() || v.size() < least || v.size() > most) return std::nullopt;
        std::vector<float> out;
        for (const json& e : v) {
            if (!e.is_number()) return std::nullopt;
            out.push_back(e.get<float>());
        }
        return out;
    }

    // Quotes the offending value in an error line, at most 60 bytes long: a longer dump is cut to
    // 57 and given three dots.
    static std::string Shown(const json& v) {
        std::string text = v.dump();
        return text.size() > 60 ? text.substr(0, 57) + "..." : text;
    }

    std::string DefaultName() const { return std::filesystem::path(file).stem().string(); }

    // Builds lines like "materials/water.json: colors._Color: expected ..."; the middle part is
    // left out when the fault concerns the whole file.
    void Error(const std::string& path, const std::string& what) const {
        LogError(file + (path.empty() ? "" : ": " + path) + ": " + what);
    }
    MaterialPtr Fail(const std::string& path, const std::string& what) const {
        Error(path, what);
        return nullptr;
    }

    std::string file;
};

}  // namespace

// ---- Creation and keys ------------------------------------------------------------------------------

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

// json::parse throws on malformed text; the catch turns that into a log line and null, so JSON
// errors do not reach the caller.
MaterialPtr Material::Parse(std::string_view text, std::string_view fileName) {
    try {
        return Reader(fileName).Read(json::parse(text));
    } catch (const json::exception& e) {
        LogError(std::string(fileName) + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

MaterialPtr Material::Load(std::string_view path) {
    MaterialKeys& keys = MaterialKeys::Get();
    // A hit may be null. That is a remembered failure, returned without trying the file or logging
    // again.
    if (auto it = keys.loaded.find(path); it != keys.loaded.end()) return it->second;
    const std::string key(path);
    // Inserting the null entry before any work is what records a failure: each early return below
    // leaves it in place. The reference stays valid because std::map does not move its elements.
    MaterialPtr& slot = keys.loaded[key];
    if (!ResourcePath(key)) {
        LogError("Material: " + key + ": no such file under " + DataDir());
        return nullptr;
    }
    const auto text = LoadTextResource(key);
    if (!text) return nullptr;
    slot = Parse(*text, key);
    // Stores the path as the material's key, so KeyOf returns the path and not a run-time key.
    if (slot) MaterialKeys::SetKey(*slot, key);
    return slot;
}

MaterialPtr Material::Clone(std::string cloneName) const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = std::move(cloneName);
    // With the source's key still in place, KeyOf would name the original, and FromKey would hand
    // back that material instead of the copy.
    copy->assetKey.clear();
    // The copy starts its own record of missing properties, so its warnings appear again under its
    // new name.
    copy->warned.clear();
    return copy;
}

// A key is made on the first request and then kept in the material, so repeated calls give the
// same text. Null gives an empty string.
std::string Material::KeyOf(const MaterialPtr& material) {
    if (!material) return {};
    const std::string& existing = MaterialKeys::KeyOf(*material);
    if (!existing.empty()) return existing;
    MaterialKeys& keys = MaterialKeys::Get();
    // From 64 entries on, dead ones are swept before adding another. Live ones are kept, so 64 is
    // a threshold for cleaning and not a limit.
    if (keys.runtime.size() >= 64)
        std::erase_if(keys.runtime, [](const auto& e) { return e.second.expired(); });
    std::string key = std::string(kRuntimePrefix) + std::to_string(keys.next++);
    keys.runtime[key] = material;
    MaterialKeys::SetKey(*material, key);
    return key;
}

// Run-time keys give null once the last owner has released the material, since lock() on an
// expired weak_ptr is empty. Other text goes to Load and may read a file.
MaterialPtr Material::FromKey(std::string_view key) {
    if (!key.starts_with(kRuntimePrefix)) return Load(key);
    const MaterialKeys& keys = MaterialKeys::Get();
    const auto it = keys.runtime.find(key);
    return it == keys.runtime.end() ? nullptr : it->second.lock();
}

// ---- Properties -------------------------------------------------------------------------------------

void Material::WarnMissing(std::string_view kind, std::string_view property) const {
    // The record holds names without their kind: after a missing float "_X" has been reported, a
    // missing colour "_X" on the same material stays quiet.
    if (!warned.emplace(property).second) return;
    LogWarning("Material \"" + name + "\" (shader \"" + shader + "\") has no " + std::string(kind) +
               " property \"" + std::string(property) + "\"");
}

// True for a name in any of the five maps, without telling which. A name set only as a vector
// passes here, yet GetColor on it still gives white and warns.
bool Material::HasProperty(std::string_view p) const {
    return colorProps.contains(p) || floatProps.contains(p) || vectorProps.contains(p) ||
           matrixProps.contains(p) || textureProps.contains(p);
}

namespace {
// Returns a copy and reports through `found` whether it came from the map, because a stored value
// may equal the fallback and the caller warns only on a real miss.
template <class Map, class V>
V Read(const Map& map, std::string_view property, const V& fallback, bool& found) {
    const auto it = map.find(property);
    found = it != map.end();
    return found ? it->second : fallback;
}
template <class Map, class V>
void Write(Map& map, std::string_view property, const V& value) {
    // Searching first means a std::string is built only for a new name; overwriting an existing
    // property needs none.
    if (auto it = map.find(property); it != map.end())
        it->second = value;
    else
        map.emplace(std::string(property), value);
}
}  // namespace

glm::vec4 Material::GetColor(std::string_view p) const {
    bool found = false;
    const glm::vec4 v = Read(colorProps, p, glm::vec4(1.0f), found);
    if (!found) WarnMissing("colour", p);
    return v;
}
void Material::SetColor(std::string_view p, const glm::vec4& c) { Write(colorProps, p, c); }

float Material::GetFloat(std::string_view p) const {
    bool found = false;
    const float v = Read(floatProps, p, 0.0f, found);
    if (!found) WarnMissing("float", p);
    return v;
}
void Material::SetFloat(std::string_view p, float value) { Write(floatProps, p, value); }

glm::vec4 Material::GetVector(std::string_view p) const {
    bool found = false;
    const glm::vec4 v = Read(vectorProps, p, glm::vec4(0.0f), found);
    if (!found) WarnMissing("vector", p);
    return v;
}
void Material::SetVector(std::string_view p, const glm::vec4& value) { Write(vectorProps, p, value); }

glm::mat4 Material::GetMatrix(std::string_view p) const {
    bool found = false;
    const glm::mat4 v = Read(matrixProps, p, glm::mat4(1.0f), found);
    if (!found) WarnMissing("matrix", p);
    return v;
}
void Material::SetMatrix(std::string_view p, const glm::mat4& value) { Write(matrixProps, p, value); }

// Does not warn on a miss, unlike the other getters; the offset and scale getters below do it
// themselves.
const MaterialTexture* Material::GetTexture(std::string_view p) const {
    const auto it = textureProps.find(p);
    return it == textureProps.end() ? nullptr : &it->second;
}

// Finds or creates the slot. Setting an offset or scale on an unknown name therefore creates a
// texture property with no picture, and GetTexture then returns non-null for it.
MaterialTexture& Material::TextureSlot(std::string_view p) {
    if (auto it = textureProps.find(p); it != textureProps.end()) return it->second;
    return textureProps.emplace(std::string(p), MaterialTexture{}).first->second;
}

// Each overload clears the other source, so a slot names an asset or a run-time texture but not
// both. Offset and scale are kept when the picture changes.
void Material::SetTexture(std::string_view p, const AssetPath& asset) {
    MaterialTexture& slot = TextureSlot(p);
    slot.asset = asset;
    slot.texture = {};
}

void Material::SetTexture(std::string_view p, Texture2D texture) {
    MaterialTexture& slot = TextureSlot(p);
    slot.asset = {};
    slot.texture = texture;
}

glm::vec2 Material::GetTextureOffset(std::string_view p) const {
    if (const MaterialTexture* t = GetTexture(p)) return t->offset;
    WarnMissing("texture", p);
    return glm::vec2(0.0f);
}
void Material::SetTextureOffset(std::string_view p, const glm::vec2& offset) {
    TextureSlot(p).offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view p) const {
    if (const MaterialTexture* t = GetTexture(p)) return t->scale;
    WarnMissing("texture", p);
    return glm::vec2(1.0f);
}
void Material::SetTextureScale(std::string_view p, const glm::vec2& scale) { TextureSlot(p).scale = scale; }

}  // namespace eng
