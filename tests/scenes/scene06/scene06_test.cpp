// Scene 6, outside the tower, and its closet's pointer lock, played through
// the driver: the win path from the start screen, the ways to lose and the
// retries after them, the window guard's walk down, and the lock's pointers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/scenes/tower/scene06.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// HRX_SOURCE_DIR is joined to the next literal by the preprocessor's string pasting, so it must be
// a plain string literal; the scripts are then found whatever directory the tests run from.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene06";

// Scene 2's part brings the crates scene 6 places too.
GameFixtureOptions scene_6_from_save() {
    return {.parts = {"parts/scene02.json", "parts/scene06.json"},
            .scenes = {scene_06_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_06"}}};
}

// The win path's numbered steps, played from below the tower: its commands
// without the start screen, the screenshots and the comments.
std::map<int, std::string> win_path_steps() { return GameFixture::numbered_steps(kHere / "win_path.txt"); }

// Ends in an open "tap ", so the caller adds the target and the newline. It names no item: what
// gets used is whatever the inventory panel opens on, which makes the order of pick-ups matter.
const std::string kUseItemOn = "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap ";

// Every test gets a new object of this fixture, and with it a new game and a fresh copy of the
// steps, so nothing a test does reaches the next one.
struct Scene6 : ::testing::Test {
    GameFixture s{scene_6_from_save()};
    std::map<int, std::string> steps = win_path_steps();

    // Leaves the scene in play with the start screen closed, which is where step 1 takes over.
    // Tests that run the whole win_path.txt build their own game instead, since that script still
    // has the start screen to close.
    void SetUp() override {
        ASSERT_EQ(s.art_faults(), Strings{});
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    }
    // Fails a test whose own checks all held if the runtime noted a fault on the way.
    void TearDown() override { EXPECT_EQ(s.rt().take_faults(), Strings{}); }
    // Steps `from` to `to` of the win path.
    void play(int from, int to) {
        // Both ends are included, and a range whose end is below its start plays nothing: play(1,
        // 0) is how a case with 0 steps stays at the start of the scene.
        for (int n = from; n <= to; ++n) {
            // Checked before the lookup because operator[] would add an empty script for a missing
            // number and quietly play nothing. The ASSERT leaves only this helper; the test that
            // called it goes on.
            ASSERT_TRUE(steps.count(n)) << "the win path has no step " << n;
            s.script(steps[n]);
        }
    }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    // The handlers a tap on the object would call, in order; an empty list means that the object
    // no longer answers.
    Strings taps(const std::string& path) { return s.get(path)["taps"]; }
    bool guard_timer_runs() { return s.field("s6_guard_timer").is_object(); }
    // The message a tap brought up, which the tap after it closes.
    std::string answer_to(const std::string& tap) {
        // The text is read before the panel is closed, and the panel is closed so that the next
        // command meets the scene again. A tap that brings up no message gives "(none)", which
        // tests compare against directly.
        s.run("tap " + tap);
        if (!s.on_stage("dialogue_panel")) return "(none)";
        std::string text = s.get("dialogue_panel.dialogue")["text"];
        s.run("tap dialogue_panel.close_btn");
        return text;
    }
    // Looks the line up in the game's own table, so rewording a message does not break the tests.
    std::string says(const std::string& key) { return s.game().dialogue_array.get(key); }
    void expect_lose_panel_1500_ms_on(const std::string& what) {
        // 1499 ms and then 1 ms pin the delay from both sides. The count starts at this call, so
        // the caller must not let time pass between the loss and here.
        s.run("advance 1499");
        EXPECT_FALSE(s.on_stage("lose_panel")) << what;
        s.run("advance 1");
        EXPECT_TRUE(s.on_stage("lose_panel")) << what;
    }
    void retry() { s.run("tap lose_panel.retry_btn"); }
    void expect_won() {
        play(1, 7);
        EXPECT_TRUE(s.on_stage("win_panel"));
    }
    // The win path's steps 1 to `to` after a retry that followed the key's
    // use: the key's tap now opens the lock without its instructions.
    void play_with_the_key_used_before(int to) {
        // Step 4, the key's first use, is the one replaced below. With `to` at 2 this plays steps
        // 1 and 2 and returns; with 5 it plays 1 to 3, uses the key by hand and then plays 5.
        play(1, std::min(to, 3));
        if (to < 4) return;
        // Stands in for step 4, which expects the instructions that no longer come up once the key
        // has been used in this game.
        s.script(kUseItemOn + "s6_puzzle_door\n");
        EXPECT_TRUE(s.on_stage("s6_puzzle"));
        EXPECT_FALSE(s.on_stage("instructions_screen"));
        play(5, to);
    }
    void expect_won_with_the_key_used_before() {
        play_with_the_key_used_before(7);
        EXPECT_TRUE(s.on_stage("win_panel"));
    }
    // The lock's pointers, yellow, red and blue.
    std::vector<int> pointers() {
        // The Case table of the wrapping test indexes into this order, so yellow must stay 0, red
        // 1 and blue 2.
        return {frame("s6_puzzle.s6_yellow_pointer"), frame("s6_puzzle.s6_red_pointer"),
                frame("s6_puzzle.s6_blue_pointer")};
    }
};

TEST(Scene6WinPath, EndsInTheWinPanel200MsAfterTheTapOnTheEmptyWindow) {
    GameFixture s(scene_6_from_save());
    s.run_file(kHere / "from_save.txt");
    // The whole script runs here, start screen included, and its result is handed on for the check
    // of the 200 ms.
    expect_win_panel_after(s.run_file(kHere / "win_path.txt"), 200);
    EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array());
    EXPECT_EQ(s.get("s6_window")["taps"], nlohmann::json::array({"s6_enemy_clicked"}));
    EXPECT_EQ(s.get("s6_door")["taps"], nlohmann::json::array()) << "the door's lose at the end is off";
    EXPECT_EQ(s.rt().take_faults(), Strings{});
    // Comes last because it leads out of scene 6, after which the window and the door could not be
    // read as they stood at the win.
    expect_next_scene(s, 7);
}

TEST(Scene6LosePaths, EachLossAtTheStartShowsThePanel1500MsLaterAndTheRetriedSceneIsWon) {
    GameFixture s(scene_6_from_save());
    s.run_file(kHere / "from_save.txt");
    play_lose_paths(s, kHere / "lose_paths.txt",
                    {"s6_horse_startled", "s6_seen_at_door", "s6_seen_at_closet", "s6_horse_guard_saw_you",
                     "s6_window_guard_saw_you"});
    // A std::map iterates by ascending key, so the steps come in the order of their numbers. They
    // are played in the same game that has just been lost and retried, not in a new one.
    for (auto& [n, commands] : win_path_steps()) s.script(commands);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

// All twelve cases run in one game, each from the state the retry before it left. That makes the
// order of the table matter: what outlives a retry, such as the key's first use, carries over to
// every later case.
TEST_F(Scene6, EveryLossShowsItsAlarmAndThePanel1500MsLaterAndARetryStartsTheSceneAgain) {
    struct Case {
        int steps;  // of the win path, played first
        // Has no newline at its end, as the loop adds one. The last tap or wait must stop at the
        // moment of the alarm, because the 1500 ms are counted from there.
        std::string taps;
        const char* alarmed;  // who raises the alarm, and how
        const char* alarm;
        // A key into lose_cause_array, not the text itself.
        const char* cause;  // the lose panel's line
    } cases[] = {
        {0, "tap s6_horse_anim", "s6_horseguard_anim", "no_action",
         "s6_horse_startled"},  // the horse alone wakes: no alarm
        {0, "tap s6_worm\ntap pick_up_panel.close_btn\n" + kUseItemOn + "s6_horse_anim", "s6_horseguard_anim",
         "no_action", "s6_horse_startled"},
        {1, kUseItemOn + "s6_horse_anim", "s6_horseguard_anim", "no_action",
         "s6_horse_startled"},  // the key, not the crab
        {0, "tap s6_door", "s6_horseguard_anim", "exclaim", "s6_seen_at_door"},
        {1, "tap s6_door", "s6_horseguard_anim", "exclaim", "s6_seen_at_door"},
        {6, "tap s6_door", "s6_door", "guard_exclaim", "s6_door_guard_heard_you"},
        {0, "tap s6_puzzle_door", "s6_horseguard_anim", "exclaim", "s6_seen_at_closet"},
        {1, "tap s6_puzzle_door", "s6_horseguard_anim", "exclaim", "s6_seen_at_closet"},
        {0, "tap s6_horseguard_anim", "s6_horseguard_anim", "exclaim", "s6_horse_guard_saw_you"},
        {0, "tap s6_window", "s6_window", "exclaim", "s6_window_guard_saw_you"},
        {3, "tap s6_window", "s6_window", "exclaim", "s6_window_guard_saw_you"},
        {5, "tap s6_puzzle_door\nuntil s6_door label guard_exclaim within 6100", "s6_door", "guard_exclaim",
         "s6_door_guard_came_back"},
    };
    // Turns true at the sixth case, which plays 6 steps, and stays so. From the seventh on, the
    // steps go through play_with_the_key_used_before, since the plain step 4 would no longer fit.
    bool key_used = false;
    for (const Case& c : cases) {
        const std::string what = c.taps + " after step " + std::to_string(c.steps);
        if (key_used) play_with_the_key_used_before(c.steps);
        else play(1, c.steps);
        // Set only after the steps were played: the first case to reach step 4 still needs the
        // plain path with its instructions.
        key_used = key_used || c.steps >= 4;
        s.script(c.taps + "\n");
        // Read before any time is advanced, so the alarm has to show at once and not only by the
        // time the panel comes.
        EXPECT_EQ(s.label(c.alarmed), c.alarm) << what;
        expect_lose_panel_1500_ms_on(what);
        EXPECT_EQ(s.get("lose_panel.lose_cause")["text"], s.game().lose_cause_array.get(c.cause)) << what;
        retry();
        EXPECT_EQ(s.label("s6_hero_anim"), "no_action") << what;
        EXPECT_EQ(s.label("s6_horseguard_anim"), "no_action");
        EXPECT_EQ(s.label("s6_window"), "guard");
        EXPECT_EQ(s.label("s6_door"), "locked");
        EXPECT_EQ(s.label("s6_puzzle_door"), "locked");
        EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array());
        // The last case is lost by the guard timer itself; left running, it would tick on into the
        // retried scene.
        EXPECT_FALSE(guard_timer_runs()) << what;
    }
    // Twelve losses and retries later the scene must still be winnable, which shows up leftovers
    // that the label checks above do not cover.
    expect_won_with_the_key_used_before();
}

// What a player sees and taps answers: the locked crates always, the stone
// before the hero has gone over to the tree for the key.
TEST_F(Scene6, TheLockedCratesAndTheStoneBeforeTheKeyAnswer) {
    for (const char* crate : {"s6_crate1", "s6_crate2", "s6_crate3"})
        EXPECT_EQ(answer_to(crate), says("s6_crates_locked")) << crate;
    EXPECT_EQ(answer_to("s6_stone"), says("s6_stone_not_yet"));
    // The refusal must leave the stone as it was, so that step 2 can still turn it.
    EXPECT_EQ(s.label("s6_stone"), "not_turned");
    expect_won();
}

TEST_F(Scene6, TheHorseNoLongerAnswersOnceItHasLostTheScene) {
    s.run("tap s6_horse_anim");
    // With its handlers gone, a second tap during the 1500 ms cannot start the loss again. The
    // retry has to put the handler back, or the scene could not be won.
    EXPECT_EQ(taps("s6_horse_anim"), Strings{});
    s.run("advance 1500");
    retry();
    EXPECT_EQ(taps("s6_horse_anim"), Strings{"use_inventory_item"});
    expect_won();
}

TEST_F(Scene6, TheHorseGuardRunsToHisEndAndLeavesHisDaggerThereForTheHeroAtTheTower) {
    play(1, 1);
    // Takes the place of step 2, so that the test can stop while the guard and the horse are still
    // running and look at them.
    s.script("tap s6_stone\ntap s6_crab\ntap pick_up_panel.close_btn\n" + kUseItemOn + "s6_horse_anim\n");
    s.run("until s6_horseguard_anim frame 23 within 3000");
    EXPECT_EQ(s.label("s6_horseguard_anim"), "end");
    EXPECT_FALSE(s.get("s6_horseguard_anim")["playing"]);
    s.run("until s6_horse_anim frame 28 within 2000");
    EXPECT_FALSE(s.get("s6_horse_anim")["visible"]);
    // A tap that comes too early must do neither of two things: hand over the dagger before the
    // hero is there, or count as being seen by the guard.
    s.run("tap s6_horseguard_anim");
    EXPECT_FALSE(s.on_stage("pick_up_panel")) << "the hero is still on his way to the tower";
    EXPECT_FALSE(s.on_stage("lose_panel"));
    s.run("until s6_hero_anim label action4 within 3000");
    play(3, 3);  // the dagger taken, the vine cut and shot up
    EXPECT_EQ(s.label("s6_horseguard_anim"), "end") << "his place, the dagger taken";
    EXPECT_FALSE(s.get("s6_horseguard_anim")["tappable"]) << "nothing left lying there";
    // Asks what a tap at that point would reach. The guard's drawing stays on stage with its label
    // at "end", so the label alone would not show that taps now pass through it.
    EXPECT_NE(s.run("hit 791 560")["path"], "s6_horseguard_anim") << "where the dagger lay";
    play(4, 7);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene6, TheArrowWaitsForTheEmptyWindowAndTheBellRingsOnce) {
    play(1, 5);
    EXPECT_EQ(answer_to("s6_arrow_anim"), says("guard_will_see"));
    // A refused tap must not use up the handler, or the arrow would be dead when the window is
    // empty at last.
    EXPECT_EQ(taps("s6_arrow_anim"), Strings{"activate_interactive_item"}) << "the arrow stays tappable";
    EXPECT_EQ(s.label("s6_hero_anim"), "action4");

    s.run("tap s6_puzzle_door");
    EXPECT_EQ(s.label("s6_bell"), "ring");
    EXPECT_EQ(s.label("s6_puzzle_door.s6_switch1"), "closed");
    EXPECT_EQ(answer_to("s6_arrow_anim"), says("guard_will_see")) << "the guard is still in the window";
    // The bell has to be back at rest before the second tap, otherwise its label would still be
    // "ring" from the first one and prove nothing.
    s.run("until s6_bell frame 1 within 2500");
    s.run("tap s6_puzzle_door");
    EXPECT_EQ(s.label("s6_bell"), "normal") << "rung once";
    // The key's handler, use_inventory_item, is gone here; after a retry both are listed again.
    EXPECT_EQ(taps("s6_puzzle_door"), (Strings{"open_puzzle"}));

    s.run("until s6_window label no_guard within 2000");
    // An empty window alone does not win: the same tap wins further down, once the hero has
    // reached "end".
    EXPECT_EQ(answer_to("s6_window"), "(none)") << "the window is empty, but the hero is still below";
    EXPECT_FALSE(s.on_stage("win_panel"));
    s.script("tap s6_arrow_anim\nuntil s6_hero_anim label end within 3000\n");
    // The guard asks here because the hero is gone from below. In the loss by the same timer the
    // label is guard_exclaim.
    s.run("until s6_door label guard_question within 3000");
    // Longer than the 1500 ms a loss takes to show its panel, so a late one would be caught.
    s.run("advance 2000");
    EXPECT_FALSE(s.on_stage("lose_panel")) << "the guard found nobody";
    EXPECT_FALSE(guard_timer_runs());
    s.script("tap s6_window\nadvance 200\n");
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene6, FromTheEmptyWindowToTheDoorTheGuardIsSeenGoingDownTheStair) {
    const std::string descent = "s6_window.s6_guard_descends";
    play(1, 5);
    s.script("tap s6_puzzle_door\nuntil s6_window label no_guard within 2100\n");
    EXPECT_TRUE(s.get(descent)["playing"]);
    s.run("advance 3500");
    // 3500 ms after the window emptied the walk must still be going; an animation that ended early
    // would leave the stair empty before the door opens.
    EXPECT_TRUE(s.get(descent)["playing"]) << "still on the stair half a second before he comes out";
    s.run("until s6_door label guard_exclaim within 1000");
    // The last frame is 49, so this lets him be up to two frames short when the door opens; 200 ms
    // later he must have reached it and stopped.
    EXPECT_GE(frame(descent), 47) << "at the foot of the stair as he comes out below";
    s.run("advance 200");
    EXPECT_EQ(frame(descent), 49);
    EXPECT_FALSE(s.get(descent)["playing"]);
    s.run("until lose_panel.retry_btn shown within 1500");
    retry();
    EXPECT_EQ(s.label("s6_window"), "guard");
    s.run("until " + descent + " off_stage within 1");  // back at his post, the stair is empty
}

TEST_F(Scene6, AWinBeforeTheThirdTickLeavesNoTimerToReachIntoTheNextScene) {
    play(1, 5);
    s.script(
        "tap s6_puzzle_door\nuntil s6_window label no_guard within 2100\ntap s6_arrow_anim\n"
        "until s6_hero_anim label end within 3000\ntap s6_window\nadvance 200\n");
    ASSERT_TRUE(s.on_stage("win_panel"));
    // Without a timer still running at the win, the checks after the next scene's start would pass
    // for nothing.
    EXPECT_TRUE(guard_timer_runs()) << "won 4.2 s after the bell";
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.field("scene_name"), "scene_07");
    EXPECT_FALSE(guard_timer_runs());
    // 4.2 s and 3 s make 7.2 s since the bell, past the 6.1 s within which the door guard comes
    // out, so a surviving timer would have struck by now.
    s.run("advance 3000");
    EXPECT_EQ(s.label("GameTimeline"), "scene_07");
}

TEST_F(Scene6, ARetryAfterTheThirdTicksLossOpensTheLockAtItsStartAndWithoutTheInstructions) {
    play(1, 5);
    // 8000 ms leaves room for the guard's walk, up to 6100 ms, and the 1500 ms to the panel, 7600
    // ms in all.
    s.script("tap s6_puzzle_door\nuntil lose_panel.retry_btn shown within 8000\n");
    retry();
    // The status and the drawing part ways after a retry: the status stays "open" while the door's
    // label goes back to "locked". The checks that follow show that the closet still behaves as at
    // the start.
    EXPECT_EQ(s.field("belldoor_status"), "open") << "kept across the retry";
    EXPECT_EQ(s.label("s6_puzzle_door"), "locked");
    EXPECT_EQ(answer_to("s6_puzzle_door"), "(none)");
    expect_lose_panel_1500_ms_on("the closet before the key, retried");
    retry();
    play(1, 3);
    // The order is the point: open_puzzle runs first and finds the key not yet used, then
    // use_inventory_item opens the lock, so no instructions come up on that tap.
    EXPECT_EQ(taps("s6_puzzle_door"), (Strings{"open_puzzle", "use_inventory_item"}));
    s.script(kUseItemOn + "s6_puzzle_door\n");
    EXPECT_TRUE(s.on_stage("s6_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "the key's tap comes after open_puzzle now";
    EXPECT_EQ(frame("s6_puzzle"), 1);
    // Step 5 had solved the lock before the loss, with the pointers at 5, 4 and 3; the retry must
    // bring back the starting marks, as step 5 turns on from them.
    EXPECT_EQ(pointers(), (std::vector<int>{6, 1, 9}));
    s.script("tap s6_puzzle.close_btn\ntap s6_puzzle_door\n");
    EXPECT_TRUE(s.on_stage("s6_puzzle"));
    s.script(kDropInstructions);  // later taps show them
    play(5, 7);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene6, ARetryJustAfterAWindowLossKeepsTheWindowGuardAtHisPost) {
    play(1, 5);
    s.script("tap s6_puzzle_door\nadvance 500\ntap s6_window\n");
    expect_lose_panel_1500_ms_on("the window guard, 500 ms after the bell");
    retry();
    // With the 500 ms before the loss and the 1500 ms to the panel this makes 8 s since the bell,
    // longer than the whole walk down.
    s.run("advance 6000");
    EXPECT_EQ(s.label("s6_window"), "guard") << "no tick of the old walk down";
    EXPECT_EQ(s.label("s6_door"), "locked");
    EXPECT_FALSE(s.on_stage("lose_panel"));
    expect_won_with_the_key_used_before();
}

TEST_F(Scene6, ThePointersTurnOneMarkATapAndWrapFromTheTenthToTheFirst) {
    play(1, 4);
    EXPECT_EQ(pointers(), (std::vector<int>{6, 1, 9}));
    struct Case {
        const char* button;
        std::size_t pointer;     // in pointers()
        // Yellow starts at 6 and wraps on its fifth tap, red goes the full round of ten from 1
        // back to 1, and blue starts at 9 and goes on past the wrap to 2.
        std::vector<int> marks;  // after each tap
    } cases[] = {
        {"s6_puzzle.s6_yellow_btn", 0, {7, 8, 9, 10, 1}},
        {"s6_puzzle.s6_red_btn", 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
        {"s6_puzzle.s6_blue_btn", 2, {10, 1, 2}},
    };
    for (const Case& c : cases)
        for (int mark : c.marks) {
            s.run(std::string("tap ") + c.button);
            EXPECT_EQ(pointers()[c.pointer], mark) << c.button;
        }
    // The pointers end at 1, 1 and 2, while the code is 5, 4 and 3; frame 2 would mean solved.
    EXPECT_EQ(frame("s6_puzzle"), 1) << "not the code";
}

TEST_F(Scene6, ALockClosedUnsolvedKeepsItsPointersAndASolvedOneIsLeftOnlyThroughOk) {
    play(1, 4);
    s.script("tap s6_puzzle.s6_yellow_btn\ntap s6_puzzle.s6_red_btn\ntap s6_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("s6_puzzle"));
    EXPECT_EQ(s.label("s6_puzzle_door"), "open");
    s.script("tap s6_puzzle_door\n" + std::string(kDropInstructions));
    EXPECT_EQ(pointers(), (std::vector<int>{7, 2, 9}));
    s.script("tap s6_puzzle.s6_yellow_btn\ntap s6_puzzle.s6_red_btn\ntap s6_puzzle.close_btn\n");
    s.script("tap s6_puzzle_door\n" + std::string(kDropInstructions));
    // An ASSERT, as the numbers of taps below are counted from these marks and would miss the code
    // from others.
    ASSERT_EQ(pointers(), (std::vector<int>{8, 3, 9}));

    // On to the code: yellow 8 -> 5, red 3 -> 4, blue 9 -> 3.
    for (int i = 0; i < 7; ++i) s.run("tap s6_puzzle.s6_yellow_btn");
    s.run("tap s6_puzzle.s6_red_btn");
    for (int i = 0; i < 4; ++i) s.run("tap s6_puzzle.s6_blue_btn");
    EXPECT_EQ(frame("s6_puzzle"), 2);
    // A button that still answered could turn a pointer off the code after the lock was solved.
    for (const char* button : {"s6_puzzle.s6_yellow_btn", "s6_puzzle.s6_red_btn", "s6_puzzle.s6_blue_btn"})
        EXPECT_EQ(taps(button), Strings{}) << button;
    EXPECT_EQ(s.get("s6_puzzle.solved_puzzle_btn")["taps"], nlohmann::json::array({"close_puzzle"}));
    // failing gives the error of a command that did not go through, so an empty string would mean
    // that the close button could still be tapped.
    EXPECT_NE(s.failing("tap s6_puzzle.close_btn"), "") << "no way out but OK";
    EXPECT_TRUE(s.on_stage("s6_puzzle"));

    s.run("tap s6_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s6_puzzle"));
    EXPECT_EQ(s.label("s6_puzzle_door"), "solved");
    EXPECT_EQ(s.label("s6_puzzle_door.s6_switch1"), "open");
    // The lock was solved by hand above, so step 5 is left out.
    play(6, 7);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

// The scene waits under the hint screen: the guard timer the bell started
// neither ticks nor loses the scene while the player reads, and the win path
// goes on from where it stood.
TEST_F(Scene6, TheSceneWaitsUnderTheHintScreen) {
    play(1, 5);
    s.script("tap s6_puzzle_door\nadvance 300\n");
    ASSERT_TRUE(guard_timer_runs());
    // The state of the whole scene is compared, not just the timer, so an animation running on
    // under the hint screen would be noticed too.
    const auto before = s.scene_state(scene_06_unit());
    // 30 s is several times the guard's whole walk; a timer that ran on would have lost the scene
    // long before.
    s.script("key back\nadvance 30000\n");
    ASSERT_TRUE(s.on_stage("hint_screen"));
    EXPECT_EQ(s.scene_state(scene_06_unit()), before);
    EXPECT_FALSE(s.on_stage("lose_panel"));
    s.script(
        "tap hint_screen.ha_back_to_game\nuntil s6_window label no_guard within 2100\ntap s6_arrow_anim\n"
        "until s6_hero_anim label end within 3000\ntap s6_window\nadvance 200\n");
    EXPECT_TRUE(s.on_stage("win_panel"));
}

}  // namespace
}  // namespace hrx::game::test
