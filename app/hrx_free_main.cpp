// hrx-free: the free edition, the unchanged game movie under the
// ad-supported launcher.

#include <iostream>
#include <optional>

#include "app/app.hpp"
#include "app/assets_location.hpp"
#include "app/options.hpp"
#include "app/scene_units.hpp"
#include "game/interaction/game_code.hpp"
#include "game/launcher/free_edition.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/game.hpp"

namespace {

// The assets folder this run will use; nothing when the command line is bad
// or asks for help, which run_app then answers.
std::optional<std::string> assets_of_run(int argc, char** argv, const hrx::AppSetup& setup) {
    try {
        hrx::AppOptions o = hrx::parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (o.help) return std::nullopt;
        return o.assets_dir.empty() ? setup.assets_dir : o.assets_dir;
    } catch (const hrx::UsageError&) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<hrx::game::Game> game;  // outlives every runtime run_app makes
    hrx::AppSetup setup;
    setup.program = "hrx-free";
    setup.movie = hrx::launcher_movie_name;
    setup.other_movies = {hrx::game::kMovie, hrx::game::kEndingMovie};
    setup.assets_dir = hrx::game_assets_dir(HRX_INSTALLED_ASSETS, HRX_GAME_ASSETS);
    hrx::LauncherSettings settings;
    if (auto assets = assets_of_run(argc, argv, setup)) {
        try {
            settings = hrx::read_launcher_settings(hrx::settings_file(*assets));
        } catch (const hrx::SettingsError& e) {
            for (const auto& fault : e.faults()) std::cerr << setup.program << ": " << fault << '\n';
            return hrx::exit_usage;
        }
    }
    setup.start_early = hrx::start_making_scene_units;
    std::unique_ptr<hrx::FreeEdition> free_edition;
    setup.register_code = hrx::free_edition_registration(
        settings,
        [&game](hrx::Runtime& rt) -> hrx::Inspector& { return hrx::game::register_game(rt, game, hrx::scene_units()); },
        free_edition);
    return hrx::run_app(argc, argv, setup);
}
