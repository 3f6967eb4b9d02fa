#pragma once
// MeshRenderer: draws a generated primitive mesh (box, sphere, capsule, cylinder, plane, quad) of a
// given size with its materials.

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Content fields: "mesh" (a primitive name, see Mesh::ParsePrimitive; empty draws nothing),
/// "meshSize" (see Mesh::CreatePrimitive) and "materials". An unknown name is reported once, naming
/// the object, and draws nothing.
class MeshRenderer : public Renderer {
    ENG_COMPONENT(MeshRenderer);

    std::string mesh;
    glm::vec3 meshSize{1.0f};

    /// The mesh drawn: the primitive shared by every renderer of the same kind and size, or the copy
    /// made by ownMesh(). Null when there is none.
    std::shared_ptr<const Mesh> sharedMesh() const;
    /// This renderer's own copy of its mesh, made on first use, for changes that must not reach the
    /// other renderers (shifted texture coordinates). Null when there is no mesh.
    Mesh* ownMesh();
    /// Draws `replacement` instead of the primitive named by the fields (null: back to the fields).
    void SetMesh(std::shared_ptr<const Mesh> replacement);

    RendererKind kind() const override { return RendererKind::Mesh; }
    bool HasGeometry() const override;

private:
    std::shared_ptr<const Mesh> Primitive() const;

    std::shared_ptr<const Mesh> assigned;  // set by SetMesh or ownMesh; wins over the fields
    std::shared_ptr<Mesh> own;             // the copy ownMesh() returns (also in `assigned`)
    // The primitive last looked up for the fields, so the per-frame culling test costs a compare.
    // Mutable: the fields may change at any time and queries stay const.
    mutable std::shared_ptr<const Mesh> primitive;
    mutable std::string primitiveName;
    mutable glm::vec3 primitiveSize{0.0f};
    mutable std::string reportedName;  // the bad mesh name already reported
};

}  // namespace eng
