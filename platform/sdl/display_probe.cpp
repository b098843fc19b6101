#include "platform/sdl/display_probe.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace hrx {

namespace {

// The video drivers SDL tries (X11, Wayland) write their own warnings to
// standard error; the game's message says what matters.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// SDL falls back to drivers that show nothing when there is no screen; a
// player would see no window, so only take them when asked for by name.
bool shows_nothing_unasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool windowless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return windowless && !(asked && *asked);
}

std::string no_display(const std::string& program, const std::string& why) {
    return "no display available; run headless with: " + program + " --headless --script FILE (" + why + ")";
}

}  // namespace

bool start_video(const std::string& program, std::string& error) {
    int started = 0;
    {
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        error = no_display(program, SDL_GetError());
        return false;
    }
    if (shows_nothing_unasked()) {
        error = no_display(program,
                           std::string("only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver is available");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace hrx
