/*
 * Builds a GLSL program from two stage sources and looks up what the renderer needs to feed it.
 * Build compiles each stage behind a version header, links them and, on success, runs
 * ReadUniforms, which fills the fixed "u_" locations and lists the uniforms whose names start with
 * an underscore. Texture units are assigned there once, so drawing code only has to bind textures
 * to the recorded units. A failed compile or link deletes the shaders and program it made and
 * reports the driver's log.
 */
#include "engine/render/gl/GlProgram.h"

namespace eng {
namespace {

// Shaders keep to the GLES 3.0 subset, so the same text compiles on desktop GL 3.3 and on phones;
// precision statements are legal (and ignored) in desktop GLSL.
constexpr const char* kDesktopHeader = "#version 330 core\nprecision highp float;\nprecision highp int;\n";
constexpr const char* kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// GL's length counts the closing zero and is 0 when there is no log, so the buffer holds at least
// one character. Returning through c_str() cuts the text at that zero.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log.c_str();
}

/// A compiled shader, or 0 with `error` set.
GLuint Compile(GLenum stage, const std::string& source, bool gles, const std::string& what,
               std::string& error) {
    // The #version line must come before everything but comments and blanks, so `source` must not
    // bring its own.
    const std::string text = std::string(gles ? kEsHeader : kDesktopHeader) + source;
    const char* ptr = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object and has to be read before the delete.
    error = what + " did not compile: " + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

// Gives -1 for a uniform that is missing or that the linker dropped as unused; glUniform calls
// ignore location -1.
GLint Location(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

void GlProgram::Free() {
    if (program) glDeleteProgram(program);
    program = 0;
    material.clear();
}

// `program` stays 0 when a stage fails and goes back to 0 when linking does, so a first Build that
// fails leaves id() at 0.
bool GlProgram::Build(const std::string& name, const std::string& vertex, const std::string& fragment,
                      bool gles, std::string& error) {
    programName = name;
    const GLuint vs =
        Compile(GL_VERTEX_SHADER, vertex, gles, "shader \"" + name + "\" (vertex stage)", error);
    if (!vs) return false;
    const GLuint fs =
        Compile(GL_FRAGMENT_SHADER, fragment, gles, "shader \"" + name + "\" (fragment stage)", error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);  // flagged; freed with the program
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader \"" + name + "\" did not link: " + ProgramLog(program);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    ReadUniforms();
    return true;
}

// Needs a linked program, and leaves no program current when it returns.
void GlProgram::ReadUniforms() {
    where.viewProj = Location(program, "u_viewProj");
    where.view = Location(program, "u_view");
    where.proj = Location(program, "u_proj");
    where.lit = Location(program, "u_lit");
    where.lightDir = Location(program, "u_lightDir");
    where.lightColor = Location(program, "u_lightColor");
    where.ambient = Location(program, "u_ambient");
    where.fogMode = Location(program, "u_fogMode");
    where.fogColor = Location(program, "u_fogColor");
    where.fogParams = Location(program, "u_fogParams");
    where.additive = Location(program, "u_additive");
    where.round = Location(program, "u_round");
    where.screen = Location(program, "u_screen");
    where.texture = Location(program, "u_texture");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the current program, so this one is made current before the sampler
    // units are set.
    glUseProgram(program);
    if (where.texture >= 0) glUniform1i(where.texture, 0);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        const std::string uniformName(buffer, static_cast<size_t>(length));
        if (uniformName.empty() || uniformName[0] != '_') continue;
        MaterialUniform u{uniformName, type, Location(program, buffer), -1};
        // Samplers are numbered in the order GL lists them: if "_MainTex" is listed before
        // "_Noise", they get units 0 and 1. GL does not promise that order, so users should read
        // textureUnit rather than assume one.
        if (type == GL_SAMPLER_2D) {
            u.textureUnit = nextUnit++;
            glUniform1i(u.location, u.textureUnit);
        }
        material.push_back(std::move(u));
    }
    glUseProgram(0);
}

}  // namespace eng
