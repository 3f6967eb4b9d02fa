#pragma once
// GlHiddenContext: a hidden SDL2 window with an OpenGL 3.3 core context, for the code that draws with
// the GL renderer without showing a window (the GL tests and the render benchmark).

#include <string>

struct SDL_Window;

namespace eng {

class GlHiddenContext {
public:
    GlHiddenContext() = default;
    /// Destroys the context and the window.
    ~GlHiddenContext();
    GlHiddenContext(const GlHiddenContext&) = delete;
    GlHiddenContext& operator=(const GlHiddenContext&) = delete;

    /// Makes the window (`width` x `height` pixels, never shown) and its context, current on this
    /// thread. False with `error` (SDL's reason: no display, no GL 3.3 core) otherwise.
    bool Create(int width, int height, std::string& error);
    bool valid() const { return context != nullptr; }

    /// Makes the context current again, or leaves none current (to check code that needs one).
    void MakeCurrent();
    void ReleaseCurrent();

private:
    void Destroy();

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    bool videoStarted = false;
};

}  // namespace eng
