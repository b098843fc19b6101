// The game as SDL's Android activity starts it. The movies, texts and
// settings are the app package's assets, read through SDL's file access from
// the package's root; saves go to SDL's pref path, the app's internal
// storage; the Back key, and pause and resume as deactivate and activate,
// come through the window like every other event. Faults reach the Android
// log through SDL's log; what else is written to the error stream is sent
// there too. Built for the desktop too, where it plays from the current
// folder, so that it keeps up with the game.

#include <SDL.h>

#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

#include "app/app.hpp"
#include "app/scene_units.hpp"
#include "game/interaction/game_code.hpp"
#include "game/shell/game.hpp"

#ifdef __ANDROID__
#include <android/log.h>

namespace {

// One Android log entry per line written.
class AndroidLog : public std::streambuf {
  public:
    ~AndroidLog() override { sync(); }

  protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        if (c == '\n') return sync() == 0 ? c : traits_type::eof();
        line_ += static_cast<char>(c);
        return c;
    }
    int sync() override {
        if (!line_.empty()) __android_log_write(ANDROID_LOG_WARN, "HRX", line_.c_str());
        line_.clear();
        return 0;
    }

  private:
    std::string line_;
};

}  // namespace
#endif

int main(int argc, char* argv[]) {
#ifdef __ANDROID__
    AndroidLog log;
    std::streambuf* desktop_stream = std::cerr.rdbuf(&log);
#endif
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    std::unique_ptr<hrx::game::Game> game;  // outlives every runtime run_app makes
    hrx::AppSetup setup;
    setup.program = "hrx";
    setup.movie = "HRX_Android";
    setup.assets_dir = ".";
    setup.register_code = [&game](hrx::Runtime& rt) -> hrx::Inspector& {
        return hrx::game::register_game(rt, game, hrx::scene_units());
    };
    setup.start_early = hrx::start_making_scene_units;
    int status = hrx::run_app(argc, argv, setup);
#ifdef __ANDROID__
    std::cerr.rdbuf(desktop_stream);
#endif
    return status;
}
