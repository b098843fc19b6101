// Scene 3, the dark room, and its exit door lock, played through the driver:
// the win path from the start screen, the ways to lose and the retries after
// them, the lock's bolts, and the answers of the rules out of turn.
#include <gtest/gtest.h>

#include <map>

#include "game/scenes/castle/scene02.hpp"
#include "game/scenes/castle/scene03.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// The unnamed namespace gives each test file its own kHere, so this one does not clash with scene
// 2's constant of the same name.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene03";

// Scene 2's part brings the crates, the ladder and the keys scene 3 places too.
GameFixtureOptions scene_3_from_save() {
    // Two parts but one unit: scene 2 lends its pieces, while its rules stay out of the game.
    return {.parts = {"parts/scene02.json", "parts/scene03.json"},
            .scenes = {scene_03_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_03"}}};
}

// The win path's numbered steps, played from the hall: its commands without
// the start screen, the screenshots and the comments.
std::map<int, std::string> win_path_steps() { return GameFixture::numbered_steps(kHere / "win_path.txt"); }

// The taps that open bolt 1 from all grey, the ones that go on from there to
// bolt 3, and from there to bolt 2.
const char* const kBolt1 =
    "tap s3_puzzle.s3p11\ntap s3_puzzle.s3p11\ntap s3_puzzle.s3p21\ntap s3_puzzle.s3p21\n"
    "tap s3_puzzle.s3p31\ntap s3_puzzle.s3p12\ntap s3_puzzle.s3p22\ntap s3_puzzle.s3p32\n"
    "tap s3_puzzle.s3p13\ntap s3_puzzle.s3p23\ntap s3_puzzle.s3p33\ntap s3_puzzle.s3p33\n";
// A button goes grey, red, green and back to grey. Bolt 1 leaves s3p21 green and s3p22 red, so two
// taps turn the first through grey to red and one turns the second green. The other seven buttons
// keep bolt 1's colours.
const char* const kBolt1To3 = "tap s3_puzzle.s3p21\ntap s3_puzzle.s3p21\ntap s3_puzzle.s3p22\n";
// Counts on the exact colours bolt 3 leaves. For example, s3p11 is green there and two taps take
// it through grey to red, while s3p32 is red and one tap makes it green.
const char* const kBolt3To2 =
    "tap s3_puzzle.s3p11\ntap s3_puzzle.s3p11\ntap s3_puzzle.s3p21\ntap s3_puzzle.s3p12\n"
    "tap s3_puzzle.s3p22\ntap s3_puzzle.s3p22\ntap s3_puzzle.s3p32\ntap s3_puzzle.s3p33\ntap s3_puzzle.s3p33\n";

// Each test gets a new game in the hall, plus the win path cut into numbered steps. Tests play the
// steps they need through play() and leave the path to try something else at a chosen point.
struct Scene3 : ::testing::Test {
    GameFixture s{scene_3_from_save()};
    std::map<int, std::string> steps = win_path_steps();

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so faulty art is reported as
        // such and not as a string of failed taps.
        ASSERT_EQ(s.art_faults(), Strings{});
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    // Steps `from` to `to` of the win path.
    void play(int from, int to) {
        // Both ends are included, and play(1, 0) does nothing, which the table of losing taps uses
        // for a loss straight from the hall.
        for (int n = from; n <= to; ++n) {
            // Without this check steps[n] would add an empty entry for a missing step and run it
            // without complaint. The assertion leaves play() only; the calling test goes on,
            // though it is marked as failed.
            ASSERT_TRUE(steps.count(n)) << "the win path has no step " << n;
            s.script(steps[n]);
        }
    }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    Strings taps(const std::string& path) { return s.get(path)["taps"]; }
    bool visible(const std::string& path) { return s.get(path)["visible"]; }
    // The message a tap brought up, which the tap after it closes.
    std::string answer_to(const std::string& tap) {
        // Closes the message after reading it, so the next tap meets the scene again. "(none)"
        // means that no message came up; the tap may still have done something else, such as
        // opening the lock.
        s.run("tap " + tap);
        if (!s.on_stage("dialogue_panel")) return "(none)";
        std::string text = s.get("dialogue_panel.dialogue")["text"];
        s.run("tap dialogue_panel.close_btn");
        return text;
    }
    std::string says(const std::string& key) { return s.game().dialogue_array.get(key); }
    void lose_and_retry() {
        s.script("tap s3_guard_anim\nuntil lose_panel.retry_btn shown within 2000\ntap lose_panel.retry_btn\n");
    }
    void expect_won() {
        // Sets limits only: the panel is due 1500 ms after frame 115 and gets 1600. The exact
        // delay is checked in the win path test.
        s.script("until s3_hero_anim frame 115 within 6000\nuntil win_panel.next_scene_btn shown within 1600\n");
    }
};

TEST(Scene3WinPath, EndsInTheWinPanel1500MsAfterTheHerosFrame115AndLeadsToScene4) {
    GameFixture fresh(scene_3_from_save());
    fresh.run_file(kHere / "from_save.txt");
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 1500);
    EXPECT_EQ(fresh.field("inventory_items_array"), nlohmann::json::array());
    expect_next_scene(fresh, 4);
}

TEST(Scene3LosePaths, EachLossShowsThePanel1500MsLaterAndTheRetriedSceneIsWon) {
    GameFixture s(scene_3_from_save());
    s.run_file(kHere / "from_save.txt");
    // The three keys name the expected losses in the order in which the script brings them about.
    play_lose_paths(s, kHere / "lose_paths.txt", {"s3_guard_saw_you", "s3_seen_at_torch", "s3_guard_heard_door"});
    EXPECT_EQ(s.label("s3_hero_anim"), "no_action");
    EXPECT_EQ(s.get("s3_door2")["label"], "locked");
    // A std::map is walked in key order, so the steps run from the lowest number up. They start
    // from the scene restored by the last retry, as the two checks above confirm.
    for (auto& [n, commands] : win_path_steps()) s.script(commands);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene3, TheGuardAndTheTorchBesideHimLoseTheSceneWhereverTheHeroIs) {
    struct Case {
        int steps;  // of the win path, played first
        const char* tap;
    } cases[] = {{0, "s3_guard_anim"}, {0, "s3_torch3"}, {6, "s3_guard_anim"}, {10, "s3_torch3"}};
    // The rounds share one game, so each one also starts from the previous retry. The step counts
    // 0, 6 and 10 put the hero in different places when the tap comes.
    for (const Case& c : cases) {
        play(1, c.steps);
        s.sounds();
        s.run(std::string("tap ") + c.tap);
        EXPECT_EQ(s.label("s3_guard_anim.s3_guard"), "exclaim") << c.tap << " after " << c.steps;
        EXPECT_EQ(s.sounds(), Strings{}) << "the enemy handler plays no select sound";
        s.run("advance 1499");
        EXPECT_FALSE(s.on_stage("lose_panel"));
        s.run("advance 1");
        EXPECT_TRUE(s.on_stage("lose_panel")) << c.tap << " after " << c.steps;
        s.run("tap lose_panel.retry_btn");
        EXPECT_EQ(s.label("s3_guard_anim.s3_guard"), "stand");
        EXPECT_EQ(s.label("s3_guard_anim"), "no_action");
        EXPECT_EQ(s.label("s3_hero_anim"), "no_action");
        // The guard's clip and the figure inside it have separate labels, and a retry has to set
        // back both, along with the hero, the darkness and the torch.
        EXPECT_TRUE(visible("s3_darkness"));
        EXPECT_EQ(s.field("torch_status"), "unavailable");
    }
    // After four losses at different points, the whole path must still lead to the win.
    play(1, 14);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene3, RetriesAtEachStepOfTheStoreRoomStackItsCratesAgainToBeMovedInOrder) {
    // Lost with one crate set aside, with both, and with the square key taken.
    const char* const store_room_taps[] = {
        "tap s3_crate2\n", "tap s3_crate2\ntap s3_crate3\n",
        "tap s3_crate2\ntap s3_crate3\ntap s3_crate4\ntap pick_up_panel.close_btn\n"};
    // Every round walks the ten steps to the store room again, because the retry of the round
    // before put the hero back in the hall.
    for (const char* taps_before_the_loss : store_room_taps) {
        play(1, 10);
        s.script(taps_before_the_loss);
        lose_and_retry();
        EXPECT_TRUE(visible("s3_crate2")) << taps_before_the_loss;
        EXPECT_TRUE(visible("s3_crate3"));
        // These two are hidden in a fresh scene; one left visible would show that a moved crate
        // had not been put back.
        EXPECT_FALSE(visible("s3_crate5"));
        EXPECT_FALSE(visible("s3_crate6"));
        EXPECT_EQ(taps("s3_crate2"), Strings{"activate_interactive_item"});
        // The lower crates have no handler at the start, and each gets one only when the crate
        // above it has been moved. A handler that outlived the retry would let the player skip
        // that order.
        EXPECT_EQ(taps("s3_crate3"), Strings{}) << taps_before_the_loss;
        EXPECT_EQ(taps("s3_crate4"), Strings{}) << taps_before_the_loss;
    }
    play(1, 10);
    // Tapped from the bottom up, so neither tap may have an effect while s3_crate2 still lies on
    // top.
    s.script("tap s3_crate4\ntap s3_crate3\n");
    EXPECT_FALSE(s.on_stage("pick_up_panel")) << "the square key lies under both crates";
    EXPECT_TRUE(visible("s3_crate3")) << "the lower crate waits for the upper one";
    play(11, 14);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene3, ARetryAfterTheLockWasSolvedLeavesTheExitClosedAndSetsTheLockUpAfresh) {
    play(1, 13);
    EXPECT_EQ(s.get("s3_door3")["label"], "open");
    EXPECT_EQ(taps("s3_door3"), Strings{"s3_complete"});
    lose_and_retry();
    EXPECT_EQ(s.get("s3_door3")["label"], "closed");
    // With the key rule back in front of open_puzzle, a tap without the key gives a message and
    // the lock stays shut, as the next two checks show.
    EXPECT_EQ(taps("s3_door3"), (Strings{"use_inventory_item", "open_puzzle"}));
    EXPECT_EQ(answer_to("s3_door3"), says("door_is_closed"));
    EXPECT_FALSE(s.on_stage("s3_puzzle"));
    EXPECT_EQ(s.label("s3_hero_anim"), "no_action") << "the closed exit does not take the hero out";
    // Step 12 puts the key in and opens the lock, and that is when the solved lock is set up
    // again: all buttons grey, the bolts shut.
    play(1, 12);
    EXPECT_EQ(frame("s3_puzzle"), 1);
    EXPECT_EQ(s.label("s3_puzzle.s3p11"), "grey");
    EXPECT_EQ(frame("s3_puzzle.s3p_lock1"), 1);
    play(13, 14);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene3, TheLockKeepsItsColoursAndBoltsAcrossClosingAndARetry) {
    play(1, 12);
    // kBolt1 leaves s3p31 red; one more tap makes it green, so the lock is closed with bolt 1 open
    // but its pattern no longer showing.
    s.script(std::string(kBolt1) + "tap s3_puzzle.s3p31\ntap s3_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("s3_puzzle"));
    EXPECT_EQ(answer_to("s3_door3"), "(none)") << "once the key is in, the door only opens the lock";
    EXPECT_TRUE(s.on_stage("s3_puzzle"));
    s.script(std::string(kDropInstructions) + "tap s3_puzzle.close_btn\n");
    lose_and_retry();
    play(1, 12);  // the tap that puts the key in opens the lock again
    EXPECT_TRUE(s.on_stage("s3_puzzle"));
    // The open bolt and the changed button both survive the closing and the retry, since the lock
    // was not yet solved.
    EXPECT_EQ(frame("s3_puzzle.s3p_lock1"), 2);
    EXPECT_EQ(s.label("s3_puzzle.s3p31"), "green");
    EXPECT_EQ(s.label("s3_puzzle.s3p11"), "green");
    // Two taps take s3p31 from green through grey to red. Neither of the following tap lists
    // touches this button, so it has to be right before they start.
    s.script("tap s3_puzzle.s3p31\ntap s3_puzzle.s3p31\n");  // back to bolt 1's red
    // Bolt 1 is still open from before the retry, so opening bolts 3 and 2 is enough to solve the
    // lock.
    s.script(std::string(kBolt1To3) + kBolt3To2 + "tap s3_puzzle.solved_puzzle_btn\ntap s3_door3\n");
    expect_won();
}

TEST_F(Scene3, TheLocksBoltsOpenToTheirPatternsOnceEachInAnyOrder) {
    play(1, 12);
    s.script("tap s3_puzzle.s3p13\n");
    Strings cycle = {s.label("s3_puzzle.s3p13")};
    // With the tap above this makes three, one full cycle, so s3p13 is grey again and kBolt1 can
    // start from its all-grey lock.
    for (int i = 0; i < 2; ++i) {
        s.run("tap s3_puzzle.s3p13");
        cycle.push_back(s.label("s3_puzzle.s3p13"));
    }
    EXPECT_EQ(cycle, (Strings{"red", "green", "grey"}));
    s.script(kBolt1);
    EXPECT_EQ(frame("s3_puzzle.s3p_lock1"), 2);
    EXPECT_EQ(s.label("s3_puzzle.s3p33"), "green") << "opening a bolt changes no button";
    // Three taps bring s3p33 from green through grey and red back to green. Forming the same
    // pattern twice must not open a second bolt.
    s.script("tap s3_puzzle.s3p33\ntap s3_puzzle.s3p33\ntap s3_puzzle.s3p33\n");  // bolt 1's pattern again
    EXPECT_EQ(frame("s3_puzzle.s3p_lock2"), 1);
    EXPECT_EQ(frame("s3_puzzle.s3p_lock3"), 1);
    s.script(kBolt1To3);
    EXPECT_EQ(frame("s3_puzzle.s3p_lock3"), 2) << "bolt 3 before bolt 2";
    // Two open bolts do not solve the lock; its frame changes only with the third.
    EXPECT_EQ(frame("s3_puzzle"), 1);
    s.script(kBolt3To2);
    EXPECT_EQ(frame("s3_puzzle"), 2);
    s.run("tap s3_puzzle.close_btn");
    EXPECT_TRUE(s.on_stage("s3_puzzle")) << "only the OK button leaves the solved lock";
    // Solving the lock does not open the door by itself. The door keeps its key_in label until the
    // OK button is tapped.
    EXPECT_EQ(s.get("s3_door3")["label"], "key_in");
    s.run("tap s3_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s3_puzzle"));
    EXPECT_EQ(s.get("s3_door3")["label"], "open");
    s.run("tap s3_door3");
    EXPECT_EQ(taps("s3_door3"), Strings{}) << "the hero leaves once";
    expect_won();
}

TEST_F(Scene3, TheHallAndTheGalleryAnswerOutOfTurn) {
    EXPECT_EQ(answer_to("s3_ladder"), says("s3_not_ready_to_climb")) << "the torch is not lit";
    EXPECT_EQ(answer_to("s3_torch2"), says("s3_cant_take_that_torch"));
    EXPECT_EQ(answer_to("s3_switch1"), says("out_of_reach"));
    EXPECT_EQ(answer_to("s3_torch4"), says("door_is_closed"));
    EXPECT_EQ(answer_to("s3_door2"), says("door_is_closed"));
    EXPECT_EQ(answer_to("s3_door3"), says("door_is_closed"));
    // Takes the first torch from behind the tapestry and uses it on the burning one, which turns
    // torch_status to available.
    s.script(
        "tap s3_tapestry\ntap s3_torch1\ntap pick_up_panel.close_btn\n"
        "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s3_torch2\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.field("torch_status"), "available");
    EXPECT_EQ(answer_to("s3_ladder"), says("s3_not_ready_to_climb")) << "the first key still lies there";
    s.script("tap s3_key1\ntap pick_up_panel.close_btn\n");
    // Plays step 3 alone, since the taps above have already done the work that comes before it.
    play(3, 3);
    EXPECT_EQ(answer_to("s3_switch1"), says("s3_switch1_no_use")) << "the guard still keeps his post";
    // The crate and the oil can on it each have their own zone: a tap on the
    // crate leaves the can where it lies.
    EXPECT_EQ(answer_to("s3_crate_anim"), says("key_not_used")) << "the oil can still lies on the crate";
    EXPECT_TRUE(visible("s3_oilcan"));
    s.script("tap s3_oilcan\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(answer_to("s3_crate_anim"), says("key_not_used")) << "with nothing selected";
    s.select("s3key1");
    s.script("tap s3_crate_anim\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(frame("s3_crate_anim.s3_crate1"), 2);
    // The crate is open now, so its answer changes: a tap would drop it, but that has to wait
    // until the axe has been used on the ladder.
    EXPECT_EQ(answer_to("s3_crate_anim"), says("s3axe_not_used")) << "the guard would climb after the hero";
    EXPECT_EQ(s.label("s3_crate_anim"), "no_action");
    // The oil can is selected on purpose as the wrong item, to show that the ladder now asks for
    // the axe.
    s.select("s3oilcan");
    EXPECT_EQ(answer_to("s3_ladder"), says("s3axe_not_used"));
    EXPECT_EQ(answer_to("s3_torch4"), says("door_is_closed"));
    // Opening this door changes what the fourth torch answers, from the closed door to the need
    // for a light.
    s.run("tap s3_door1");
    EXPECT_EQ(answer_to("s3_torch4"), says("s3_need_to_light_that_torch"));
    s.script(
        "tap s3_swordaxe\ntap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.use_btn\n"
        "tap s3_ladder\n");
    EXPECT_EQ(frame("s3_ladder"), 1);
    // Picks the win path up at step 6, the taps above having dealt with the ladder and the opened
    // crate by hand.
    play(6, 7);
    EXPECT_EQ(s.label("s3_switch1"), "closed");
    EXPECT_EQ(taps("s3_switch1"), Strings{}) << "the gate shuts once";
    EXPECT_EQ(frame("s3_irongate1"), 10);
    EXPECT_EQ(answer_to("s3_crate_anim"), "(none)") << "dropped once";
}

TEST_F(Scene3, TheShieldWithTheAxeAnswersFromTheFloor) {
    EXPECT_EQ(answer_to("s3_swordaxe"), says("s3_axe_up_on_the_gallery"));
    // A refused tap must neither change the picture nor put the axe in the inventory.
    EXPECT_EQ(frame("s3_swordaxe"), 1) << "the axe stays on it";
    EXPECT_TRUE(s.game().inventory_items_array.empty());
}

TEST_F(Scene3, TheBrokenSwitchTakesTheLeverFirstThenOnlyTheOil) {
    play(1, 8);
    struct Case {
        const char* item;  // "" for none selected
        const char* says;  // "" for no message
        const char* switch_at;
    } cases[] = {
        {"", "s3_switch_is_broken", "broken"}, {"s3oilcan", "s3_switch_is_broken", "broken"}, {"s3lever", "", "closed"},
        {"", "s3_lever_is_stuck", "closed"},   {"s3littorch", "s3_lever_is_stuck", "closed"}, {"s3oilcan", "", "open"}};
    // The cases build on one another and cannot be reordered: the lever turns the switch from
    // broken to closed, and the oil then turns it from closed to open. The wrong items in between
    // must leave it as it is.
    for (const Case& c : cases) {
        // Tests the first character, so an empty name selects nothing. In the same way an empty
        // `says` below stands for "(none)", the result of a tap that brings up no message.
        if (*c.item) s.select(c.item);
        EXPECT_EQ(answer_to("s3_switch2"), *c.says ? says(c.says) : "(none)") << c.item << " at " << c.switch_at;
        EXPECT_EQ(s.label("s3_switch2"), c.switch_at) << c.item;
    }
    EXPECT_EQ(taps("s3_switch2"), Strings{});
    // Opening the switch is what gives the second key its handler; while the gate is shut the key
    // takes no taps.
    EXPECT_EQ(taps("s3_key2"), Strings{"activate_interactive_item"});
}

TEST_F(Scene3, ARetryTakesOffWhatPlayBoundSoNothingAnswersOutOfTurn) {
    // Up in the dark room with the ladder still standing, the crate open but
    // not dropped and the second gate open: each of the three holds the
    // handler play gave it.
    play(1, 3);
    s.script("tap s3_oilcan\ntap pick_up_panel.close_btn\ntap s3_door1\n");
    s.select("s3key1");
    s.script("tap s3_crate_anim\ntap pick_up_panel.close_btn\n");
    s.select("s3littorch");
    s.script("tap s3_torch4\nuntil s3_hero_anim label action4 within 3000\n");
    s.select("s3lever");
    s.run("tap s3_switch2");
    s.select("s3oilcan");
    s.run("tap s3_switch2");
    // These three checks make sure that play did bind the handlers. Without them the checks after
    // the retry could pass with nothing to take off.
    EXPECT_EQ(taps("s3_ladder"), Strings{"use_inventory_item"});
    EXPECT_EQ(taps("s3_crate_anim"), Strings{"activate_interactive_item"});
    EXPECT_EQ(taps("s3_key2"), Strings{"activate_interactive_item"});
    lose_and_retry();
    // The ladder and the crate go back to the handlers they had at the start, and the key goes
    // back to none.
    EXPECT_EQ(taps("s3_ladder"), Strings{"activate_interactive_item"});
    EXPECT_EQ(taps("s3_crate_anim"), Strings{"use_inventory_item"});
    EXPECT_EQ(taps("s3_key2"), Strings{});
    EXPECT_EQ(answer_to("s3_ladder"), says("s3_not_ready_to_climb")) << "and nothing about the axe";
    play(1, 8);
    // Step 8 brings the hero back to the dark room with the second gate shut, where a handler left
    // over from before the retry would let him take the key.
    s.run("tap s3_key2");
    EXPECT_EQ(s.label("s3_hero_anim"), "action4") << "no key through the shut gate";
    EXPECT_TRUE(visible("s3_key2"));
    play(9, 14);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene3, TheStoreRoomDoorAsksOnlyThatTheGuardHasLeftHisPost) {
    // Stops before step 7, the one that shuts the gate with the first switch.
    play(1, 6);  // the guard lured, the gate left open
    EXPECT_EQ(s.label("s3_irongate1"), "open");
    s.run("tap s3_door1");
    play(8, 10);
    // A loss shows its panel after 1500 ms, so 2000 ms without one proves that entering the store
    // room started no loss.
    s.run("advance 2000");
    EXPECT_FALSE(s.on_stage("lose_panel"));
    EXPECT_EQ(s.label("s3_hero_anim"), "action8");
    play(11, 14);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST(Scenes2And3, PlayThroughInARowFromScene2sSave) {
    // Both units are loaded and the save names scene 2, so scene 3 is entered through the win
    // panel and not from a save of its own.
    GameFixture s({.parts = {"parts/scene02.json", "parts/scene03.json"},
                   .scenes = {scene_02_unit(), scene_03_unit()},
                   .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_02"}}});
    s.run_file(HRX_SOURCE_DIR "/tests/scenes/scene02/from_save.txt");
    s.run_file(HRX_SOURCE_DIR "/tests/scenes/scene02/win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    // The same script that other tests play after from_save.txt must also work on the state that
    // scene 2 leaves behind, including the crates, ladder and keys the two scenes share.
    s.run_file(kHere / "win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.field("scene_name"), "scene_04");
}

}  // namespace
}  // namespace hrx::game::test
