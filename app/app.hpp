#pragma once

// The command line of the game programs: play in a window, run a driver
// script headless or in a window, or check a movie's art against its code.

#include <functional>
#include <optional>
#include <string>

#include "app/monkey.hpp"
#include "engine/inspect.hpp"
#include "engine/runtime.hpp"

namespace hrx {

struct AppSetup {
    std::string program = "hrx";            // the name shown in --help
    std::string movie;                      // the movie folder started, under the assets folder
    std::vector<std::string> other_movies;  // the movies it loads in play, checked with it
    std::string assets_dir;                 // default of --assets
    // Registers the code of every movie the program may load and returns the
    // Inspector through which the driver reads the game's fields.
    std::function<Inspector&(Runtime&)> register_code;
    // Started before a window's display system, which takes a while to
    // connect: work register_code will need, done meanwhile on a thread of
    // its own. Empty for none.
    std::function<void()> start_early;
    // What the monkey knows of the game; a program without it has no monkey.
    std::optional<MonkeyHooks> monkey;
};

// Exit codes beyond the driver's: bad command line, or a game that cannot
// start (a broken movie, no display).
enum AppExit : int { exit_usage = 2 };

int run_app(int argc, char** argv, const AppSetup& setup);

}  // namespace hrx
