#pragma once
// GlShaderLibrary: the renderer's few GLSL programs (lit/unlit meshes, camera-facing meshes, water,
// particles and lines, the 2D path), written once in the GLES 3.0 subset and built at start-up.

#include <array>
#include <string>

#include "engine/render/gl/GlProgram.h"

namespace eng {

enum class GlProgramKind { Mesh = 0, Billboard, Water, Sprite, Ui, Count };

/// Vertex attribute locations the programs and the vertex layouts agree on.
struct GlAttrib {
    // Meshes
    static constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2;
    static constexpr GLuint kModel = 3;         // four columns: 3..6, one per instance
    static constexpr GLuint kNormalMatrix = 7;  // three columns: 7..9, one per instance
    // Particles, lines and the 2D path
    static constexpr GLuint kSpritePosition = 0, kSpriteUv = 1, kSpriteColor = 2;
};

class GlShaderLibrary {
public:
    /// Builds every program; false with `error` (the failing program, stage and compiler log).
    bool Build(bool gles, std::string& error);
    GlProgram& Get(GlProgramKind kind) { return programs[static_cast<size_t>(kind)]; }
    void Free();

private:
    std::array<GlProgram, static_cast<size_t>(GlProgramKind::Count)> programs;
};

}  // namespace eng
