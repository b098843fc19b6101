/*
 * Builds the code for a one-scene movie whose frame script fills in the caller's FixtureGame: it
 * stores the root clip, creates the panel and ties the taps to the show and hide methods. The
 * lambdas hold the game by reference, so it must outlive their use.
 */
#include "tests/launcher/fixture_game.hpp"

namespace hrx {

void FixtureGame::show_win_panel() { root->add_child(win_panel); }
void FixtureGame::hide_win_panel() { root->remove_child(*win_panel); }

std::optional<nlohmann::json> FixtureGame::field(const std::string& name) const {
    // The null test comes first, so before the frame script has run the answer is false.
    if (name == "win_panel_shown") return win_panel && win_panel->parent() == root;
    return std::nullopt;
}

std::shared_ptr<MovieCode> make_fixture_game_code(FixtureGame& game) {
    auto code = std::make_shared<MovieCode>("HRX_Android");
    code->frame_script("GameTimeline", 1, [&game](Clip& root) {
        Runtime& rt = root.runtime();
        root.stop();
        game.root = &root;
        game.win_panel = rt.create_clip(root.movie(), "WIN_PANEL");
        game.win_panel->set_name("win_panel");
        game.win_panel->set_position(480, 320);
        game.win_panel->bind_tap("hide", [&game](DisplayObject&) { game.hide_win_panel(); });
        root.clip("win_btn")->bind_tap("win", [&game](DisplayObject&) { game.show_win_panel(); });
        if (rt.architecture() == "ARM") rt.on_activate([&rt] { rt.set_volume(FixtureGame::game_volume); });
    });
    code->need_child("GameTimeline", "win_btn", "WIN_BTN");
    code->need_class("WIN_PANEL");
    return code;
}

}  // namespace hrx
