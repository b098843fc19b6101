// The Back key (Escape on desktop) in the courtyard scene, on both
// architectures: it closes what lies on top as its close control would, then
// opens the hint screen, and on the main menu it leaves the game.
#include <gtest/gtest.h>

#include "game/scenes/castle/scene02.hpp"
#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

// Walks the Back key through the overlays of a loaded game, once for each architecture listed at
// the end. The courtyard options hold a save standing at scene 2, which SetUp loads from the main
// menu, and the tests then open one overlay after another. back() fails if the key leaves the
// game, and back_closes adds that the overlay is gone while the scene stays. The steps depend on
// their order, since inventory, scene and open screens carry over from one to the next.
GameFixtureOptions courtyard(const std::string& arch) {
    return {.arch = arch,
            .parts = {"parts/scene02.json"},
            .scenes = {scene_02_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(2)}}};
}

class BackKey : public ::testing::TestWithParam<std::string> {
  protected:
    GameFixture s{courtyard(GetParam())};

    // Leaves the start screen of the scene open, so it is the first thing Back finds on top in a
    // test.
    void SetUp() override {
        s.script(
            "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
            "until scene_connection_screen on_stage within 1000\n");
    }
    void back() { EXPECT_FALSE(s.run("key back").contains("exited")) << "Back left the game"; }
    // Back takes `overlay` away and leaves the scene as it stood.
    void back_closes(const std::string& overlay) {
        ASSERT_TRUE(s.on_stage(overlay)) << overlay;
        back();
        EXPECT_FALSE(s.on_stage(overlay)) << overlay;
        EXPECT_EQ(s.label(), scene(2));
    }
};

TEST_P(BackKey, ClosesEachPanelAndCloseUpThenOpensTheHintScreenAndExitsOnTheMainMenu) {
    back_closes("scene_connection_screen");
    s.script("tap flower_pot\ntap key1\n");
    back_closes("pick_up_panel");
    EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array({"key1"}));
    s.script("tap crate1\n");
    back_closes("dialogue_panel");
    s.script("tap inv_icon_btn\n");
    back_closes("inventory_panel");
    EXPECT_EQ(s.field("item_loaded"), "empty");

    s.script("tap wall_closet\nadvance_frames 2\n");
    back();
    EXPECT_TRUE(s.on_stage("instructions_screen")) << "a screen still dropping takes no tap, nor Back";
    EXPECT_TRUE(s.on_stage("scene02_puzzle"));
    // From frame 9 the screen rests and accepts a tap, so Back now starts the roll-up; the screen
    // leaves the display only when that has played out, hence the second wait.
    s.script("until instructions_screen frame 9 within 2000\n");
    back();
    s.script("until instructions_screen off_stage within 2000\n");
    back_closes("scene02_puzzle");

    s.script("tap scene02_guard_anim\nuntil lose_panel.retry_btn shown within 2000\n");
    back_closes("lose_panel");
    EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array()) << "the retry ran";
    show_win_screen(s.game(), 10);
    s.script("until win_panel on_stage within 100\n");
    // Back stands in for the next-scene button here, so the label moves on to scene 3 and
    // back_closes, which expects scene 2, cannot be used.
    back();
    EXPECT_EQ(s.label(), scene(3));
    EXPECT_FALSE(s.on_stage("win_panel"));
    // Entering scene 3 has opened its start screen, which this press closes.
    back();
    EXPECT_FALSE(s.on_stage("scene_connection_screen"));

    s.game().hint_possible = "no";
    back();
    EXPECT_TRUE(s.on_stage("hint_screen")) << "Back is the way to the menu whatever the hero's hint says";
    back();
    EXPECT_FALSE(s.on_stage("hint_screen"));
    EXPECT_EQ(s.label(), scene(3));
    back();
    s.script("tap hint_screen.ha_main_menu\n");
    EXPECT_EQ(s.label(), "main_screen");
    // Uses run directly because back() would count leaving the game as a failure.
    EXPECT_TRUE(s.run("key back").value("exited", false));
}

TEST_P(BackKey, LeadsFromTheIntroAndHowToPlayBackToTheMainMenu) {
    s.script("goto main_screen\n");
    for (const char* page : {"intro8", "how_to_play"}) {
        s.script(std::string("goto ") + page + "\n");
        back();
        EXPECT_EQ(s.label(), "main_screen") << page;
        // Leaving a page also has to leave the movie at 12 frames a second, whatever rate the page
        // itself ran at.
        EXPECT_EQ(s.rt().frame_rate(), 12) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Architectures, BackKey, ::testing::Values("x86_64", "ARM"));

}  // namespace
}  // namespace hrx::game::test
