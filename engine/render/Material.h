#pragma once
// Material: a shader name and its properties by name (colours, floats, vectors, matrices, textures
// with offset and scale). Shared materials are assets loaded from JSON; renderers can make instances.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"
#include "engine/scene/TypeBuilder.h"

namespace eng {

class Material;
/// Materials are shared by every renderer that names them; editing a shared one changes them all.
using MaterialPtr = std::shared_ptr<Material>;

/// A texture property: a packaged picture (asset path) or a texture made at run time, placed with an
/// offset and a scale of its coordinates.
struct MaterialTexture {
    AssetPath asset;
    Texture2D texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

/// Material file (data/materials/water.json), every key but "shader" optional:
///   {"name": "Water", "shader": "Water/Simple",
///    "colors":   {"_Color": [0.2, 0.4, 0.5, 0.8]},              r, g, b and optional a (1)
///    "floats":   {"_WaveScale": 0.07},
///    "vectors":  {"WaveSpeed": [19, 9, -16, -7]},               2 to 4 numbers, missing ones 0
///    "matrices": {"_Tilt": [[1,0,0,0],[0,1,0,0],[0,0,1,0],[0,0,0,1]]},  four rows of four
///    "textures": {"_MainTex": "textures/water.png",
///                 "_BumpMap": {"path": "textures/waves.png", "offset": [0, 0], "scale": [2, 2]}}}
/// A bad entry is reported (file, key, value, what was expected) and skipped; the rest loads.
///
/// Reading a property the material does not have gives the neutral value (colour white, float 0,
/// vector 0, matrix identity, texture offset 0 and scale 1) and one warning per material and name.
class Material {
public:
    explicit Material(std::string shader = "Standard", std::string name = "Material");

    /// The shared material of a file under the data folder, loaded once. Null, with a log line naming
    /// the file, when it is missing or is not a JSON object with a "shader" string.
    static MaterialPtr Load(std::string_view path);
    /// The same from text; `fileName` names it in error lines. Not cached.
    static MaterialPtr Parse(std::string_view json, std::string_view fileName);
    /// A copy with its own properties (a renderer's instance).
    MaterialPtr Clone(std::string cloneName) const;

    /// The text that names `material` in a field value: its file path, or a key made for a material
    /// built at run time, so copies of a component find the same material again.
    static std::string KeyOf(const MaterialPtr& material);
    /// The live material a key names (a path is loaded), or null.
    static MaterialPtr FromKey(std::string_view key);

    std::string name;
    std::string shader;

    // ---- Properties by name ---------------------------------------------------------------------
    bool HasProperty(std::string_view property) const;
    glm::vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& color);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::mat4 GetMatrix(std::string_view property) const;
    void SetMatrix(std::string_view property, const glm::mat4& value);
    /// Null when the material has no such texture property.
    const MaterialTexture* GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, const AssetPath& asset);
    void SetTexture(std::string_view property, Texture2D texture);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);

    // ---- The main colour and texture ("_Color", "_MainTex") -------------------------------------
    glm::vec4 color() const { return GetColor(kMainColor); }
    void SetColor(const glm::vec4& c) { SetColor(kMainColor, c); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset(kMainTexture, offset); }
    glm::vec2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(const glm::vec2& scale) { SetTextureScale(kMainTexture, scale); }

    // ---- Everything, for renderers ----------------------------------------------------------------
    using Less = std::less<>;
    const std::map<std::string, glm::vec4, Less>& colors() const { return colorProps; }
    const std::map<std::string, float, Less>& floats() const { return floatProps; }
    const std::map<std::string, glm::vec4, Less>& vectors() const { return vectorProps; }
    const std::map<std::string, glm::mat4, Less>& matrices() const { return matrixProps; }
    const std::map<std::string, MaterialTexture, Less>& textures() const { return textureProps; }

    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

private:
    MaterialTexture& TextureSlot(std::string_view property);
    void WarnMissing(std::string_view kind, std::string_view property) const;

    std::map<std::string, glm::vec4, Less> colorProps;
    std::map<std::string, float, Less> floatProps;
    std::map<std::string, glm::vec4, Less> vectorProps;
    std::map<std::string, glm::mat4, Less> matrixProps;
    std::map<std::string, MaterialTexture, Less> textureProps;
    std::string assetKey;                        // set once the material is named in a field value
    mutable std::set<std::string, Less> warned;  // missing properties already reported (reads stay const)
    friend struct MaterialKeys;
};

namespace detail {
/// Material fields in content are asset paths: {"materials": ["materials/water.json"]}.
template <>
struct FieldTraits<MaterialPtr> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const MaterialPtr& m) {
        return {AssetPath{m ? Material::KeyOf(m) : std::string()}};
    }
    static bool FromValue(const FieldValue& value, MaterialPtr& out) {
        const auto* asset = std::get_if<AssetPath>(&value.value);
        if (!asset) return false;
        // A bad file is reported by Load and leaves the slot empty; the rest of the object loads.
        out = asset->empty() ? nullptr : Material::FromKey(asset->path);
        return true;
    }
};
}  // namespace detail

}  // namespace eng
