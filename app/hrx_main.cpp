// hrx: the game.

#include "app/app.hpp"
#include "app/assets_location.hpp"
#include "app/scene_units.hpp"
#include "game/interaction/game_code.hpp"
#include "game/reliability/invariants.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/game.hpp"

int main(int argc, char** argv) {
    std::unique_ptr<hrx::game::Game> game;  // outlives every runtime run_app makes
    hrx::AppSetup setup;
    setup.program = "hrx";
    setup.movie = hrx::game::kMovie;
    setup.other_movies = {hrx::game::kEndingMovie};
    setup.assets_dir = hrx::game_assets_dir(HRX_INSTALLED_ASSETS, HRX_GAME_ASSETS);
    // `game` starts out null and is captured by reference here and in the two monkey hooks below,
    // which dereference it, so those hooks may run only after this registration has had the chance
    // to fill it.
    setup.register_code = [&game](hrx::Runtime& rt) -> hrx::Inspector& {
        return hrx::game::register_game(rt, game, hrx::scene_units());
    };
    setup.start_early = hrx::start_making_scene_units;
    setup.monkey = hrx::MonkeyHooks{
        .menu_label = "main_screen",
        .enter_scene =
            [](const std::string& id) {
                // For a scene labelled "x" the driver gets "goto gui_stuff" and then "goto x";
                // with no path given, both act on the root movie, in this order.
                return std::vector<std::string>{"goto gui_stuff", "goto " + id};
            },
        .scene_ids = [&game] { return hrx::game::played_scene_ids(*game); },
        .broken_invariant = [&game] { return hrx::game::broken_invariant(*game); },
        .inventory_opener = "inv_icon_btn",
        .inventory_panel = "inventory_panel",
    };
    return hrx::run_app(argc, argv, setup);
}
