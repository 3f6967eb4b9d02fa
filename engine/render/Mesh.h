#pragma once
// Mesh: triangles with positions, normals and texture coordinates, generated from a primitive kind
// (box, sphere, capsule, cylinder, plane, quad) and its size. The content's models are made of these.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

/// Mesh data in the owner's local space, centred on its origin. Triangles are listed so that
/// cross(b - a, c - a) points out of the surface: clockwise on screen when seen from the front,
/// in the engine's +X right, +Y up, +Z forward frame.
class Mesh {
public:
    /// `size` per kind (metres):
    ///   box       extents (x, y, z)
    ///   sphere    diameter x
    ///   capsule   diameter x, whole height y (at least the diameter), along Y
    ///   cylinder  diameter x, height y, along Y
    ///   plane     x by z, facing +Y, 10 x 10 cells
    ///   quad      x by y, facing -Z (towards a camera that looks along +Z at it)
    /// Negative or non-finite sizes count as 0.
    static Mesh CreatePrimitive(PrimitiveType type, const glm::vec3& size);
    /// The kind a content name spells ("box", "sphere", "capsule", "cylinder", "plane", "quad").
    static std::optional<PrimitiveType> ParsePrimitive(std::string_view name);
    /// The names above, comma-separated, for error lines.
    static const char* PrimitiveNames();

    const std::vector<glm::vec3>& vertices() const { return positions; }
    const std::vector<glm::vec3>& normals() const { return normalList; }
    const std::vector<glm::vec2>& uv() const { return uvList; }
    /// Three vertex indices per triangle.
    const std::vector<uint32_t>& triangles() const { return indices; }
    size_t triangleCount() const { return indices.size() / 3; }

    /// Replaces the texture coordinates (one per vertex; other lengths are refused with a log line).
    bool SetUV(std::vector<glm::vec2> coordinates);
    /// Counts changes to the data, so a renderer knows when to upload it again.
    uint32_t revision() const { return changes; }

    /// Axis-aligned bounds of the vertices (both zero for an empty mesh).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    friend class MeshBuilder;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normalList;
    std::vector<glm::vec2> uvList;
    std::vector<uint32_t> indices;
    uint32_t changes = 1;
};

}  // namespace eng
