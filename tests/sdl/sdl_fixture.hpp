/*
 * Starts the test movie on the SDL platform and gives tests both ends of it: mouse events pushed
 * into SDL's queue as window pixels, and PNG files read back as RGB values. A test usually makes a
 * TempDir, passes its path to SdlMovie as the store, and then draws the movie's runtime or opens a
 * window on it. Declare them in that order, so that the window goes before the runtime it shows
 * and the folder goes last. Colours from Picture are compared through near, since blending and
 * scaling shift them slightly.
 */
#pragma once

// The test movie on the SDL platform, with the runtime's trace kept, and
// helpers to read pictures and to push input into a window.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "tests/testbed/testbed.hpp"

namespace hrx::test {

// A fresh folder per test process, removed at the end.
struct TempDir {
    std::filesystem::path path;
    // The name is made of `what` and the process id. Two that live at once in one process need
    // different `what` values, or the second would empty the first one's folder.
    explicit TempDir(const std::string& what)
        : path(std::filesystem::temp_directory_path() / ("hrx_sdl_" + what + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// Sets or clears environment variables for one test, restoring them after.
class ScopedEnv {
  public:
    // A null value clears the variable. The old value is copied before the change, because the
    // pointer from getenv may not survive setenv. Returns itself, so calls can be chained.
    ScopedEnv& set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
        return *this;
    }
    ~ScopedEnv() {
        // Newest first, so a variable set twice gets its first value back: from a to b to c, the
        // undo writes b and then a.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The runtime is built on the platform, and its code and trace handler refer to the state and to
// this object, so a movie must stay where it was made.
struct SdlMovie {
    SdlPlatform platform;
    TestbedState state;
    Runtime rt;
    std::shared_ptr<Clip> root;
    std::vector<std::string> trace;

    explicit SdlMovie(const std::filesystem::path& store_dir, std::uint64_t seed = 7)
        : platform(SdlPlatform::Options{store_dir, {}}), rt(platform, HRX_TEST_DATA, seed) {
        rt.register_code(make_testbed_code(state));
        // Set before start_movie, so the trace includes what happens while the movie starts.
        rt.trace = [this](const std::string& line) { trace.push_back(std::to_string(rt.frame_count()) + " " + line); };
        root = rt.start_movie("test_movie");
    }
};

struct Rgb {
    int r, g, b;
};

// From 0xRRGGBB: 0x3050d0 gives (48, 80, 208).
inline Rgb hex(std::uint32_t c) { return {int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)}; }

// The colour at fraction t of the way from a to b: 0 gives a, 1 gives b, rounded per channel.
inline Rgb mix(Rgb a, Rgb b, double t) {
    return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
            int(std::lround(a.b + (b.b - a.b) * t))};
}

class Picture {
  public:
    // Converting to RGBA32 puts the bytes in the order R, G, B, A on any machine, which at()
    // relies on. The conversion makes a new surface, so the loaded one is freed. If either step
    // fails, ok() is false and the other readers must not be called.
    explicit Picture(const std::string& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // A copy would free the same surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // A row takes `pitch` bytes, which can be more than 4 per pixel. The point must lie inside the
    // picture; alpha is ignored.
    Rgb at(int x, int y) const {
        auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle darker than mid grey: the ink of dark text.
    int ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb c = at(x, y);
                // Judges the sum of the channels, not the hue: the red 0xd03030 sums to 304, under
                // 384, and counts too. Keep the rectangle clear of coloured shapes.
                n += c.r + c.g + c.b < 3 * 128;
            }
        return n;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// The tolerance applies to each channel separately and is inclusive.
inline ::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 12) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") is not near (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

// Opens a window on the movie or skips the test when there is no display.
inline std::unique_ptr<SdlWindow> open_window(Runtime& rt, WindowOptions options = {}) {
    std::string error;
    auto w = SdlWindow::open(rt, options, error);
    // The failure is recorded but does not end the test, so the caller gets null and has to check
    // for it.
    if (!w) ADD_FAILURE() << error;
    return w;
}

// Input as the system delivers it: window pixels, not stage points.
// `which` is SDL_TOUCH_MOUSEID for the mouse events SDL makes from a finger.
inline void push_mouse(SDL_Window* window, Uint32 type, double wx, double wy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data share memory in the event, so just the part that belongs to the type
    // is filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = int(std::lround(wx));
        e.motion.y = int(std::lround(wy));
        e.motion.which = which;
        // Moves are sent with the left button held, as in a drag.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(window);
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(std::lround(wx));
        e.button.y = int(std::lround(wy));
    }
    SDL_PushEvent(&e);
}

// Milliseconds to nanoseconds: ms(130) is 130,000,000. Any fraction of a nanosecond is cut off.
inline constexpr Nanos ms(double v) { return static_cast<Nanos>(v * 1e6); }

}  // namespace hrx::test
