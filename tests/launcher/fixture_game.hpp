#pragma once

// A stand-in for the game movie "HRX_Android" in the launcher's tests: one
// scene whose `win_btn` puts the win panel up, as the game's win timer does,
// and whose win panel goes when tapped. On "ARM" it binds its own activation
// handler, which sets the game's sound level.

#include <memory>

#include "engine/inspect.hpp"
#include "engine/movie_code.hpp"
#include "engine/runtime.hpp"

namespace hrx {

struct FixtureGame : Inspector {
    static constexpr double game_volume = 0.25;
    Clip* root = nullptr;
    std::shared_ptr<Clip> win_panel;

    void show_win_panel();
    void hide_win_panel();
    std::optional<nlohmann::json> field(const std::string& name) const override;
};

std::shared_ptr<MovieCode> make_fixture_game_code(FixtureGame& game);

}  // namespace hrx
