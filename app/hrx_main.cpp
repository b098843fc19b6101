// hrx: the game.

#include "app/app.hpp"
#include "app/assets_location.hpp"
#include "game/shell/game_setup.hpp"

int main(int argc, char** argv) {
    hrx::AppSetup setup;
    setup.program = "hrx";
    setup.movie = "HRX_Android";
    setup.assets_dir = hrx::game_assets_dir(HRX_INSTALLED_ASSETS, HRX_GAME_ASSETS);
    setup.register_code = [](hrx::Runtime& rt) -> hrx::Inspector& { return hrx::game::register_game(rt); };
    return hrx::run_app(argc, argv, setup);
}
