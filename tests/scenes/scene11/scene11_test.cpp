// Scene 11, the laboratory, with its potion mixer, its book of potions and
// its circuit board, played through the driver: the win path from the start
// screen, the door that loses while the dog is awake and its retries then
// won, the mixer's fills, bowls and recipes, the circuit's turns and its
// success test, and the room's things answering from their places only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/clip.hpp"
#include "game/scenes/quarters/scene11.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_path_play.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
using nlohmann::json;
// Holds the scene's scripts, from_save.txt, win_path.txt and lose_paths.txt. The path is fixed by
// a macro when the tests are built.
const fs::path kHere = HRX_SCENE_DIR;

// The save names scene_11, so a game starts there and the earlier scenes need not be played. Two
// games built with the same seed can be compared state for state, as the retry test does; another
// seed is for tests that must not lean on one turning of the circuit's tiles.
GameFixtureOptions scene_11_from_save(std::uint64_t seed = 1) {
    // The ladder is drawn with scene 2, the door with scene 3, the candle
    // stand with the tower's props.
    return {.seed = seed,
            .parts = {"parts/scene02.json", "parts/scene03.json", "parts/tower_props.json", "parts/scene11.json"},
            .scenes = {scene_11_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_11"}}};
}

// Both ends are included: win_steps(1, 1) is step 1 alone.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// From the save to the scene with its start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere); }

// Step n of the win path as far as the first `command` in it.
std::string win_step_until(int n, const std::string& command) {
    // The newline in the search makes the command match up to the end of its line, so "tap
    // s11_potion" cannot stop at a longer name that begins the same. The command itself is left
    // out, so the caller can play it and look at its effect. If the step lacks the command, find
    // gives npos and the whole step is returned, so a renamed command in win_path.txt makes a test
    // play too far, not stop.
    std::string step = win_steps(n, n);
    return step.substr(0, step.find(command + "\n"));
}

// The driver's path of a tile, for scripts and for get; n runs from 1 to 25.
std::string tile(int n) { return "s11_circuit_puzzle.s11p" + std::to_string(n); }

// The circuit solved by reading each tile's angle.
void solve_by_reading(GameFixture& s) { s.script(s11_join_the_circuit(s)); }

// Gives the tile itself, so a test can set its angle without a tap. Setting the angle this way
// does not run the board's success test; only a later tap does. The result of find is used
// unchecked, so n must be from 1 to 25.
Clip& tile_clip(GameFixture& s, int n) {
    return *static_cast<Clip*>(s.game().field_clip("s11_circuit_puzzle")->find("s11p" + std::to_string(n)));
}

// GoogleTest builds a new fixture for each TEST_F, so every such test has a game of its own with
// seed 1, already entered. Tests that need another seed, or a new game for each case, build their
// own GameFixture.
struct Scene11 : ::testing::Test {
    GameFixture s{scene_11_from_save()};

    void SetUp() override { enter(s); }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Looks the text up by its key in the game's own table, so a change of wording breaks no test.
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    void play(int first, int last) { s.script(win_steps(first, last)); }
    Strings inventory() { return s.field("inventory_items_array"); }
    std::string selected() { return s.run("inventory")["selected"]; }
    // The names of the handlers bound to a clip's tap. An empty list means that the clip is deaf,
    // which a label alone would not show.
    Strings taps(const std::string& path) { return s.get(path)["taps"]; }
    // Opens the inventory and steps left to `item`, then takes it for use.
    void select(const std::string& item) {
        s.run("tap inv_icon_btn");
        // The limit of 12 steps ends the search when the item is not held; the check after it then
        // reports the item that was reached.
        for (int i = 0; i < 12 && s.label("inventory_panel.inventory_items") != item; ++i)
            s.run("tap inventory_panel.inventory_left_btn");
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test plays on with the wrong selection and may report further failures that follow from
        // this one.
        ASSERT_EQ(s.label("inventory_panel.inventory_items"), item);
        s.run("tap inventory_panel.use_btn");
    }
    // One selection serves all the containers, because a pour leaves the flask selected.
    // Containers 1 and 2 feed bowl 1, 3 and 4 bowl 2, 5 and 6 bowl 3.
    void fill(const std::string& item, std::initializer_list<int> containers) {
        select(item);
        for (int n : containers) s.run("tap s11_liq" + std::to_string(n));
    }
    std::string bowl(int n) { return s.label("s11_mix" + std::to_string(n)); }
    void close_dialogue() { s.run("tap dialogue_panel.close_btn"); }
    // On the floor with the three flasks and the lamp lit.
    void lamp_lit_on_the_floor() {
        // Step 1 ends with the hero on the ladder, where the containers do not answer, so a
        // further tap on the ladder has to bring him down before any mixing.
        play(1, 1);
        s.script("tap s11_ladder\nuntil s11_hero_anim label no_action within 5000\n");
    }
    // Frame 125 is where the hero rests in the back room. The same door tap leads both ways, so
    // this must be called from the main room, and only once the dog is no longer awake, or the tap
    // loses the scene.
    void to_back_room() { s.script("tap s11_door\nuntil s11_hero_anim frame 125 within 5000\n"); }
    void to_main_room() { s.script("tap s11_door\nuntil s11_hero_anim label no_action within 5000\n"); }
    // The circuit open before the player, its instructions put away.
    void at_the_circuit() { play(1, 5); }
};

// Plays the scripts as they stand on disk, and keeps the answers of the win path because the time
// of the panel is checked from them.
TEST(Scene11WinPath, EndsInTheWinPanel200MsAfterTheRiseAndLeadsToScene12) {
    GameFixture fresh(scene_11_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    auto answers = fresh.run_file(kHere / "win_path.txt");
    expect_win_panel_after(answers, 200);
    EXPECT_EQ(fresh.get("s11_hero_anim")["frame"], 201);
    EXPECT_EQ(fresh.label("s11_exit"), "open");
    EXPECT_EQ(fresh.field("inventory_items_array"), json::array()) << "the four flasks left with the purple potion";
    expect_next_scene(fresh, 12);
}

TEST(Scene11LoseScript, EveryPathEndsInTheLosePanelAndItsRetry) {
    GameFixture fresh(scene_11_from_save());
    fresh.run_file(kHere / "from_save.txt");
    play_lose_paths(fresh, kHere / "lose_paths.txt", {"s11_dog_barked", "s11_dog_barked", "s11_dog_barked"});
    // The last path ends in a retry, which must put the dog back to its resting label; one left at
    // "exclaim" would show that the retry did not reset it.
    EXPECT_EQ(fresh.label("s11_dog"), "no_action");
}

TEST(Scene11LosePaths, TheDoorWhileTheDogIsAwakeLosesAndItsRetryStartsAfreshAndIsWon) {
    GameFixture first(scene_11_from_save());
    enter(first);
    // The state of a game that was entered and not touched. Each retry below is measured against
    // it, which works because both games have the same seed.
    const json start = first.scene_state(scene_11_unit());
    struct Case {
        const char* what;
        std::string play;
    } cases[] = {
        {"from the floor", ""},
        {"from the ladder", "tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n"},
        {"while the hero walks to the ladder", "tap s11_ladder\nadvance 500\n"},
        {"with the lamp lit, the book on its stand and a green potion waiting",
         win_steps(1, 2) + win_step_until(3, "tap s11_potion")},
    };
    for (const Case& c : cases) {
        GameFixture s(scene_11_from_save());
        enter(s);
        // Each case's play is empty or ends in a newline, so the door tap gets a line of its own.
        s.script(c.play + "tap s11_door\n");
        EXPECT_EQ(s.label("s11_dog"), "exclaim") << c.what;
        // 1499 ms without the panel and 1 ms more with it pin the loss to exactly 1500 ms after
        // the tap on the door.
        s.run("advance 1499");
        EXPECT_FALSE(s.on_stage("lose_panel")) << c.what;
        s.run("advance 1");
        EXPECT_TRUE(s.on_stage("lose_panel")) << c.what;
        s.run("tap lose_panel.retry_btn");
        EXPECT_FALSE(s.on_stage("scene_connection_screen")) << c.what << ": a retry shows no start screen";
        EXPECT_EQ(s.scene_state(scene_11_unit()), start) << c.what;
        // The whole path is played again after the retry, which would fail if anything spent
        // before the loss, such as the flasks or the candle, had not come back.
        s.script(win_steps(1, 7));
        EXPECT_TRUE(s.on_stage("win_panel")) << c.what << ": the lamp lights again and the scene is won";
    }
}

// The mixer ------------------------------------------------------------------------

TEST_F(Scene11, TheMixerWaitsForTheLampAndTheHeroOnTheFloor) {
    // Stopping before the candle is taken leaves the hero on the ladder with the flasks and no
    // means to light the lamp. He then comes down, so the lamp is the only thing wanting.
    s.script(win_step_until(1, "tap s11_candle_stand"));
    s.script("tap s11_ladder\nuntil s11_hero_anim label no_action within 5000\n");
    select("s11redflask");
    s.run("tap s11_liq1");
    EXPECT_EQ(dialogue(), said("s11_not_mixing_yet")) << "the lamp is off";
    EXPECT_EQ(s.label("s11_liq1"), "empty");
    // A refusal leaves the handler bound, unlike a tap with no flask selected once the lamp is
    // lit, which uses it up.
    EXPECT_EQ(taps("s11_liq1"), Strings{"add_flask"}) << "still waiting to be filled";
    close_dialogue();

    // The opposite case needs a second game: after the whole of step 1 the lamp is lit but the
    // hero is still on the ladder.
    GameFixture lit(scene_11_from_save());
    enter(lit);
    lit.script(win_steps(1, 1));
    lit.run("tap s11_liq1");
    EXPECT_FALSE(lit.on_stage("dialogue_panel")) << "from the ladder a container says nothing";
    EXPECT_EQ(lit.label("s11_liq1"), "empty");
    EXPECT_EQ(lit.get("s11_liq1")["taps"], Strings{"add_flask"});
}

TEST_F(Scene11, AContainerTappedWithNoFlaskStaysEmptyAndDeafUntilReset) {
    lamp_lit_on_the_floor();
    s.run("tap s11_liq3");
    EXPECT_EQ(s.label("s11_liq3"), "empty");
    EXPECT_EQ(taps("s11_liq3"), Strings{});
    // The first tap took the handler off container 3, so this pour reaches nothing, yet it leaves
    // the blue flask selected for the tap after the reset.
    fill("s11blueflask", {3});
    EXPECT_EQ(s.label("s11_liq3"), "empty") << "spent though nothing was poured";
    EXPECT_EQ(s.field("s11_container_array"), (Strings{"empty", "empty", "empty", "empty", "empty", "empty"}));
    s.run("tap s11_reset_btn");
    EXPECT_EQ(s.label("s11_reset_btn"), "action1") << "the press is seen";
    EXPECT_TRUE(s.get("s11_reset_btn")["playing"]);
    // Reset leaves the list with no entries at all, not with six "empty" ones, and binds the
    // containers again.
    EXPECT_EQ(s.field("s11_container_array"), json::array());
    s.run("tap s11_liq3");
    EXPECT_EQ(s.label("s11_liq3"), "blue") << "the flask is still selected";
}

TEST_F(Scene11, FillingKeepsTheFlaskSelectedAndRecordsEveryContainer) {
    lamp_lit_on_the_floor();
    fill("s11blueflask", {1, 2, 4});
    EXPECT_EQ(selected(), "s11blueflask");
    EXPECT_EQ(inventory(), (Strings{"s11redflask", "s11blueflask", "s11yellowflask", "s11book"}));
    // Container n is entry n - 1: pouring into 1, 2 and 4 sets entries 0, 1 and 3 and leaves the
    // others "empty".
    EXPECT_EQ(s.field("s11_container_array"), (Strings{"blue", "blue", "empty", "blue", "empty", "empty"}));
    EXPECT_EQ(bowl(1), "blue");
    // Bowl 2 is fed by containers 3 and 4, and only 4 has been filled.
    EXPECT_EQ(bowl(2), "empty") << "a pair with an empty container leaves its bowl";
    s.run("tap s11_liq1");
    EXPECT_EQ(s.label("s11_liq1"), "blue") << "a filled container takes no second colour";
}

TEST_F(Scene11, EachPairMixesByTheColourTable) {
    // First colour by row, second by column; each case in another bowl.
    struct Case {
        const char* first;
        const char* second;
        const char* bowl;
    } cases[] = {
        {"red", "red", "red"},       {"red", "blue", "purple"},      {"red", "yellow", "orange"},
        {"red", "white", "pink"},    {"blue", "red", "purple"},      {"blue", "blue", "blue"},
        {"blue", "yellow", "green"}, {"blue", "white", "skyblue"},   {"yellow", "red", "orange"},
        {"yellow", "blue", "green"}, {"yellow", "yellow", "yellow"}, {"yellow", "white", "yellow"},
        {"white", "red", "pink"},    {"white", "blue", "skyblue"},   {"white", "yellow", "yellow"},
        {"white", "white", "white"},
    };
    // The white flask is in hand only by the end of step 5, which leaves the circuit open in the
    // back room. The board has to be closed and the hero brought back before he can mix.
    play(1, 5);
    s.script("tap s11_circuit_puzzle.close_btn\n");
    to_main_room();
    int pair = 0;
    for (const Case& c : cases) {
        // The bowls are used in turn: pairs 0, 1, 2 and 3 go to bowls 1, 2, 3 and 1. Bowl 2 takes
        // its first colour from container 3 (2 * 2 - 1) and its second from 4.
        int b = pair % 3 + 1;
        fill(std::string("s11") + c.first + "flask", {2 * b - 1});
        fill(std::string("s11") + c.second + "flask", {2 * b});
        EXPECT_EQ(bowl(b), c.bowl) << c.first << " with " << c.second << " in bowl " << b;
        // Without the reset the fourth pair would find the containers of bowl 1 already filled and
        // deaf.
        s.run("tap s11_reset_btn");
        ++pair;
    }
}

TEST_F(Scene11, SixFillsOfNoRecipeShowTheirBowlsAndNothingMore) {
    lamp_lit_on_the_floor();
    // All six containers are filled, so the recipes are put to the test; three red bowls match
    // none, and the output stays unbound.
    fill("s11redflask", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(bowl(1), "red");
    EXPECT_EQ(bowl(3), "red");
    EXPECT_EQ(s.label("s11_potion"), "none");
    EXPECT_EQ(s.label("s11_blinker"), "normal");
    EXPECT_EQ(taps("s11_potion"), Strings{});
}

TEST_F(Scene11, YellowWithWhiteCountsAsYellowForTheGreenPotion) {
    play(1, 5);
    s.script("tap s11_circuit_puzzle.close_btn\n");
    to_main_room();
    fill("s11blueflask", {1, 2});
    fill("s11redflask", {3, 4});
    fill("s11yellowflask", {5});
    fill("s11whiteflask", {6});
    // Blue, red and yellow bowls make the green potion. The recipe goes by the colours of the
    // bowls, not by the flasks poured, so the third bowl may come from yellow and white.
    EXPECT_EQ(bowl(3), "yellow");
    EXPECT_EQ(s.label("s11_potion"), "green");
    EXPECT_EQ(s.label("s11_blinker"), "blink");
    EXPECT_TRUE(s.get("s11_blinker")["playing"]);
}

TEST_F(Scene11, ResetWhileAPotionWaitsLeavesTheOutputBoundToClearTheMixerAgain) {
    lamp_lit_on_the_floor();
    fill("s11blueflask", {1, 2});
    fill("s11redflask", {3, 4});
    fill("s11yellowflask", {5, 6});
    ASSERT_EQ(s.label("s11_potion"), "green");
    s.run("tap s11_reset_btn");
    EXPECT_EQ(s.label("s11_potion"), "none");
    EXPECT_EQ(bowl(1), "empty");
    // Reset empties the bowls and the output's picture but leaves the output's tap handler in
    // place.
    EXPECT_EQ(taps("s11_potion"), Strings{"pickup_item"});
    // A single fill gives the next tap on the output something to clear, so its effect on the
    // mixer can be seen.
    fill("s11redflask", {1});
    s.run("tap s11_potion");
    EXPECT_FALSE(s.on_stage("pick_up_panel")) << "no item from an empty output";
    EXPECT_EQ(inventory(), (Strings{"s11redflask", "s11blueflask", "s11yellowflask", "s11book"}));
    EXPECT_EQ(s.label("s11_liq1"), "empty") << "the partial fill is cleared";
    EXPECT_EQ(taps("s11_potion"), Strings{});
}

TEST_F(Scene11, TheGreenPotionBrewsTwiceAndTheFlasksStay) {
    lamp_lit_on_the_floor();
    // The second round pours only if taking the first potion has emptied the containers and bound
    // them again, as no reset is tapped between the two.
    for (int brew = 0; brew < 2; ++brew) {
        fill("s11blueflask", {1, 2});
        fill("s11redflask", {3, 4});
        fill("s11yellowflask", {5, 6});
        s.script("tap s11_potion\ntap pick_up_panel.close_btn\n");
    }
    EXPECT_EQ(inventory(), (Strings{"s11redflask", "s11blueflask", "s11yellowflask", "s11book", "s11greenpotion",
                                    "s11greenpotion"}));
}

TEST_F(Scene11, ThePurplePotionTakesTheFourFlasksAndLetsTheHeroDrinkIt) {
    play(1, 6);
    s.script(win_step_until(7, "tap s11_potion"));
    EXPECT_EQ(s.label("s11_potion"), "purple");
    s.run("tap s11_potion");
    // Unlike the green potion, which leaves the flasks, the purple one takes all four away.
    EXPECT_EQ(inventory(), Strings{"s11purplepotion"});
    // The hero keeps his hint handler and gains a second one, through which the potion is drunk.
    EXPECT_EQ(taps("s11_hero_anim"), (Strings{"show_hint_screen", "use_inventory_item"}));
}

// The circuit -------------------------------------------------------------------------

TEST_F(Scene11, TheBoardStartsEveryTileTurnedAndKeepsTheAnglesInItsLists) {
    at_the_circuit();
    for (int n = 1; n <= 25; ++n) {
        double angle = s.get(tile(n))["rotation"];
        // No tile starts at 0, the angle at which the whole board is right, so there is something
        // to turn from the beginning.
        EXPECT_TRUE(angle == 90 || angle == 180 || angle == -90) << "tile " << n << " at " << angle;
        // The 25 angles are kept in five lists of five: tile 7 is in tp_array2, since 6 / 5 + 1 =
        // 2, at index 6 % 5 = 1.
        std::vector<long long> list = s.field("tp_array" + std::to_string((n - 1) / 5 + 1));
        EXPECT_EQ(list.at((n - 1) % 5), angle) << "tile " << n;
        // A tap is a quarter turn and four make a full one, so three taps are the most a tile can
        // need.
        EXPECT_LE(s11_taps_to_right(n, angle), 3);
    }
}

TEST_F(Scene11, ATileTurnsAQuarterAtATapAndWrapsPast180) {
    at_the_circuit();
    tile_clip(s, 7).set_rotation(90);
    // From 90 the four taps pass through 180, then 270 written as -90, then 0, and end at 90
    // again.
    for (double next : {180.0, -90.0, 0.0, 90.0}) {
        s.run("tap " + tile(7));
        EXPECT_EQ(s.get(tile(7))["rotation"], next);
    }
}

TEST_F(Scene11, TheSuccessTestTakesTheStraightWiresBothWaysRoundAndTheRestOneWay) {
    // Every other tile lies right; the tile tapped lands at `angle`.
    struct Case {
        int tile;
        double angle;
        bool solved;
    } cases[] = {
        {1, 0, true}, {1, 180, true},  {12, 180, true}, {15, 0, true},    {5, -90, false},
        {4, 0, true}, {4, 180, false}, {25, 90, false}, {13, -90, false}, {6, 0, true},
    };
    for (const Case& c : cases) {
        GameFixture g(scene_11_from_save());
        enter(g);
        g.script(win_steps(1, 5));
        // With every tile at 0 the board is right, but it stays on frame 1 because no tap has run
        // the test yet.
        for (int n = 1; n <= 25; ++n) tile_clip(g, n).set_rotation(0);
        // The tile is set one quarter short of its angle, so that the tap both brings it there and
        // runs the test: 180 is reached from 90, and 0 from -90. For -90 the subtraction would
        // give -180, an angle the board writes as 180.
        tile_clip(g, c.tile).set_rotation(c.angle == -90 ? 180 : c.angle - 90);
        g.run("tap " + tile(c.tile));
        // Frame 2 is the solved board and frame 1 the unsolved one.
        EXPECT_EQ(g.get("s11_circuit_puzzle")["frame"], c.solved ? 2 : 1) << "tile " << c.tile << " at " << c.angle;
    }
}

TEST_F(Scene11, ATapThatBreaksARightTileFailsTheTestAgain) {
    at_the_circuit();
    for (int n = 1; n <= 25; ++n) tile_clip(s, n).set_rotation(0);
    // Tile 9 is now the only wrong one, a single tap short of 0. Tile 10 is tapped first, from 0
    // to 90, so mending 9 afterwards must not count as a solve.
    tile_clip(s, 9).set_rotation(-90);
    s.run("tap " + tile(10));
    EXPECT_EQ(s.get("s11_circuit_puzzle")["frame"], 1) << "tile 10 broken as tile 9 is mended";
    s.run("tap " + tile(9));
    EXPECT_EQ(s.get("s11_circuit_puzzle")["frame"], 1);
    // Three more quarters complete the turn that tile 10 began and bring it from 90 back to 0.
    for (int t = 0; t < 3; ++t) s.run("tap " + tile(10));
    EXPECT_EQ(s.get("s11_circuit_puzzle")["frame"], 2);
}

TEST_F(Scene11, TheSolvedBoardsTilesAndCloseButtonAreInertAndItsOkOpensTheExit) {
    at_the_circuit();
    solve_by_reading(s);
    ASSERT_EQ(s.get("s11_circuit_puzzle")["frame"], 2);
    double before = s.get(tile(4))["rotation"];
    EXPECT_EQ(s.get(tile(4))["taps"], Strings{});
    // The tap goes to a point on the screen over tile 4, not to the tile by name, so it is
    // answered by whatever really lies there.
    s.run("tap_at 624 118");
    EXPECT_EQ(s.get(tile(4))["rotation"], before) << "a tap on the tile turns nothing";
    s.run("tap s11_circuit_puzzle.close_btn");
    EXPECT_TRUE(s.on_stage("s11_circuit_puzzle")) << "solved, only OK closes it";
    EXPECT_EQ(s.label("s11_exit"), "closed");
    s.run("tap s11_circuit_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("s11_circuit_puzzle"));
    EXPECT_EQ(s.label("s11_exit"), "open");
    // The hero is still in the back room, where the board did open before, so it is the open exit
    // that keeps it shut.
    s.run("tap s11_circuit");
    EXPECT_FALSE(s.on_stage("s11_circuit_puzzle")) << "the exit is open: the board does not open again";
}

TEST_F(Scene11, ABoardClosedUnsolvedIsFoundAsItWasLeftAndOpensOnlyFromTheBackRoom) {
    at_the_circuit();
    // Two taps are half a turn, so the tile is left at an angle other than the one it opened with,
    // and a board that was turned afresh or put back would be noticed.
    s.script("tap " + tile(8) + "\ntap " + tile(8) + "\n");
    double left_at = s.get(tile(8))["rotation"];
    s.run("tap s11_circuit_puzzle.close_btn");
    to_main_room();
    s.run("tap s11_circuit");
    EXPECT_FALSE(s.on_stage("s11_circuit_puzzle")) << "from the main room";
    to_back_room();
    s.script(std::string("tap s11_circuit\n") + kDropInstructions);
    EXPECT_EQ(s.get(tile(8))["rotation"], left_at);
}

TEST(Scene11Circuit, LeftForTheMenuAfterItsSolveTheBoardOpensFreshlyTurnedAndTheSceneIsWon) {
    GameFixture s(scene_11_from_save());
    enter(s);
    s.script(win_steps(1, 6));
    ASSERT_EQ(s.label("s11_exit"), "open");
    // The hero's tap opens the hint screen, whose menu button leaves the scene without a loss or a
    // win. The save is then loaded again in the same game, so anything left over from the solved
    // board would show.
    s.script(
        "tap s11_hero_anim\nuntil hint_screen on_stage within 2000\ntap hint_screen.ha_main_menu\n"
        "until GameTimeline label main_screen within 2000\n");
    s.run_file(kHere / "from_save.txt");
    s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    EXPECT_EQ(s.label("s11_exit"), "closed");
    s.script(win_steps(1, 5));
    ASSERT_EQ(s.get("s11_circuit_puzzle")["frame"], 1);
    int right = 0;
    // Each tile that needs no tap adds 1, so 25 would mean that the board came back solved.
    for (int n = 1; n <= 25; ++n) right += s11_taps_to_right(n, s.get(tile(n))["rotation"]) == 0;
    EXPECT_LT(right, 25) << "turned afresh";
    solve_by_reading(s);
    // Step 6 is left out: the tiles' angles are read and the OK button tapped instead, so the
    // solve does not depend on how the board was turned this time.
    s.script("tap s11_circuit_puzzle.solved_puzzle_btn\n" + win_steps(7, 7));
    EXPECT_TRUE(s.on_stage("win_panel"));
}

// With seed 7 in place of 1, the solve must come from the angles on the board and not from a list
// of taps that suits one seed.
TEST(Scene11Circuit, ASeedOfItsOwnIsSolvedByReadingTheTiles) {
    GameFixture s(scene_11_from_save(7));
    enter(s);
    s.script(win_steps(1, 5));
    solve_by_reading(s);
    EXPECT_EQ(s.get("s11_circuit_puzzle")["frame"], 2);
}

// The room --------------------------------------------------------------------------

TEST_F(Scene11, TheFlasksComeOneATapRedBlueYellowThenNoMore) {
    s.run("tap s11_flasks");
    EXPECT_EQ(dialogue(), said("out_of_reach"));
    close_dialogue();
    // Frame 41 is the hero at rest on the ladder, from where the flasks can be reached.
    s.script("tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n");
    for (const char* item : {"s11redflask", "s11blueflask", "s11yellowflask"}) {
        s.run("tap s11_flasks");
        // A new item goes to the end of the inventory, so the last entry is the flask just taken.
        EXPECT_EQ(inventory().back(), item);
        s.run("tap pick_up_panel.close_btn");
    }
    EXPECT_EQ(s.label("s11_flasks"), "none");
    EXPECT_EQ(taps("s11_flasks"), Strings{});
    // A fourth tap on the emptied shelf must add nothing to the three flasks.
    s.run("tap s11_flasks");
    EXPECT_EQ(inventory().size(), 3u);
}

TEST_F(Scene11, ThingsAnswerFromTheirPlacesOnly) {
    struct Case {
        const char* what;
        std::string play;  // from the start of the scene
        std::string tap;
        const char* dialogue;  // "" for none
    } cases[] = {
        {"the exit", "", "s11_exit", "out_of_reach"},
        {"the books from the floor", "", "s11_books", "out_of_reach"},
        {"the candles from the floor", "", "s11_candle_stand", "s9_stuff_too_high"},
        {"the lamp from the floor", "", "s11_lamp", "out_of_reach"},
        {"the lamp without a candle", "tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n", "s11_lamp",
         "s11_blue_lamp"},
        {"the bones without the potion", "tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n", "s11_bones",
         "s11_not_interested_in_bones"},
        {"the bones from the floor", "", "s11_bones", "out_of_reach"},
        {"the book stand without the book", "", "s11_book_stand", "s11_book_stand"},
        {"the book stand from the ladder", "tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n",
         "s11_book_stand", "out_of_reach"},
        {"the page from the main room", "", "s11_paper", "out_of_reach"},
        {"the cabinet from the main room", "", "s11_cabinet", "out_of_reach"},
        {"the dog from the floor", "", "s11_dog", "door_is_closed"},
        {"the dog from the ladder", "tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n", "s11_dog", ""},
        {"the candles while the hero climbs", "tap s11_ladder\nadvance 1000\n", "s11_candle_stand",
         "s9_stuff_too_high"},
    };
    for (const Case& c : cases) {
        // Each case has a new game, so no place or dialogue carries over from the case before.
        GameFixture g(scene_11_from_save());
        enter(g);
        g.script(c.play + "tap " + c.tap + "\n");
        if (*c.dialogue) {
            // An ASSERT, because the text in the next line can be read only from a panel that is
            // up; a failure here ends the test and the later cases are not played.
            ASSERT_TRUE(g.on_stage("dialogue_panel")) << c.what;
            EXPECT_EQ(g.get("dialogue_panel.dialogue")["text"], g.game().dialogue_array.get(c.dialogue)) << c.what;
        } else {
            EXPECT_FALSE(g.on_stage("dialogue_panel")) << c.what;
        }
        // None of these taps may hand over an item, whether or not it is answered with words.
        EXPECT_EQ(g.field("inventory_items_array"), json::array()) << c.what;
    }
}

TEST_F(Scene11, TheLitLampTakesNoMoreTapsAndTheBookIsBlankWithoutIt) {
    // Stops with the candle and the book in hand and the lamp still dark.
    s.script(win_step_until(1, "tap inv_icon_btn"));
    s.script("tap s11_ladder\nuntil s11_hero_anim label no_action within 5000\n");
    select("s11book");
    // The first tap only sets the selected book on its stand, where it counts as torn; the second
    // tries to open it and needs the lamp's light.
    s.run("tap s11_book_stand");
    EXPECT_EQ(s.field("book_status"), "torn");
    s.run("tap s11_book_stand");
    EXPECT_EQ(dialogue(), said("s11_book_is_blank"));
    EXPECT_FALSE(s.on_stage("s11_book_cu"));
    close_dialogue();
    s.script("tap s11_ladder\nuntil s11_hero_anim frame 41 within 5000\n");
    select("s11candle");
    s.run("tap s11_lamp");
    EXPECT_EQ(s.label("s11_lamp"), "on");
    EXPECT_FALSE(s.get("s11_lamp")["tappable"]);
    EXPECT_FALSE(s.get("s11_lamp.s11_light")["tappable"]);
    // Asks what a tap at a point on the lamp would reach. Nothing at all, or something behind it,
    // is accepted, but not the lamp or its light.
    json reached = s.run("hit 214 180")["path"];
    EXPECT_TRUE(reached.is_null() || (reached != "s11_lamp" && reached != "s11_lamp.s11_light")) << reached;
}

TEST_F(Scene11, ThePageSelectedAsTheBookOpensMendsItForGoodAndStaysSelected) {
    play(1, 3);
    // Step 3 leaves the hero on the ladder, so he comes down before he can go through the door.
    s.script("tap s11_ladder\nuntil s11_hero_anim label no_action within 5000\n");
    to_back_room();
    s.script("tap s11_paper\ntap pick_up_panel.close_btn\n");
    to_main_room();
    select("s11paper");
    s.run("tap s11_book_stand");
    EXPECT_EQ(s.label("s11_book_cu"), "not_torn");
    EXPECT_EQ(s.field("book_status"), "not_torn");
    // The page has left the inventory although it is still the selected item, so the two must be
    // checked apart.
    EXPECT_EQ(inventory(), (Strings{"s11redflask", "s11blueflask", "s11yellowflask"}));
    EXPECT_EQ(selected(), "s11paper") << "an opening does not end the selection";
    // Opens the book a second time, when there is no page left to give, to show that the mending
    // is kept in the scene and not worked out from the selection.
    s.script("tap s11_book_cu.close_btn\ntap s11_book_stand\n");
    EXPECT_EQ(s.label("s11_book_cu"), "not_torn");
}

TEST_F(Scene11, ThePurplePotionOnTheFloorSaysWhereToDrinkItAndKeepsTheHintScreenShut) {
    play(1, 6);
    s.script(win_step_until(7, "tap s11_potion") + "tap s11_potion\ntap pick_up_panel.close_btn\n");
    select("s11purplepotion");
    s.run("tap s11_hero_anim");
    EXPECT_EQ(dialogue(), said("s11_try_potion"));
    // The hero's tap has both the hint handler and the potion's. With hint_possible at "no" the
    // hint screen stays shut, on this tap and on the next.
    EXPECT_EQ(s.field("hint_possible"), "no");
    close_dialogue();
    s.run("tap s11_hero_anim");
    EXPECT_FALSE(s.on_stage("hint_screen")) << "until another item is selected";
    // The potion was refused on the floor, not drunk, so it is still there to be used on the
    // ladder or wherever the scene lets him drink it.
    EXPECT_EQ(inventory(), Strings{"s11purplepotion"});
}

}  // namespace
}  // namespace hrx::game::test
