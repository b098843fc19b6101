// Scene 10, the astronomy room, with its five close-ups, played through the
// driver: the win path from the start screen, every way to lose with its
// retry then won, the crate's taps before and after a retry, the room's
// answers from the floor and from the gallery, the controls' counters, the
// niche and the wall opened by their items and by later taps, and the scene
// played again in the same run.
#include <gtest/gtest.h>

#include "game/scenes/tower/scene10.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// HRX_SOURCE_DIR has to be defined as a string literal, because it is joined to the path by
// literal concatenation.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene10";

// Loads the whole room with scene_10_unit, where the close-ups' own test uses a reduced unit. The
// saved scene name makes the loaded game resume in scene 10.
GameFixtureOptions scene_10_from_save() {
    // The crate, the ladder and the keys are drawn with scene 2, the guard with scene 7
    // (which needs the castle's props and scenes 3 and 5), the discs' reset button with scene 9
    // (whose room holds the tower's candle stand).
    return {.parts = {"parts/castle_props.json", "parts/scene02.json", "parts/scene03.json", "parts/scene05.json",
                      "parts/scene07.json", "parts/tower_props.json", "parts/scene09.json", "parts/scene10.json",
                      "parts/scene10_closeups.json"},
            .scenes = {scene_10_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_10"}}};
}

// The commands of the win path's numbered steps `first` to `last`, without
// its screenshots.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// The path of one digit counter on the telescope's control panel, numbered from 1 to 12.
std::string counter(int n) { return "s10_telescope_control_puzzle.s10_count" + std::to_string(n); }

// The same tap on the ladder takes the hero up or down, depending on where he stands. This one
// waits for frame 29, so it has to be played from the floor; from the gallery it would send him
// down.
const std::string kUp = "tap s10_ladder\nuntil s10_hero_anim frame 29 within 3000\n";
// The way down ends with the hero back at rest, which is why it waits for a label and not for a
// frame.
const std::string kDown = "tap s10_ladder\nuntil s10_hero_anim label no_action within 3000\n";
const std::string kCloseDialogue = "tap dialogue_panel.close_btn\n";
// The crate pushed over from the floor and the guard at the gallery's edge.
const std::string kGuardDrawnOff =
    "tap s10_crate_anim\ntap pick_up_panel.close_btn\ntap s10_crate_anim\n"
    "until s10_red_guard_anim frame 35 within 8000\n";
// Each disc dragged onto the slot of its body's place in the sky, and the cabinet opened.
const std::string kSolveDiscs =
    "drag s10_discs_puzzle.s10_p1 440 365\ndrag s10_discs_puzzle.s10_p2 240 175\n"
    "drag s10_discs_puzzle.s10_p3 340 270\ndrag s10_discs_puzzle.s10_p4 240 270\n"
    "drag s10_discs_puzzle.s10_p5 140 460\ndrag s10_discs_puzzle.s10_p6 340 460\nadvance 1000\n";
// Opening the controls by a tap brings up the instructions as well, and they have to go before the
// counters can be used.
const std::string kOpenControls = std::string("tap s10_telescope_control\n") + kDropInstructions;

// From the save to the scene with its start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere); }

// Call it straight after the losing action. The alarm shows at once and the panel exactly 1500 ms
// later, so time advanced in between would make the check at 1499 fail.
void expect_lose_after_1500(GameFixture& s, const std::string& why) {
    EXPECT_EQ(s.label("s10_red_guard_anim.red_guard"), "exclaim") << why;
    s.run("advance 1499");
    EXPECT_FALSE(s.on_stage("lose_panel")) << why;
    s.run("advance 1");
    EXPECT_TRUE(s.on_stage("lose_panel")) << why;
}

// Each test starts in the entered scene with its start screen closed. Tests that play
// from_save.txt themselves, or need several games, use plain TEST and build their own GameFixture.
struct Scene10 : ::testing::Test {
    GameFixture s{scene_10_from_save()};

    void SetUp() override { enter(s); }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Looks the line up by its key in the game's own dialogue table, so the tests don't depend on
    // the wording.
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    // Plays steps of the win path to reach a later state of the room. Both ends are included, so
    // play(1, 2) runs two steps.
    void play(int first, int last) { s.script(win_steps(first, last)); }
    // A tap whose only answer is the hero's line `key`.
    void expect_says(const std::string& tap, const std::string& key) {
        // The dialogue is closed at the end, so calls can follow one another. A failed ASSERT
        // leaves just this helper, not the test, and the dialogue check and the closing are then
        // skipped.
        s.run(tap);
        ASSERT_TRUE(s.on_stage("dialogue_panel")) << tap;
        EXPECT_EQ(dialogue(), said(key)) << tap;
        s.script(kCloseDialogue);
    }
    // Checks for the hero's line and the lose panel alone. A tap that may open or change something
    // else needs its own check after this one.
    void expect_silent(const std::string& tap) {
        s.run(tap);
        EXPECT_FALSE(s.on_stage("dialogue_panel")) << tap;
        EXPECT_FALSE(s.on_stage("lose_panel")) << tap;
    }
};

// Builds its own game because from_save.txt plays the way in from the start. The art is checked
// first, before a command is run.
TEST(Scene10WinPath, EndsInTheWinPanel200MsAfterTheHerosLastStepAndLeadsToScene11) {
    GameFixture fresh(scene_10_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 200);
    EXPECT_EQ(fresh.get("s10_hero_anim")["frame"], 100);
    EXPECT_EQ(fresh.label("s10_main_door"), "open");
    EXPECT_EQ(fresh.label("s10_red_guard_anim"), "end");
    EXPECT_EQ(fresh.game().status_of("disc_puzzle_status"), "solved");
    // Everything picked up on the way has been used, so nothing is carried out of the room.
    EXPECT_EQ(fresh.field("inventory_items_array"), nlohmann::json::array());
    // Before the walk the door holds s10_complete as well as open_puzzle. The first is gone
    // afterwards, so another tap can't finish the scene twice.
    EXPECT_EQ(fresh.get("s10_main_door")["taps"], Strings{"open_puzzle"}) << "the walk out comes once";
    expect_next_scene(fresh, 11);
}

// The reasons are listed in the order the script loses, the ladder twice in a row. The checks
// after it show the room as the last retry left it, with the guard standing and both of the
// crate's rules bound.
TEST(Scene10LoseScript, PlaysToItsEnd) {
    GameFixture fresh(scene_10_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    play_lose_paths(fresh, kHere / "lose_paths.txt",
                    {"s10_guard_saw_you", "s10_seen_on_ladder", "s10_seen_on_ladder", "s10_guard_given_wrong_thing"});
    EXPECT_EQ(fresh.label("s10_red_guard_anim.red_guard"), "stand");
    EXPECT_EQ(fresh.get("s10_crate_anim")["taps"], (Strings{"activate_interactive_item", "pickup_item"}));
}

// Each row loses, retries, loses again by the ladder, retries, and then wins. A retry that leaves
// something behind shows either in the list of checks or by the win path getting stuck.
TEST(Scene10LosePaths, EveryWayToLoseRaisesTheGuardsAlarmThenTheLosePanelAndItsRetryIsWon) {
    // Taken before the lose, the discs leave the crate's walk bound: after the
    // retry its first tap sets it off and the next one gives them.
    const std::string discs_after_the_walk =
        "tap s10_crate_anim\nuntil s10_hero_anim label no_action within 3000\ntap s10_crate_anim\n"
        "tap pick_up_panel.close_btn\nuntil s10_red_guard_anim frame 35 within 8000\n" +
        win_steps(2, 7);
    struct Case {
        const char* what;
        std::string play;
        // A row that gives no path of its own wins by the full one from step 1. Only the row that
        // had taken the discs needs another beginning, which takes the place of step 1.
        std::string then_won = win_steps(1, 7);
    } cases[] = {
        {"the guard tapped at his post", "tap s10_red_guard_anim\n" + kCloseDialogue},
        {"the ladder tapped while the guard is on duty", "tap s10_ladder\n"},
        {"the discs taken, then the ladder tapped", "tap s10_crate_anim\ntap pick_up_panel.close_btn\ntap s10_ladder\n",
         discs_after_the_walk},
        {"the guard tapped from the gallery without the rat", kGuardDrawnOff + kUp + "tap s10_red_guard_anim\n"},
        {"the guard tapped while the hero climbs",
         kGuardDrawnOff + "tap s10_ladder\nadvance 500\ntap s10_red_guard_anim\n"},
        {"the guard tapped from the gallery with the cheese selected",
         kGuardDrawnOff + kUp + "tap s10_cheese\ntap pick_up_panel.close_btn\n" + kSelect + "tap s10_red_guard_anim\n"},
    };
    // A new game for each row, so that a changed crate order or a half-finished walk can't reach
    // the next one.
    for (const Case& c : cases) {
        GameFixture s(scene_10_from_save());
        enter(s);
        s.script(c.play);
        expect_lose_after_1500(s, c.what);
        s.run("tap lose_panel.retry_btn");
        // From here on the room is compared with its state at entry: the figures at rest, the
        // cheese back, the rat hidden, the inventory empty and the tap rules of guard and ladder
        // bound again.
        EXPECT_EQ(s.label("s10_hero_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s10_red_guard_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s10_red_guard_anim.red_guard"), "stand") << c.what << ": the guard stands again";
        EXPECT_EQ(s.label("s10_crate_anim"), "no_action") << c.what;
        EXPECT_EQ(s.label("s10_cheese"), "cheese") << c.what;
        EXPECT_FALSE(s.get("s10_rat_anim")["visible"]) << c.what;
        EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array()) << c.what;
        EXPECT_EQ(s.get("s10_red_guard_anim")["taps"], (Strings{"use_inventory_item", "s10_enemy_clicked"})) << c.what;
        EXPECT_EQ(s.get("s10_ladder")["taps"], (Strings{"activate_interactive_item", "s10_enemy_clicked"})) << c.what;
        // A standing guard could be nothing more than the right picture. Losing by the ladder
        // proves that he is on duty again too.
        s.run("tap s10_ladder");
        EXPECT_EQ(s.label("s10_red_guard_anim.red_guard"), "exclaim") << c.what << ": on duty again";
        // The wait of 1500 ms brings the lose panel of that second alarm, so the win is played
        // after two retries in one game.
        s.script("advance 1500\ntap lose_panel.retry_btn\n" + c.then_won);
        EXPECT_TRUE(s.on_stage("win_panel")) << c.what;
    }
}

TEST_F(Scene10, AfterARetryThatFollowsTheDiscsTheCratesFirstTapSetsItOffAndGivesNothing) {
    // In a first play the order is the other way round: this tap gives the discs, and a second one
    // would send the hero to push the crate.
    s.script("tap s10_crate_anim\n");
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s10discs"});
    EXPECT_EQ(s.label("s10_hero_anim"), "no_action") << "the first tap only gives the discs";
    s.script("tap pick_up_panel.close_btn\ntap s10_red_guard_anim\n" + kCloseDialogue + "advance 1500\n" +
             "tap lose_panel.retry_btn\n");
    // The rules run in the order listed. With the walk now first, it moves the hero before the
    // pick-up rule looks for him, so one tap can't do both.
    EXPECT_EQ(s.get("s10_crate_anim")["taps"], (Strings{"activate_interactive_item", "pickup_item"}));
    s.run("tap s10_crate_anim");
    EXPECT_EQ(s.label("s10_hero_anim"), "action5");
    EXPECT_FALSE(s.on_stage("pick_up_panel")) << "the hero has left his place when the pick-up rule runs";
    // The crate starts to move when the hero's walk reaches frame 109, not at the tap.
    s.run("until s10_hero_anim frame 109 within 2000");
    EXPECT_EQ(s.label("s10_crate_anim"), "action1");
    s.run("until s10_red_guard_anim frame 35 within 8000");
    EXPECT_EQ(s.label("s10_red_guard_anim.red_guard"), "awake");
    EXPECT_EQ(s.label("s10_hero_anim"), "no_action");
    s.run("tap s10_crate_anim");
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s10discs"});
    // With the discs in hand a further tap sends the hero over once more. The crate stays in
    // action1 on frame 25, and when he is back at rest it has no tap rule left.
    s.script("tap pick_up_panel.close_btn\ntap s10_crate_anim\nuntil s10_hero_anim frame 109 within 2000\n");
    EXPECT_EQ(s.label("s10_crate_anim"), "action1") << "walked over again, no second set-off";
    EXPECT_EQ(frame("s10_crate_anim"), 25);
    s.run("until s10_hero_anim label no_action within 2000");
    EXPECT_EQ(s.get("s10_crate_anim")["taps"], Strings{});
}

// Goes through the room in one game: guard on duty, gallery, floor with the cheese, gallery with
// the rat, guard gone. The same object may answer differently at each stage, so the order of the
// blocks can't be changed.
TEST_F(Scene10, TheRoomAnswersFromTheFloorAndFromTheGallery) {
    // On duty, the guard keeps the controls and the ladder.
    expect_silent("tap s10_telescope_control");
    expect_says("tap s10_telescope", "s10_telescope_point");
    expect_says("tap s10_cheese", "out_of_reach");
    expect_says("tap s10_chart", "out_of_reach");
    expect_says("tap s10_main_door", "out_of_reach");
    expect_silent("tap s10_window2");
    expect_silent("tap s10_mouse_trap");
    // Opening this window unbinds it, so it answers once. It needs neither an item nor the guard
    // out of the way.
    s.run("tap s10_window1");
    EXPECT_EQ(s.label("s10_window1"), "open");
    EXPECT_EQ(s.get("s10_window1")["taps"], Strings{});

    // Drawing the guard off also picks up the discs, which is why s10discs stands first in the
    // inventory checks below.
    s.script(kGuardDrawnOff + kUp);
    expect_says("tap s10_window3", "out_of_reach");
    expect_says("tap s10_window2", "out_of_reach");
    expect_says("tap s10_mouse_trap", "out_of_reach");
    // The guard still watches the door from the gallery's edge, so the answer names him. Once he
    // is gone the same tap says that the door is closed.
    expect_says("tap s10_main_door", "guard_will_see");
    expect_silent("tap s10_telescope_control");
    EXPECT_TRUE(s.get("s10_key1")["visible"]) << "under the tube";
    s.run("tap s10_chart");
    EXPECT_TRUE(s.on_stage("s10_chart_cu"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    s.run("tap s10_chart_cu.close_btn");
    EXPECT_FALSE(s.on_stage("s10_chart_cu"));
    s.script("tap s10_cheese\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.label("s10_cheese"), "no_cheese");
    expect_silent("tap s10_cheese");

    s.script(kDown);
    s.run("tap s10_window3");
    EXPECT_EQ(s.label("s10_window3"), "open");
    // The wrong item is neither used up nor punished: the window stays locked and both items are
    // still held.
    s.script(kSelect + "tap s10_window2\n");
    EXPECT_EQ(s.label("s10_window2"), "locked") << "the cheese opens nothing";
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s10discs", "s10cheese"}));
    // The trap trades the cheese for the rat. The cheese leaves the inventory and the discs stay.
    s.script(kSelect + "tap s10_mouse_trap\ntap pick_up_panel.close_btn\n");
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s10discs", "s10rat"}));
    expect_silent("tap s10_mouse_trap");

    // The guard's flight is a chain: at the rat's frame 40 he goes into action3, at his own frame
    // 46 he looks frightened, and at frame 106 he stops for good. Each wait needs the one before
    // it.
    s.script(kUp + kSelect + "tap s10_red_guard_anim\n");
    EXPECT_TRUE(s.get("s10_rat_anim")["visible"]);
    s.run("until s10_rat_anim frame 40 within 5000");
    EXPECT_EQ(s.label("s10_red_guard_anim"), "action3");
    s.run("until s10_red_guard_anim frame 46 within 2000");
    EXPECT_EQ(s.label("s10_red_guard_anim.red_guard"), "frightened");
    s.run("until s10_red_guard_anim label end within 8000");
    EXPECT_EQ(frame("s10_red_guard_anim"), 106);
    EXPECT_FALSE(s.get("s10_red_guard_anim")["playing"]);
    expect_says("tap s10_main_door", "door_is_closed");
    s.script(kDown);
    // While the guard was on duty this tap from the floor had no answer. With him gone the hero
    // says what is in the way, the distance.
    expect_says("tap s10_telescope_control", "out_of_reach");
}

// A counter goes through ten frames, and the tenth shows the digit 0. From frame 1 nine taps reach
// it, and the tenth tap comes round to frame 1.
TEST_F(Scene10, TheControlsCountersWrapKeepTheirDigitsAndOnceSolvedOnlyOkLeaves) {
    play(1, 2);
    s.script(kOpenControls);
    EXPECT_EQ(frame(counter(9)), 1) << "pink's first digit is already right";
    EXPECT_EQ(frame(counter(11)), 1) << "green's first digit is already right";
    s.script(times("tap " + counter(2), 9));
    EXPECT_EQ(frame(counter(2)), 10);
    EXPECT_EQ(s.get(counter(2) + ".n10")["text"], "0");
    s.run("tap " + counter(2));
    EXPECT_EQ(frame(counter(2)), 1);
    // One tap takes counter 1 to frame 2 and eight take counter 2 to frame 9. These are their
    // right digits, left in place for the second opening to finish.
    s.script(times("tap " + counter(1), 1) + times("tap " + counter(2), 8) +
             "tap s10_telescope_control_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("s10_telescope_control_puzzle"));
    EXPECT_EQ(s.label("s10_telescope"), "no_action");
    s.script(kOpenControls);
    EXPECT_EQ(frame(counter(1)), 2) << "closed unsolved, the panel keeps its digits";
    EXPECT_EQ(frame(counter(2)), 9);
    // Taps still needed, with counter n at index n - 1. The first two are 0 because they were set
    // before the panel was closed, and 9 and 11 are 0 because they start right. Counter 4 gets 2
    // taps and ends on frame 3.
    const int rest[] = {0, 0, 1, 2, 2, 6, 2, 5, 0, 7, 0, 3};
    for (int n = 3; n <= 12; ++n) s.script(times("tap " + counter(n), rest[n - 1]));
    EXPECT_EQ(frame("s10_telescope_control_puzzle"), 2);
    // Once solved, the close button is unbound and the panel can only be left by its OK button.
    // That matters because the telescope turns on that button's tap, not on the solve.
    EXPECT_EQ(s.get("s10_telescope_control_puzzle.close_btn")["taps"], Strings{});
    EXPECT_EQ(s.get(counter(12))["taps"], Strings{"s10_counter_display_change"}) << "the counters stay bound";
    s.run("tap s10_telescope_control_puzzle.close_btn");
    EXPECT_TRUE(s.on_stage("s10_telescope_control_puzzle")) << "solved, the close button leads nowhere";
    EXPECT_EQ(s.label("s10_telescope"), "no_action");
    s.run("tap s10_telescope_control_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s10_telescope_control_puzzle"));
    EXPECT_EQ(s.label("s10_telescope"), "action1");
    s.run("until s10_telescope label end within 2000");
    EXPECT_FALSE(s.get("s10_telescope")["playing"]) << "it rests turned";
    // The turned telescope leaves the key to be taken, but from the gallery only, so the hero goes
    // down first to show the refusal.
    s.script(kDown);
    expect_says("tap s10_key1", "out_of_reach");
    s.script(kUp + "tap s10_key1\ntap pick_up_panel.close_btn\n");
    EXPECT_FALSE(s.get("s10_key1")["visible"]);
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s10discs", "s10key1"}));
    EXPECT_EQ(s.get("s10_key1")["taps"], Strings{});
}

// The key is tried from the gallery first. It isn't spent there, so the same key can open the
// niche after the climb down, and afterwards the discs alone are left.
TEST_F(Scene10, TheSmallKeyOpensTheNicheFromTheFloorOnly) {
    play(1, 3);
    s.script(kSelect + "tap s10_window2\n");
    EXPECT_EQ(dialogue(), said("out_of_reach"));
    EXPECT_EQ(s.label("s10_window2"), "locked");
    s.script(kCloseDialogue + kDown + kSelect + "tap s10_window2\n");
    EXPECT_EQ(s.label("s10_window2"), "puzzle");
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s10discs"});
}

TEST_F(Scene10, TheNicheOpensWithoutInstructionsByTheDiscsWithThemLaterAndSolvedAtTheOpenCabinet) {
    play(1, 4);
    // Two items in turn on the same niche: the small key unlocks it, then the discs are placed and
    // the close-up opens. Nothing is left to place afterwards, so open_puzzle is the only tap rule
    // there.
    s.script(kDown + kSelect + "tap s10_window2\n" + kSelect + "tap s10_window2\n");
    EXPECT_TRUE(s.on_stage("s10_discs_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "opened by placing the discs";
    EXPECT_EQ(frame("s10_discs_puzzle"), 1);
    EXPECT_EQ(s.get("s10_window2")["taps"], Strings{"open_puzzle"});
    s.script("tap s10_discs_puzzle.close_btn\ntap s10_window2\n");
    EXPECT_TRUE(s.on_stage("instructions_screen")) << "opened by a later tap, unsolved";
    // One disc is set and the close-up closed, so the later openings meet a puzzle that is begun
    // but not solved.
    s.script(kDropInstructions + "drag s10_discs_puzzle.s10_p2 240 175\ntap s10_discs_puzzle.close_btn\n");
    s.script(kUp + "tap s10_window2\n");
    EXPECT_FALSE(s.on_stage("s10_discs_puzzle")) << "not from the gallery";
    s.script(kDown + "tap s10_window2\n" + kDropInstructions);
    EXPECT_EQ(frame("s10_discs_puzzle"), 1);
    // The wait at the end of kSolveDiscs lets the cabinet's doors open before the key behind them
    // is tapped.
    s.script(kSolveDiscs +
             "tap s10_discs_puzzle.s10_key\ntap pick_up_panel.close_btn\ntap s10_discs_puzzle.close_btn\n");
    // The discs were used up when they were placed, so the cabinet's key is all that is held.
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s10key"});
    s.run("tap s10_window2");
    EXPECT_TRUE(s.on_stage("s10_discs_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "solved: the open cabinet, no instructions";
    EXPECT_EQ(frame("s10_discs_puzzle"), 2);
    EXPECT_FALSE(s.get("s10_discs_puzzle.s10_key")["visible"]) << "its key taken";
    s.run("tap s10_discs_puzzle.close_btn");
    EXPECT_FALSE(s.on_stage("s10_discs_puzzle"));
}

TEST_F(Scene10, TheDoorKeyShowsTheWallWithoutInstructionsLaterTapsWithThemAndTheOpenDoorWalksTheHeroOut) {
    play(1, 5);
    s.script(kUp + kSelect + "tap s10_main_door\n");
    EXPECT_EQ(s.label("s10_main_door"), "blocked");
    EXPECT_TRUE(s.on_stage("s10_main_door_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "opened by the key";
    EXPECT_EQ(s.get("s10_main_door")["taps"], (Strings{"s10_complete", "open_puzzle"}));
    // Brick 1 is left pushed on purpose. Bricks 2 and 5 alone finish the pattern later, which
    // shows that the wall kept it through two closings.
    s.script("tap s10_main_door_puzzle.s10_mdp_brick1\ntap s10_main_door_puzzle.close_btn\ntap s10_main_door\n");
    EXPECT_EQ(s.label("s10_main_door"), "blocked") << "nothing but the wall";
    EXPECT_TRUE(s.on_stage("instructions_screen")) << "a later tap on the door";
    // On the floor the blocked door gives no answer, neither the wall nor a line from the hero.
    s.script(kDropInstructions + "tap s10_main_door_puzzle.close_btn\n" + kDown + "tap s10_main_door\n");
    EXPECT_FALSE(s.on_stage("s10_main_door_puzzle")) << "not from the floor";
    EXPECT_FALSE(s.on_stage("dialogue_panel"));
    s.script(kUp + "tap s10_main_door\n" + kDropInstructions + "tap s10_main_door_puzzle.s10_mdp_brick2\n");
    EXPECT_TRUE(s.on_stage("s10_main_door_puzzle")) << "the wall kept brick 1 pushed";
    // The third right brick opens the door and takes the wall off the stage. The hero then climbs
    // down so that the next tap tests the walk out from the floor.
    s.script("tap s10_main_door_puzzle.s10_mdp_brick5\n" + kDown);
    EXPECT_EQ(s.label("s10_main_door"), "open");
    EXPECT_FALSE(s.on_stage("s10_main_door_puzzle"));
    s.run("tap s10_main_door");
    EXPECT_EQ(s.label("s10_hero_anim"), "action4") << "the open door is left from wherever he stands";
    // The win panel follows 200 ms after the hero reaches frame 100, the same delay that the win
    // path checks.
    s.script("until s10_hero_anim frame 100 within 5000\nadvance 200\n");
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST(Scene10PlayedAgain, AfterTheDoorKeyWasTakenTheCabinetGivesItAgainAndTheWallNeedsOneMoreTap) {
    GameFixture s(scene_10_from_save());
    enter(s);
    // The first play stops with the door open and the hero still in the room. The discs are solved
    // and bricks 1, 2 and 5 pushed, and the second entry has to cope with both.
    s.script(win_steps(1, 5) + kUp + kSelect + "tap s10_main_door\n" +
             "tap s10_main_door_puzzle.s10_mdp_brick1\ntap s10_main_door_puzzle.s10_mdp_brick2\n"
             "tap s10_main_door_puzzle.s10_mdp_brick5\n");
    EXPECT_EQ(s.label("s10_main_door"), "open");
    // Back to the main menu through the hint screen, and the game loaded.
    s.script("tap s10_hero_anim\ntap hint_screen.ha_main_menu\nadvance 12000\n");
    // Enters the scene again in the same run, not in a new game. The inventory and the door start
    // afresh, while disc_puzzle_status stays solved.
    enter(s);
    EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array());
    EXPECT_EQ(s.game().status_of("disc_puzzle_status"), "solved") << "kept across entries";
    EXPECT_EQ(s.label("s10_main_door"), "locked");
    // The niche is locked again, so the key and the discs have to be won and placed a second time.
    s.script(win_steps(1, 4) + kDown + kSelect + "tap s10_window2\n" + kSelect + "tap s10_window2\n");
    EXPECT_EQ(s.get("s10_discs_puzzle")["frame"], 1) << "placed again: the discs afresh";
    // Placing the discs shows the puzzle on frame 1 in spite of the solved status. The next
    // opening goes by the status and shows the cabinet at once, without instructions.
    s.script("tap s10_discs_puzzle.close_btn\ntap s10_window2\n");
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    EXPECT_EQ(s.get("s10_discs_puzzle")["frame"], 2);
    ASSERT_TRUE(s.get("s10_discs_puzzle.s10_key")["visible"]) << "the cabinet built afresh, its key in place";
    // The rebuilt cabinet opens its doors again, so they need time before the key can be reached.
    s.script(
        "advance 1000\ntap s10_discs_puzzle.s10_key\ntap pick_up_panel.close_btn\n"
        "tap s10_discs_puzzle.close_btn\n");
    EXPECT_EQ(s.field("inventory_items_array"), Strings{"s10key"});
    s.script(kUp + kSelect + "tap s10_main_door\n");
    EXPECT_EQ(s.label("s10_main_door"), "blocked") << "the wall shows its solved pattern, untested";
    EXPECT_TRUE(s.on_stage("s10_main_door_puzzle"));
    // The bricks are still pushed from the first play. A fourth one breaks the pattern, and
    // pulling it back is the tap that leaves 1, 2 and 5 and opens the door.
    s.run("tap s10_main_door_puzzle.s10_mdp_brick3");
    EXPECT_TRUE(s.on_stage("s10_main_door_puzzle"));
    s.run("tap s10_main_door_puzzle.s10_mdp_brick3");
    EXPECT_EQ(s.label("s10_main_door"), "open") << "a further tap that leaves it solved";
    // Only the last step of the win path is left, as the door already stands open.
    s.script(win_steps(7, 7));
    EXPECT_TRUE(s.on_stage("win_panel"));
}

}  // namespace
}  // namespace hrx::game::test
