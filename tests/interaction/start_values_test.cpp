// When a scene's state takes its start values: by the initialiser (every
// entry and retry), on entering the frame only, or once when the game starts.

#include <gtest/gtest.h>

#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

// Each field starts at 1, and play adds 4 to each once the frame is entered.
SceneUnit counting() {
    using R = StateField::Reset;
    return {.id = scene(3),
            .state = {{"on_every_start", 1}, {"on_entry", 1, R::enter}, {"once_a_game", 1, R::game_start}},
            .after_enter = {add_number("on_every_start", 4), add_number("on_entry", 4), add_number("once_a_game", 4)}};
}

TEST(StartValues, EachFieldStartsAgainOnlyWhenItsResetSays) {
    GameFixture s{{.scenes = {counting()}, .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(3)}}}};
    auto numbers = [&s] {
        auto& n = s.game().numbers;
        return std::vector<long long>{n["on_every_start"], n["on_entry"], n["once_a_game"]};
    };
    EXPECT_EQ(numbers(), (std::vector<long long>{0, 0, 1})) << "at start-up, before any entry";
    const std::string enter = "until GameTimeline label main_screen within 2000\ntap load_game_btn\n";
    s.script(enter);
    EXPECT_EQ(numbers(), (std::vector<long long>{5, 5, 5}));
    restart_scene(s.game());
    EXPECT_EQ(numbers(), (std::vector<long long>{1, 5, 5})) << "a retry runs the initialiser alone";
    s.script("goto main_screen\n" + enter);
    EXPECT_EQ(numbers(), (std::vector<long long>{5, 5, 9})) << "entered again in the same game";
}

}  // namespace
}  // namespace hrx::game::test
