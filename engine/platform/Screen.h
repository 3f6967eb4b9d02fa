#pragma once
// The size of the game's screen in pixels, set by whichever runner owns the window
// (the headless runner keeps the default landscape phone size).

namespace eng {

class Screen {
public:
    static int width() { return widthPx; }
    static int height() { return heightPx; }
    /// Ignores sizes below one pixel, which a minimised window can report.
    static void SetSize(int w, int h) {
        if (w < 1 || h < 1) return;
        widthPx = w;
        heightPx = h;
    }

private:
    inline static int widthPx = 1280;
    inline static int heightPx = 720;
};

}  // namespace eng
