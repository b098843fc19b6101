// Scene 2, the courtyard, and its colour lock, played through the driver:
// the win path from the start screen, the two ways to lose, retries, and the
// answers of the rules when the hero is not ready.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scenes/castle/scene01.hpp"
#include "game/scenes/castle/scene02.hpp"
#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// HRX_SOURCE_DIR has to expand to a string literal, because it is joined to the text after it at
// compile time. The scripts are then found whatever directory the tests run from.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene02";

// The two saved fields make the start screen offer a game that resumes in scene 2, so no other
// scene's part or unit has to be loaded.
GameFixtureOptions scene_2_from_save() {
    return {.parts = {"parts/scene02.json"},
            .scenes = {scene_02_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_02"}}};
}

// Taps that set the lock's buttons from grey to the flowers' colours.
const char* const kSolveLock =
    "tap scene02_puzzle.s2p_11\n"
    "tap scene02_puzzle.s2p_12\ntap scene02_puzzle.s2p_12\n"
    "tap scene02_puzzle.s2p_13\n"
    "tap scene02_puzzle.s2p_21\n"
    "tap scene02_puzzle.s2p_22\ntap scene02_puzzle.s2p_22\n"
    "tap scene02_puzzle.s2p_23\ntap scene02_puzzle.s2p_23\ntap scene02_puzzle.s2p_23\n"
    "tap scene02_puzzle.s2p_24\ntap scene02_puzzle.s2p_24\n"
    "tap scene02_puzzle.s2p_31\ntap scene02_puzzle.s2p_31\ntap scene02_puzzle.s2p_31\n";

// Googletest builds a new Scene2, and with it a new game, for each TEST_F, so no lock colours or
// items carry over from one test to the next. Tests that must control the start themselves use
// plain TEST with their own GameFixture.
struct Scene2 : ::testing::Test {
    GameFixture s{scene_2_from_save()};

    // Leaves the game in the courtyard with the connection screen tapped away. The closing
    // sounds() call discards what the start-up played: reading the list also empties it, and later
    // checks compare it exactly.
    void SetUp() override {
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Writes straight to the game's inventory, skipping the pick-up and its panel, so a test can
    // hold an item without playing the steps that lead to it.
    void give(const std::string& item) { s.game().inventory_items_array.push_back(item); }
    void select(const std::string& item) {
        give(item);
        s.script(kSelect);
    }
    // Every opening brings the instructions down over the lock, so they are dismissed here before
    // a caller taps the buttons.
    void open_lock() { s.script(std::string("tap wall_closet\n") + kDropInstructions); }
    // The hero on the ledge with the cabinet open and its key taken.
    void climb() {
        // The order is a chain: the pot uncovers key1, key1 opens the lower crate, and what lies
        // in it mends the ladder. The first tap on the ladder only mends it; the climb needs a
        // second one, after the cabinet's key is taken.
        s.script("tap flower_pot\ntap key1\ntap pick_up_panel.close_btn\n");
        s.script(std::string(kSelect) + "tap crate1\ntap pick_up_panel.close_btn\n" + kSelect + "tap ladder\n");
        open_lock();
        // Works only from an all-grey lock, because kSolveLock counts taps and does not look at
        // colours. Two taps take s2p_12 from grey through yellow to red, but from yellow they
        // would end on blue.
        s.script(std::string(kSolveLock) +
                 "tap scene02_puzzle.solved_puzzle_btn\n"
                 "tap wall_closet\ntap pick_up_panel.close_btn\n"
                 "tap ladder\nuntil scene02_hero_anim label action2 within 5000\n");
    }
    // From the ledge: meat in the bowl, the guard under the ledge, the crate down on him.
    void drop_the_crate() {
        // The cabinet's key, taken in climb(), opens the upper crate, and the item found there
        // goes into the bowl. The wait for the guard's frame 30 must come before the second tap on
        // the crate, which does nothing until he is at his spot.
        s.script(std::string(kSelect) + "tap scene02_crate_anim\ntap pick_up_panel.close_btn\n" + kSelect +
                 "tap dog_bowl\nuntil scene02_guard_anim frame 30 within 6000\n"
                 "tap scene02_crate_anim\nuntil scene02_crate_anim hidden within 3000\n");
    }
    // Takes the name of the clip to tap, the dog or the guard. The panel comes 1500 ms after the
    // tap, so the 2000 ms limit leaves 500 to spare. On return the scene has been restarted.
    void lose_and_retry(const std::string& enemy) {
        s.script("tap " + enemy + "\nuntil lose_panel.retry_btn shown within 2000\ntap lose_panel.retry_btn\n");
    }
};

TEST(Scene2WinPath, EndsInTheWinPanel1500MsAfterTheHerosFrame91AndLeadsToScene3) {
    GameFixture fresh(scene_2_from_save());
    fresh.run_file(kHere / "from_save.txt");
    expect_win_panel_after(fresh.run_file(kHere / "win_path.txt"), 1500);
    // A won scene must leave nothing in the inventory. json::array() is an empty array, which does
    // not compare equal to a null value.
    EXPECT_EQ(fresh.field("inventory_items_array"), nlohmann::json::array());
    expect_next_scene(fresh, 3);
}

// What a retry must bring back; the lock keeps its state across retries.
nlohmann::json scene_2_state(GameFixture& s) { return s.scene_state(scene_02_unit()); }

// For each command of the win path a new game replays everything up to and including it, is made
// to lose, retries, and must then match the state recorded on entering the scene. The number of
// commands run grows with the square of the path's length.
TEST(Scene2Retries, ARetryAfterAnyStepOfTheWinPathStartsTheSceneAfresh) {
    GameFixture fresh(scene_2_from_save());
    fresh.run_file(kHere / "from_save.txt");
    fresh.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    // Recorded right after the connection screen is tapped away, the same point at which a retry
    // puts the player back.
    const nlohmann::json start = scene_2_state(fresh);
    std::string played;
    for (const std::string& c : GameFixture::commands_of(kHere / "from_save.txt")) played += c + "\n";
    const auto commands = GameFixture::commands_of(kHere / "win_path.txt");
    auto entered = std::find(commands.begin(), commands.end(), "tap scene_connection_screen");
    auto won = std::find(commands.begin(), commands.end(), "field win_panel");
    // Must stay fatal: entered + 1 below would step past the end of the list if the tap were not
    // found, and a missing end mark would leave the second loop without its stop.
    ASSERT_TRUE(entered != commands.end() && won != commands.end());
    // Everything up to the tap that enters the scene goes in unchecked, since before it there is
    // no play to lose.
    for (auto step = commands.begin(); step != entered + 1; ++step) played += *step + "\n";
    // With commands a, b and c between the two marks, the games play a, then a b, then a b c, each
    // on top of the start-up commands already in `played`.
    for (auto step = entered + 1; step != won; ++step) {
        played += *step + "\n";
        SCOPED_TRACE("lost after: " + *step);
        GameFixture s(scene_2_from_save());
        s.script(played);
        // The lose screen is called up directly, so a loss can be tried after any step without
        // tapping an enemy, whose own changes would mix with those of the step.
        show_lose_screen(s.game(), 0);
        s.script("advance 100\ntap lose_panel.retry_btn\n");
        EXPECT_EQ(scene_2_state(s), start);
    }
}

TEST(Scene2LosePaths, TheDogAndThenTheGuardLoseTheSceneAndARetryPlaysItAgain) {
    GameFixture s(scene_2_from_save());
    s.run_file(kHere / "from_save.txt");
    play_lose_paths(s, kHere / "lose_paths.txt", {"s2_dog_barked", "s2_guard_saw_you"});
    // The last loss was the guard's, so his label shows that the retry after it took his alarm
    // back.
    EXPECT_EQ(s.get("scene02_guard_anim.guard_scene_02")["label"], "stand");
}

TEST_F(Scene2, TappingTheDogOrTheGuardLosesAfter1500MsWithTheirAlarm) {
    struct Case {
        const char* enemy;
        const char* inner;
        const char* alarm;
    } cases[] = {{"scene02_dog_anim", "scene02_dog_anim.dog", "woof"},
                 {"scene02_guard_anim", "scene02_guard_anim.guard_scene_02", "exclaim"}};
    // Both cases share one game: the guard's round starts from the scene that the retry after the
    // dog's round restored.
    for (const Case& c : cases) {
        s.sounds();
        s.run(std::string("tap ") + c.enemy);
        EXPECT_EQ(s.label(c.inner), c.alarm) << c.enemy;
        EXPECT_EQ(s.sounds(), Strings{}) << "enemy handlers play no select sound";
        // 1499 ms and then 1 ms more pin the delay to exactly 1500 ms; a panel that came one
        // millisecond early or late would fail one of the two checks.
        s.run("advance 1499");
        EXPECT_FALSE(s.on_stage("lose_panel")) << c.enemy;
        s.run("tap flower_pot");  // the scene plays on until the panel shows
        s.run("advance 1");
        EXPECT_TRUE(s.on_stage("lose_panel")) << c.enemy;
        s.run("tap lose_panel.retry_btn");
        EXPECT_EQ(s.label(c.inner), "stand") << "the retry stands the enemy down again";
        // The pot was tapped during the wait, so its frame 1 and the hidden key1 show that the
        // retry also undoes play made after the losing tap.
        EXPECT_EQ(frame("flower_pot"), 1);
        EXPECT_FALSE(s.get("key1")["visible"]);
    }
}

TEST_F(Scene2, ARetryAfterOpeningTheLockHalfwayShowsItAsItWasLeft) {
    open_lock();
    s.script(
        "tap scene02_puzzle.s2p_12\ntap scene02_puzzle.s2p_12\ntap scene02_puzzle.s2p_23\n"
        "tap scene02_puzzle.close_btn\n");
    EXPECT_FALSE(s.on_stage("scene02_puzzle"));
    lose_and_retry("scene02_guard_anim");
    // Emptied here so that the two sounds compared below come from the tap on the cabinet alone.
    s.sounds();
    s.run("tap wall_closet");
    EXPECT_EQ(s.sounds(), (Strings{"SELECT", "SELECT"})) << "the pick-up rule and then open_puzzle";
    EXPECT_TRUE(s.on_stage("scene02_puzzle"));
    EXPECT_TRUE(s.on_stage("instructions_screen")) << "the instructions come down on every opening";
    s.script(kDropInstructions);
    // Two taps before the loss gave red and one gave yellow, while s2p_11 was never touched. A
    // lock set up afresh would show grey on all three.
    EXPECT_EQ(s.label("scene02_puzzle.s2p_12"), "red");
    EXPECT_EQ(s.label("scene02_puzzle.s2p_23"), "yellow");
    EXPECT_EQ(s.label("scene02_puzzle.s2p_11"), "grey");
}

TEST_F(Scene2, TheLockCyclesItsColoursAndOnceSolvedOnlyItsOkButtonLeads) {
    open_lock();
    const std::string b = "scene02_puzzle.s2p_11";
    Strings seen;
    // Four taps are one full cycle and end on grey again, which the tap counts in kSolveLock rely
    // on below.
    for (int i = 0; i < 4; ++i) {
        s.run("tap " + b);
        seen.push_back(s.label(b));
    }
    EXPECT_EQ(seen, (Strings{"yellow", "red", "blue", "grey"}));
    s.script(kSolveLock);
    EXPECT_EQ(frame("scene02_puzzle"), 2) << "15 taps from all grey";
    s.script("tap " + b + "\ntap scene02_puzzle.close_btn\n");
    EXPECT_EQ(s.label(b), "yellow") << "the buttons are inert once solved";
    EXPECT_TRUE(s.on_stage("scene02_puzzle")) << "so is the close button";
    EXPECT_EQ(frame("wall_closet"), 1);
    s.run("tap scene02_puzzle.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("scene02_puzzle"));
    EXPECT_EQ(frame("wall_closet"), 2);
    EXPECT_TRUE(s.get("key2")["visible"]);
    // Before the lock was solved a tap ran the pick-up rule and then open_puzzle; now the pick-up
    // rule stands alone.
    EXPECT_EQ(s.get("wall_closet")["taps"], (Strings{"pickup_item"})) << "the cabinet no longer opens the lock";
}

TEST_F(Scene2, ARetryAfterTheLockWasSolvedGreysItOnTheNextOpening) {
    open_lock();
    s.script(std::string(kSolveLock) + "tap scene02_puzzle.solved_puzzle_btn\n");
    lose_and_retry("scene02_dog_anim");
    EXPECT_EQ(frame("wall_closet"), 1);
    open_lock();
    // Unlike a lock left halfway, a solved one is reset, but not by the retry itself: the set-up
    // runs when the cabinet is next opened.
    EXPECT_EQ(frame("scene02_puzzle"), 1);
    EXPECT_EQ(s.label("scene02_puzzle.s2p_12"), "grey");
    s.run("tap scene02_puzzle.s2p_12");
    EXPECT_EQ(s.label("scene02_puzzle.s2p_12"), "yellow") << "the set-up bound the buttons again";
}

TEST_F(Scene2, TheLadderAnswersThroughItsUseRuleUntilMendedThenWaitsForTheCabinetsKey) {
    s.run("tap ladder");
    // The expected text is looked up by key in the game's own dialogue table, so rewording a
    // message does not break the test.
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("hammer_not_used"));
    s.run("tap dialogue_panel.close_btn");
    select("hammer_and_nails");
    s.run("tap ladder");
    EXPECT_EQ(frame("ladder"), 2);
    EXPECT_EQ(s.label("scene02_hero_anim"), "no_action") << "mending does not also climb";
    EXPECT_EQ(s.get("ladder")["taps"], (Strings{"activate_interactive_item"}));
    s.run("tap ladder");
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("not_ready_to_climb")) << "the cabinet is still shut";
    s.run("tap dialogue_panel.close_btn");
    open_lock();
    // Solving the lock opens the cabinet but leaves its key inside, which is a separate condition
    // for the climb.
    s.script(std::string(kSolveLock) + "tap scene02_puzzle.solved_puzzle_btn\ntap ladder\n");
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("not_ready_to_climb")) << "its key is not yet taken";
    s.script("tap dialogue_panel.close_btn\ntap wall_closet\ntap pick_up_panel.close_btn\ntap ladder\n");
    EXPECT_EQ(s.label("scene02_hero_anim"), "action1");
}

TEST_F(Scene2, TheUpperCrateIsTooHighFromTheGroundAndWaitsForTheGuard) {
    // The key is handed over without opening the cabinet, so the crate is refused for its height
    // and not for want of the key.
    select("key2");
    s.run("tap scene02_crate_anim");
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("crate_high"));
    EXPECT_EQ(s.label("scene02_hero_anim"), "no_action") << "the guard is not at his spot: the crate does nothing";
    s.run("tap dialogue_panel.close_btn");
    climb();
    // The meat is the wrong item for the crate. It must be refused with the crate still shut, at
    // frame 1, and the hero still on the ledge.
    select("meat");
    s.run("tap scene02_crate_anim");
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("key_not_used")) << "another item from the ledge";
    EXPECT_EQ(s.label("scene02_hero_anim"), "action2");
    EXPECT_EQ(frame("scene02_crate_anim.crate2"), 1);
}

TEST_F(Scene2, ARetryAfterTheCratesFallCanStillBeWon) {
    climb();
    drop_the_crate();
    EXPECT_EQ(s.label("scene02_guard_anim.guard_scene_02"), "dead");
    lose_and_retry("scene02_guard_anim");  // the knocked-out guard still gives the hero away
    EXPECT_TRUE(s.get("scene02_crate_anim")["visible"]) << "the crate is back on the ledge";
    EXPECT_EQ(s.label("scene02_crate_anim"), "no_action");
    EXPECT_EQ(frame("scene02_crate_anim.crate2"), 1);
    EXPECT_FALSE(s.get("ha_s2_exit")["visible"]);
    EXPECT_EQ(s.field("inventory_items_array"), nlohmann::json::array());

    climb();  // the lock, solved before, is set up afresh on its next opening
    drop_the_crate();
    // The panel is due 1500 ms after the hero's frame 91, so 1600 allows a small margin.
    s.script(
        "tap ha_s2_exit\nuntil scene02_hero_anim frame 91 within 6000\n"
        "until win_panel.next_scene_btn shown within 1600\n");
}

TEST_F(Scene2, TheExitTakesNoMoreTapsOnceTheHeroHasLeft) {
    climb();
    drop_the_crate();
    s.script("tap ha_s2_exit\nuntil scene02_hero_anim frame 91 within 6000\n");
    EXPECT_EQ(s.get("ha_s2_exit")["taps"], Strings{});
    EXPECT_EQ(s.get("scene02_dog_anim")["frame"], 40) << "the dog ran off";
}

TEST(Scenes1And2, PlayThroughInARowFromANewGame) {
    GameFixture s(
        {.parts = {"parts/scene01.json", "parts/scene02.json"}, .scenes = {scene_01_unit(), scene_02_unit()}});
    // No save is given here, so scene 1's path begins with a new game, and scene 2 is reached
    // through the win panel's button.
    s.run_file(HRX_SOURCE_DIR "/tests/scenes/scene01/win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(s.field("scene_name"), "scene_02");
    s.run_file(kHere / "win_path.txt");
    s.run("tap win_panel.next_scene_btn");
    // Scene 3 has no unit loaded in this test, so the check stops at its name and the connection
    // screen.
    EXPECT_EQ(s.field("scene_name"), scene(3));
    EXPECT_TRUE(s.on_stage("scene_connection_screen"));
}

}  // namespace
}  // namespace hrx::game::test
