// Overlays: a clip of the test's own that covers the stage from its frame 2,
// played from an object on scene 3's frame, leaving at its last frame 6.
#include <gtest/gtest.h>

#include "game/interaction/overlay.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
const fs::path kData = HRX_SOURCE_DIR "/tests/interaction/data/overlay_test.json";

// The overlay is played as the scene starts unless a test passes other effects, as the one with
// the misspelt field does.
SceneUnit with_overlay(OverlayClip overlay, Effects initialise = {play_overlay("test_overlay")}) {
    return {.id = scene(3), .overlays = {std::move(overlay)}, .initialise = std::move(initialise)};
}

// The default, 6, is the clip's last frame; other values are for the load checks.
OverlayClip test_overlay(int leaves_at = 6) {
    return {.field = "test_overlay", .cls = "TEST_OVERLAY", .leaves_at = leaves_at};
}

GameFixtureOptions options(SceneUnit unit) {
    return {.test_parts = {kData},
            .scenes = {std::move(unit)},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(3)}}};
}

// Googletest builds a new fixture object for each test, so every test has its own game and starts
// with the overlay just begun.
struct Overlays : ::testing::Test {
    GameFixture s{options(with_overlay(test_overlay()))};

    // Through the load button into scene 3, whose start plays the overlay
    // over the start screen.
    void SetUp() override { s.script("until GameTimeline label main_screen within 2000\ntap load_game_btn\n"); }
    int frame() { return s.get("test_overlay")["frame"]; }
    // The last child of the timeline is drawn in front. The overlay's clip is found under its
    // field name in the same map as the puzzles.
    bool on_top() { return s.game().timeline->children().back() == s.game().puzzles.at("test_overlay"); }
};

TEST_F(Overlays, TheUnitAndItsArtCheckClean) { EXPECT_EQ(s.art_faults(), Strings{}); }

TEST_F(Overlays, ItPlaysFromFrame2OverEverythingAndLeavesAtItsLastFrame) {
    EXPECT_TRUE(s.on_stage("scene_connection_screen"));
    EXPECT_TRUE(on_top()) << "over the start screen";
    EXPECT_EQ(frame(), 2);
    EXPECT_TRUE(s.get("test_overlay")["playing"]);
    // A tap that the overlay covers is refused by the driver with a message, so failing() is used
    // where run() would demand success.
    EXPECT_NE(s.failing("tap scene_connection_screen").find("covered by"), std::string::npos);
    // From frame 2, three frames lead to 5, where it is still shown; the fourth brings it to 6 and
    // off the stage in the same step.
    s.run("advance_frames 3");
    EXPECT_EQ(frame(), 5);
    EXPECT_TRUE(s.on_stage("test_overlay"));
    s.run("advance_frames 1");
    EXPECT_FALSE(s.on_stage("test_overlay"));
    // The clip can still be asked after it has left: it stands stopped at frame 6 and is not
    // rewound.
    EXPECT_EQ(frame(), 6);
    EXPECT_FALSE(s.get("test_overlay")["playing"]);
    s.run("tap scene_connection_screen");
    EXPECT_FALSE(s.on_stage("scene_connection_screen"));
}

TEST_F(Overlays, PlayedAgainWhileShownItComesToTheTopAndStartsOverFromFrame2) {
    s.script("advance_frames 2\n");
    // Another screen is raised over the overlay first, otherwise coming to the top could not be
    // seen.
    s.game().show_on_top(s.game().hint_screen);
    ASSERT_FALSE(on_top());
    apply(s.game(), *s.game().timeline, {play_overlay("test_overlay")});
    EXPECT_TRUE(on_top());
    EXPECT_EQ(frame(), 2);
    // The overlay had reached frame 4 before it was played again. Going on from there it would be
    // gone after two frames; from frame 2, three frames lead only to 5.
    s.run("advance_frames 3");
    EXPECT_TRUE(s.on_stage("test_overlay")) << "its whole run from frame 2 again";
}

TEST_F(Overlays, BackIsSwallowedWhileItPlaysAndOpensTheHintScreenOnceItHasLeft) {
    // The first run is played out and the start screen closed, so that the overlay alone can be
    // what holds back the key below.
    s.script("until test_overlay off_stage within 1000\ntap scene_connection_screen\n");
    apply(s.game(), *s.game().timeline, {play_overlay("test_overlay")});
    s.run("key back");
    EXPECT_FALSE(s.on_stage("hint_screen"));
    // The key must not have left the scene either.
    EXPECT_EQ(s.label(), scene(3));
    s.run("until test_overlay off_stage within 1000");
    s.run("key back");
    EXPECT_TRUE(s.on_stage("hint_screen"));
}

TEST_F(Overlays, LeavingTheSceneForTheMainMenuTakesItAway) {
    s.run("goto main_screen");
    EXPECT_FALSE(s.on_stage("test_overlay"));
}

TEST(OverlayChecks, AFaultyOverlayIsReportedAtLoadWithItsUnit) {
    struct Case {
        const char* what;
        SceneUnit unit;
        const char* reported;
    } cases[] = {
        {"leaving before its last frame", with_overlay(test_overlay(5)),
         "overlay test_overlay (TEST_OVERLAY) leaves at frame 5, but its last frame is 6"},
        {"leaving at frame 1", with_overlay(test_overlay(1)), "overlay test_overlay must leave after its frame 2"},
        {"a class the art lacks", with_overlay({.field = "test_overlay", .cls = "NO_OVERLAY", .leaves_at = 6}),
         "NO_OVERLAY"},
        {"a field no unit declares", with_overlay(test_overlay(), {play_overlay("test_overlya")}),
         "no child clip \"test_overlya\""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unit is copied into the options, and loading it is enough: no scene has to be
        // entered for the faults to appear.
        Strings faults = load_faults(options(c.unit));
        ASSERT_FALSE(faults.empty());
        // Each fault must carry the expected text, so a mistake may be told more than once but may
        // not set off unrelated reports. The assertion before it is needed because a loop over no
        // faults would pass.
        for (const std::string& f : faults) EXPECT_NE(f.find(c.reported), std::string::npos) << f;
    }
}

}  // namespace
}  // namespace hrx::game::test
