#pragma once
// GlShaderTable: what a material's shader name means to the GL renderer (which program, lit or not,
// how it blends), with the one fallback and one warning per unknown name.

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/GlShaderLibrary.h"

namespace eng {

class Material;

enum class GlBlend { Opaque, Alpha, Additive };

struct GlLook {
    GlProgramKind program = GlProgramKind::Mesh;  // for mesh renderers; particles and lines use Sprite
    bool lit = true;
    GlBlend blend = GlBlend::Opaque;

    bool transparent() const { return blend != GlBlend::Opaque; }
};

/// Shader names, exact first, then by family prefix:
///   "Standard"                   lit, opaque (also renderers without a material)
///   "Unlit"                      unlit, opaque
///   "Transparent"                lit, alpha-blended, drawn back to front after the opaque ones
///   "Unlit/Transparent"          unlit, alpha-blended
///   "Unlit/Additive"             unlit, additive
///   "Particles/Alpha Blended"    unlit, alpha-blended (particle systems without a material)
///   "Particles/Additive"         unlit, additive (muzzle flashes, sparks)
///   "Billboard"                  unlit, alpha-blended, the mesh turned to face the camera
///   "Water/Simple"               lit, alpha-blended water with scrolling wave coordinates
///   "Transparent/..." lit alpha, "Unlit/..." unlit opaque, "Particles/..." unlit alpha.
/// Anything else draws as "Standard", with one warning per shader name.
class GlShaderTable {
public:
    /// The look of `material` (null: "Standard").
    const GlLook& Find(const Material* material);
    /// The look of a shader name, without the warning (what the table says).
    static GlLook Lookup(std::string_view shader, bool& known);

private:
    std::map<std::string, GlLook, std::less<>> resolved;  // shader names seen, warned once
};

}  // namespace eng
