// Preloaded (LD_PRELOAD) into the game and into the bare window by the process benchmark: it stands in
// for SDL_GL_SwapWindow and, after the first swap, writes the monotonic clock in nanoseconds to the
// file that FIRST_FRAME_FILE names. The benchmark subtracts its own clock at fork, so both programs'
// time to their first frame on screen is read the same way, whatever their shutdown costs.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool written = false;
    if (real) real(window);
    if (written) return;
    written = true;
    const char* path = std::getenv("FIRST_FRAME_FILE");
    if (!path) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(f);
    }
}
