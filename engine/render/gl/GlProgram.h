#pragma once
// GlProgram: one linked GLSL program with the locations of the renderer's own uniforms and the list of
// material uniforms it declares (names starting with '_'), so materials bind their properties by name.

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace eng {

class GlProgram {
public:
    /// A uniform named like a material property: "_Color", "_WaveScale", "_MainTex" (a sampler, with
    /// its texture unit) or "_MainTex_ST" (that texture's scale in xy and offset in zw).
    struct MaterialUniform {
        std::string name;
        GLenum type = 0;  // GL_FLOAT, GL_FLOAT_VEC4, GL_FLOAT_MAT4, GL_SAMPLER_2D
        GLint location = -1;
        int textureUnit = -1;  // samplers only
    };

    /// Locations of the renderer's uniforms ("u_" names); -1 where the program does not use one.
    struct Locations {
        GLint viewProj = -1, view = -1, proj = -1;
        GLint lit = -1, lightDir = -1, lightColor = -1, ambient = -1;
        GLint fogMode = -1, fogColor = -1, fogParams = -1, additive = -1;
        GLint round = -1, screen = -1, texture = -1;
    };

    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles both stages (the version line and precision statements are put in front) and links.
    /// False, with `error` naming the program, the stage and the compiler's log, when that fails.
    /// `gles` selects "#version 300 es" over "#version 330 core".
    bool Build(const std::string& name, const std::string& vertex, const std::string& fragment, bool gles,
               std::string& error);

    /// Deletes the program (the owner calls it while the context is current; destructors make no GL
    /// calls, since the context may be gone by then).
    void Free();

    GLuint id() const { return program; }
    const std::string& name() const { return programName; }
    const Locations& locations() const { return where; }
    const std::vector<MaterialUniform>& materialUniforms() const { return material; }

    /// Frame of the camera pass whose uniforms were last set on this program (the renderer sets them
    /// once per pass, when the program is first used in it). Mutable bookkeeping, not GL state.
    unsigned passSerial = 0;

private:
    void ReadUniforms();

    GLuint program = 0;
    std::string programName;
    Locations where;
    std::vector<MaterialUniform> material;
};

}  // namespace eng
