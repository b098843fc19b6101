// Scene 9, the machine room, with its crate stacking puzzle, its crane
// control and its notice, played through the driver: the win path from the
// start screen, the things of the room and what they answer out of turn, the
// crates' moves refused, the crane's code entered wrong, reset and solved
// twice, and the scene played again in the same run with the furnace and
// the machine as they were left.
#include <gtest/gtest.h>

#include "game/scenes/tower/scene09.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
using Ranks = std::vector<long long>;
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene09";

GameFixtureOptions scene_9_from_save() {
    // KEY1 is drawn with scene 2, the candle stand with the tower's props.
    return {.parts = {"parts/scene02.json", "parts/tower_props.json", "parts/scene09.json"},
            .scenes = {scene_09_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_09"}}};
}

// The commands of the win path's numbered steps `first` to `last`, without
// its screenshots.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// Moves of the crate puzzle, each a tap on the platform to take from and one
// on the platform to put on.
std::string moves(const std::vector<std::pair<int, int>>& from_to) {
    std::string out;
    // The pair {1, 3} becomes a tap on s9p_ha1 and then one on s9p_ha3. Since selecting and
    // dropping use the same platforms, the puzzle must be waiting for a selection when the first
    // pair starts.
    for (auto [from, to] : from_to)
        out += "tap s9_crate_puzzle.s9p_ha" + std::to_string(from) + "\ntap s9_crate_puzzle.s9p_ha" +
               std::to_string(to) + "\n";
    return out;
}

// Each direction is the end of an arrow's name, so "up" taps s9p_up. Presses are not checked here:
// a press on an arrow that is no longer bound simply changes nothing.
std::string presses(const Strings& directions) {
    std::string out;
    for (const std::string& d : directions) out += "tap s9_control_puzzle.s9p_" + d + "\n";
    return out;
}

// Ten directions, one for each place of the display. Tests that need a wrong code change one place
// of it.
const Strings kCraneCode = {"up", "left", "down", "down", "left", "up", "down", "right", "right", "left"};
// Opening either puzzle from the room brings up its instructions, which have to be put away before
// taps reach the puzzle itself.
const std::string kOpenCrates = std::string("tap s9_crates\n") + kDropInstructions;
const std::string kOpenControls = std::string("tap s9_crane_control\n") + kDropInstructions;
// The lever pulled and left to spring back or to solve the panel.
const std::string kPull = "tap s9_control_puzzle.s9p_handle\nadvance 1000\n";
const std::string kCloseDialogue = "tap dialogue_panel.close_btn\n";

// From the save to the scene with its start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere); }

// Each TEST_F gets a new game that has already been entered; play() then takes it as far along the
// win path as the test needs. Steps depend on those before them, so a test starts from step 1.
struct Scene9 : ::testing::Test {
    GameFixture s{scene_9_from_save()};

    void SetUp() override { enter(s); }
    void play(int first, int last) { s.script(win_steps(first, last)); }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    double alpha(const std::string& path) { return s.get(path)["alpha"]; }
    Strings taps(const std::string& path) { return s.get(path)["taps"]; }
    // Twelve entries, four places for each of the three platforms, from the bottom up. Values 1 to
    // 4 are crates, 1 the largest, and 5 is an empty place. Place k of platform p is entry (p - 1)
    // * 4 + k - 1, drawn by s9p followed by p and k: s9p31 is entry 8.
    Ranks ranks() { return s.field("s9_crate_array"); }
    Strings display() { return s.field("s9p2_display_array"); }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Fetches the expected text by its key, so a reworded line of dialogue does not break the
    // tests.
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    std::string hero() { return s.label("s9_hero_anim"); }
    Strings inventory() { return s.field("inventory_items_array"); }
    // In the machine room with the coal, the candle, the gears and the wand.
    void in_the_machine_room() { play(1, 4); }
    // Step 5 lights the furnace and fits the gears; until the machine runs, the crane's control
    // does not open its panel.
    void with_the_machine_running() { play(1, 5); }
};

TEST(Scene9WinPath, EndsInTheWinPanel200MsAfterTheHerosLastFrameAndLeadsToScene10) {
    GameFixture fresh(scene_9_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    // Checks the answers of the run against the 200 ms between the hero's last frame and the
    // panel.
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 200);
    EXPECT_EQ(fresh.get("s9_hero_anim")["frame"], 120);
    EXPECT_EQ(fresh.label("s9_hero_anim.hero"), "stand") << "he stops in the doorway";
    EXPECT_EQ(fresh.label("s9_crates"), "right");
    EXPECT_EQ(fresh.label("s9_furnace"), "burn");
    EXPECT_EQ(fresh.label("s9_main_door"), "open");
    EXPECT_EQ(fresh.label("s9_wall.s9_switch"), "open");
    EXPECT_EQ(fresh.get("s9_crane_anim")["frame"], 55);
    EXPECT_EQ(fresh.get("s9_apprentice_anim")["frame"], 90);
    EXPECT_EQ(fresh.field("machine_status"), "on");
    // An empty inventory shows that each item picked up on the way was also spent.
    EXPECT_EQ(fresh.field("inventory_items_array"), nlohmann::json::array()) << "every item used";
    EXPECT_EQ(fresh.get("s9_main_door")["taps"], Strings{}) << "the win comes once";
    expect_next_scene(fresh, 10);
}

// Played again in the same run, loaded from the hint screen's main menu once
// the crane has lifted the apprentice out: the furnace and the machine are
// as they were left, the puzzles as their Parts keep them.
TEST(Scene9PlayedAgain, TheFurnaceLightsWithTheCandleAloneAndTheCraneAnswersOnePressAndAPull) {
    // One game for both rounds: the fields that outlast the scene live in it, so a new fixture
    // would lose what this test is about.
    GameFixture s(scene_9_from_save());
    enter(s);
    s.script(win_steps(1, 6));
    // Tapping the hero opens the hint screen, the way back to the main menu.
    s.script("tap s9_hero_anim\ntap hint_screen.ha_main_menu\n");
    enter(s);
    EXPECT_EQ(s.label("s9_crane_anim"), "no_action");
    // The drawing starts cold again although coal_status is kept, which is why the candle alone
    // lights it further down.
    EXPECT_EQ(s.label("s9_furnace"), "no_burn");
    EXPECT_EQ(s.get("s9_machine")["frame"], 1);

    s.script(kOpenControls);
    EXPECT_TRUE(s.on_stage("s9_control_puzzle")) << "opens before the gears are fitted again";
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 1);
    EXPECT_EQ(s.field("s9p2_display_array"), Strings(10, "blank"));
    // Still ten from the first round, while the display is blank. A press then has no place left
    // to fill, but the lever answers after it, and the code found right in the first round still
    // counts.
    EXPECT_EQ(s.field("direction_input_count"), 10);
    s.script(presses({"down"}) + kPull);
    EXPECT_EQ(s.field("s9p2_display_array"), Strings(10, "blank")) << "the press stores nothing";
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 2);
    // Closed by its close button instead of OK, so the crane stays at rest and the panel can be
    // opened and solved again later in this test.
    s.run("tap s9_control_puzzle.close_btn");

    s.script(kOpenCrates);
    // Platform 1 holds ranks 1 to 4, the other two are empty. The solved layout of the first round
    // would have had them on platform 3.
    EXPECT_EQ(s.field("s9_crate_array"), (Ranks{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5})) << "the crates start afresh";
    EXPECT_EQ(s.get("s9_crate_puzzle")["frame"], 1);
    s.run("tap s9_crate_puzzle.close_btn");

    s.script(win_steps(1, 4));
    // The panel opens on the newest item. With candle, gears, wand and coal held in that order,
    // three steps left go from the coal to the candle.
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.inventory_left_btn\n"
        "tap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\ntap s9_furnace\n");
    // The new coal is left over, since the furnace took the candle without it.
    EXPECT_EQ(s.field("inventory_items_array"), (Strings{"s9gears", "s9wand", "s9coal"}));
    EXPECT_EQ(s.label("s9_furnace"), "burn") << "the coal went in before";
    // A different arrow from the one pressed before, so the direction plainly does not matter. Of
    // gears, wand and coal the wand is one step left of the newest, and the apprentice then opens
    // the way to the door.
    s.script(kOpenControls + presses({"up"}) + kPull +
             "tap s9_control_puzzle.solved_puzzle_btn\nuntil s9_crane_anim frame 55 within 5000\n"
             "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\n"
             "tap s9_apprentice_anim\nuntil s9_apprentice_anim frame 90 within 9000\ntap s9_wall\n"
             "tap s9_main_door\nuntil s9_hero_anim frame 120 within 4000\nadvance 200\n");
    EXPECT_TRUE(s.on_stage("win_panel"));
}

TEST_F(Scene9, TheWandComesFromTheCupboardAtTheStartOrOnceItIsOpenButNotFromTheCrates) {
    struct Case {
        const char* when;
        // Commands that lead up to the tap on the cupboard; empty means straight after entering.
        std::string play;
        bool taken;
        // The actions the cupboard still answers to afterwards. While the wand is there and the
        // hero is on the crates both remain; taking the wand removes pickup_item, and using the
        // key removes use_inventory_item.
        Strings taps_after;
    } cases[] = {
        {"at the start", "", true, {"use_inventory_item"}},
        {"on the crates", win_steps(1, 2), false, {"pickup_item", "use_inventory_item"}},
        {"down again with the gears",
         win_steps(1, 2) + "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_cupboard\n"
                           "until s9_hero_anim frame 50 within 3000\ntap pick_up_panel.close_btn\n",
         true,
         {}},
    };
    for (const Case& c : cases) {
        GameFixture g(scene_9_from_save());
        enter(g);
        g.script(c.play + "tap s9_cupboard\n");
        // The wand vanishes from the cupboard exactly when it is taken, so a panel without the
        // wand gone, or the reverse, fails.
        EXPECT_EQ(g.get("s9_cupboard.s9_wand")["visible"], !c.taken) << c.when;
        EXPECT_EQ(g.on_stage("pick_up_panel"), c.taken) << c.when;
        EXPECT_EQ(g.on_stage("dialogue_panel"), false) << c.when << ": the cupboard says nothing";
        EXPECT_EQ(g.get("s9_cupboard")["taps"], c.taps_after) << c.when;
    }
}

TEST_F(Scene9, TheCoalWaitsForTheWandAndTheCupboard) {
    s.run("tap s9_coal");
    EXPECT_EQ(dialogue(), said("s9_not_going_in_machine_room")) << "at the start";
    // The key is the newest item, so use_btn takes it without any step left. The hero then climbs
    // down, and frame 50 is awaited because the pick-up panel with the gears comes at the end of
    // that.
    s.script(kCloseDialogue + win_steps(1, 2) +
             "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_cupboard\n"
             "until s9_hero_anim frame 50 within 3000\ntap pick_up_panel.close_btn\ntap s9_coal\n");
    EXPECT_EQ(dialogue(), said("s9_not_going_in_machine_room")) << "the wand still on the cupboard";
    // Still the label of the climb down: the refused tap has not set him walking.
    EXPECT_EQ(hero(), "action4");
    // The wand's own panel has to be closed before the coal can be tapped. With both conditions
    // met the hero leaves for the machine room and the coal takes no second tap.
    s.script(kCloseDialogue + "tap s9_cupboard\ntap pick_up_panel.close_btn\ntap s9_coal\n");
    EXPECT_EQ(hero(), "action5");
    EXPECT_EQ(taps("s9_coal"), Strings{});
}

TEST_F(Scene9, TheThingsUpHighAndTheCupboardAnswerUntilTheirTurn) {
    for (const char* high : {"s9_candle_stand", "s9_key"}) {
        s.run(std::string("tap ") + high);
        EXPECT_EQ(dialogue(), said("s9_stuff_too_high")) << high;
        s.run("tap dialogue_panel.close_btn");
    }
    // Solves the crates, climbs them and takes the key but not the candle. The wait for frame 30
    // lets the climb finish, since the key is out of reach before it.
    s.script(win_steps(1, 1) +
             "tap s9_crates\nuntil s9_hero_anim frame 30 within 3000\ntap s9_key\n"
             "tap pick_up_panel.close_btn\ntap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_cupboard\n");
    EXPECT_EQ(dialogue(), said("s9_all_stuff_not_taken")) << "the candle still up there";
    // A refused use must not spend the item, or the cupboard could no longer be opened.
    EXPECT_EQ(inventory(), Strings{"s9key"}) << "the key stays";
    s.script(kCloseDialogue + "tap s9_crates\n");
    EXPECT_FALSE(s.on_stage("dialogue_panel")) << "climbed, the crates say nothing";
    EXPECT_FALSE(s.on_stage("s9_crate_puzzle")) << "restacked, the puzzle does not open";
    s.script("tap s9_main_door\n");
    EXPECT_EQ(dialogue(), said("s9_funny_door"));
    s.script(kCloseDialogue + "tap s9_crane_control\n");
    EXPECT_FALSE(s.on_stage("s9_control_puzzle")) << "the machine is still";
    // Unlike the two puzzles, the notice opens without instructions, so it is closed directly.
    s.run("tap s9_notice");
    EXPECT_TRUE(s.on_stage("s9_notice_cu"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    s.run("tap s9_notice_cu.close_btn");
    EXPECT_FALSE(s.on_stage("s9_notice_cu"));
}

TEST_F(Scene9, TheCoalGoesInUnseenAndOnlyTheCandleAfterItLightsTheFurnace) {
    in_the_machine_room();
    // Kept in the order of picking up, which the counts of steps left below rely on: the panel
    // opens on the last entry, here the coal.
    EXPECT_EQ(inventory(), (Strings{"s9candle", "s9gears", "s9wand", "s9coal"}));
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.inventory_left_btn\n"
        "tap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\ntap s9_furnace\n");
    EXPECT_EQ(dialogue(), said("s9_machine_needs_power")) << "the candle before the coal";
    EXPECT_EQ(inventory(), (Strings{"s9candle", "s9gears", "s9wand", "s9coal"}));
    // The field stays null until the coal is in, so the refused candle has left no trace.
    EXPECT_EQ(s.field("coal_status"), nullptr);
    // No step left is needed, as the coal is the newest item.
    s.script(kCloseDialogue + "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_furnace\n");
    EXPECT_EQ(s.field("coal_status"), "in");
    EXPECT_EQ(s.label("s9_furnace"), "no_burn") << "the coal shows nothing";
    EXPECT_FALSE(s.on_stage("dialogue_panel"));
    // The furnace must go on accepting an item, because the candle is still to come.
    EXPECT_EQ(taps("s9_furnace"), Strings{"use_inventory_item"});
    s.run("tap s9_furnace");
    EXPECT_EQ(dialogue(), said("s9_machine_needs_power")) << "nothing in hand";
    // With the coal gone three items are left, so the candle is two steps from the newest instead
    // of three.
    s.script(kCloseDialogue +
             "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\n"
             "tap inventory_panel.inventory_left_btn\ntap inventory_panel.use_btn\ntap s9_furnace\n");
    EXPECT_EQ(s.label("s9_furnace"), "burn");
    EXPECT_TRUE(s.get("s9_furnace")["playing"]);
    EXPECT_EQ(inventory(), (Strings{"s9gears", "s9wand"}));
    EXPECT_EQ(taps("s9_furnace"), Strings{});
}

TEST_F(Scene9, TheMachineWantsPowerBeforeItsGearsAndTheGearsOnceItHasPower) {
    struct Case {
        const char* what;
        std::string steps;  // in the machine room, from the inventory panel's first item
        std::string key;
    } cases[] = {
        {"the gears before the furnace burns",
         "tap inventory_panel.inventory_left_btn\ntap inventory_panel.inventory_left_btn\n", "s9_machine_needs_power"},
        {"nothing in hand, the furnace cold", "", "s9_machine_needs_power"},
    };
    // One game serves both cases, because a refused use changes neither the inventory nor the
    // machine.
    in_the_machine_room();
    for (const Case& c : cases) {
        // Empty steps mean a bare tap on the machine. Otherwise they move from the coal, the
        // newest item, to the one wanted: two steps left reach the gears.
        s.script(c.steps.empty() ? "tap s9_machine\n"
                                 : "tap inv_icon_btn\n" + c.steps + "tap inventory_panel.use_btn\ntap s9_machine\n");
        EXPECT_EQ(dialogue(), said(c.key)) << c.what;
        s.run("tap dialogue_panel.close_btn");
    }
    // Coal first, then the candle, two steps left of the wand. The furnace now burns and the
    // complaint changes from power to parts.
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_furnace\n"
        "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\ntap inventory_panel.inventory_left_btn\n"
        "tap inventory_panel.use_btn\ntap s9_furnace\n");
    ASSERT_EQ(s.label("s9_furnace"), "burn");
    // The wand is the newest item now, so this offers the machine a wrong one.
    s.script("tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_machine\n");
    EXPECT_EQ(dialogue(), said("s9_machine_needs_parts")) << "the wand on the burning furnace's machine";
    EXPECT_EQ(s.field("machine_status"), nullptr);
    s.script(kCloseDialogue + "tap s9_machine\n");
    EXPECT_EQ(dialogue(), said("s9_machine_needs_parts")) << "nothing in hand";
    // Gears and wand are left, so one step left reaches the gears.
    s.script(kCloseDialogue +
             "tap inv_icon_btn\ntap inventory_panel.inventory_left_btn\n"
             "tap inventory_panel.use_btn\ntap s9_machine\n");
    EXPECT_EQ(s.field("machine_status"), "on");
    EXPECT_TRUE(s.get("s9_machine")["playing"]);
    EXPECT_EQ(inventory(), Strings{"s9wand"});
    EXPECT_FALSE(s.get("s9_apprentice_anim")["visible"]) << "hidden until the crane lifts him";
}

TEST_F(Scene9, TheApprenticeWantsTheWand) {
    // After step 6 the crane has lifted the apprentice, and the wand is the one item left in the
    // inventory.
    play(1, 6);
    s.run("tap s9_apprentice_anim");
    EXPECT_EQ(dialogue(), said("s9_apprentice_not_helping"));
    EXPECT_FALSE(s.get("s9_wall")["visible"]);
    s.script(kCloseDialogue + "tap s9_crane_control\n");
    EXPECT_FALSE(s.on_stage("s9_control_puzzle")) << "the crane has done its work";
    // Stops one frame short, so that the checks on either side of advance_frames pin the wall to
    // an exact frame.
    s.script(
        "tap inv_icon_btn\ntap inventory_panel.use_btn\ntap s9_apprentice_anim\n"
        "until s9_apprentice_anim frame 39 within 4000\n");
    EXPECT_FALSE(s.get("s9_wall")["visible"]);
    s.run("advance_frames 1");
    EXPECT_TRUE(s.get("s9_wall")["visible"]) << "his magic shows it on his frame 40";
    EXPECT_EQ(s.label("s9_apprentice_anim.s9_apprentice"), "walk");
}

// The crate puzzle ------------------------------------------------------------

TEST_F(Scene9, ASelectionOnAnEmptyPlatformHoldsNothingAndTheNextTapMovesNothing) {
    s.script(kOpenCrates);
    // At the start platforms 2 and 3 are empty. With three platforms for the second tap this makes
    // six pairs, among them a platform tapped twice.
    for (int empty : {2, 3}) {
        for (int next : {1, 2, 3}) {
            s.run("tap s9_crate_puzzle.s9p_ha" + std::to_string(empty));
            // The platform is remembered but no crate is: rank 0 stands for nothing lifted.
            EXPECT_EQ(s.field("pick_pile"), empty);
            EXPECT_EQ(s.field("pick_rank"), 0);
            EXPECT_EQ(alpha("s9_crate_puzzle.s9p14"), 1.0) << "nothing dimmed";
            s.run("tap s9_crate_puzzle.s9p_ha" + std::to_string(next));
            EXPECT_EQ(ranks(), (Ranks{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5})) << empty << " then " << next;
            // Back to 0, so the following tap selects again. Were it to stay set, each later pair
            // of taps would be read one tap out of step.
            EXPECT_EQ(s.field("pick_pile"), 0) << "waiting for a new selection";
        }
    }
    s.script(moves({{1, 3}}));
    EXPECT_EQ(ranks(), (Ranks{1, 2, 3, 5, 5, 5, 5, 5, 4, 5, 5, 5})) << "and the next move is made";
}

TEST_F(Scene9, AMoveOntoASmallerCrateOrItsOwnPlatformMovesNothingAndPutsTheCrateBack) {
    s.script(kOpenCrates + moves({{1, 3}}));
    // Rank 4, the smallest, has gone from the top of platform 1 (entry 3) to the bottom of
    // platform 3 (entry 8). Rank 3 is now on top of platform 1, at s9p13.
    const Ranks after_one = {1, 2, 3, 5, 5, 5, 5, 5, 4, 5, 5, 5};
    struct Case {
        const char* what;
        int from, to;
        std::string dimmed;
    } cases[] = {
        {"rank 3 onto rank 4", 1, 3, "s9_crate_puzzle.s9p13"},
        {"rank 3 back onto its own platform", 1, 1, "s9_crate_puzzle.s9p13"},
        {"rank 4 back onto its own platform", 3, 3, "s9_crate_puzzle.s9p31"},
    };
    // The cases share one puzzle, which works because each must leave the crates as it found them;
    // a move wrongly made would also fail the cases after it.
    for (const Case& c : cases) {
        s.run("tap s9_crate_puzzle.s9p_ha" + std::to_string(c.from));
        EXPECT_EQ(alpha(c.dimmed), 0.5) << c.what << ": the lifted crate is dimmed";
        s.run("tap s9_crate_puzzle.s9p_ha" + std::to_string(c.to));
        EXPECT_EQ(ranks(), after_one) << c.what;
        EXPECT_EQ(alpha(c.dimmed), 1.0) << c.what;
        EXPECT_EQ(s.field("pick_rank"), 0) << c.what;
        EXPECT_EQ(s.get("s9_crate_puzzle")["frame"], 1) << c.what;
    }
    // A place's frame is the rank it holds, with 5 for empty, so the drawing is checked as well as
    // the array.
    EXPECT_EQ(frame("s9_crate_puzzle.s9p13"), 3);
    EXPECT_EQ(frame("s9_crate_puzzle.s9p14"), 5) << "an empty place";
    EXPECT_EQ(frame("s9_crate_puzzle.s9p31"), 4);
}

TEST_F(Scene9, AllFourCratesOnTheMiddlePlatformDoNotSolveThePuzzle) {
    // Fifteen moves, the fewest for four crates when none may lie on a smaller one (2^4 - 1). A
    // single refused move would leave a different layout at the end.
    s.script(kOpenCrates + moves({{1, 3},
                                  {1, 2},
                                  {3, 2},
                                  {1, 3},
                                  {2, 1},
                                  {2, 3},
                                  {1, 3},
                                  {1, 2},
                                  {3, 2},
                                  {3, 1},
                                  {2, 1},
                                  {3, 2},
                                  {1, 3},
                                  {1, 2},
                                  {3, 2}}));
    EXPECT_EQ(ranks(), (Ranks{5, 5, 5, 5, 1, 2, 3, 4, 5, 5, 5, 5}));
    // Frame 2 is the solved puzzle. The full stack counts on platform 3, not on platform 2, and
    // the close button stays in use meanwhile.
    EXPECT_EQ(s.get("s9_crate_puzzle")["frame"], 1);
    EXPECT_EQ(taps("s9_crate_puzzle.close_btn"), Strings{"close_puzzle"});
}

TEST_F(Scene9, APuzzleClosedWithACrateLiftedOpensWithItsCratesAndTheCrateStillLifted) {
    // Three taps for the puzzle: a whole move of rank 4, then a lone selection that lifts rank 3
    // from platform 1.
    s.script(kOpenCrates + moves({{1, 3}}) + "tap s9_crate_puzzle.s9p_ha1\ntap s9_crate_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("s9_crate_puzzle"));
    EXPECT_EQ(s.label("s9_crates"), "left");
    s.script(kOpenCrates);
    EXPECT_EQ(alpha("s9_crate_puzzle.s9p13"), 0.5);
    EXPECT_EQ(s.field("pick_rank"), 3);
    // A single tap completes the move, since the selection outlived the closing. Rank 3 goes from
    // entry 2 to entry 4, the bottom of platform 2.
    s.run("tap s9_crate_puzzle.s9p_ha2");
    EXPECT_EQ(ranks(), (Ranks{1, 2, 5, 5, 3, 5, 5, 5, 4, 5, 5, 5})) << "the drop that was pending";
}

TEST_F(Scene9, TheSolvedPuzzleLeavesOnlyThroughOkAndItsPlatformsAreDead) {
    play(1, 1);
    EXPECT_EQ(s.label("s9_crates"), "right");
    EXPECT_EQ(s.get("s9_crate_puzzle")["frame"], 2);
    EXPECT_EQ(ranks(), (Ranks{5, 5, 5, 5, 5, 5, 5, 5, 1, 2, 3, 4}));
    EXPECT_EQ(frame("s9_crate_puzzle.s9p34"), 4) << "the last crate drawn where it went";
    EXPECT_EQ(alpha("s9_crate_puzzle.s9p34"), 1.0);
    // Were a platform still bound, a crate could be lifted off the solved stack.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(taps("s9_crate_puzzle.s9p_ha" + std::to_string(p)), Strings{}) << p;
    EXPECT_EQ(taps("s9_crate_puzzle.close_btn"), Strings{});
}

// The crane's control panel ----------------------------------------------------

TEST_F(Scene9, ACodeWrongOnlyInItsLastPlaceSpringsTheLeverBackAndLeavesOnlyReset) {
    with_the_machine_running();
    Strings almost = kCraneCode;
    // The code ends in "left", so nine places are right and the lever's check has to reach the
    // tenth to refuse it.
    almost.back() = "up";
    s.script(kOpenControls + presses(almost));
    EXPECT_EQ(display(), almost);
    // At the tenth press the arrows give up their taps and the lever receives its own, so a code
    // can be neither overfilled nor tried half entered.
    EXPECT_EQ(taps("s9_control_puzzle.s9p_up"), Strings{}) << "ten entered, the arrows are dead";
    EXPECT_EQ(taps("s9_control_puzzle.s9p_handle"), Strings{"s9p_pull_handle"});
    s.script(kPull);
    EXPECT_EQ(s.label("s9_control_puzzle.s9p_handle"), "no_action");
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 1);
    EXPECT_EQ(s.field("s9p_pattern"), nullptr);
    EXPECT_EQ(display(), almost) << "the entry stays until reset";
    // After a wrong pull arrows and lever are both unbound, so the same entry cannot be tried
    // twice.
    EXPECT_EQ(taps("s9_control_puzzle.s9p_handle"), Strings{});
    // Neither the arrow nor the lever is bound at this point, so these taps must leave the display
    // and the count alone.
    s.script(presses({"left"}) + kPull);
    EXPECT_EQ(display(), almost) << "nothing but reset helps";
    EXPECT_EQ(s.field("direction_input_count"), 10);
    EXPECT_EQ(s.label("s9_crane_anim"), "no_action");
}

TEST_F(Scene9, ResetEmptiesTheDisplayMidEntryAndAfterTenDisarmsTheLever) {
    with_the_machine_running();
    // Four presses fill places 1 to 4, so s9d4 shows the last of them, "up".
    s.script(kOpenControls + presses({"down", "down", "right", "up"}));
    EXPECT_EQ(s.field("direction_input_count"), 4);
    EXPECT_EQ(s.label("s9_control_puzzle.s9d4"), "up");
    s.run("tap s9_control_puzzle.s9p_reset");
    EXPECT_EQ(display(), Strings(10, "blank"));
    EXPECT_EQ(s.label("s9_control_puzzle.s9d4"), "blank");
    EXPECT_EQ(s.field("direction_input_count"), 0);
    s.script(presses({"left"}));
    EXPECT_EQ(s.label("s9_control_puzzle.s9d1"), "left") << "counting from 0 again";

    // Nine more after the one "left" make ten, which arms the lever.
    s.script(presses(Strings(9, "right")));
    EXPECT_EQ(taps("s9_control_puzzle.s9p_handle"), Strings{"s9p_pull_handle"});
    s.run("tap s9_control_puzzle.s9p_reset");
    EXPECT_EQ(taps("s9_control_puzzle.s9p_handle"), Strings{}) << "disarmed";
    // Reset gives the arrows their taps back while it takes the lever's away.
    EXPECT_EQ(taps("s9_control_puzzle.s9p_down"), Strings{"s9p2_btn_press"});
    s.script(kPull);
    EXPECT_EQ(s.label("s9_control_puzzle.s9p_handle"), "no_action");

    // Entered from place 1 with all ten places free; anything left over from the earlier entries
    // would push the code out of step.
    s.script(presses(kCraneCode) + kPull);
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 2) << "after the resets the code still solves it";
}

TEST_F(Scene9, ASolvedPanelLeftThroughItsCloseButtonOpensAfreshAndIsSolvedAgain) {
    with_the_machine_running();
    s.script(kOpenControls + presses(kCraneCode) + kPull);
    ASSERT_EQ(s.get("s9_control_puzzle")["frame"], 2);
    EXPECT_EQ(s.field("s9p_pattern"), "correct");
    EXPECT_EQ(taps("s9_control_puzzle.close_btn"), Strings{"close_puzzle"}) << "the close button stays bound";
    // Leaving by the close button skips what OK sets off, so the crane has not moved and its
    // control still opens the panel.
    s.run("tap s9_control_puzzle.close_btn");
    EXPECT_FALSE(s.on_stage("s9_control_puzzle"));
    EXPECT_EQ(s.label("s9_crane_anim"), "no_action") << "left without its consequences";

    s.script(kOpenControls);
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 1);
    EXPECT_EQ(display(), Strings(10, "blank"));
    EXPECT_EQ(s.label("s9_control_puzzle.s9p_handle"), "no_action");
    // With the display blank but the count at ten, the next press is treated as one past the end.
    EXPECT_EQ(s.field("direction_input_count"), 10) << "the count is not set up afresh";
    s.script(presses({"up"}));
    EXPECT_EQ(display(), Strings(10, "blank")) << "a press past ten stores nothing";
    EXPECT_EQ(taps("s9_control_puzzle.s9p_up"), Strings{});
    s.script(kPull);
    // s9p_pattern was set to "correct" by the first solution, and no wrong or partial entry since
    // has replaced it, so this pull succeeds with a blank display.
    EXPECT_EQ(s.get("s9_control_puzzle")["frame"], 2) << "the code found right once stays right";
    // OK, unlike the close button, sets the crane going.
    s.run("tap s9_control_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s9_control_puzzle"));
    EXPECT_EQ(s.label("s9_crane_anim"), "action1");
    EXPECT_TRUE(s.get("s9_crane_anim")["playing"]);
}

}  // namespace
}  // namespace hrx::game::test
