// Scene 5, inside the dungeon, and its nine-lock cell door, played through
// the driver: the win path from the start screen, every way to lose with its
// retry then won, the nine locks opened, reset, closed half open and opened
// again, and the answers of the rules when the hero is not ready.
#include <gtest/gtest.h>

#include "game/scenes/castle/scene05.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene05";

// Loads scene 5's unit alone and names it in the save, so a game made from these options starts in
// this scene.
GameFixtureOptions scene_5_from_save() {
    // The ladder, the crate and the key are drawn with scene 2, the torch and the switch with scene 3.
    return {.parts = {"parts/castle_props.json", "parts/scene02.json", "parts/scene03.json", "parts/scene05.json"},
            .scenes = {scene_05_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_05"}}};
}

// Both ends are included: win_steps(5, 5) is step 5 alone and win_steps(1, 10) the whole play.
// Cases are built by leaving steps out or replacing them, so renumbering win_path.txt changes what
// they play.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// These pieces each end in a newline and can be joined in any order. Two char pointers cannot be
// added in C++, so a chain has to start from a std::string.
const char* const kOpenInventory = "tap inv_icon_btn\n";
const char* const kLeft = "tap inventory_panel.inventory_left_btn\n";
const char* const kUse = "tap inventory_panel.use_btn\n";

// The nine locks in the order of the keys, and each lock's shape.
const Strings kSequence = {"s5_keyhole2", "s5_keyhole6", "s5_keyhole1", "s5_keyhole7", "s5_keyhole4",
                           "s5_keyhole3", "s5_keyhole9", "s5_keyhole8", "s5_keyhole5"};
// Indexed by the lock's number less one, not by its place in kSequence. The shape is the frame of
// a shut lock, and the key on frame n opens shape n: lock 2 has shape 1, lock 6 shape 2, lock 1
// shape 3. An open lock shows frame 10.
const int kShapes[9] = {3, 1, 6, 5, 9, 2, 4, 8, 7};

// From the save to the scene with its start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere); }

// To be called at the very moment of the alarm, before any more time is played, since the 1499 ms
// and the last 1 ms are counted from the call.
void expect_lose_after_1500(GameFixture& s, const std::string& guard, const std::string& why) {
    EXPECT_EQ(s.label(guard), "exclaim") << why;
    s.run("advance 1499");
    EXPECT_FALSE(s.on_stage("lose_panel")) << why;
    s.run("advance 1");
    EXPECT_TRUE(s.on_stage("lose_panel")) << why;
}

// After the win path's last step, which waits the 500 ms itself.
void expect_won(GameFixture& s, const std::string& why) { EXPECT_TRUE(s.on_stage("win_panel")) << why; }

// Each test gets its own game, entered in SetUp, so the steps it plays start from an untouched
// scene.
struct Scene5 : ::testing::Test {
    GameFixture s{scene_5_from_save()};

    void SetUp() override { enter(s); }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    std::string message() { return s.get("s5_puzzle.s5_puzzle_message")["text"]; }
    void play(int first, int last) { s.script(win_steps(first, last)); }
    // At the cells with the key ring selected, then tapping the cell door.
    void open_the_door_with_the_ring() {
        // Steps 1 to 7 bring the hero to the cells with three items, and two steps left in the
        // inventory choose the ring. Using it on the door leaves s5key2 and s5bowarrow.
        play(1, 7);
        s.script(std::string(kOpenInventory) + kLeft + kLeft + kUse + "tap s5_jail_door\n");
    }
    void pick(const std::string& lock) { s.run("tap s5_puzzle." + lock); }
    // Checks the whole reset state: the nine locks each on the frame of their own shape, and the
    // key back on its first.
    void expect_all_shut(const std::string& why) {
        for (int i = 0; i < 9; ++i) EXPECT_EQ(frame("s5_puzzle.s5_keyhole" + std::to_string(i + 1)), kShapes[i]) << why;
        EXPECT_EQ(frame("s5_puzzle.s5_puzzle_key"), 1) << why;
    }
};

TEST(Scene5WinPath, EndsInTheWinPanel500MsAfterTheLooseStonesFrame15AndLeadsToScene6) {
    GameFixture fresh(scene_5_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    // The win panel is timed from the end of the script, 500 ms here where scene 4 has 1500.
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 500);
    EXPECT_FALSE(fresh.get("s5_hero_anim")["visible"]);
    EXPECT_FALSE(fresh.get("s5_archer_anim")["visible"]);
    expect_next_scene(fresh, 6);
}

TEST(Scene5LoseScript, PlaysToItsEnd) {
    GameFixture fresh(scene_5_from_save());
    fresh.run_file(kHere / "from_save.txt");
    play_lose_paths(fresh, kHere / "lose_paths.txt",
                    {"s5_guard_saw_you", "s5_ladder_creaked", "s5_guard_through_gate"});
}

TEST(Scene5LosePaths, EveryWayToLoseShowsTheGuardsAlarmThenTheLosePanelAndItsRetryIsWon) {
    const std::string select_cupboard_key = std::string(kOpenInventory) + kLeft + kLeft + kUse;
    // Two items are used at the way out one after the other. With the first gone, the second is
    // chosen without a step left.
    const std::string way_out_items =
        std::string(kOpenInventory) + kLeft + kUse + "tap s5_exit\n" + kOpenInventory + kUse + "tap s5_exit\n";
    // Each play must end on the alarm itself, as the 1500 ms are counted from its last command.
    // Two cases drop steps of the win path: without step 3 the second guard is not trapped, and
    // without step 4 the rope stays unburnt for him to climb.
    struct Case {
        const char* what;
        std::string play;
        const char* guard;
        const char* cause;  // the lose panel's line
    } cases[] = {
        {"the second guard tapped at his post", "tap s5_guard2_anim.s5_guard\n", "s5_guard2_anim.s5_guard",
         "s5_guard_saw_you"},
        {"the first guard tapped before the stone", "tap s5_guard1\n", "s5_guard1", "s5_guard_saw_you"},
        {"the floor key tapped from the cell", "tap s5_key2\n", "s5_guard2_anim.s5_guard", "s5_heard_by_guard"},
        {"the cupboard tapped from the cell", "tap s5_cupboard\n", "s5_guard2_anim.s5_guard", "s5_heard_by_guard"},
        {"the ladder tapped from the cell", "tap s5_ladder\n", "s5_guard1", "s5_ladder_creaked"},
        {"the second guard not trapped sees the hero climb",
         win_steps(1, 2) + "until s5_guard2_anim frame 120 within 10000\n" + win_steps(4, 6) +
             "tap s5_ladder\nuntil s5_hero_anim frame 93 within 5000\n",
         "s5_guard2_anim.s5_guard", "s5_guard_through_gate"},
        {"the trapped guard climbs the unburnt rope",
         win_steps(1, 3) + win_steps(5, 5) + select_cupboard_key + "tap s5_cupboard\n" +
             "until s5_guard2_anim frame 135 within 3000\n",
         "s5_guard2_anim.s5_guard", "s5_guard_climbed_up"},
        {"the first guard, come to, tapped at the cells", win_steps(1, 7) + "tap s5_guard1\n", "s5_guard1",
         "s5_guard_saw_you"},
        {"the ladder tapped at the cells", win_steps(1, 7) + "tap s5_ladder\n", "s5_guard1", "s5_ladder_creaked"},
        {"the ladder tapped after the way-out items", win_steps(1, 9) + way_out_items + "tap s5_ladder\n", "s5_guard1",
         "s5_ladder_creaked"},
    };
    for (const Case& c : cases) {
        GameFixture s(scene_5_from_save());
        enter(s);
        // The game is new for each case, so no alarm or item from the case before can help this
        // one along.
        s.script(c.play);
        expect_lose_after_1500(s, c.guard, c.what);
        // The guard's pose is shared by several ways to lose; the text tells which rule gave the
        // alarm. "exclaim" on s5_guard1, for one, may come from a tap on him or from the creaking
        // ladder.
        EXPECT_EQ(s.get("lose_panel.lose_cause")["text"], s.game().lose_cause_array.get(c.cause)) << c.what;
        s.run("tap lose_panel.retry_btn");
        EXPECT_EQ(s.label("s5_hero_anim"), "no_action") << c.what;
        EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array()) << c.what;
        EXPECT_FALSE(s.get("s5_exit")["tappable"]) << c.what << ": the way out waits for the noose again";
        // Steps 1 to 10 are the whole play, so the win shows that the retry restored whatever
        // those steps depend on.
        s.script(win_steps(1, 10));
        expect_won(s, c.what);
    }
}

TEST_F(Scene5, TheKeyRingOpensTheNineLocksWithoutInstructionsAtTheirStart) {
    open_the_door_with_the_ring();
    EXPECT_TRUE(s.on_stage("s5_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "the key ring opens it directly";
    // Frame 1 is the unsolved panel; solving it moves it to frame 2.
    EXPECT_EQ(frame("s5_puzzle"), 1);
    EXPECT_EQ(message(), "Select the lock that can be opened by the key");
    expect_all_shut("at the start");
    // The ring has left the inventory and the status is already key_in, yet the door keeps its
    // locked look while the panel is up. Closing the panel unsolved changes the label to closed.
    EXPECT_EQ(s.label("s5_jail_door"), "locked");
    EXPECT_EQ(s.game().status_of("jaildoor_status"), "key_in");
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s5key2", "s5bowarrow"}));
}

TEST_F(Scene5, AWrongPickOrAnOpenLockTappedAgainResetsEveryLock) {
    open_the_door_with_the_ring();
    // Each case ends on a wrong pick, at a different depth: after two right ones, on a lock
    // already open, and on the very first tap.
    struct Case {
        const char* what;
        Strings taps;
    } cases[] = {{"a lock of another shape", {"s5_keyhole2", "s5_keyhole6", "s5_keyhole9"}},
                 {"an open lock again", {"s5_keyhole2", "s5_keyhole6", "s5_keyhole2"}},
                 {"the wrong first lock", {"s5_keyhole1"}}};
    for (const Case& c : cases) {
        for (const std::string& lock : c.taps) pick(lock);
        EXPECT_EQ(message(), "Wrong pick. All locks reset") << c.what;
        expect_all_shut(c.what);
        // Lock 2 is the right first pick, so it answers with 9 - 1 = 8 locks remaining if the
        // reset really started over.
        pick("s5_keyhole2");
        EXPECT_EQ(message(), "8 locks remain") << c.what << ": the reset bound the locks again";
        EXPECT_EQ(frame("s5_puzzle.s5_keyhole2"), 10) << c.what;
        EXPECT_EQ(frame("s5_puzzle.s5_puzzle_key"), 2) << c.what;
        // The key is now on frame 2 and lock 9 has shape 7, so this pick is wrong on purpose and
        // shuts every lock again.
        pick("s5_keyhole9");  // back to the start for the next case
    }
}

TEST_F(Scene5, ClosedHalfOpenTheDoorTakesTheRingUpAgainWithInstructionsAndTheLocksAsLeft) {
    open_the_door_with_the_ring();
    pick("s5_keyhole2");
    pick("s5_keyhole6");
    s.run("tap s5_puzzle.close_btn");
    EXPECT_FALSE(s.on_stage("s5_puzzle"));
    EXPECT_EQ(s.label("s5_jail_door"), "closed") << "the ring left in the lock";
    // No item is selected this time. The door is closed and no longer locked, which is enough for
    // it to open the panel, now with the instructions on top.
    s.run("tap s5_jail_door");
    EXPECT_TRUE(s.on_stage("s5_puzzle"));
    EXPECT_TRUE(s.on_stage("instructions_screen"));
    // The instructions lie over the panel and have to go before the locks can be picked.
    s.script(kDropInstructions);
    EXPECT_EQ(frame("s5_puzzle.s5_keyhole2"), 10);
    EXPECT_EQ(frame("s5_puzzle.s5_keyhole6"), 10);
    // Lock 1 is next in turn: it is still shut on its shape 3, and the key stands on frame 3 to
    // match.
    EXPECT_EQ(frame("s5_puzzle.s5_keyhole1"), 3);
    EXPECT_EQ(frame("s5_puzzle.s5_puzzle_key"), 3);
    EXPECT_EQ(message(), "7 locks remain");

    // Starts at 2 because the first two locks are open already; picking them again would reset all
    // nine. The panel stays on frame 1 through index 7 and turns to 2 with the last pick, index 8.
    for (std::size_t i = 2; i < kSequence.size(); ++i) {
        pick(kSequence[i]);
        EXPECT_EQ(frame("s5_puzzle"), i + 1 < kSequence.size() ? 1 : 2) << "after " << kSequence[i];
    }
    EXPECT_EQ(s.get("s5_puzzle.close_btn")["taps"], Strings{}) << "solved, the close button leads nowhere";
    EXPECT_EQ(s.get("s5_puzzle.s5_keyhole5")["taps"], Strings{});
    // The door opens and the hero sets off when the solved panel is tapped away, not with the last
    // pick.
    s.run("tap s5_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s5_puzzle"));
    EXPECT_EQ(s.label("s5_jail_door"), "open");
    EXPECT_EQ(s.label("s5_hero_anim"), "action10");
    // Lets the hero finish his move, so that the tap on the door below is judged from where he
    // comes to rest.
    s.run("until s5_hero_anim frame 118 within 2000");
    s.run("tap s5_jail_door");
    EXPECT_FALSE(s.on_stage("s5_puzzle")) << "the open door opens nothing";
    EXPECT_FALSE(s.on_stage("instructions_screen"));
}

TEST_F(Scene5, AfterARetryOnlyTheKeyRingOpensTheHalfOpenLockKeptAsItWasThenWon) {
    open_the_door_with_the_ring();
    pick("s5_keyhole2");
    pick("s5_keyhole6");
    // The first guard has come to by the time the hero is at the cells, so a tap on him is a quick
    // way to lose with the locks half open.
    s.script("tap s5_puzzle.close_btn\ntap s5_guard1\n");
    expect_lose_after_1500(s, "s5_guard1", "the first guard has come to");
    s.run("tap lose_panel.retry_btn");
    // The retry locks the door again but leaves the panel as it was, so the two have to be checked
    // apart.
    EXPECT_EQ(s.label("s5_jail_door"), "locked");
    play(1, 7);
    // Before the retry a tap with bare hands opened the closed door's panel; on the locked door it
    // must do nothing.
    s.run("tap s5_jail_door");
    EXPECT_FALSE(s.on_stage("s5_puzzle")) << "a locked door opens nothing without the ring";
    s.script(std::string(kOpenInventory) + kLeft + kLeft + kUse + "tap s5_jail_door\n");
    EXPECT_TRUE(s.on_stage("s5_puzzle"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    EXPECT_EQ(frame("s5_puzzle.s5_puzzle_key"), 3) << "kept across the retry";
    EXPECT_EQ(message(), "7 locks remain");
    // Goes on from the third lock, as in the test above, because the retry kept the first two
    // open.
    for (std::size_t i = 2; i < kSequence.size(); ++i) pick(kSequence[i]);
    s.run("tap s5_puzzle.solved_puzzle_btn\nuntil s5_hero_anim frame 118 within 3000");
    // Step 8, the opening of the cell door, was just played by hand, so the play goes on from step
    // 9.
    play(9, 10);
    expect_won(s, "after the retry");
}

TEST_F(Scene5, TheKeyRingLeavesTheBeltWhenTakenAndTheGuardComesToGroggyAtTheCells) {
    // The keys and the body are clips inside the guard, each with a state of its own: the guard
    // can be on "stand" while his body is still coming to.
    const std::string keys = "s5_guard1.s5_guard1_keys";
    const std::string body = "s5_guard1.s5_guard1_body";
    EXPECT_TRUE(s.get(keys)["visible"]);
    play(1, 5);
    EXPECT_EQ(s.label("s5_guard1"), "dead");
    EXPECT_FALSE(s.get(keys)["visible"]) << "the ring taken is no longer drawn on him";
    play(6, 7);
    EXPECT_EQ(s.label("s5_guard1"), "stand");
    EXPECT_EQ(s.label(body), "coming_to");
    EXPECT_TRUE(s.get(body)["playing"]);
    EXPECT_FALSE(s.get(keys)["visible"]) << "standing again, still without his ring";
    // Time enough for the body's clip to run out and rest on frame 33.
    s.run("advance 3000");
    EXPECT_EQ(frame(body), 33);
    EXPECT_FALSE(s.get(body)["playing"]) << "steady on his feet at last";
    s.run("tap s5_guard1");
    expect_lose_after_1500(s, "s5_guard1", "the first guard has come to");
    s.run("tap lose_panel.retry_btn");
    EXPECT_TRUE(s.get(keys)["visible"]) << "a retry gives him his ring back";
    // Frame 1 shows that the retry also rewound the body, which had stopped at 33.
    EXPECT_EQ(frame(body), 1);
}

TEST_F(Scene5, AGateStillClosingWhenTheSecondGuardReachesItLetsHimThrough) {
    play(1, 2);
    // The switch is tapped at the guard's frame 105, too late for the gate to be shut when he
    // reaches it at 108. With the gate already shut he stops at 108, as the test of the cupboard
    // shows.
    s.script(
        "until s5_guard2_anim frame 105 within 10000\ntap s5_switch1\n"
        "until s5_guard2_anim frame 108 within 1000\n");
    EXPECT_EQ(s.label("s5_irongate1"), "close_action");
    // Frame 120 lies beyond the gate, so reaching it means that he got through.
    s.run("until s5_guard2_anim frame 120 within 2000");
    EXPECT_EQ(s.label("s5_guard2_anim"), "end");
    EXPECT_EQ(s.label("s5_irongate1"), "closed") << "shut behind him";
}

TEST_F(Scene5, TheGateAnswersItsSwitchOnlyAmongTheGuardsAndStopsOnEachSection) {
    // From the cell the tap must change neither the switch nor the gate, which both start open.
    s.run("tap s5_switch1");
    EXPECT_EQ(s.label("s5_switch1"), "open") << "from the cell";
    EXPECT_EQ(s.label("s5_irongate1"), "open");
    play(1, 2);
    // The 2000 ms let the gate finish moving, so the label read next is the resting one and not
    // close_action.
    s.script("tap s5_switch1\nadvance 2000\n");
    EXPECT_EQ(s.label("s5_irongate1"), "closed");
    s.script("tap s5_switch1\nadvance 2000\n");
    EXPECT_EQ(s.label("s5_switch1"), "open");
    EXPECT_EQ(s.label("s5_irongate1"), "open");
    // The label alone would not show whether the clip had stopped; left playing, it would run on
    // into the next section.
    EXPECT_FALSE(s.get("s5_irongate1")["playing"]);
}

TEST_F(Scene5, TheRopeWaitsForTheBarThenOnlyBurnsFromAmongTheGuardsAndStaysBurnt) {
    s.run("tap s5_rope_anim");
    EXPECT_EQ(dialogue(), said("s3_not_ready_to_climb"));
    // With the bar in hand the same tap that was refused above now makes the hero climb, and frame
    // 20 is where he can reach the torch.
    s.script(
        "tap dialogue_panel.close_btn\ntap s5_ironbar\ntap pick_up_panel.close_btn\ntap s5_rope_anim\n"
        "until s5_hero_anim frame 20 within 3000\ntap s5_torch1\ntap pick_up_panel.close_btn\n");
    // The torch is chosen without a step left. Up here it is refused and the rope stays whole, and
    // the torch is kept for step 4 to use.
    s.script(std::string(kOpenInventory) + kUse + "tap s5_rope_anim\n");
    EXPECT_EQ(dialogue(), said("s5_guard_up_there")) << "the torch up by the window";
    EXPECT_EQ(s.label("s5_rope_anim"), "no_action");
    // One step left chooses the bar. Used on the bat, it brings the hero to frame 48, from where
    // the rope can be burnt.
    s.script(std::string("tap dialogue_panel.close_btn\n") + kOpenInventory + kLeft + kUse +
             "tap s5_bat_anim\nuntil s5_hero_anim frame 48 within 5000\n");
    play(4, 4);
    // Long enough for the burning to end; the clip then has to stay on frame 14.
    s.run("advance 5000");
    EXPECT_EQ(s.label("s5_rope_anim"), "action1") << "burnt, it never comes back";
    EXPECT_EQ(frame("s5_rope_anim"), 14);
}

TEST_F(Scene5, OpeningTheCupboardWithTheRopeBurntLeavesTheTrappedGuardWhereHeIs) {
    play(1, 6);
    // The same 3000 ms in which the guard climbs an unburnt rope to frame 135 and gives the alarm.
    // Here step 4 has burnt it, so he is still at the gate on frame 108.
    s.run("advance 3000");
    EXPECT_EQ(frame("s5_guard2_anim"), 108);
    EXPECT_EQ(s.label("s5_guard2_anim.s5_guard"), "question");
}

TEST_F(Scene5, ThingsOutOfReachAndWrongItemsAnswerAndChangeNothing) {
    struct Case {
        const char* what;
        std::string taps;
        const char* key;
    } cases[] = {
        {"the bat with bare hands", "", "not_with_hands"},
        {"the cell door from the cell", "tap s5_jail_door\n", "out_of_reach"},
        {"the crate from the cell", "tap s5_crate\n", "crate_high"},
    };
    for (const Case& c : cases) {
        // An empty "taps" stands for a tap on the bat.
        s.script(std::string(c.taps.empty() ? "tap s5_bat_anim\n" : c.taps));
        EXPECT_EQ(dialogue(), said(c.key)) << c.what;
        s.run("tap dialogue_panel.close_btn");
    }
    play(1, 2);
    s.run("tap s5_ladder");
    EXPECT_EQ(dialogue(), said("s3_not_ready_to_climb")) << "the cupboard is still shut";
    s.run("tap dialogue_panel.close_btn");
    // A refused tap must not start the climb, so the hero keeps the label that step 2 left him
    // with.
    EXPECT_EQ(s.label("s5_hero_anim"), "action4");
}

// The answer names what is really in the way: the bar is the right thing for
// the bat, only not from the cell; by the cupboard, it is only locked.
TEST_F(Scene5, TheRightThingInTheWrongPlaceIsAnsweredWithWhatStandsInTheWay) {
    // The bar is picked up but the rope not yet climbed, so the hero holds the right item while
    // still in the cell.
    s.script(std::string("tap s5_ironbar\ntap pick_up_panel.close_btn\n") + kOpenInventory + kUse +
             "tap s5_bat_anim\n");
    EXPECT_EQ(dialogue(), said("out_of_reach"));
    s.run("tap dialogue_panel.close_btn");
    EXPECT_EQ(s.label("s5_bat_anim"), "no_action");
    s.script("tap s5_rope_anim\nuntil s5_hero_anim frame 20 within 3000\n");
    play(2, 2);
    // Chooses the item by its name, so the test does not depend on how many steps left it lies.
    s.select("s5littorch");
    s.run("tap s5_cupboard");
    EXPECT_EQ(dialogue(), said("key_not_used"));
    s.run("tap dialogue_panel.close_btn");
    EXPECT_EQ(s.label("s5_cupboard"), "closed");
}

TEST_F(Scene5, AtTheCellsAndInTheArchersCellTheRulesWaitForTheRightThings) {
    play(1, 7);
    s.sounds();
    s.run("tap s5_jail_door");
    EXPECT_FALSE(s.on_stage("dialogue_panel")) << "at the door without the ring the hero says nothing";
    EXPECT_FALSE(s.on_stage("s5_puzzle"));
    // Step 8 opens the cell door, which puts the hero before the archer with s5_exit still
    // untappable.
    play(8, 8);
    s.run("tap s5_archer_anim");
    EXPECT_EQ(dialogue(), said("who_is_this_archer"));
    s.run("tap dialogue_panel.close_btn");
    EXPECT_FALSE(s.get("s5_exit")["tappable"]) << "until the noose is taken";
    s.script(std::string(kOpenInventory) + kUse + "tap s5_archer_anim\nuntil s5_archer_anim frame 8 within 2000\n");
    s.select("s5ironbar");
    s.run("tap s5_crate");
    EXPECT_EQ(dialogue(), said("key_not_used"));
    // Taking the noose is what makes the exit tappable. The first tap on it with bare hands then
    // gets a remark about the walls.
    s.script("tap dialogue_panel.close_btn\ntap s5_noose\ntap pick_up_panel.close_btn\ntap s5_exit\n");
    EXPECT_EQ(dialogue(), said("s5_walls_not_thick"));
    s.run("tap dialogue_panel.close_btn");
    // Selected once more, because the refusal at the crate dropped the selection.
    s.select("s5ironbar");
    s.run("tap s5_exit");
    EXPECT_FALSE(s.on_stage("dialogue_panel")) << "a wrong item at the way out does nothing";
    EXPECT_EQ(s.label("s5_loose_stone"), "closed");
    EXPECT_EQ(s.label("s5_noose"), "empty");
}

// The scene waits under the hint screen: the second guard walking to the gate
// stands where he was while the player reads, and the win path goes on from
// there.
TEST_F(Scene5, TheSceneWaitsUnderTheHintScreen) {
    play(1, 1);
    // Plays the taps of step 2 without its closing wait, which leaves the second guard in the
    // middle of his walk. Without that line in the step, find would give npos and substr the whole
    // step, and the scene would already be at rest.
    s.script(win_steps(2, 2).substr(0, win_steps(2, 2).find("until s5_hero_anim")));
    const auto before = s.scene_state(scene_05_unit());
    // The back key brings up the hint screen. Half a minute is far longer than the walk, so a
    // scene that went on underneath would show in the comparison.
    s.script("key back\nadvance 30000\n");
    // An ASSERT, since equal states prove nothing if the hint screen did not come up.
    ASSERT_TRUE(s.on_stage("hint_screen"));
    EXPECT_EQ(s.scene_state(scene_05_unit()), before);
    s.run("tap hint_screen.ha_back_to_game");
    // Makes up the wait cut from step 2, so that step 3 finds the hero where the win path expects
    // him.
    s.script("until s5_hero_anim frame 48 within 5000\n");
    play(3, 10);
    EXPECT_TRUE(s.on_stage("win_panel"));
}

}  // namespace
}  // namespace hrx::game::test
