// The driver's reach into the game itself: its panels by their fields before
// they are shown, and hit-testing that agrees with where a tap lands.

#include <gtest/gtest.h>

#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Scene 1 lost as a player loses it: the bell rung undisguised brings the
// lose panel 3000 ms after the bell is back at rest.
const char* const kRingTheBellUndisguised =
    "tap s1_donkey_anim\nuntil s1_donkey_anim label end within 3000\n"
    "tap s1_woodcutter_anim\nuntil s1_woodcutter_anim label end within 5000\n"
    "tap axe\ntap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.use_btn\n"
    "tap trees\ntap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.use_btn\n"
    "tap bell\nuntil bell label normal within 5000\n";

TEST(DriverOnTheGame, TheLosePanelIsReadBeforeItIsShownDuringItsDelayAndAfter) {
    GameFixture s{scene_01_only()};
    s.enter_scene_01();
    json before = s.get("lose_panel");
    // The last answer is that of the final `until`, so this is the time at which the bell came to
    // rest and the panel's delay began.
    double rested = s.script(kRingTheBellUndisguised).back()["ms"];
    json delayed = s.get("lose_panel");
    json retry_delayed = s.get("lose_panel.retry_btn");
    // Stops 100 ms short of the 3000 ms delay, so the panel is read once more while still waiting.
    // The `until` below then has 200 ms to see it appear.
    s.run("advance 2900");
    json late = s.get("lose_panel");
    double shown_at = s.run("until lose_panel on_stage within 200")["ms"];
    json after = s.get("lose_panel");
    json retry_after = s.get("GameTimeline.lose_panel.retry_btn");

    // The panel must read the same before the scene is lost, at the start of the delay and near
    // its end.
    for (const json& waiting : {before, delayed, late}) {
        EXPECT_EQ(waiting["class"], "LOSE_PANEL");
        EXPECT_EQ(waiting["on_stage"], false);
        EXPECT_EQ(waiting["index"], nullptr);
        EXPECT_EQ(waiting["bounds"], nullptr);
    }
    EXPECT_EQ(retry_delayed["taps"], json::array()) << "its handler is bound when it is shown";
    EXPECT_EQ(retry_delayed["on_stage"], false);
    EXPECT_DOUBLE_EQ(shown_at - rested, 3000);
    EXPECT_EQ(after["on_stage"], true);
    EXPECT_EQ(after["index"], s.game().timeline->children().size() - 1) << "on top";
    EXPECT_EQ(retry_after["taps"], (Strings{"restart_scene"}));
    s.run("tap lose_panel.retry_btn");
    EXPECT_EQ(s.get("lose_panel")["on_stage"], false);
    // Restarting the scene takes the panel off the display and unbinds its button, so the handler
    // lasts only as long as the panel is shown.
    EXPECT_EQ(s.get("lose_panel.retry_btn")["taps"], json::array());
}

// Takes any answer that has x and y. A null path becomes "(nothing)", since reading null as a
// string would throw and hide which object was missed.
std::string hit_at(GameFixture& s, const json& point) {
    json hit = s.run("hit " + point["x"].dump() + " " + point["y"].dump());
    return hit["path"].is_null() ? "(nothing)" : hit["path"].get<std::string>();
}

// The added dot keeps a name from matching a longer one that merely begins with it: `bell.x` is
// under `bell`, `bell2` is not.
bool is_at_or_under(const std::string& path, const std::string& object) {
    return path == object || path.rfind(object + ".", 0) == 0;
}

// A message over the axe leaves a part of it to tap.
TEST(DriverOnTheGame, HitAgreesWithWhereATapLandsAlsoOnAPartlyCoveredObject) {
    GameFixture s{scene_01_only()};
    s.run("until GameTimeline label main_screen within 2000");
    // Pressed and not yet released, so that `hit` can be asked while the menu is still up. The
    // release at the same point then completes the tap.
    json menu_tap = s.run("press new_game_btn");
    EXPECT_PRED2(is_at_or_under, hit_at(s, menu_tap), "new_game_btn");
    s.run("release_at " + menu_tap["x"].dump() + " " + menu_tap["y"].dump());
    s.script("goto gui_stuff\ntap scene_connection_screen\n");
    for (const char* object : {"s1_hero_anim", "bell", "trees", "inv_icon_btn"})
        EXPECT_PRED2(is_at_or_under, hit_at(s, s.run(std::string("press ") + object)), object);
    s.run("release_at 0 0");

    s.run("tap axe");
    ASSERT_TRUE(s.on_stage("dialogue_panel"));
    json axe = s.get("axe");
    // Bounds are x, y, width and height, so the centre is the origin plus half the size.
    json centre = {{"x", axe["bounds"][0].get<double>() + axe["bounds"][2].get<double>() / 2},
                   {"y", axe["bounds"][1].get<double>() + axe["bounds"][3].get<double>() / 2}};
    EXPECT_PRED2(is_at_or_under, hit_at(s, centre), "dialogue_panel");
    json tapped = s.run("tap axe");
    // The dialogue covers the axe's centre, so the driver must choose another point. Only x is
    // compared, so that point has to differ sideways.
    EXPECT_NE(tapped["x"], centre["x"]);
    EXPECT_PRED2(is_at_or_under, hit_at(s, tapped), "axe");
}

}  // namespace
}  // namespace hrx::game::test
