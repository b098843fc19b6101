/*
 * Makes the program's one Game and the MovieCode that drives it, taking the declarations of the
 * shell first, then those of the puzzles and scenes.
 */
#include "game/shell/game_setup.hpp"

#include <memory>

#include "game/interaction/panels.hpp"
#include "game/scenes/puzzle_list.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/flow.hpp"
#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

namespace {

std::unique_ptr<Game>& current_game() {
    static std::unique_ptr<Game> game;
    return game;
}

}  // namespace

std::shared_ptr<MovieCode> make_game_code(Game& g) {
    auto code = std::make_shared<MovieCode>(kMovie);
    declare_flow(*code, g);
    declare_screens(*code, g);
    declare_ending(*code, g);
    declare_panels(*code, g);
    for (const PuzzleUnit& p : *g.puzzle_units) {
        // The class is needed even when the unit has no declare function.
        code->need_class(p.cls);
        if (p.declare) p.declare(*code, g);
    }
    for (const SceneUnit& s : *g.scene_units)
        if (s.declare) s.declare(*code, g);
    return code;
}

Inspector& register_game(Runtime& rt) {
    auto& game = current_game();
    // This destroys the Game of an earlier call, so references to it must no longer be used.
    game = std::make_unique<Game>(rt);
    rt.register_code(make_game_code(*game));
    return *game;
}

}  // namespace hrx::game
