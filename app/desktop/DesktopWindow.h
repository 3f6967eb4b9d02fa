#pragma once
// DesktopWindow: the game's SDL2 window with its OpenGL 3.3 core context (resizable, high-DPI aware,
// vsync when the display offers it). Made once at start; the renderer draws into its context.

#include <SDL_video.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

class DesktopWindow {
public:
    /// Opens a window of `size` window units and makes its GL 3.3 core context current. Null, with
    /// `error` saying what is missing (no display, no GL 3.3 core context) and what SDL reported.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, glm::ivec2 size, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// In window units (what mouse events use).
    glm::ivec2 WindowSize() const;
    /// In pixels (what the renderer draws and eng::Screen holds); larger than the window size on a
    /// high-DPI screen.
    glm::ivec2 DrawableSize() const;
    /// Shows the frame drawn since the previous call.
    void Swap();
    /// Whether buffer swaps wait for the display's refresh.
    bool vsync() const { return swapsWaitForDisplay; }
    /// The window's SDL id, to tell its events from others.
    Uint32 id() const;

    static constexpr glm::ivec2 kDefaultSize{1280, 720};

private:
    DesktopWindow() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool swapsWaitForDisplay = false;
};
