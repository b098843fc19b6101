// Scene 7, inside the tower, with its clock, its notice and its combination
// lock, played through the driver: the win path from the start screen, every
// way to lose with its retry then won, the chime and the guard, the iron-bar
// gate and its switch, the hands and the dials wrapping round, the lock
// closed unsolved and solved.
#include <gtest/gtest.h>

#include "game/scenes/tower/scene07.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene07";

GameFixtureOptions scene_7_from_save() {
    // The gate is drawn with the castle's props, the crates and the ladder with
    // scene 2, the switch with scene 3, the window with scene 5.
    return {.parts = {"parts/castle_props.json", "parts/scene02.json", "parts/scene03.json", "parts/scene05.json",
                      "parts/scene07.json"},
            .scenes = {scene_07_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_07"}}};
}

// The commands of the win path's numbered steps `first` to `last`, without
// its screenshots.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// Both knob commands come without a newline, so they can go to run as they are or through times;
// joined into a script by hand they need one added.
const char* const kHour = "tap s7_clock_cu.hour_hand_knob";
const char* const kMinute = "tap s7_clock_cu.minute_hand_knob";

// The clock opened, its instructions put away.
const std::string kOpenClock = std::string("tap s7_clock\n") + kDropInstructions;
// Opened, left as it is and closed.
const std::string kClockUntouched = kOpenClock + "tap s7_clock_cu.close_btn\n";
// Sits through the chime and the guard's walk to his tea. It is reached only if the clock was last
// closed at the right time; otherwise the wait runs out.
const std::string kToTea = "until s7_red_guard_anim frame 15 within 8000\n";
// With the three things taken, the hero by the thief: the glass on him.
const std::string kGlassOnThief = "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s7_thief_anim\n";

// From the save to the scene with its start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere); }

void expect_lose_after_1500(GameFixture& s, const std::string& why) {
    // The guard raises the alarm in each loss checked here, whatever was tapped, and must do so
    // before any time has passed.
    EXPECT_EQ(s.label("s7_red_guard_anim"), "exclaim") << why;
    s.run("advance 1499");
    EXPECT_FALSE(s.on_stage("lose_panel")) << why;
    s.run("advance 1");
    EXPECT_TRUE(s.on_stage("lose_panel")) << why;
}

struct Scene7 : ::testing::Test {
    GameFixture s{scene_7_from_save()};

    void SetUp() override { enter(s); }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    void play(int first, int last) { s.script(win_steps(first, last)); }
    // Empty until a hand is first turned, then "wrong" or "correct" after each turn, not only when
    // the clock is closed.
    std::string clock_time() { return s.game().status_of("clock_time"); }
    // Up by the door with the lock shown and its instructions put away.
    void at_the_lock() {
        // Steps 1 to 6 bring the hero up to the door with its label at "puzzle"; from below the
        // ladder a tap on the door would not show the lock.
        play(1, 6);
        s.script(std::string("tap s7_door\n") + kDropInstructions);
    }
};

TEST(Scene7WinPath, EndsInTheWinPanel200MsAfterTheTapOnTheOpenDoorAndLeadsToScene8) {
    // Built here and not taken from Scene7, whose SetUp has already closed the start screen that
    // win_path.txt begins with.
    GameFixture fresh(scene_7_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 200);
    EXPECT_EQ(fresh.label("s7_door"), "open");
    EXPECT_EQ(fresh.label("s7_hero_anim"), "end");
    EXPECT_EQ(fresh.label("s7_thief_anim"), "action2");
    // Before the win the open door also lists s7_complete; that handler must be gone afterwards,
    // so a second tap cannot win again.
    EXPECT_EQ(fresh.get("s7_door")["taps"], Strings{"open_puzzle"}) << "the win comes once";
    expect_next_scene(fresh, 8);
}

TEST(Scene7LoseScript, PlaysToItsEnd) {
    GameFixture fresh(scene_7_from_save());
    fresh.run_file(kHere / "from_save.txt");
    play_lose_paths(fresh, kHere / "lose_paths.txt",
                    {"s7_guard_saw_you", "s7_seen_on_ladder", "s7_glass_broke_gate_open"});
    // Shows that the script ran on to its end, with the guard at his tea.
    EXPECT_EQ(fresh.label("s7_red_guard_anim"), "action2");
}

// Unlike scene 6's table, each case has a game of its own, so the cases do not depend on their
// order.
TEST(Scene7LosePaths, EveryWayToLoseShowsTheGuardsAlarmThenTheLosePanelAndItsRetryIsWon) {
    struct Case {
        const char* what;
        std::string play;
        // The clock keeps its time across a retry, so this picks the way to win afterwards: with
        // true the hands must not be turned again, since 8 and 2 more turns would take them off
        // the right time.
        bool clock_set;  // the clock left at the tea time when the scene was lost
    } cases[] = {
        {"the guard tapped at his post", "tap s7_red_guard_anim\n", false},
        {"the thief tapped while the guard is on duty", "tap s7_thief_anim\ntap dialogue_panel.close_btn\n", false},
        {"the ladder tapped while the guard is on duty", "tap s7_ladder\n", false},
        {"the guard tapped while the chime rings",
         win_steps(1, 1) + kOpenClock + times(kHour, 8) + times(kMinute, 2) + "tap s7_clock_cu.close_btn\n" +
             "advance 1000\ntap s7_red_guard_anim\n",
         true},
        {"the thief freed with the gate open", win_steps(1, 3) + kGlassOnThief, true},
        {"the thief freed while the gate still comes down", win_steps(1, 3) + "tap s7_switch1\n" + kGlassOnThief, true},
        {"the thief freed with the gate open, the lock pick at once", win_steps(1, 3) + kGlassOnThief + kGlassOnThief,
         true},
    };
    for (const Case& c : cases) {
        GameFixture s(scene_7_from_save());
        enter(s);
        s.script(c.play);
        // Must follow the script at once, as the 1500 ms are counted from the last tap in it.
        expect_lose_after_1500(s, c.what);
        s.run("tap lose_panel.retry_btn");
        EXPECT_EQ(s.label("s7_hero_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s7_red_guard_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s7_thief_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s7_iron_bar_door"), "open") << c.what;
        EXPECT_EQ(s.label("s7_door"), "locked") << c.what;
        EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array()) << c.what;
        // Both handlers have to be back: one for the things used on him later, the other for the
        // loss while the guard is on duty.
        EXPECT_EQ(s.get("s7_thief_anim")["taps"], (Strings{"use_inventory_item", "s7_enemy_clicked"})) << c.what;
        EXPECT_EQ(s.get("s7_ladder")["taps"], (Strings{"activate_interactive_item", "s7_enemy_clicked"})) << c.what;
        // One case is lost in the middle of the chime. 6 s is enough for a chime to play to its
        // end, so one that survived the retry would have sent the guard off by now.
        s.run("advance 6000");
        EXPECT_EQ(s.label("s7_red_guard_anim"), "no_action") << c.what << ": no chime from before the retry";
        if (c.clock_set) {
            // Opening the clock and closing it as it stands is enough to chime, which replaces
            // steps 1 and 2; the path then goes on from step 3.
            s.script(kClockUntouched + kToTea);
            EXPECT_EQ(s.label("s7_red_guard_anim"), "action2") << c.what << ": the clock left right chimes";
            s.script(win_steps(3, 8));
        } else {
            s.script(win_steps(1, 8));
        }
        EXPECT_TRUE(s.on_stage("win_panel")) << c.what;
    }
}

TEST_F(Scene7, TheClockChimesOnEachRightCloseUntilTheGuardLeavesAndTheWallClockShowsItsTime) {
    // Closing the clock without a turn must neither set the status nor chime.
    s.script(kClockUntouched);
    EXPECT_EQ(clock_time(), "") << "unset until the first turn";
    EXPECT_EQ(frame("s7_dingdong"), 1);
    s.script(kOpenClock);
    EXPECT_EQ(frame("s7_clock_cu.hour_hand"), 7);
    EXPECT_EQ(frame("s7_clock_cu.minute_hand"), 4);
    // The hands have twelve places. Eight turns take the hour from 7 past 12 to 3, and one takes
    // the minute from 4 to 5, still one short of the right 6.
    s.script(times(kHour, 8) + times(kMinute, 1));
    EXPECT_EQ(clock_time(), "wrong");
    s.run(kMinute);
    EXPECT_EQ(clock_time(), "correct");
    // One turn too many moves the minute hand to 7. The hands only go forward, so the way back is
    // another eleven taps, from 7 round to 6.
    s.script(std::string(kMinute) + "\ntap s7_clock_cu.close_btn\n");
    EXPECT_EQ(clock_time(), "wrong") << "past the time";
    EXPECT_EQ(frame("s7_dingdong"), 1) << "a wrong time does not chime";
    EXPECT_EQ(frame("s7_clock.s7_clock_hands.minute_hand"), 7) << "the wall clock shows what was set";

    s.script(kOpenClock + times(kMinute, 11) + "tap s7_clock_cu.close_btn\n");
    EXPECT_EQ(clock_time(), "correct") << "round and back to half past";
    // The chime rests at frame 1 and its playing starts at 2, so 2 right after the close means
    // that it has just begun.
    EXPECT_EQ(frame("s7_dingdong"), 2);
    EXPECT_TRUE(s.get("s7_dingdong")["playing"]);
    EXPECT_EQ(s.sounds().back(), "S7_CHIME");
    EXPECT_EQ(frame("s7_clock.s7_clock_hands.hour_hand"), 3);
    EXPECT_EQ(frame("s7_clock.s7_clock_hands.minute_hand"), 6);
    s.run("advance 3000");
    // Makes sure the chime was well on its way; otherwise frame 2 after the next close would not
    // tell a fresh start from one that had hardly moved.
    ASSERT_GT(frame("s7_dingdong"), 30);
    s.script(kClockUntouched);
    EXPECT_EQ(frame("s7_dingdong"), 2) << "closed right again, the chime starts over";
    s.run("until s7_dingdong frame 68 within 6000");
    // The first chime had a lead of 3 s; had it kept running, the guard would have left before
    // this one reached frame 68.
    EXPECT_EQ(s.label("s7_red_guard_anim"), "no_action") << "the first chime was cut short";
    // Frame 68 is the last on which the guard still stands; the very next one stops the chime and
    // sends him off.
    s.run("advance_frames 1");
    EXPECT_EQ(s.label("s7_red_guard_anim"), "action1");
    EXPECT_FALSE(s.get("s7_dingdong")["playing"]);
    s.run("tap s7_clock");
    EXPECT_FALSE(s.on_stage("s7_clock_cu")) << "the guard has left his post";
    s.script(kToTea);
    EXPECT_EQ(s.label("s7_red_guard_anim.s7_red_guard"), "tea");
}

TEST_F(Scene7, TheHandsWrapFromTheirTwelfthPlaceToTheFirst) {
    // 7 and 5 make 12, as do 4 and 8, so both hands stand on their last place and one more tap
    // each shows the wrap.
    s.script(kOpenClock + times(kHour, 5) + times(kMinute, 8));
    EXPECT_EQ(frame("s7_clock_cu.hour_hand"), 12);
    EXPECT_EQ(frame("s7_clock_cu.minute_hand"), 12);
    s.script(std::string(kHour) + "\n" + kMinute + "\n");
    EXPECT_EQ(frame("s7_clock_cu.hour_hand"), 1);
    EXPECT_EQ(frame("s7_clock_cu.minute_hand"), 1);
    // From 1 and 1, two and five taps give 3 and 6, the right time, reached after both hands have
    // wrapped.
    s.script(times(kHour, 2) + times(kMinute, 5) + "tap s7_clock_cu.close_btn\n" + kToTea);
    EXPECT_EQ(s.label("s7_red_guard_anim"), "action2") << "half past three again, by way of twelve";
}

TEST_F(Scene7, TheDialsWrapFromTheirTenthNumberToTheFirst) {
    at_the_lock();
    EXPECT_EQ(frame("s7_puzzle.s7_dial5"), 1) << "already at its code";
    // The dial starts at 9: one tap brings it to 10, the next round to 1.
    s.run("tap s7_puzzle.s7_dial2");
    EXPECT_EQ(frame("s7_puzzle.s7_dial2"), 10);
    s.run("tap s7_puzzle.s7_dial2");
    EXPECT_EQ(frame("s7_puzzle.s7_dial2"), 1);
    EXPECT_EQ(s.get("s7_puzzle.s7_dial2.n1")["text"], "1");
    // Dials 2 and 5 both stand at their code number now, yet the lock stays unsolved while the
    // others do not.
    EXPECT_EQ(s.get("s7_puzzle")["frame"], 1);
}

TEST_F(Scene7, ALockClosedUnsolvedKeepsItsDialsAndASolvedOneLeavesOnlyThroughOk) {
    at_the_lock();
    // Dial 1 goes from 6 to 9, its code number, and dial 3 from 5 to 7, which is not yet its own;
    // the lock is closed half done.
    s.script(times("tap s7_puzzle.s7_dial1", 3) + times("tap s7_puzzle.s7_dial3", 2) + "tap s7_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("s7_puzzle"));
    EXPECT_EQ(s.label("s7_door"), "puzzle");
    s.script(std::string("tap s7_door\n") + kDropInstructions);
    EXPECT_EQ(frame("s7_puzzle.s7_dial1"), 9);
    EXPECT_EQ(frame("s7_puzzle.s7_dial3"), 7);
    // Only right if the dials were kept: dial 2 goes from 9 to 1, dial 3 from 7 round to 4, dial 4
    // from 1 to 7 and dial 6 from 4 round to 2. With dial 1 at 9 and dial 5 at 1 this makes
    // 914712.
    s.script(times("tap s7_puzzle.s7_dial2", 2) + times("tap s7_puzzle.s7_dial3", 7) +
             times("tap s7_puzzle.s7_dial4", 6) + times("tap s7_puzzle.s7_dial6", 8));
    EXPECT_EQ(frame("s7_puzzle"), 2);
    EXPECT_EQ(s.get("s7_puzzle.close_btn")["taps"], Strings{});
    EXPECT_EQ(s.get("s7_puzzle.s7_dial1")["taps"], Strings{});
    // The button can still be tapped here, it just has no handler left, so the command goes
    // through and the lock stays open.
    s.run("tap s7_puzzle.close_btn");
    EXPECT_TRUE(s.on_stage("s7_puzzle")) << "solved, the close button leads nowhere";
    EXPECT_EQ(s.label("s7_door"), "puzzle");
    s.run("tap s7_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s7_puzzle"));
    EXPECT_EQ(s.label("s7_door"), "open");
    // The handler that wins is added behind open_puzzle when the solved lock is left through OK.
    EXPECT_EQ(s.get("s7_door")["taps"], (Strings{"open_puzzle", "s7_complete"}));
}

TEST_F(Scene7, TheSwitchMovesTheGateOnlyWhileTheGuardIsAtHisTea) {
    s.run("tap s7_switch1");
    EXPECT_EQ(dialogue(), said("guard_on_duty"));
    s.run("tap dialogue_panel.close_btn");
    // Stops at frame 5 of the guard's walk, the stretch between his post and his tea, in which the
    // switch neither moves the gate nor gives a message.
    s.script(kOpenClock + times(kHour, 8) + times(kMinute, 2) + "tap s7_clock_cu.close_btn\n" +
             "until s7_red_guard_anim frame 5 within 8000\ntap s7_switch1\nadvance 500\n");
    EXPECT_EQ(s.label("s7_red_guard_anim"), "action1");
    EXPECT_EQ(s.label("s7_iron_bar_door"), "open") << "nothing while the guard walks off";
    EXPECT_FALSE(s.get("s7_iron_bar_door")["playing"]);
    EXPECT_EQ(s.label("s7_switch1"), "open");
    EXPECT_FALSE(s.on_stage("dialogue_panel"));
    s.script(kToTea);
    for (const char* rest : {"closed", "open", "closed"}) {
        // The 1500 ms let the gate finish its travel, so the label and the stopped playing are
        // read at rest. Three taps cover down, up and down again.
        s.script("tap s7_switch1\nadvance 1500\n");
        EXPECT_EQ(s.label("s7_iron_bar_door"), rest);
        EXPECT_EQ(s.label("s7_switch1"), rest);
        EXPECT_FALSE(s.get("s7_iron_bar_door")["playing"]) << "it rests on " << rest;
    }
}

TEST_F(Scene7, TheThingsOfTheRoomWaitForTheirTurnAndAnswer) {
    // With the guard at his post the window, the crate and the door must all leave the hero where
    // he is.
    s.script("tap s7_window\ntap s7_crate1\ntap s7_door\n");
    EXPECT_EQ(s.label("s7_hero_anim"), "no_action") << "the bar waits for the guard to leave";
    EXPECT_FALSE(s.on_stage("s7_puzzle"));
    s.run("tap s7_mirror");
    EXPECT_EQ(dialogue(), said("s7_huge_mirror"));
    s.script("tap dialogue_panel.close_btn\n" + win_steps(1, 2) + "tap s7_window\n" +
             "until s7_hero_anim frame 25 within 3000\ntap pick_up_panel.close_btn\n" +
             "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s7_mirror\n");
    EXPECT_EQ(dialogue(), said("s7_huge_mirror")) << "the bar before the lock pick";
    // Using the bar too early must not use it up, since it breaks the mirror later on.
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s7ironbar"});
    s.script(
        "tap dialogue_panel.close_btn\ntap s7_crate1\nuntil s7_hero_anim frame 37 within 2000\n"
        "tap pick_up_panel.close_btn\n");
    s.run("tap s7_ladder");
    EXPECT_EQ(s.label("s7_hero_anim"), "action9") << "no climb before the lock is picked";
    // Two things are held now, so the left button is needed to move the panel off the one it opens
    // on and on to the bar.
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\n"
        "tap s7_mirror\nuntil s7_hero_anim frame 50 within 3000\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.label("s7_mirror"), "broken");
    // The same six digits that the lock test dials in; changing them here means changing the taps
    // there.
    EXPECT_EQ(s.get("s7_mirror.s7_code")["text"], "914712") << "the door's code behind the mirror";
    s.run("tap s7_thief_anim");
    EXPECT_EQ(dialogue(), said("s7_untie_thief"));
    // The gate has to be all the way down before the glass is used: with it open, or still on its
    // way, the same use loses the scene.
    s.script("tap dialogue_panel.close_btn\ntap s7_switch1\nadvance 1500\n" + kGlassOnThief);
    EXPECT_EQ(s.label("s7_thief_anim"), "action1");
    EXPECT_EQ(s.label("s7_red_guard_anim"), "action2") << "the gate hides him";
    s.run("tap s7_thief_anim");
    EXPECT_EQ(dialogue(), said("s7_need_lockpick"));
    // The door gives no sign of its own, while the ladder puts up a message; neither moves the
    // hero on from action12.
    s.script("tap dialogue_panel.close_btn\ntap s7_door\ntap s7_ladder\n");
    EXPECT_EQ(s.label("s7_hero_anim"), "action12") << "the door's lock is not picked yet";
    EXPECT_EQ(dialogue(), said("door_is_closed")) << "the ladder says why it waits";
    EXPECT_FALSE(s.on_stage("s7_puzzle"));
    s.run("tap dialogue_panel.close_btn");
    // The lock pick, used on the freed thief, has him pick the door's lock; at his frame 43 the
    // door turns to "puzzle".
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s7_thief_anim\n"
        "until s7_thief_anim frame 43 within 5000\n");
    EXPECT_EQ(s.label("s7_door"), "puzzle");
    // The door is ready, but the hero still has to climb before a tap on it shows the lock.
    s.run("tap s7_door");
    EXPECT_FALSE(s.on_stage("s7_puzzle")) << "from below the ladder";
    s.run("tap s7_notice");
    EXPECT_TRUE(s.on_stage("s7_notice_cu"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    s.run("tap s7_notice_cu.close_btn");
    EXPECT_FALSE(s.on_stage("s7_notice_cu"));
}

// A development goto out of the scene takes the close-up it had open with it,
// as leaving its frame in play does: Back then finds nothing of the scene.
TEST_F(Scene7, TheFreedThiefLeavesAndTheLadderAnswersAFingerBetweenItsRungs) {
    play(1, 5);
    EXPECT_GT(s.get("s7_thief_anim.s7_thief")["x"].get<double>(), 960) << "his job done, he is gone";
    // Between the rungs, on a rail, low by the floor: each is the ladder.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{740, 312}, {728, 380}, {752, 444}, {715, 560}})
        EXPECT_EQ(s.run("hit " + std::to_string(x) + " " + std::to_string(y))["path"], "s7_ladder") << x << ", " << y;
    // A gap between the rungs, not one of the points tried above; the first tap there must already
    // count as the ladder.
    s.run("tap_at 740 346");
    EXPECT_EQ(s.label("s7_hero_anim"), "action13") << "the first tap climbs";
}

TEST_F(Scene7, TheBarFoundWhileTheNoticeIsReadIsAnnouncedOnceItIsClosed) {
    play(1, 2);
    // The notice opens while the hero is still fetching the bar, so the find at his frame 25 falls
    // under an open close-up.
    s.script("tap s7_window\ntap s7_notice\nuntil s7_hero_anim frame 25 within 3000\n");
    EXPECT_TRUE(s.on_stage("s7_notice_cu"));
    EXPECT_FALSE(s.on_stage("pick_up_panel")) << "no panel over the close-up";
    // The bar is already in the inventory; only the panel that announces it is held back until the
    // notice is closed.
    EXPECT_EQ(s.run("inventory")["items"], nlohmann::json::array({"s7ironbar"}));
    s.run("tap s7_notice_cu.close_btn");
    EXPECT_TRUE(s.on_stage("pick_up_panel"));
    EXPECT_EQ(s.get("pick_up_panel.pickup_list")["label"], "s7ironbar");
    s.run("tap pick_up_panel.close_btn");
    // Closing the panel must not bring up a second one for the same bar.
    EXPECT_FALSE(s.on_stage("pick_up_panel"));
}

TEST_F(Scene7, AGotoOutOfTheSceneTakesItsOpenCloseUpAway) {
    s.script(kOpenClock);
    // Without the close-up open at this point, its absence after the goto would prove nothing.
    ASSERT_TRUE(s.on_stage("s7_clock_cu"));
    s.script("goto intro1\nkey back\n");
    EXPECT_FALSE(s.on_stage("s7_clock_cu"));
}

}  // namespace
}  // namespace hrx::game::test
