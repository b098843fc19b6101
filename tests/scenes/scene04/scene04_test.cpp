// Scene 4, the dungeon entrance, and its lever panel, played through the
// driver: the win path from the start screen, every way to lose with a retry
// that is then won, the blades and their timer, the panel's state across
// closing, retries and a solve, and the rules' answers out of turn.
#include <gtest/gtest.h>

#include <fstream>

#include "game/scenes/castle/scene03.hpp"
#include "game/scenes/castle/scene04.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// HRX_SOURCE_DIR has to be a string literal, since it is joined to the folder's name by literal
// concatenation.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene04";

// Scene 4 places the bell of scene 1's part, the crate and key of scene 2's, the switch and door of scene 3's.
GameFixtureOptions scene_4_from_save() {
    // The save names scene_04 and its unit is the one scene loaded, so a game made from these
    // options starts here. Scenes3And4 copies the options and replaces both, so a change to them
    // reaches that test as well.
    return {.parts = {"parts/scene01.json", "parts/scene02.json", "parts/scene03.json", "parts/castle_props.json",
                      "parts/scene04.json"},
            .scenes = {scene_04_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_04"}}};
}

// The order that solves the panel: lever 8 first, lever 12 last. Tests lean on 12 being last,
// since pulling it with fewer than eleven levers down is out of turn and resets the panel.
const std::string kLeverOrder[] = {"8", "6", "2", "4", "1", "10", "5", "11", "7", "9", "3", "12"};

// Builds a script line and runs nothing: pull("8") gives "tap s4_puzzle.s4_lever8" and a newline.
// The newline lets lines be joined to each other and to further steps.
std::string pull(const std::string& lever) { return "tap s4_puzzle.s4_lever" + lever + "\n"; }

// Keeps the order given, because the panel judges each pull by its turn. An empty list gives an
// empty script.
std::string pulls(const Strings& levers) {
    std::string out;
    for (const std::string& l : levers) out += pull(l);
    return out;
}

// The win path's play, from its first step on (after the start screen).
std::string win_path_play() {
    // A file that cannot be opened gives no lines, so the loop is skipped and the play comes back
    // empty.
    std::ifstream in(kHere / "win_path.txt");
    std::string out;
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        // Once set, the flag stays set. rfind with position 0 tests for a prefix, and the dot
        // matters: "# 1. ..." starts the play, while "# 10. ..." does not match.
        started = started || line.rfind("# 1.", 0) == 0;
        // Blank lines, comment lines and screenshots are left out, the step headings with them.
        // The test for an empty line has to come before line[0] is looked at.
        if (started && !line.empty() && line[0] != '#' && line.rfind("screenshot", 0) != 0) out += line + "\n";
    }
    return out;
}

// The scene entered from a save, its start screen closed, and the steps the
// tests take through it.
struct Entrance {
    // Built before the constructor's body runs, so each Entrance owns a game of its own and
    // nothing carries over between tests or cases.
    GameFixture s{scene_4_from_save()};

    Entrance() {
        // EXPECT and not ASSERT, since googletest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(s.art_faults(), Strings{});
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    // The JSON value is converted to the return type. A value of the wrong type, null for
    // instance, throws and fails the test instead of passing as 0.
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    bool playing(const std::string& path) { return s.get(path)["playing"]; }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Looks the text up in the game's own table, so a test compares by key and survives a change
    // of wording.
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    std::string message() { return s.get("s4_puzzle.s4_puzzle_order_message")["text"]; }
    // A stopped timer reads as null.
    bool timer_runs() { return s.field("s4_blade_timer") == nlohmann::json{{"timer", true}}; }
    // Puts the item straight into the inventory without playing its pick-up, which lets a test
    // offer an item before the hero could have it. The item stays there until it is used or the
    // test clears the array.
    void select(const std::string& item) {
        s.game().inventory_items_array.push_back(item);
        s.script(kSelect);
    }
    // The rope tied to the bell, the gate shut (or left open), the block
    // down, the key and the spear taken: the hero before the blades, which
    // have just started.
    void to_the_blades(bool shut_the_gate = true) {
        // The order counts. The switch opens the gate, without which the bell is refused. The
        // crate's first tap gives the tools, its second pushes it aside and shows the rope, and
        // the rope is then used on the bell. Frame 32 is the hero back at the start.
        s.script(
            "tap s4_switch1\ntap s4_crate\ntap pick_up_panel.close_btn\ntap s4_crate\ntap s4_rope\n"
            "tap pick_up_panel.close_btn\n" +
            kSelect + "tap s4_bell\nuntil s4_hero_anim frame 32 within 6000\n");
        // This is the last chance to shut the gate: the switch does not answer while the hero is
        // on his way to the bell, nor from the second guard on. A gate left open does no harm
        // until the lift comes.
        if (shut_the_gate) s.run("tap s4_switch1");
        // The block must be down before the second guard is tapped, or he gives the alarm. Of the
        // key and the spear, one step left in the inventory chooses the key for the door, which
        // leaves the spear for s4_switch2.
        s.script(kSelect +
                 "tap s4_looseblock_anim\nuntil s4_looseblock_anim frame 9 within 2000\n"
                 "tap ha_s4_guard2\nuntil s4_hero_anim frame 65 within 4000\n"
                 "tap s4_key\ntap pick_up_panel.close_btn\ntap s4_spear\ntap pick_up_panel.close_btn\n"
                 "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\n"
                 "tap s4_door1\nuntil s4_hero_anim frame 75 within 3000\n");
    }
    // The instructions come up over the panel at each opening and are dropped here, so that the
    // taps that follow reach the levers.
    void open_levers() { s.script("tap s4_puzzle_levers\n" + kDropInstructions); }
    // Needs the hero before the blades and a panel with no lever pulled. With 8 already down, the
    // first pull here would be out of turn and reset the panel, and the rest of the order would
    // then fail too.
    void solve_levers() {
        open_levers();
        s.script(pulls({std::begin(kLeverOrder), std::end(kLeverOrder)}) + "tap s4_puzzle.solved_puzzle_btn\n");
    }
    // Frame 85 ends the hero's walk past the blades. Before it, the bell rope and the crates
    // answer with the danger from the blades.
    void past_the_blades() {
        solve_levers();
        s.run("until s4_hero_anim frame 85 within 3000");
    }
    // The lift's guard gives the alarm from the start, at the blades and beyond them, so this can
    // be called at any of those points. The 1600 leaves 100 ms to spare over the panel's 1500.
    void lose_and_retry() {
        s.script("tap s4_lift_anim.s4_guard\nuntil lose_panel.retry_btn shown within 1600\ntap lose_panel.retry_btn\n");
    }
    // Expects the scene at its beginning with the start screen gone, as the constructor or a retry
    // leaves it, because the play begins at step 1.
    void play_on_to_the_win() {
        s.script(win_path_play());
        EXPECT_TRUE(s.on_stage("win_panel"));
    }
};

// Googletest makes a new object for each TEST_F, so each test begins with a new game just past the
// start screen and calls Entrance's helpers as its own.
struct Scene4 : ::testing::Test, Entrance {};

TEST(Scene4WinPath, EndsInTheWinPanel1500MsAfterTheHerosFrame105AndLeadsToScene5) {
    // A bare GameFixture and not an Entrance: win_path.txt closes the start screen itself, and
    // Entrance would have closed it already.
    GameFixture fresh(scene_4_from_save());
    fresh.run_file(kHere / "from_save.txt");
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 1500);
    EXPECT_EQ(fresh.field("bell_status"), "not_rung") << "the rope rang the bell, not the hero's hand";
    EXPECT_EQ(fresh.field("inventory_items_array"), nlohmann::json::array());
    // An empty list means that no handler is bound, so a second tap on the exit starts nothing.
    EXPECT_EQ(fresh.get("ha_s4_exit")["taps"], Strings{});
    expect_next_scene(fresh, 5);
}

TEST(Scene4LosePaths, EachWayToLoseEndsInTheLosePanelAndARetryPlaysTheSceneAgain) {
    GameFixture s(scene_4_from_save());
    s.run_file(kHere / "from_save.txt");
    play_lose_paths(
        s, kHere / "lose_paths.txt",
        {"s4_lift_guard_saw_you", "s4_wall_guard_saw_you", "s4_lift_came_up", "s4_seen_throwing", "s4_gate_left_open"});
    EXPECT_EQ(s.label("s4_hero_anim"), "no_action");
}

// Each way to lose: the alarm, the lose panel 1500 ms after it and not
// before, and a retry that can then be won.
TEST(Scene4Loses, EveryAlarmShowsTheLosePanel1500MsLaterAndTheRetriedSceneIsWon) {
    // "before" must bring the scene to the brink without an alarm. "alarm" is then run by itself,
    // so that the clock stands at the moment of the alarm when it returns and the 1500 ms can be
    // counted from there.
    struct Case {
        const char* how;
        std::function<void(Entrance&)> before;
        const char* alarm;  // the command at whose end the alarm is given
        // The clip whose label shows the alarm, which need not be the thing tapped: a tap on
        // ha_s4_guard2 shows on s4_looseblock_anim.
        const char* alarmed;
        const char* pose;
    };
    const Case cases[] = {
        {"the lift's guard tapped", [](Entrance&) {}, "tap s4_lift_anim.s4_guard", "s4_lift_anim.s4_guard", "exclaim"},
        {"the second guard tapped with the block in place", [](Entrance&) {}, "tap ha_s4_guard2", "s4_looseblock_anim",
         "exclaim"},
        {"the bell rung by hand", [](Entrance& t) { t.s.script("tap s4_switch1\ntap s4_bell\n"); },
         "until s4_lift_anim frame 25 within 4000", "s4_lift_anim.s4_guard", "exclaim"},
        {"after the tools were taken", [](Entrance& t) { t.s.script("tap s4_crate\ntap pick_up_panel.close_btn\n"); },
         "tap s4_lift_anim.s4_guard", "s4_lift_anim.s4_guard", "exclaim"},
        {"with the blades running", [](Entrance& t) { t.to_the_blades(); }, "tap s4_lift_anim.s4_guard",
         "s4_lift_anim.s4_guard", "exclaim"},
        {"a crate thrown while the lift is up",
         [](Entrance& t) {
             // The blades are passed but the bell rope is not pulled, so the lift is still up with
             // its guard when the crate is thrown.
             t.to_the_blades();
             t.past_the_blades();
         },
         "tap s4_crate1_throw_anim", "s4_lift_anim.s4_guard", "exclaim"},
        {"the lift's guard tapped at the gate once the exit is open",
         [](Entrance& t) {
             t.to_the_blades();
             t.past_the_blades();
             t.s.script("tap s4_bellrope\nuntil s4_lift_anim frame 30 within 4000\n");
             // Each throw is played to its end label before the next, since a crate is not thrown
             // while the one before it is in the air.
             for (int n = 1; n <= 3; ++n)
                 t.s.script("tap s4_crate" + std::to_string(n) + "_throw_anim\nuntil s4_crate" + std::to_string(n) +
                            "_throw_anim label end within 2000\n");
             t.s.script(kSelect + "tap s4_switch2\nuntil s4_lift_anim frame 80 within 4000\n");
             // Proves that the case got as far as the open exit. Without this check a set-up that
             // stalled early would still pass, as the guard gives the alarm at the start too.
             EXPECT_TRUE(t.s.get("ha_s4_exit")["visible"]);
         },
         "tap s4_lift_anim.s4_guard", "s4_lift_anim.s4_guard", "exclaim"},
        {"the gate left open as the lift comes",
         [](Entrance& t) {
             // The false leaves the gate open. Nothing comes of it while the levers are solved and
             // the rope is pulled, and the alarm falls at the lift's frame 55.
             t.to_the_blades(false);
             t.past_the_blades();
             t.s.run("tap s4_bellrope");
         },
         "until s4_lift_anim frame 55 within 6000", "s4_lift_anim.s4_guard", "exclaim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Entrance t;
        c.before(t);
        t.s.run(c.alarm);
        EXPECT_EQ(t.s.label(c.alarmed), c.pose);
        // 1499 and then 1 put the panel at exactly 1500 ms: one millisecond sooner fails the first
        // check, one later fails the second.
        t.s.run("advance 1499");
        EXPECT_FALSE(t.s.on_stage("lose_panel"));
        t.s.run("advance 1");
        EXPECT_TRUE(t.s.on_stage("lose_panel"));
        t.s.run("tap lose_panel.retry_btn");
        EXPECT_FALSE(t.timer_runs());
        EXPECT_FALSE(t.s.get("s4_rope")["visible"]) << "only the push shows the rope";
        EXPECT_EQ(t.s.get("s4_bellrope")["frame"], 1);
        EXPECT_FALSE(t.s.get("ha_s4_exit")["visible"]);
        // 190 is the crate before its push, which moves it to 290.
        EXPECT_EQ(t.s.get("s4_crate")["x"], 190.0);
        // The checks above cover single fields; winning from here shows that the retry bound and
        // placed everything the play needs.
        t.play_on_to_the_win();
    }
}

TEST_F(Scene4, OneGuardsAlarmTakesTheOtherGuardsHandlerSoOnlyOnePanelComes) {
    s.run("tap ha_s4_guard2");
    // With this handler gone, a tap on the other guard during the 1500 ms cannot start a second
    // alarm.
    EXPECT_EQ(s.get("s4_lift_anim.s4_guard")["taps"], Strings{});
    s.script("until lose_panel.retry_btn shown within 1600\ntap lose_panel.retry_btn\ntap s4_lift_anim.s4_guard\n");
    EXPECT_EQ(s.get("ha_s4_guard2")["taps"], Strings{});
    EXPECT_EQ(s.get("s4_lift_anim.s4_guard")["taps"], Strings{"s4_enemy_clicked"}) << "bound again by the retry";
}

TEST_F(Scene4, TheBladesSweepEvery12000MsUntilTheLeversAreSolvedThenStayStill) {
    EXPECT_FALSE(playing("s4_blades_anim")) << "still before the hero reaches them";
    to_the_blades();
    // Taken straight after the blades start, so the sweeps can be checked against absolute times:
    // with a start of 5000 the first would fall at 17000 and the second at 29000.
    const double started = s.run("time")["ms"];
    EXPECT_TRUE(playing("s4_blades_anim"));
    EXPECT_TRUE(timer_runs());
    for (int sweep = 1; sweep <= 2; ++sweep) {
        // Stops 1 ms short of the sweep. Counting from the start with advance_to keeps the loop's
        // own steps from adding up to a drift.
        s.run("advance_to " + std::to_string(started + sweep * 12000 - 1));
        EXPECT_FALSE(playing("s4_blades_anim")) << "the sweep ended and rests, sweep " << sweep;
        s.run("advance 1");
        EXPECT_TRUE(playing("s4_blades_anim")) << "sweep " << sweep;
        // The clip must have begun again from its start; frame 2 is allowed, as it may already
        // have moved on by one.
        EXPECT_LE(frame("s4_blades_anim"), 2);
    }
    solve_levers();
    EXPECT_FALSE(timer_runs());
    EXPECT_EQ(frame("s4_blades_anim"), 1);
    // Two whole periods, in which a timer left running would have swept twice.
    s.run("advance 24000");
    EXPECT_EQ(frame("s4_blades_anim"), 1);
    EXPECT_FALSE(playing("s4_blades_anim"));
}

TEST_F(Scene4, ARetryWithTheBladesRunningStillsThemUntilTheHeroIsBackBeforeThem) {
    to_the_blades();
    lose_and_retry();
    // Longer than two periods of 12000 ms, so a timer that outlived the retry would have fired.
    s.run("advance 25000");
    EXPECT_EQ(frame("s4_blades_anim"), 1);
    EXPECT_FALSE(playing("s4_blades_anim"));
    EXPECT_EQ(s.get("s4_bellrope")["frame"], 1);
    EXPECT_FALSE(s.get("s4_bellrope")["visible"]);
    to_the_blades();
    EXPECT_TRUE(playing("s4_blades_anim"));
    EXPECT_TRUE(timer_runs());
}

TEST_F(Scene4, LeavingTheSceneForTheMainMenuStopsTheBladeTimer) {
    to_the_blades();
    // A tap on the hero opens the hint screen, which leads to the main menu. The 12000 ms then
    // give a timer left behind the time to fire there.
    s.script("tap s4_hero_anim\ntap hint_screen.ha_main_menu\nadvance 12000\n");
    EXPECT_EQ(s.label(), "main_screen");
    EXPECT_FALSE(timer_runs());
}

TEST_F(Scene4, TheLeverPanelCountsRightPullsAndSetsItselfUpAfreshOnAWrongOne) {
    to_the_blades();
    open_levers();
    // With 12 levers, the count and the message go together: 3 right pulls leave 9 blades. A wrong
    // pull brings the count back to 0, however many were right before it.
    struct Case {
        Strings pulled;
        std::string says;
        long long count;
    } cases[] = {
        {{"8"}, "11 blades remain", 1},      {{"6"}, "Wrong Order", 0}, {{"8", "6", "2"}, "9 blades remain", 3},
        {{"8", "8"}, "Wrong Order", 0},  // a pulled lever pulled again is out of turn
        {{"8", "6", "3"}, "Wrong Order", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulled.size());
        s.script(pulls(c.pulled));
        EXPECT_EQ(message(), c.says);
        EXPECT_EQ(s.field("s4_lever_count"), c.count);
        // A count of 0 must go with all twelve levers back on frame 1, the unpulled one.
        if (c.count == 0) {
            for (int n = 1; n <= 12; ++n) EXPECT_EQ(frame("s4_puzzle.s4_lever" + std::to_string(n)), 1) << n;
        }
        // Each case relies on finding no lever pulled. After 8, 6 and 2 the next in turn is 4, so
        // 12 resets the panel; after a wrong pull it is simply wrong again.
        s.script(pull("12"));  // out of turn at any of these counts: all up again
    }
    // The end less one leaves off lever 12. Eleven right pulls leave one blade, which also tests
    // the singular of the message.
    s.script(pulls({std::begin(kLeverOrder), std::end(kLeverOrder) - 1}));
    EXPECT_EQ(message(), "1 blade remains");
    EXPECT_EQ(frame("s4_puzzle"), 1);
    s.script(pull("12"));
    EXPECT_EQ(message(), "0 blades remain");
    EXPECT_EQ(frame("s4_puzzle"), 2) << "solved in the same tap";
    // On an unsolved panel, pulling lever 5 a second time would be a wrong pull and put every
    // lever back up.
    s.script(pull("5") + "tap s4_puzzle.close_btn\n");
    EXPECT_EQ(frame("s4_puzzle.s4_lever5"), 2) << "the levers are inert once solved";
    EXPECT_TRUE(s.on_stage("s4_puzzle")) << "so is the close button";
    EXPECT_EQ(s.label("s4_hero_anim"), "action10");
    // The hero stays in action10 until this button is tapped, so solving the panel does not by
    // itself send him through.
    s.run("tap s4_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s4_puzzle"));
    EXPECT_EQ(s.label("s4_hero_anim"), "action11");
}

TEST_F(Scene4, TheLeverPanelKeepsItsStateAcrossClosingAndARetryAndStartsAfreshAfterASolve) {
    to_the_blades();
    open_levers();
    s.script(pulls({"8", "6"}) + "tap s4_puzzle.close_btn\n");
    open_levers();
    EXPECT_EQ(frame("s4_puzzle.s4_lever6"), 2);
    EXPECT_EQ(message(), "10 blades remain");
    s.run("tap s4_puzzle.close_btn");
    lose_and_retry();
    to_the_blades();
    open_levers();
    EXPECT_EQ(frame("s4_puzzle.s4_lever8"), 2) << "a retry leaves the panel as it was";
    EXPECT_EQ(s.field("s4_lever_count"), 2);
    // Goes on from the third lever, because 8 and 6 are still down from before the retry.
    s.script(pulls({"2", "4", "1", "10", "5", "11", "7", "9", "3", "12"}) + "tap s4_puzzle.solved_puzzle_btn\n");
    lose_and_retry();
    to_the_blades();
    open_levers();
    EXPECT_EQ(frame("s4_puzzle"), 1);
    EXPECT_EQ(frame("s4_puzzle.s4_lever8"), 1) << "solved, then retried: set up afresh";
    EXPECT_EQ(message(), "");
    EXPECT_EQ(s.field("s4_lever_count"), 0);
    s.script(pull("8"));
    EXPECT_EQ(message(), "11 blades remain") << "the set-up bound the levers again";
}

TEST_F(Scene4, TheEntranceAnswersTapsOutOfTurn) {
    struct Case {
        const char* item;  // "" for none
        const char* object;
        const char* says;  // "" for nothing
    } cases[] = {
        {"", "s4_bell", "door_is_closed"},  // the gate is shut
        {"", "s4_looseblock_anim", "s4_stone_is_loose"},
        {"s4rope", "s4_looseblock_anim", ""},  // a wrong item gets no answer
        {"", "s4_door1", "door_is_closed"},
        {"s4key1", "s4_door1", "door_is_closed"},  // the key, but not yet by the door
        {"s4spear", "s4_switch2", "out_of_reach"},
        {"", "s4_switch2", "out_of_reach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Tests the first character, which is the terminating zero in "", so no item is selected
        // for those cases.
        if (*c.item) select(c.item);
        s.run(std::string("tap ") + c.object);
        EXPECT_EQ(s.on_stage("dialogue_panel"), *c.says != 0);
        if (*c.says) {
            EXPECT_EQ(dialogue(), said(c.says));
            s.run("tap dialogue_panel.close_btn");
        }
        EXPECT_EQ(s.label("s4_hero_anim"), "no_action");
        // Nothing stays selected after the tap, not even an item the object refused.
        EXPECT_EQ(s.run("inventory")["selected"], "empty");
        // A refused item stays in the inventory, so it is removed before the next case.
        s.game().inventory_items_array.clear();
    }
    EXPECT_EQ(s.label("s4_looseblock_anim"), "no_action");
    EXPECT_EQ(s.label("s4_door1"), "locked");
}

TEST_F(Scene4, TheCrateGivesItsToolsThenMovesOnceAndOffersNothingMore) {
    s.script("tap s4_crate\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.get("s4_crate")["x"], 190.0) << "a push bound by the pick-up waits for the next tap";
    EXPECT_TRUE(s.get("s4_rope_end")["visible"]) << "the emptied crate still shows the rope's end under it";
    s.run("tap s4_crate");
    EXPECT_EQ(s.get("s4_crate")["x"], 290.0);
    EXPECT_TRUE(s.get("s4_rope")["visible"]);
    EXPECT_FALSE(s.get("s4_rope_end")["visible"]) << "the whole rope shows now";
    // A third tap must neither push the crate again, which would move it past 290, nor give the
    // tools twice.
    s.run("tap s4_crate");
    EXPECT_EQ(s.get("s4_crate")["x"], 290.0);
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s4hammerchisel"}));
}

TEST_F(Scene4, TheGateSwitchServesOnlyFromTheStartAndTheRopeKeepsTheBellUnrung) {
    s.run("tap s4_switch1");
    EXPECT_EQ(s.label("s4_switch1"), "open");
    s.script("tap s4_crate\ntap pick_up_panel.close_btn\ntap s4_crate\ntap s4_rope\ntap pick_up_panel.close_btn\n" +
             kSelect + "tap s4_bell\n");
    // The tap comes before the wait for frame 32, so the hero is still away from the switch.
    s.run("tap s4_switch1");
    EXPECT_EQ(s.label("s4_switch1"), "open") << "the hero is on his way to the bell";
    s.run("until s4_hero_anim frame 32 within 6000");
    EXPECT_EQ(s.field("bell_status"), "not_rung");
    EXPECT_TRUE(s.get("s4_bellrope")["visible"]) << "the rope is tied";
    EXPECT_EQ(s.label("s4_lift_anim"), "no_action") << "and the lift stays up";
    s.run("tap s4_switch1");
    EXPECT_EQ(s.label("s4_switch1"), "closed") << "back at the start";
    s.script(kSelect +
             "tap s4_looseblock_anim\nuntil s4_looseblock_anim frame 9 within 2000\n"
             "tap ha_s4_guard2\nuntil s4_hero_anim frame 65 within 4000\ntap s4_switch1\n");
    EXPECT_EQ(s.label("s4_switch1"), "closed") << "from the second guard on it cannot be changed";
}

// Where the hero stops beyond the blades, a finger on the bell rope's handle
// (the right of its zone, where the hero once stood) reaches the rope.
TEST_F(Scene4, BeyondTheBladesTheBellRopesHandleIsClearOfTheHero) {
    to_the_blades();
    past_the_blades();
    EXPECT_EQ(s.run("hit 566 250")["path"], "s4_bellrope");
}

TEST_F(Scene4, BeyondTheBladesTheRopeAndTheCratesWaitForTheHeroAndForEachOther) {
    to_the_blades();
    // Stops at solve_levers, not past_the_blades, to catch the hero still on his way through.
    solve_levers();
    // An ASSERT, because the refusals below mean nothing unless the hero is in this walk.
    ASSERT_EQ(s.label("s4_hero_anim"), "action11");
    for (const char* object : {"s4_bellrope", "s4_crate1_throw_anim"}) {
        s.run(std::string("tap ") + object);
        EXPECT_EQ(dialogue(), said("s4_danger_from_blades")) << object;
        s.run("tap dialogue_panel.close_btn");
    }
    s.script("until s4_hero_anim frame 85 within 3000\ntap s4_bellrope\nuntil s4_lift_anim frame 30 within 4000\n");
    EXPECT_EQ(s.label("s4_lift_anim.s4_guard"), "question");
    EXPECT_EQ(s.label("s4_switch2"), "open");
    s.run("tap s4_crate2_throw_anim");
    EXPECT_EQ(s.label("s4_crate2_throw_anim"), "no_action") << "crate 1 first";
    s.script("tap s4_crate1_throw_anim\ntap s4_crate2_throw_anim\n");
    EXPECT_EQ(s.label("s4_crate2_throw_anim"), "no_action") << "crate 1 is still in the air";
    s.script(
        "until s4_crate1_throw_anim label end within 2000\ntap s4_crate2_throw_anim\n"
        "until s4_crate2_throw_anim label end within 2000\n");
    // Crates 1 and 2 are gone but 3 is not, so the spear is refused, the lift stays in action1 and
    // the spear is kept for the try that works.
    s.script(kSelect + "tap s4_switch2\n");
    EXPECT_EQ(dialogue(), said("out_of_reach")) << "crate 3 is still in the way";
    EXPECT_EQ(s.label("s4_lift_anim"), "action1");
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s4spear"}));
    EXPECT_FALSE(s.get("s4_spear_jammed")["visible"]);
    s.script(
        "tap dialogue_panel.close_btn\ntap s4_crate3_throw_anim\nuntil s4_crate3_throw_anim label end within 2000\n" +
        kSelect + "tap s4_switch2\n");
    EXPECT_TRUE(s.get("s4_spear_jammed")["visible"]) << "the spear is seen holding the switch";
}

TEST(Scenes3And4, PlayInARowFromScene3sWinPanelToScene5sStartScreen) {
    // The options for scene 4 already list scene 3's parts, so the scenes and the saved name are
    // all that has to change.
    GameFixtureOptions both = scene_4_from_save();
    both.scenes = {scene_03_unit(), scene_04_unit()};
    both.save["save_scene_name"] = "scene_03";
    GameFixture s(both);
    s.run_file(HRX_SOURCE_DIR "/tests/scenes/scene03/from_save.txt");
    s.run_file(HRX_SOURCE_DIR "/tests/scenes/scene03/win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.stored("save_scene_name"), scene(4)) << "scene 4's start screen saves";
    // The whole file is run here, unlike win_path_play, because scene 4's start screen is still
    // up.
    s.run_file(kHere / "win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.field("scene_name"), scene(5));
    EXPECT_TRUE(s.on_stage("scene_connection_screen"));
}

}  // namespace
}  // namespace hrx::game::test
