#pragma once
// Renderer: the base of every component that draws something in the 3D scene (meshes, particles,
// lines). It holds the materials, and the set of live renderers that the cameras cull from.

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

enum class RendererKind { Mesh, Particles, Line };

/// Drawn while enabled on an active object whose layer is in a camera's culling mask, and while it
/// has something to draw (HasGeometry).
///
/// Materials: `sharedMaterials` are the assets (editing one changes every renderer that uses it).
/// material() gives this renderer its own copy of slot 0 on first use and keeps using it, so changes
/// through it stay on this renderer; sharedMaterial() then returns that copy too.
class Renderer : public Component {
    ENG_COMPONENT(Renderer);

    /// Content field "materials": asset paths.
    std::vector<MaterialPtr> sharedMaterials;

    /// Slot 0, or null.
    MaterialPtr sharedMaterial() const;
    /// Replaces slot 0 (adding it when there is none).
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own copy of slot 0, made on first use ("<name> (Instance)"); a renderer without
    /// material gets a fresh "Default" one. Never null.
    Material* material();
    /// Own copies of every slot, made as material() does.
    std::vector<Material*> materials();

    virtual RendererKind kind() const = 0;
    /// False when there is nothing to draw now (no mesh, no particles alive, fewer than two points).
    virtual bool HasGeometry() const = 0;

    /// Renderers enabled on active objects, in the order they became so (the cameras' candidates).
    static std::vector<Renderer*> Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Material* Instance(size_t slot);
    /// Per slot, the copy this renderer made; a slot holds its own copy only while it still holds that one
    /// (content may replace the list at any time).
    std::vector<std::weak_ptr<Material>> instances;
};

}  // namespace eng
