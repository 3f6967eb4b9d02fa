#pragma once
// GlShaderLibrary: the renderer's few GLSL programs (lit/unlit meshes, camera-facing meshes, water,
// particles and lines, the 2D path), written once in the GLES 3.0 subset. Each is compiled when it is
// first asked for: a software driver keeps megabytes of generated code per program, and a screen
// that draws only widgets needs only the 2D one.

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
    /// Chooses the GLSL dialect ("#version 300 es" when `gles`); compiles nothing yet.
    void Init(bool gles);
    /// Compiles `kind` now unless it was tried already; false with `error` (the program, stage and
    /// compiler log) when it does not compile.
    bool Build(GlProgramKind kind, std::string& error);
    /// The program, compiled on the first call. One that does not compile is reported once, naming
    /// it, and stays unbuilt (id 0): whatever would be drawn with it is skipped.
    GlProgram& Get(GlProgramKind kind);
    /// Programs compiled and linked so far.
    int builtCount() const;
    /// Replaces the sources of `kind` before its first use (tests of a program that fails).
    void SetSource(GlProgramKind kind, std::string vertex, std::string fragment);
    void Free();

private:
    struct Slot {
        GlProgram program;
        bool tried = false;
        std::string vertex, fragment;  // empty: the built-in sources
    };
    std::array<Slot, static_cast<size_t>(GlProgramKind::Count)> slots;
    bool gles = false;
};

}  // namespace eng
