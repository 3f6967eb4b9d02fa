#include "app/desktop/DesktopWindow.h"

#include <SDL.h>

namespace {

std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "no reason given";
}

struct GlAttribute {
    SDL_GLattr attribute;
    int value;
};

// OpenGL 3.3 core with a 24-bit depth buffer and double buffering: what the renderer's shaders and
// its depth-cleared weapon camera need.
constexpr GlAttribute kGlAttributes[] = {
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 3},
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE},
    {SDL_GL_DOUBLEBUFFER, 1},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
};

/// SDL falls back on drivers that draw into memory when no display answers; the game would then run
/// where nobody sees it. They count only when SDL_VIDEODRIVER asks for them by name.
bool WindowlessDriverNotAskedFor() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0))
        return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, glm::ivec2 size,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "no display to open a window on (SDL: " + SdlError() +
                "); set DISPLAY, or run the headless runner with --headless";
        return nullptr;
    }
    if (WindowlessDriverNotAskedFor()) {
        error = std::string("no display to open a window on (SDL found only its \"") +
                SDL_GetCurrentVideoDriver() +
                "\" video driver); set DISPLAY, or run the headless runner with --headless";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    for (const GlAttribute& a : kGlAttributes) SDL_GL_SetAttribute(a.attribute, a.value);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y, flags);
    if (!w->window) {
        error = "no window with an OpenGL 3.3 core context could be made (SDL: " + SdlError() + ")";
        return nullptr;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        error = "the display offers no OpenGL 3.3 core context (SDL: " + SdlError() + ")";
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(w->window, w->context) != 0) {
        error = "the OpenGL 3.3 context cannot be made current (SDL: " + SdlError() + ")";
        return nullptr;
    }
    // Without vsync (virtual displays, some drivers) the game loop's own pacing keeps the rate.
    w->swapsWaitForDisplay = SDL_GL_SetSwapInterval(1) == 0;
    return w;
}

DesktopWindow::~DesktopWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 DesktopWindow::WindowSize() const {
    glm::ivec2 s{0, 0};
    SDL_GetWindowSize(window, &s.x, &s.y);
    return s;
}

glm::ivec2 DesktopWindow::DrawableSize() const {
    glm::ivec2 s{0, 0};
    SDL_GL_GetDrawableSize(window, &s.x, &s.y);
    return s;
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window); }

Uint32 DesktopWindow::id() const { return SDL_GetWindowID(window); }
