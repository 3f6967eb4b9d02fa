/*
 * Draws a frame by running the camera views and then the 2D layer through helpers that share one
 * State. Init must succeed first: it checks the context, builds the 2D program and creates the
 * buffers and samplers. Render then clears, draws each view with its optional sky, batches images
 * and widgets, and copies the off-screen target to the window when read-back is on. ReadPixels and
 * WritePng take their picture from that same target, so they depend on the read-back switch and on
 * a finished frame.
 */
#include "engine/render/gl/GlRenderer.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlBatch2D.h"
#include "engine/render/gl/GlFontCache.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlShaderLibrary.h"
#include "engine/render/gl/GlShaderTable.h"
#include "engine/render/gl/GlStateCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/GlWorldPass.h"
#include "engine/scene/GameObject.h"

namespace eng {

// Everything the renderer owns. `world` and `ui` are built from members declared above them, so
// they must stay below those in the declaration order.
struct GlRenderer::State {
    GlShaderLibrary shaders;
    GlShaderTable looks;
    GlStateCache gl;
    GlTextureCache textures;
    GlMeshCache meshes;
    GlFontCache fonts;
    GlBatch2D batch;
    GlRenderTarget target;
    GlWorldPass world{shaders, looks, meshes, textures, gl};
    GlUiPass ui{textures, fonts, batch};
    GLuint worldSampler = 0;  // repeat, mipmapped: materials tile their textures
    GLuint uiSampler = 0;     // clamped: atlas sprites must not bleed into their neighbours
    bool ready = false;
    bool reportedNotReady = false;
    bool reportedTarget = false;
    bool readBack = true;             // frames go through the off-screen target
    bool framed = false;              // a frame has been drawn into the target (something to read back)
    SDL_GLContext context = nullptr;  // current when Init ran
    int drawCalls = 0;

    // Needs the context current. Init also calls it when setup fails half way, and the sampler
    // names are zeroed so that a second call does not delete them again.
    void FreeGl() {
        world.Free();
        batch.Free();
        meshes.Free();
        textures.Free();
        fonts.Free();
        target.Free();
        shaders.Free();
        const GLuint samplers[] = {worldSampler, uiSampler};
        // The two samplers are made together, so one test covers both.
        if (worldSampler) glDeleteSamplers(2, samplers);
        worldSampler = uiSampler = 0;
    }
};

namespace {

// A sampler object bound to a texture unit overrides the wrap and filter settings of the texture
// there, so one texture can tile in the world and be clamped in the UI.
GLuint MakeSampler(GLenum wrap, GLenum minFilter) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return s;
}

// glGetString returns null on an error, and a std::string must not be built from null.
std::string GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

/// What a camera clears before it draws; an unknown value clears as Skybox does.
GLbitfield ClearBits(CameraClearFlags flags) {
    struct Entry {
        CameraClearFlags flags;
        GLbitfield bits;
    };
    static constexpr Entry kTable[] = {
        {CameraClearFlags::Skybox, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT},
        {CameraClearFlags::SolidColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT},
        {CameraClearFlags::Depth, GL_DEPTH_BUFFER_BIT},
        {CameraClearFlags::Nothing, 0}};
    for (const Entry& e : kTable)
        if (e.flags == flags) return e.bits;
    return GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
}

// Gathers the lighting and fog that all views of the frame share. Without a shining directional
// light, or with fog off, those fields keep GlEnvironment's defaults.
GlEnvironment Environment(const RenderFrame& frame) {
    GlEnvironment env;
    env.ambient = glm::vec3(RenderSettings::ambientLight);
    for (const Light* light : frame.lights) {
        // Written as !(x > 0) so that a NaN intensity is skipped along with zero and negative
        // ones.
        if (light->type != LightType::Directional || !(light->intensity > 0.0f)) continue;
        // The one directional light: the first enabled one that shines.
        env.lightDirection = -light->transform()->forward();
        env.lightColor = glm::vec3(light->color) * light->intensity;
        break;
    }
    // Modes outside 1 to 3 count as no fog, so the shader is not handed a number from outside that
    // range.
    const int mode = static_cast<int>(RenderSettings::fogMode);
    if (RenderSettings::fog && mode >= 1 && mode <= 3) {
        env.fogMode = mode;
        env.fogColor = RenderSettings::fogColor;
        env.fogParams = {RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                         RenderSettings::fogEndDistance};
    }
    return env;
}

/// The sky colour of a ray that rises by `sine` (the sine of its elevation): the horizon colour at
/// and below the horizon, the top colour straight up, thinning fast near the horizon as a real sky.
glm::vec4 SkyColor(float sine) {
    // The clamp also keeps pow away from a negative base, which would give NaN. The exponent lifts
    // low values: a sine of 0.1 gives t of about 0.25, and 0.5 gives about 0.66.
    const float t = std::pow(std::clamp(sine, 0.0f, 1.0f), 0.6f);
    return glm::mix(RenderSettings::skyHorizonColor, RenderSettings::skyTopColor, t);
}

/// The sky behind `view`: horizontal bands down the screen, each edge coloured by the elevation of
/// the view ray through the middle of that row.
void AddSky(GlBatch2D& batch, GLuint white, const CameraView& view, int width, int height) {
    constexpr int kBands = 24;
    // The inverse projection takes a clip-space point back to view space; the inverse of the
    // view's 3 x 3 part then turns the direction to world space without the camera's position.
    const glm::mat4 toView = glm::inverse(view.projection);
    const glm::mat3 toWorld = glm::inverse(glm::mat3(view.view));
    auto rowColor = [&](float ndcY) {
        // A point on the far plane (z = 1) in the middle column, so one colour stands for the
        // whole row.
        const glm::vec4 p = toView * glm::vec4(0.0f, ndcY, 1.0f, 1.0f);
        // Dividing by w undoes the perspective. After normalizing, dir.y is the sine of the ray's
        // elevation, which SkyColor expects.
        const glm::vec3 dir = glm::normalize(toWorld * (glm::vec3(p) / p.w));
        glm::vec4 c = SkyColor(dir.y);
        // The sky is opaque whatever alpha the two settings carry.
        c.a = 1.0f;
        return c;
    };
    const float w = static_cast<float>(width);
    // Neighbouring bands compute the same colour at their shared edge, so no seam shows. At a
    // height of 720, band 0 spans y 0 to 30 and clip-space y -1 to about -0.917.
    for (int band = 0; band < kBands; ++band) {
        const float y0 = static_cast<float>(height) * band / kBands;
        const float y1 = static_cast<float>(height) * (band + 1) / kBands;
        const glm::vec4 c0 = rowColor(-1.0f + 2.0f * band / kBands);
        const glm::vec4 c1 = rowColor(-1.0f + 2.0f * (band + 1) / kBands);
        const GlVertex2D a{{0.0f, y0}, {0.0f, 0.0f}, c0}, b{{w, y0}, {1.0f, 0.0f}, c0};
        const GlVertex2D c{{w, y1}, {1.0f, 1.0f}, c1}, d{{0.0f, y1}, {0.0f, 1.0f}, c1};
        // Two triangles, split along the diagonal from a to c.
        const GlVertex2D quad[] = {a, b, c, a, c, d};
        batch.Triangles(white, GlClip{}, quad, 6);
    }
}

}  // namespace

GlRenderer::GlRenderer() : state(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() {
    // Without its context the GL objects went with it; calling GL now could touch another context.
    if (state->ready && SDL_GL_GetCurrentContext() == state->context && glGetString(GL_VERSION))
        state->FreeGl();
}

// The GL context has to be current already. On failure the half-made renderer is destroyed here;
// its destructor makes no GL calls because `ready` is still false.
std::unique_ptr<IRenderer> GlRenderer::Create() {
    auto renderer = std::make_unique<GlRenderer>();
    std::string error;
    if (!renderer->Init(error)) {
        LogError("render: the GL renderer cannot start: " + error);
        return nullptr;
    }
    return renderer;
}

bool GlRenderer::ready() const { return state->ready; }

bool GlRenderer::Init(std::string& error) {
    // A second call after success changes nothing; after a failure Init can be tried again.
    if (state->ready) return true;
    if (!glGetString(GL_VERSION)) {
        error =
            "no OpenGL context is current on this thread (create the window's OpenGL 3.3 core context and "
            "make it current first)";
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // errors left by whoever made the context are not ours
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // epoxy reports the version as ten times the major number plus the minor one, so 3.3 is 33 and
    // ES 3.0 is 30.
    if (version < (desktop ? 33 : 30)) {
        error = "OpenGL 3.3 or OpenGL ES 3.0 is needed; the current context is \"" + GlString(GL_VERSION) +
                "\" on \"" + GlString(GL_RENDERER) + "\"";
        return false;
    }
    State& s = *state;
    s.shaders.Init(!desktop);
    // Every frame draws through the 2D program, so a driver that cannot build it cannot draw the game;
    // the others are built when a frame first needs them.
    if (!s.shaders.Build(GlProgramKind::Ui, error)) {
        // Nothing but the shader library has been set up at this point, so it is all there is to
        // free.
        s.shaders.Free();
        return false;
    }
    s.textures.Init();
    // Goes before meshes.Init, which needs the instance buffer that the world pass owns.
    s.world.Init();
    s.meshes.Init(s.world.instanceBuffer());
    s.batch.Init();
    s.worldSampler = MakeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
    s.uiSampler = MakeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR);
    // The error queue was emptied at the start, so an error found here comes from the setup above.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "setting up the GL renderer failed (GL error " + std::to_string(e) + ") on \"" +
                GlString(GL_RENDERER) + "\"";
        s.FreeGl();
        return false;
    }
    // Remembered so that later frees can tell whether the same context is still current.
    s.context = SDL_GL_GetCurrentContext();
    s.ready = true;
    Log("render: GL renderer on " + GlString(GL_VERSION) + " (" + GlString(GL_RENDERER) + ")");
    return true;
}

// The order is the picture: views in the order given, each over the last, then screen images, then
// widgets. An early return leaves the draw count of the last finished frame.
void GlRenderer::Render(const RenderFrame& frame) {
    State& s = *state;
    if (!s.ready) {
        if (!s.reportedNotReady)
            LogError("GlRenderer::Render: not initialised (Init failed or was not called); nothing is drawn");
        s.reportedNotReady = true;
        return;
    }
    const int w = Screen::width();
    const int h = Screen::height();
    std::string error;
    // Follows the screen size each frame. The failure is logged once, not on every frame, but
    // Resize is tried again each time.
    if (s.readBack && !s.target.Resize(w, h, error)) {
        if (!s.reportedTarget) LogError("GlRenderer::Render: " + error + "; nothing is drawn");
        s.reportedTarget = true;
        return;
    }
    // GL state may have changed since the last frame, for instance through Resize or other code
    // using the context, so the cache must not skip calls on the strength of old values.
    s.gl.Invalidate();
    s.gl.ResetDrawCalls();
    if (s.readBack)
        s.target.Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // glClear is limited to the scissor box, so a clip left on would leave part of the frame
    // uncleared.
    s.gl.SetScissor(false);
    s.gl.SetDepth(true, true);  // clears obey the depth mask
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GlEnvironment env = Environment(frame);
    for (const CameraView& view : frame.views) {
        // CameraClearFlags::Nothing gives 0 bits, which skips the sky along with the clear.
        if (const GLbitfield bits = ClearBits(view.camera->clearFlags)) {
            const glm::vec4& c = view.camera->backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            // Set again for each view, because the draws of the view before may have turned depth
            // writes off, and the depth clear would then do nothing.
            s.gl.SetDepth(true, true);
            glClear(bits);
            if (RenderSettings::sky && view.camera->clearFlags == CameraClearFlags::Skybox) {
                // The sky borrows the batch that the 2D layer uses later, so it is emptied first.
                // It is drawn at once, before this view's geometry, which then lands on top.
                s.batch.Clear();
                AddSky(s.batch, s.textures.White().id, view, w, h);
                s.batch.Draw(s.shaders.Get(GlProgramKind::Ui), s.uiSampler, s.gl, w, h);
            }
        }
        s.world.Draw(view, env, s.worldSampler);
    }

    // Drops the sky's triangles, which would otherwise be drawn again over the finished world.
    s.batch.Clear();
    // Images go in before the widgets, so the widgets cover them.
    s.ui.AddScreenImages(frame.screenImages, w, h);
    s.ui.AddItems(frame.ui);
    s.batch.Draw(s.shaders.Get(GlProgramKind::Ui), s.uiSampler, s.gl, w, h);

    if (s.readBack) s.target.Present();
    s.gl.BindVertexArray(0);
    // The sweeps come after the last draw and run each frame, so the buffers of meshes that have
    // died do not pile up.
    s.textures.Sweep();
    s.meshes.Sweep();
    s.drawCalls = s.gl.drawCalls();
    // Set only at the end: a frame that returned early does not count as one to read.
    s.framed = s.readBack;
}

void GlRenderer::SetFramesReadBack(bool on) {
    State& s = *state;
    if (on == s.readBack) return;
    s.readBack = on;
    s.framed = false;  // what is drawn from now on decides what can be read
    // With another context current, or none, the target is left alone, since its names mean
    // nothing there.
    if (!on && s.ready && SDL_GL_GetCurrentContext() == s.context) s.target.Free();
}

bool GlRenderer::framesReadBack() const { return state->readBack; }

int GlRenderer::lastFrameDrawCalls() const { return state->drawCalls; }

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (state->ready && !state->readBack) {
        LogError(
            "GlRenderer::ReadPixels: frames are drawn straight to the window and not kept (turn "
            "SetFramesReadBack on before drawing)");
        return false;
    }
    // No log line here: having no frame yet is an ordinary answer, and WritePng reports it with
    // the file name.
    if (!state->ready || !state->framed) return false;
    return state->target.Read(rgba, width, height);
}

// Reads the pixels back from GL, so the context must be current. An existing file at `path` is
// overwritten.
bool GlRenderer::WritePng(const std::string& path) const {
    std::vector<uint8_t> rgba;
    int w = 0;
    int h = 0;
    if (!ReadPixels(rgba, w, h)) {
        LogError("GlRenderer::WritePng: " + path + ": no frame has been drawn yet");
        return false;
    }
    // 4 channels per pixel and w * 4 bytes per row, the unpadded layout that GlRenderTarget::Read
    // produces.
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        LogError("GlRenderer::WritePng: " + path + ": could not be written");
        return false;
    }
    return true;
}

void GlRenderer::SetDefaultFont(std::string path) { state->ui.SetDefaultFont(std::move(path)); }

// The values fill Stats by position, so they must keep the order of its fields. The last one works
// because the target's width is 0 whenever it holds no buffers.
GlRenderer::Stats GlRenderer::stats() const {
    return {state->drawCalls,
            state->meshes.count(),
            state->textures.assetCount(),
            state->textures.runtimeCount(),
            state->fonts.count(),
            state->shaders.builtCount(),
            state->target.width() > 0};
}

}  // namespace eng
