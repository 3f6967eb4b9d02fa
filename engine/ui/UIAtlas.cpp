/*
 * Turns atlas JSON into sprite tables and keeps them in one process-wide map keyed by path. Load
 * looks in the map first; on a miss it resolves the path, reads the file, passes the text to Parse
 * and stores the outcome, null included. Parse gives null when the document as a whole is
 * unusable, but skips single bad sprites. The map owns the atlases, so a pointer from Load is
 * valid until ClearCache.
 */
#include "engine/ui/UIAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Each atlas sits behind its own unique_ptr, so adding entries does not move the ones already
// handed out.
struct Cache {
    std::map<std::string, std::unique_ptr<UIAtlas>, std::less<>> atlases;  // null: failed to load
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

void Report(const std::string& line, std::vector<std::string>* errors) {
    LogError(line);
    if (errors) errors->push_back(line);
}

// Keeps a quoted value to 40 characters: 40 pass unchanged, while 41 become the first 37 plus
// three dots.
std::string Shown(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

/// A number at `key` of a sprite entry, above `minimum` (or at least it when `inclusive`).
std::optional<float> Number(const json& sprite, const char* key, float minimum, bool inclusive,
                            const std::string& at, std::vector<std::string>* errors) {
    const auto it = sprite.find(key);
    const std::string expected = inclusive
                                     ? "a number of at least " + std::to_string(static_cast<int>(minimum))
                                     : "a number above " + std::to_string(static_cast<int>(minimum));
    if (it == sprite.end()) {
        Report(at + "." + key + ": missing; expected " + expected, errors);
        return std::nullopt;
    }
    // The type test must come first, because get<float>() throws on a string or an object. With a
    // minimum of 0, a value of 0 passes when inclusive (x, y) and fails otherwise (width, height).
    const bool fits =
        it->is_number() && (inclusive ? it->get<float>() >= minimum : it->get<float>() > minimum);
    if (!fits) {
        Report(at + "." + key + ": expected " + expected + ", found " + Shown(*it), errors);
        return std::nullopt;
    }
    return it->get<float>();
}

}  // namespace

std::unique_ptr<UIAtlas> UIAtlas::Parse(const std::string& text, const std::string& fileName,
                                        std::vector<std::string>* errors) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        Report(fileName + ": not valid JSON: " + e.what(), errors);
        return nullptr;
    }
    // The order of the tests matters: indexing by key throws on a JSON array or number, so
    // is_object() has to stop those first.
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Report(fileName + ": sprites: expected an array of sprites", errors);
        return nullptr;
    }
    auto atlas = std::make_unique<UIAtlas>();
    // A missing texture is reported but does not reject the atlas; its sprites still load, and
    // texture() is then empty.
    if (const auto tex = doc.find("texture"); tex != doc.end() && tex->is_string())
        atlas->texturePath = *tex;
    else
        Report(fileName + ": texture: expected the path of the atlas image", errors);

    const json& list = doc["sprites"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = fileName + ": sprites[" + std::to_string(i) + "]";
        const json& s = list[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            s["name"].get<std::string>().empty()) {
            Report(at + ".name: expected a sprite name", errors);
            continue;
        }
        // All four are read before any is tested, so a sprite with a negative width and no height
        // gets both errors in one pass.
        const auto x = Number(s, "x", 0.0f, true, at, errors);
        const auto y = Number(s, "y", 0.0f, true, at, errors);
        const auto w = Number(s, "width", 0.0f, false, at, errors);
        const auto h = Number(s, "height", 0.0f, false, at, errors);
        if (!x || !y || !w || !h) continue;
        const std::string name = s["name"];
        // emplace leaves an existing entry alone, which is what keeps the first of two sprites
        // with the same name.
        if (!atlas->sprites.emplace(name, Sprite{{*x, *y}, {*w, *h}}).second)
            Report(at + ".name: \"" + name + "\" is already a sprite of this atlas; the first one is kept",
                   errors);
    }
    return atlas;
}

const UIAtlas* UIAtlas::Load(const std::string& path) {
    auto& atlases = TheCache().atlases;
    if (const auto it = atlases.find(path); it != atlases.end()) return it->second.get();
    std::unique_ptr<UIAtlas> loaded;
    const auto file = ResourcePath(path);
    if (!file) {
        LogError("UIAtlas: " + path + ": no such file under " + DataDir());
    } else {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (in.bad())
            LogError("UIAtlas: " + path + ": could not be read");
        else
            loaded = Parse(text.str(), path);
    }
    // A failed load is remembered too, so a bad atlas is reported once, not every frame.
    return atlases.emplace(path, std::move(loaded)).first->second.get();
}

// Failed loads stay in the map as null and are not counted: three paths with one failure give 2.
size_t UIAtlas::LoadedCount() {
    size_t n = 0;
    for (const auto& [path, atlas] : TheCache().atlases) n += atlas ? 1 : 0;
    return n;
}

void UIAtlas::ClearCache() { TheCache().atlases.clear(); }

// Returns a copy, so the result stays usable after the atlas is gone.
std::optional<UIAtlas::Sprite> UIAtlas::Find(const std::string& spriteName) const {
    const auto it = sprites.find(spriteName);
    if (it == sprites.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
