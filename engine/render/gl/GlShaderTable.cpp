/*
 * Turns a shader name into a program, a lit flag and a blend mode by searching two constant
 * tables. Lookup is the bare search; Find puts a map keyed by shader name in front of it, so a
 * name is searched, and if unknown warned about, only when first met.
 */
#include "engine/render/gl/GlShaderTable.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace eng {
namespace {

struct Named {
    std::string_view name;
    GlLook look;
};

constexpr GlLook kStandard{GlProgramKind::Mesh, true, GlBlend::Opaque};

constexpr Named kExact[] = {
    {"Standard", kStandard},
    {"Unlit", {GlProgramKind::Mesh, false, GlBlend::Opaque}},
    {"Transparent", {GlProgramKind::Mesh, true, GlBlend::Alpha}},
    {"Unlit/Transparent", {GlProgramKind::Mesh, false, GlBlend::Alpha}},
    {"Unlit/Additive", {GlProgramKind::Mesh, false, GlBlend::Additive}},
    {"Particles/Alpha Blended", {GlProgramKind::Mesh, false, GlBlend::Alpha}},
    {"Particles/Additive", {GlProgramKind::Mesh, false, GlBlend::Additive}},
    {"Billboard", {GlProgramKind::Billboard, false, GlBlend::Alpha}},
    {"Water/Simple", {GlProgramKind::Water, true, GlBlend::Alpha}},
};

constexpr Named kFamilies[] = {
    {"Transparent/", {GlProgramKind::Mesh, true, GlBlend::Alpha}},
    {"Unlit/", {GlProgramKind::Mesh, false, GlBlend::Opaque}},
    {"Particles/", {GlProgramKind::Mesh, false, GlBlend::Alpha}},
};

}  // namespace

GlLook GlShaderTable::Lookup(std::string_view shader, bool& known) {
    known = true;
    for (const Named& n : kExact)
        if (n.name == shader) return n.look;
    // Families come second because a prefix would swallow exact names: "Unlit/Transparent" also
    // starts with "Unlit/" and would turn opaque.
    for (const Named& n : kFamilies)
        if (shader.starts_with(n.name)) return n.look;
    known = false;
    return kStandard;
}

const GlLook& GlShaderTable::Find(const Material* material) {
    // Static, because a reference to it is returned.
    static constexpr GlLook kDefault = kStandard;
    if (!material) return kDefault;
    if (const auto it = resolved.find(material->shader); it != resolved.end()) return it->second;
    bool known = false;
    const GlLook look = Lookup(material->shader, known);
    if (!known)
        LogWarning("render: material \"" + material->name + "\" uses the unknown shader \"" +
                   material->shader +
                   "\"; drawn as \"Standard\" (known: Standard, Unlit, Transparent, Unlit/Transparent, "
                   "Unlit/Additive, Particles/Alpha Blended, Particles/Additive, Billboard, Water/Simple)");
    // Unknown names are stored too, which is what prevents a second warning. Map nodes don't move
    // on later inserts, so references handed out earlier stay valid.
    return resolved.emplace(material->shader, look).first->second;
}

}  // namespace eng
