// Scene 12, the princess's tower room, played through the driver: the win
// path from the start screen with every puzzle solved by reading its state,
// the two ways to lose and a retry after a painting was solved, each object
// answering only from its level, the guns and their rays, the paintings'
// swaps and gems, starts that already equal a solution, and the scene played
// again in the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/scene_units.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/scenes/quarters/scene12.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_path_play.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
// HRX_SOURCE_DIR has to be a string literal from the build, because it is joined to the rest of
// the path at compile time. The script files are then found whatever the working directory is.
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene12";

// Builds only scene 12 with the few parts it needs, and a save that names it as the current scene.
// The draws are handed over as a list used by position, which solved_starts relies on.
GameFixtureOptions scene_12_from_save(std::vector<double> draws = {}) {
    // The ladder is drawn with scene 2, the guns' switches with scene 3.
    return {.parts = {"parts/scene02.json", "parts/scene03.json", "parts/princess.json", "parts/scene12.json"},
            .scenes = {scene_12_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_12"}},
            .random_draws = std::move(draws)};
}

// Walks between the levels, each waiting for the hero to rest.
const std::string kDoor1 = "tap s12_door1\nuntil s12_hero_anim frame 19 within 3000\n";
// Each walk has its own resting frame, 51 here against 19 for door 1. Waiting for a wrong frame
// could let the script go on in mid-walk, when objects answer out_of_reach.
const std::string kDoor2 = "tap s12_door2\nuntil s12_hero_anim frame 51 within 3000\n";
// This is the climb from the bottom level to floor 1. A tap on the ladder from floor 1 itself,
// while the guard is still up, loses the game instead.
const std::string kLadderUp = "tap s12_ladder\nuntil s12_hero_anim frame 19 within 4000\n";
// A solved gun's or painting's hatch slides off what it hides.
const std::string kSwitchShows = "advance 1000\n";

// The game with scene 12 entered from a save and its start screen closed,
// and the ways to read and solve its puzzles from what the game shows.
struct Play {
    // One fixture is one run of the game. Tests that need the scene played twice in the same run
    // must keep this object and load the save again, since a new Play starts a new run.
    GameFixture s;

    explicit Play(std::vector<double> draws = {}) : s(scene_12_from_save(std::move(draws))) {
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        // The answer is thrown away on purpose: it takes the sounds of loading and of the start
        // screen off the list, so that a later call tells only of what the test did.
        s.sounds();
    }

    int frame(const std::string& path) { return s.get(path)["frame"]; }
    // The rotation comes as a floating number and is cut to an int, which loses nothing for whole
    // steps such as 135 or -60 and lets the tests compare angles exactly.
    int angle(const std::string& path) { return static_cast<int>(s.get(path)["rotation"].get<double>()); }
    std::string status(const std::string& field) { return s.game().status_of(field); }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Looks the text up by its key in the game's own dialogue table, so a test compares what the
    // panel shows with the right entry and does not break when the wording changes.
    std::string said(const std::string& key) { return s.game().dialogue_array.get(key); }
    Strings taps(const std::string& path) { return s.get(path)["taps"]; }
    void close_dialogue() { s.run("tap dialogue_panel.close_btn"); }

    // Selects `item` in the inventory panel, which opens on its last item.
    std::string select(const std::string& item) {
        // The inventory is read when the script text is built, not when it runs, so the item must
        // already be held when select is called. With cutters and green gem held, in that order,
        // the cutters need 2 - 0 - 1 = 1 tap to the left and the gem needs none.
        Strings items = s.run("inventory")["items"];
        auto at = std::find(items.begin(), items.end(), item);
        EXPECT_NE(at, items.end()) << item;
        return "tap inv_icon_btn\n" + times("tap inventory_panel.inventory_left_btn", int(items.end() - at - 1)) +
               "tap inventory_panel.use_btn\n";
    }

    std::string aim_mirrors(const std::string& level) { return s12_aim_mirrors(s, level); }
    std::string turn_to_solution(const Turning& t) { return test::turn_to_solution(s, t); }
    std::string mend_painting(const std::string& clip) { return s12_mend_painting(s, clip); }

    // The win path's step n, its puzzles solved from what they show now.
    void step(int n) {
        // The script file is read once, on the first call, and shared by all later Play objects.
        // Steps are looked up by the numbers in win_path.txt, so renumbering that file means
        // changing the cases below and every play range in the tests.
        static const std::map<int, std::string> steps = GameFixture::numbered_steps(kHere / "win_path.txt");
        // These cases replace the recorded taps, which fit only the draws they were recorded with.
        // Each reads the puzzle as it stands at that moment, so the steps before it must already
        // have run, and it works from any shuffle or after extra taps by a test.
        switch (n) {
            case 3: return void(s.script(mend_painting("s12_painting1_puzzle")));
            case 5: return void(s.script(aim_mirrors("floor_2")));
            case 7: return void(s.script(aim_mirrors("floor_1")));
            case 9: return void(s.script(aim_mirrors("floor_mez")));
            case 11: return void(s.script(aim_mirrors("floor_0")));
            case 13: return void(s.script(mend_painting("s12_painting2_puzzle")));
            case 16: return void(s.script(turn_to_solution(kS12RedTiles)));
            case 19: return void(s.script(turn_to_solution(kS12GreenTiles)));
            case 24: return void(s.script(turn_to_solution(kS12Discs)));
            // A number the file does not have makes at() throw, so a wrong range ends the test
            // rather than silently skipping a step.
            default: s.script(steps.at(n));
        }
    }
    // Both ends are included: play(1, 4) runs four steps, and play(2, 2) just the second.
    void play(int first, int last) {
        for (int n = first; n <= last; ++n) step(n);
    }
};

// Call this straight after the losing tap. The guard must exclaim before any time passes, and time
// advanced in between would be missing from the 1500 ms. The steps of 1499 and 1 pin the delay
// from both sides.
void expect_lose_after_1500(GameFixture& s, const std::string& why) {
    EXPECT_EQ(s.label("s12_guard_anim"), "exclaim") << why;
    s.run("advance 1499");
    EXPECT_FALSE(s.on_stage("lose_panel")) << why;
    s.run("advance 1");
    EXPECT_TRUE(s.on_stage("lose_panel")) << why;
}

// The walk out through the open exit, and the win panel 200 ms after its frame 115.
void expect_walk_out_and_win(Play& p, const std::string& why) {
    // The wait stops on the frame itself, so the 200 ms below are counted from frame 115. The
    // frame is then checked on its own, so that a walk which stops short shows up here and not as
    // a missing panel.
    p.s.run("until s12_hero_anim frame 115 within 4000");
    EXPECT_EQ(p.s.get("s12_hero_anim")["frame"], 115) << why;
    p.s.run("advance 199");
    EXPECT_FALSE(p.s.on_stage("win_panel")) << why << ": 199 ms after frame 115";
    p.s.run("advance 1");
    EXPECT_TRUE(p.s.on_stage("win_panel")) << why << ": 200 ms after frame 115";
}

// What a fresh attempt starts from, beside the mirrors' fresh draw.
void expect_start_state(Play& p, const std::string& why) {
    // Used after a retry and after loading the save again in the same run, where values left over
    // from the earlier attempt would show.
    EXPECT_EQ(p.s.label("s12_hero_anim"), "floor_2") << why;
    EXPECT_EQ(p.s.label("s12_guard_anim"), "no_action") << why;
    EXPECT_EQ(p.s.label("s12_crate_anim"), "stack") << why;
    EXPECT_EQ(p.s.label("s12_cage_anim"), "no_action") << why;
    EXPECT_EQ(p.s.label("s12_light_anim1"), "no_action") << why;
    EXPECT_EQ(p.s.label("s12_exit"), "closed") << why;
    EXPECT_EQ(p.s.label("s12_green_gun"), "no_gem") << why;
    EXPECT_EQ(p.s.label("s12_red_gun"), "no_gem") << why;
    EXPECT_FALSE(p.s.get("s12_princess_anim")["visible"]) << why;
    EXPECT_FALSE(p.s.get("s12_green_ray")["visible"]) << why;
    EXPECT_FALSE(p.s.get("s12_wizard_pic")["visible"]) << why;
    // The comparison is with an empty JSON array, so a null or missing field does not pass for an
    // empty inventory.
    EXPECT_EQ(p.s.field("inventory_items_array"), nlohmann::json::array()) << why;
    for (const char* field : {"painting1_status", "painting2_status", "green_gun_puzzle", "red_gun_puzzle"})
        EXPECT_EQ(p.status(field), "not_solved") << why << ": " << field;
    EXPECT_EQ(p.status("green_gem_status"), "available") << why;
    EXPECT_EQ(p.status("s12_mirror_position"), "incorrect") << why;
    // The lists are compared in order and in full, so a handler left over from the last attempt,
    // or added a second time, fails here. The outer parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(p.taps("s12_ladder"), (Strings{"activate_interactive_item", "s12_enemy_clicked"})) << why;
}

TEST(Scene12WinPath, FromTheStartScreenToTheWinPanelAndScene13WithEveryPuzzleSolvedFromItsState) {
    Play p;
    EXPECT_EQ(p.s.art_faults(), Strings{});
    // Stops after the green tiles are turned but before the green gun's switch is tapped. The red
    // ray is already on, the green close-up is on its solved frame 2, and the mirror steps 5, 7, 9
    // and 11 are done.
    p.play(1, 19);
    EXPECT_EQ(p.status("s12_mirror_position"), "correct");
    EXPECT_TRUE(p.s.get("s12_red_ray")["visible"]);
    EXPECT_EQ(p.frame("s12_gg_cu"), 2);
    p.play(20, 24);
    EXPECT_EQ(p.s.label("s12_princess_anim.princess"), "love");
    EXPECT_FALSE(p.s.get("s12_red_ray")["visible"]) << "the rays went out as the cage fell";
    // Both gems and the cutters have left the inventory by now, so the whole list is compared and
    // not just searched for the cards.
    EXPECT_EQ(p.s.run("inventory")["items"], Strings{"s12spellcards"});
    EXPECT_EQ(p.frame("s12_exit_door_puzzle"), 2);
    p.step(25);
    EXPECT_TRUE(p.s.on_stage("win_panel"));
    EXPECT_EQ(p.s.label("s12_exit"), "open");
    EXPECT_EQ(p.taps("s12_exit"), Strings{"open_puzzle"}) << "the walk out comes once";
    EXPECT_EQ(p.s.label("s12_princess_anim"), "follow") << "she goes out with him";
    EXPECT_EQ(p.s.label("s12_princess_anim.princess"), "walk");
    expect_next_scene(p.s, 13);
}

// The whole game as hrx plays it: every part its movie includes, every scene
// it is built with. The recorded win path's taps are that game's draws.
GameFixtureOptions whole_game_from_save() {
    GameFixtureOptions o = scene_12_from_save();
    // Parts and scenes are both replaced while the save stays. The clips take their random draws
    // as they are made, so the recorded taps fit only when the same clips are made in the same
    // order.
    o.parts = whole_game_parts();
    o.scenes = scene_units();
    return o;
}

TEST(Scene12WinPath, TheRecordedScriptPlaysFromItsSaveToTheWinPanelInTheWholeGame) {
    GameFixture fresh(whole_game_from_save());
    fresh.run_file(kHere / "from_save.txt");
    FileAnswers answers = fresh.run_file(kHere / "win_path.txt");
    expect_win_panel_after(answers, 200);
    // Looks at the text of the fifth command from the end, so win_path.txt must finish with this
    // wait and exactly four commands after it. Adding or removing a line at its end means changing
    // the index.
    EXPECT_EQ(answers[answers.size() - 5].first, "until s12_hero_anim frame 115 within 3000")
        << "200 ms after the hero's frame 115";
}

TEST(Scene12LosePaths, TheGuardAndTheLadderFromFloor1LoseAndARetryFindsTheStartAndIsWon) {
    struct Case {
        const char* what;
        std::string before;  // played before the losing tap
        std::string lose;
        bool painting_solved;
    } cases[] = {
        {"the guard tapped", "", "tap s12_guard_anim\n", false},
        {"the ladder tapped from floor 1", kDoor1, "tap s12_ladder\n", false},
        {"the guard tapped after painting 1 was solved and its gem taken", "", "tap s12_guard_anim\n", true},
    };
    // Each case gets a new game. The last one first plays steps 1 to 4, so that its retry has a
    // solved painting, a taken gem and a changed crate to put back.
    for (const Case& c : cases) {
        Play p;
        if (c.painting_solved) p.play(1, 4);
        p.s.script(c.before + c.lose);
        expect_lose_after_1500(p.s, c.what);
        p.s.run("tap lose_panel.retry_btn");
        expect_start_state(p, c.what);
        // The crate's use role added in play stays and runs first: its first tap
        // also says the key is missing, and the pick-up panel waits for that message.
        p.s.run("tap s12_crate_anim");
        // The flag serves as the expected value: true wants the message first and the pick-up
        // panel held back, false wants the panel at once. From the EXPECT_TRUE below on, both
        // cases are in the same state.
        EXPECT_EQ(p.s.on_stage("dialogue_panel"), c.painting_solved) << c.what;
        EXPECT_NE(p.s.on_stage("pick_up_panel"), c.painting_solved) << c.what;
        if (c.painting_solved) p.close_dialogue();
        EXPECT_TRUE(p.s.on_stage("pick_up_panel")) << c.what;
        p.s.run("tap pick_up_panel.close_btn");
        // The crate was tapped by hand above, which stands for step 1, so the script takes over at
        // step 2.
        p.play(2, 2);
        EXPECT_EQ(p.frame("s12_painting1_puzzle"), 1) << c.what << ": it opens shuffled";
        p.play(3, 3);
        EXPECT_TRUE(p.s.get("s12_painting1_puzzle.s12_green_gem")["visible"]) << c.what << ": its gem again";
        // Playing on to the win panel shows that the retried scene can be finished, not just that
        // its first puzzle was reset.
        p.play(4, 25);
        EXPECT_TRUE(p.s.on_stage("win_panel")) << c.what;
    }
}

TEST(Scene12LoseScript, PlaysToItsEndThroughBothLosses) {
    GameFixture fresh(scene_12_from_save());
    fresh.run_file(kHere / "from_save.txt");
    play_lose_paths(fresh, kHere / "lose_paths.txt", {"s12_guard_saw_you", "s12_seen_at_ladder"});
    EXPECT_EQ(fresh.label("s12_hero_anim"), "floor_2");
}

TEST(Scene12Levels, EachObjectAnswersOnlyFromItsLevel) {
    // What a tap gives from where the hero stands: a dialogue, or nothing
    // (the hero stays, nothing opens, no panel).
    struct Tap {
        const char* object;
        const char* says;  // "" for nothing
    };
    struct Level {
        const char* where;
        // Holds only the way from the previous row's level, so the rows cannot be reordered, and
        // one cannot be run without those before it.
        std::string get_there;  // from the level before
        std::vector<Tap> taps;
    } levels[] = {
        {"floor_2",
         "",
         {{"s12_door2", ""},
          {"s12_door3", ""},
          {"s12_door4", ""},
          {"s12_ladder", ""},
          {"s12_painting1", "out_of_reach"},
          {"s12_painting2", "out_of_reach"},
          {"s12_green_gun", "out_of_reach"},
          {"s12_light_anim1", "out_of_reach"},
          {"s12_exit", "out_of_reach"},
          {"s12m1", "out_of_reach"},
          {"s12m5", "out_of_reach"}}},
        {"floor_1",
         kDoor1,
         {{"s12_door1", ""},
          {"s12_door4", ""},
          {"s12_crate_anim", "out_of_reach"},
          {"s12m7", "out_of_reach"},
          {"s12m1", "out_of_reach"},
          {"s12_light_anim1", "out_of_reach"},
          {"s12_guard_anim", ""}}},
        {"floor_mez",
         kDoor2,
         {{"s12_door1", ""},
          {"s12_door2", ""},
          {"s12_door3", ""},
          {"s12_ladder", ""},
          {"s12_crate_anim", "out_of_reach"},
          {"s12_painting2", "out_of_reach"},
          {"s12_exit", "out_of_reach"},
          {"s12m5", "out_of_reach"},
          {"s12m2", "out_of_reach"}}},
    };
    Play p;
    for (const Level& level : levels) {
        p.s.script(level.get_there);
        // An ASSERT, because the answers expected below mean nothing if the hero is on another
        // level.
        ASSERT_EQ(p.s.label("s12_hero_anim"), level.where);
        for (const Tap& t : level.taps) {
            std::string why = std::string(t.object) + " from " + level.where;
            // The guard keeps his row in the table but is not tapped, since the loss would spoil
            // the rows that follow. Wrapping the name in a string makes this a comparison of text
            // and not of pointers.
            if (t.object == std::string("s12_guard_anim")) continue;  // he would catch the hero: the lose tests
            // Read before the tap, so that a mirror turning along with an out_of_reach message is
            // caught too, and not only a missing message.
            int mirror_frame = p.frame("s12m1");
            p.s.run(std::string("tap ") + t.object);
            // Gives a walk or a panel time to begin. Checked at once, a tap that wrongly sends the
            // hero off could still look like one that did nothing.
            p.s.run("advance 200");
            EXPECT_EQ(p.s.label("s12_hero_anim"), level.where) << why;
            EXPECT_EQ(p.frame("s12m1"), mirror_frame) << why;
            EXPECT_FALSE(p.s.on_stage("instructions_screen")) << why;
            if (*t.says) {
                ASSERT_TRUE(p.s.on_stage("dialogue_panel")) << why;
                EXPECT_EQ(p.dialogue(), p.said(t.says)) << why;
                // The panel must go before the next row, or a row that expects nothing would find
                // this one's message still on stage.
                p.close_dialogue();
            } else {
                EXPECT_FALSE(p.s.on_stage("dialogue_panel")) << why;
            }
            EXPECT_NE(p.s.label("s12_guard_anim"), "exclaim") << why;
        }
    }
    // On the way between two levels no mirror turns.
    p.s.script("tap s12_door4\nadvance_frames 3\n");
    // Three frames into the walk the hero belongs to no level, so even a mirror of the level he is
    // heading for must refuse. The same mirror is turned below once he rests there.
    int m5 = p.frame("s12m5");
    p.s.run("tap s12m5");
    EXPECT_EQ(p.dialogue(), p.said("out_of_reach")) << "while the hero walks";
    EXPECT_EQ(p.frame("s12m5"), m5);
    p.close_dialogue();
    p.s.run("until s12_hero_anim frame 19 within 3000");
    // From its level a mirror turns a quarter a tap, without a sound, round in four.
    p.s.sounds();
    for (int turn = 1; turn <= 4; ++turn) {
        p.s.run("tap s12m5");
        // Frames run from 1 to 4, so the sum is done from zero and shifted back. Starting at frame
        // 3, the four taps give 4, 1, 2 and 3.
        EXPECT_EQ(p.frame("s12m5"), (m5 - 1 + turn) % 4 + 1);
    }
    EXPECT_EQ(p.s.sounds(), Strings{}) << "mirror turns play no tap sound";
    EXPECT_FALSE(p.s.on_stage("dialogue_panel"));
}

TEST(Scene12Guns, OpeningsInstructionsTheMirrorsCheckAndNoOpeningOnceARayShows) {
    Play p;
    // Both gems taken without aiming a mirror.
    p.play(1, 4);
    // Only the aiming steps 5, 7, 9 and 11 are left out. The walks and pick-ups between them still
    // run, so the hero arrives with both gems while the mirrors stand as they were drawn.
    p.play(6, 6);
    p.play(8, 8);
    p.play(10, 10);
    p.play(12, 14);
    ASSERT_EQ(p.status("s12_mirror_position"), "incorrect");

    p.s.script(p.select("s12redgem") + "tap s12_red_gun\n");
    EXPECT_TRUE(p.s.on_stage("s12_rg_cu")) << "the gem opens the close-up";
    EXPECT_FALSE(p.s.on_stage("instructions_screen")) << "without its instructions";
    EXPECT_EQ(p.frame("s12_rg_cu"), 1);
    p.s.script("tap s12_rg_cu.close_btn\ntap s12_red_gun\n");
    EXPECT_TRUE(p.s.on_stage("instructions_screen")) << "a later opening while unsolved";
    // The turns are worked out while this text is being built, so the tiles are read with the
    // instructions still up. The taps themselves run after the instructions are dropped.
    p.s.script(kDropInstructions + p.turn_to_solution(kS12RedTiles));
    EXPECT_EQ(p.frame("s12_rg_cu"), 2);
    EXPECT_EQ(p.status("red_gun_puzzle"), "solved");
    EXPECT_EQ(p.taps("s12_rg_cu.s12rgp1"), Strings{}) << "the tiles no longer turn";
    p.s.script(kSwitchShows + "tap s12_rg_cu.s12_rg_switch\n");
    EXPECT_EQ(p.dialogue(), p.said("s12_mirrors_incorrect"));
    EXPECT_TRUE(p.s.on_stage("s12_rg_cu")) << "it stays open";
    EXPECT_EQ(p.s.label("s12_rg_cu.s12_rg_switch"), "closed");
    // With the switch still closed and no ray, the failed try has changed nothing, and the solved
    // gun can be opened again below.
    EXPECT_FALSE(p.s.get("s12_red_ray")["visible"]);
    p.s.script("tap dialogue_panel.close_btn\ntap s12_rg_cu.close_btn\ntap s12_red_gun\n");
    EXPECT_EQ(p.frame("s12_rg_cu"), 2) << "solved, it opens on its switch";
    EXPECT_FALSE(p.s.on_stage("instructions_screen")) << "and without instructions";
    p.s.run("tap s12_rg_cu.close_btn");
}

TEST(Scene12Guns, EitherGunFiresFirstAndTheCageFalls3000MsAfterTheSecond) {
    // Each order is played in its own game, because a fired gun stays fired. The names below are
    // chosen in pairs so that the same checks run for both orders.
    for (bool red_first : {true, false}) {
        std::string why = red_first ? "red first" : "green first";
        Play p;
        p.play(1, 14);
        const char* first_gem = red_first ? "s12redgem" : "s12greengem";
        const char* second_gem = red_first ? "s12greengem" : "s12redgem";
        const char* first_gun = red_first ? "s12_red_gun" : "s12_green_gun";
        const char* second_gun = red_first ? "s12_green_gun" : "s12_red_gun";
        const Turning& first_tiles = red_first ? kS12RedTiles : kS12GreenTiles;
        const Turning& second_tiles = red_first ? kS12GreenTiles : kS12RedTiles;
        const std::string first_switch = red_first ? "s12_rg_cu.s12_rg_switch" : "s12_gg_cu.s12_gg_switch";
        const std::string second_switch = red_first ? "s12_gg_cu.s12_gg_switch" : "s12_rg_cu.s12_rg_switch";
        const char* first_ray = red_first ? "s12_red_ray" : "s12_green_ray";

        p.s.script(p.select(first_gem) + "tap " + first_gun + "\n");
        // A separate script from the one above, so the tiles are read after the gun has been
        // opened with its gem.
        p.s.script(p.turn_to_solution(first_tiles) + kSwitchShows + "tap " + first_switch + "\n");
        EXPECT_FALSE(p.s.on_stage(first_tiles.clip)) << why << ": fired, it takes itself away";
        EXPECT_EQ(p.s.label(first_switch), "open") << why;
        EXPECT_TRUE(p.s.get(first_ray)["visible"]) << why;
        EXPECT_EQ(p.taps(first_tiles.clip + ".close_btn"), Strings{}) << why;
        // The wait of 4000 ms is longer than the cage's 3000 ms delay, so a fall wrongly started
        // by a single ray would be seen here.
        p.s.script("tap " + std::string(first_gun) + "\nadvance 4000\n");
        EXPECT_FALSE(p.s.on_stage(first_tiles.clip)) << why << ": no opening once its ray shows";
        EXPECT_EQ(p.s.label("s12_cage_anim"), "no_action") << why << ": one ray does not bring the cage down";

        p.s.script(p.select(second_gem) + "tap " + second_gun + "\n");
        p.s.script(p.turn_to_solution(second_tiles) + kSwitchShows + "tap " + second_switch + "\n");
        // The coming fall is held as a timer in this field. Checking it first tells a fall that
        // was never started apart from one that comes at the wrong time.
        EXPECT_TRUE(p.s.field("s12_cage_fall").contains("timer")) << why;
        p.s.run("advance 2999");
        EXPECT_EQ(p.s.label("s12_cage_anim"), "no_action") << why;
        EXPECT_TRUE(p.s.get("s12_red_ray")["visible"] && p.s.get("s12_green_ray")["visible"]) << why;
        p.s.run("advance 1");
        EXPECT_EQ(p.s.label("s12_cage_anim"), "action1") << why << ": 3000 ms after the second";
        EXPECT_FALSE(p.s.get("s12_red_ray")["visible"]) << why;
        EXPECT_FALSE(p.s.get("s12_green_ray")["visible"]) << why;
        // The rays are hidden again by now, so a visible ray can no longer be what keeps the gun
        // shut. This covers the time after the fall has begun.
        p.s.run("tap " + std::string(first_gun));
        EXPECT_FALSE(p.s.on_stage(first_tiles.clip)) << why << ": no opening once the cage falls";
        p.s.run("until s12_cage_anim label end within 3000");
        EXPECT_EQ(p.s.label("s12_cage_anim.s12_cage"), "open") << why;
        EXPECT_TRUE(p.s.get("s12_wizard_pic")["visible"]) << why;
    }
}

TEST(Scene12Animations, TheLampTheCageAndThePrincessActAtTheirFrames) {
    // What each clip's frame shows of the room, one frame before and on it.
    struct Row {
        const char* clip;
        int frame;
        const char* object;
        std::string before, on;  // its label, or "shown"/"hidden"
    };
    const Row lamp[] = {{"s12_light_anim1", 10, "s12_guard_anim", "no_action", "dead"},
                        {"s12_light_anim1", 11, "s12_light_anim1.s12_light", "", "broken"}};
    const Row cage[] = {{"s12_cage_anim", 2, "s12_wizard_pic", "hidden", "shown"},
                        {"s12_cage_anim", 25, "s12_princess_anim", "hidden", "shown"},
                        {"s12_cage_anim", 25, "s12_cage_anim.s12_cage", "closed", "open"},
                        {"s12_princess_anim", 4, "s12_princess_anim.princess", "stand", "walk"},
                        {"s12_princess_anim", 26, "s12_princess_anim.princess", "walk", "love"}};
    Play p;
    // The expected value decides what is read: a row ending in "shown" compares visibility, any
    // other row the label. A null label becomes an empty string, as for the lamp's light before it
    // breaks.
    auto shows = [&](const Row& r) {
        nlohmann::json o = p.s.get(r.object);
        if (r.on == "shown") return std::string(o["visible"] ? "shown" : "hidden");
        return o["label"].is_null() ? std::string() : o["label"].get<std::string>();
    };
    // Rows of one clip and frame together: each object as the frame before
    // left it (a clip still at rest for frame 2), then on the frame.
    auto check = [&](const Row* first, const Row* end) {
        const std::string clip = first->clip, frame = std::to_string(first->frame);
        // For frame 10 this stops on frame 9, so the old state is seen at the last moment it may
        // hold. A change that comes even one frame early fails.
        if (first->frame > 2) p.s.run("until " + clip + " frame " + std::to_string(first->frame - 1) + " within 8000");
        for (const Row* r = first; r != end; ++r) EXPECT_EQ(shows(*r), r->before) << clip << " before " << frame;
        p.s.run("until " + clip + " frame " + frame + " within 8000");
        for (const Row* r = first; r != end; ++r)
            EXPECT_EQ(shows(*r), r->on) << clip << " " << frame << ": " << r->object;
    };
    auto check_all = [&](const Row* rows, std::size_t n) {
        for (std::size_t i = 0, j = 0; i < n; i = j) {
            for (j = i; j < n && rows[j].clip == rows[i].clip && rows[j].frame == rows[i].frame;) ++j;
            check(rows + i, rows + j);
        }
    };
    p.play(1, 7);
    // Stands in for step 8, so that the lamp can be watched frame by frame. The cutters are looked
    // up before the walk starts, which works because they are already in the inventory.
    p.s.script(kDoor2 + p.select("s12cutters") + "tap s12_light_anim1\n");
    check_all(lamp, std::size(lamp));
    EXPECT_FALSE(p.s.get("s12_light_anim1")["playing"]) << "the lamp rests broken";
    p.play(9, 19);
    // Fires the second gun, which starts the 3000 ms before the fall. The first cage row therefore
    // finds the cage still at rest, and the 8000 ms allowed for its frame 2 cover that delay.
    p.s.script(kSwitchShows + "tap s12_gg_cu.s12_gg_switch\n");
    check_all(cage, std::size(cage));
    EXPECT_FALSE(p.s.get("s12_princess_anim")["playing"]);
    EXPECT_EQ(p.s.label("s12_cage_anim"), "end");
}

TEST(Scene12Paintings, SwapsDeselectsKeepsASelectionAcrossClosingAndGivesItsGemOnce) {
    Play p;
    p.play(1, 1);
    p.s.run("tap s12_crate_anim");
    EXPECT_EQ(p.dialogue(), p.said("key_not_used")) << "the opened stack, without the key";
    p.close_dialogue();
    p.play(2, 2);
    const std::string pp = "s12_painting1_puzzle.s12pp";
    auto tile = [&](int i) { return pp + std::to_string(i); };
    int one = p.frame(tile(1)), two = p.frame(tile(2));
    ASSERT_FALSE(one == 1 && two == 2) << "a start that would solve on the swap";
    // The first tap only selects: the tile turns half transparent and keeps its picture. The tap
    // on a second tile makes the swap and clears both, as checked below.
    p.s.run("tap " + tile(1));
    EXPECT_EQ(p.s.get(tile(1))["alpha"], 0.5);
    EXPECT_EQ(p.frame(tile(1)), one);
    p.s.run("tap " + tile(2));
    EXPECT_EQ(p.frame(tile(1)), two);
    EXPECT_EQ(p.frame(tile(2)), one);
    EXPECT_EQ(p.s.get(tile(1))["alpha"], 1.0);
    EXPECT_EQ(p.s.get(tile(2))["alpha"], 1.0);

    int three = p.frame(tile(3));
    p.s.script("tap " + tile(3) + "\ntap " + tile(3) + "\n");
    EXPECT_EQ(p.frame(tile(3)), three) << "the same tile twice only clears the selection";
    EXPECT_EQ(p.s.get(tile(3))["alpha"], 1.0);

    int four = p.frame(tile(4)), five = p.frame(tile(5));
    // Selects tile 4, then closes and reopens the painting. One tap on tile 5 must then finish the
    // swap, which shows that the selection itself was kept and not just its faded look.
    p.s.script("tap " + tile(4) + "\ntap s12_painting1_puzzle.close_btn\ntap s12_painting1\n");
    EXPECT_TRUE(p.s.on_stage("instructions_screen")) << "a painting's instructions come at every opening";
    p.s.script(kDropInstructions);
    EXPECT_EQ(p.s.get(tile(4))["alpha"], 0.5) << "still selected after closing";
    p.s.run("tap " + tile(5));
    EXPECT_EQ(p.frame(tile(4)), five);
    EXPECT_EQ(p.frame(tile(5)), four);

    // The solving step reads the tiles as they lie now, so the swaps made by hand above do not
    // upset it.
    p.play(3, 3);
    EXPECT_EQ(p.frame("s12_painting1_puzzle"), 2);
    EXPECT_EQ(p.status("painting1_status"), "solved");
    p.s.script(kSwitchShows + "tap s12_painting1_puzzle.s12_green_gem\ntap pick_up_panel.close_btn\n");
    // The order counts: the gem was picked up after the cutters and stands last, which is the item
    // the inventory panel opens on.
    EXPECT_EQ(p.s.run("inventory")["items"], (Strings{"s12cutters", "s12greengem"}));
    EXPECT_EQ(p.status("green_gem_status"), "taken");
    EXPECT_FALSE(p.s.get("s12_painting1_puzzle.s12_green_gem")["visible"]);
    p.s.script("tap s12_painting1_puzzle.close_btn\ntap s12_painting1\n");
    EXPECT_EQ(p.frame("s12_painting1_puzzle"), 2) << "solved, it opens solved";
    EXPECT_TRUE(p.s.on_stage("instructions_screen")) << "with its instructions again";
    p.s.script(kDropInstructions);
    EXPECT_FALSE(p.s.get("s12_painting1_puzzle.s12_green_gem")["visible"]) << "the gem comes once";
    // Besides being hidden, the gem has no tap handlers left, so it cannot be taken a second time.
    EXPECT_EQ(p.taps("s12_painting1_puzzle.s12_green_gem"), Strings{});
}

// Starts drawn equal to the solutions. Draws at start-up, in the order the
// clips are made: the paintings' shuffles, the green and red tiles, the
// lock's discs; then the mirrors on entering the scene.
std::vector<double> solved_starts() {
    // Two paintings of 25 tiles take 50 numbers. The list is used strictly by position, so one
    // draw more or less at start-up moves every later value to the wrong puzzle.
    std::vector<double> draws(50, 0.0);                // each shuffle takes the first number left: in order
    for (int i = 0; i < 4; ++i) draws.push_back(0.0);  // green tiles at 90
    for (double r : {0.05, 0.9, 0.9, 0.9, 0.55, 0.05}) draws.push_back(r);  // 0, -60, -60, -60, 180, 0
    for (double r : {0.3, 0.9, 0.8}) draws.push_back(r);                    // 135, 0, -45
    // Frame f owns the quarter that starts at (f - 1) / 4, and the added 0.1 keeps the number off
    // its edge. Frame 3 gives 0.6, between 0.5 and 0.75.
    for (int f : {1, 4, 2, 3, 4, 2, 1, 3, 2}) draws.push_back((f - 1) / 4.0 + 0.1);
    return draws;
}

TEST(Scene12SolvedStarts, AStartEqualToTheSolutionCountsOnlyAfterAWholeRoundOfTaps) {
    Play p(solved_starts());
    // Checks that the draws really landed on the solutions. If the order of the draws changes, the
    // test stops here and not at a puzzle that seems to need the wrong number of taps.
    for (const S12Mirror& m : kS12Mirrors) ASSERT_EQ(p.frame(m.name), m.solution) << m.name;
    for (const auto& [tile, opens] : kS12RedTiles.pieces) ASSERT_EQ(p.angle("s12_rg_cu." + tile), opens) << tile;
    for (const auto& [disc, opens] : kS12Discs.pieces)
        ASSERT_EQ(p.angle("s12_exit_door_puzzle." + disc), opens) << disc;
    for (int i = 1; i <= 25; ++i) ASSERT_EQ(p.frame("s12_painting1_puzzle.s12pp" + std::to_string(i)), i);

    // The mirrors: "incorrect" until a turn; a whole round of one mirror makes them right.
    EXPECT_EQ(p.status("s12_mirror_position"), "incorrect");
    // Three taps leave mirror 7 one quarter short of where it began, and the fourth brings the
    // solved position back. The check runs on a turn, so only then does the status change.
    p.s.script(times("tap s12m7", 3));
    EXPECT_EQ(p.status("s12_mirror_position"), "incorrect");
    p.s.run("tap s12m7");
    EXPECT_EQ(p.status("s12_mirror_position"), "correct");

    // A whole painting is solved by its first tap, which only selects.
    p.play(1, 2);
    p.s.run("tap s12_painting1_puzzle.s12pp9");
    EXPECT_EQ(p.frame("s12_painting1_puzzle"), 2);
    p.s.run("tap s12_painting1_puzzle.close_btn");

    // The red tiles and the discs, opened as the room opens them: six taps, eight taps.
    for (const Turning* t : {&kS12RedTiles, &kS12Discs}) {
        // Opens the clip directly, without playing the steps that lead up to it, so neither gem
        // nor walk is needed.
        open_hosted_clip(p.s.game(), t->clip, {"", 1});
        const std::string first = "tap " + t->clip + "." + t->pieces.front().first;
        // A step of 60 degrees gives 6 taps to a round and one of 45 gives 8. One tap fewer must
        // leave the clip unsolved, and the last must solve it with the piece back at its first
        // angle.
        const int round = 360 / t->step;
        p.s.script(times(first, round - 1));
        EXPECT_EQ(p.frame(t->clip), 1) << t->clip << ": still unsolved one tap short of the round";
        p.s.run(first);
        EXPECT_EQ(p.frame(t->clip), 2) << t->clip;
        EXPECT_EQ(p.angle(t->clip + "." + t->pieces.front().first), t->pieces.front().second);
    }
    // Solved, only its OK closes the lock.
    EXPECT_NE(p.s.failing("get s12_exit_door_puzzle.close_btn").find("no object 'close_btn'"), std::string::npos);
    EXPECT_EQ(p.taps("s12_exit_door_puzzle.solved_puzzle_btn"), Strings{"close_puzzle"});
    EXPECT_EQ(p.taps("s12_exit_door_puzzle.s12_edp1"), Strings{}) << "the discs no longer turn";
}

TEST(Scene12PlayedAgain, AfterTheLockWasSolvedEverythingOpensFreshAndTheOpenExitFromFloor1WalksOut) {
    Play p;
    // Stops before step 25, so the scene is left with its lock solved but not yet won.
    p.play(1, 24);
    p.s.script("tap s12_exit_door_puzzle.solved_puzzle_btn\ntap s12_hero_anim\ntap hint_screen.ha_main_menu\n");
    // Loads the save into the game that is already running. The constructor's start-up is repeated
    // by hand because a new Play would hide anything the first round left behind.
    p.s.run_file(kHere / "from_save.txt");
    p.s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    expect_start_state(p, "played again");
    EXPECT_EQ(p.taps("s12_exit"), Strings{"open_puzzle"}) << "a fresh exit";
    p.play(1, 2);
    EXPECT_EQ(p.frame("s12_painting1_puzzle"), 1) << "the painting opens fresh";
    EXPECT_EQ(p.taps("s12_painting1_puzzle.s12pp1"), Strings{"position_s12pp"});
    p.play(3, 15);
    // Step 15 has just opened the red gun. Frame 1 and the turning handler show that neither its
    // solved picture nor its dead tiles came over from the first round.
    EXPECT_EQ(p.frame("s12_rg_cu"), 1) << "the gun opens fresh";
    EXPECT_EQ(p.taps("s12_rg_cu.s12rgp1"), Strings{"s12_rotate_tile"});
    p.play(16, 23);
    EXPECT_EQ(p.frame("s12_exit_door_puzzle"), 1) << "the lock opens fresh";
    EXPECT_EQ(p.taps("s12_exit_door_puzzle.s12_edp1"), Strings{"rotate_s12edp"});
    p.play(24, 24);
    // Takes the place of step 25: the lock is closed with its OK, and the hero climbs to floor 1
    // before the exit is tapped.
    p.s.script("tap s12_exit_door_puzzle.solved_puzzle_btn\n" + kLadderUp + "tap s12_exit\n");
    EXPECT_EQ(p.dialogue(), p.said("out_of_reach")) << "the open exit, tapped from floor 1";
    EXPECT_EQ(p.s.label("s12_hero_anim"), "exit") << "walks out all the same";
    p.close_dialogue();
    expect_walk_out_and_win(p, "from floor 1");
}

TEST(Scene12PlayedAgain, LeavingBeforeTheCageFallsAndLoadingFindsItHanging) {
    Play p;
    p.play(1, 19);
    // Uses up 1000 of the 3000 ms, so the scene is left with the fall still 2000 ms away.
    p.s.script("tap s12_gg_cu.s12_gg_switch\nadvance 1000\n");
    // Without a fall under way, the checks after loading would pass without showing anything.
    ASSERT_TRUE(p.s.field("s12_cage_fall").contains("timer"));
    p.s.script("tap s12_hero_anim\ntap hint_screen.ha_main_menu\nadvance 5000\n");
    p.s.run_file(kHere / "from_save.txt");
    // The 5000 ms here, like those spent in the menu, are more than the 2000 ms that were left, so
    // a timer which outlived the scene or was merely paused would have brought the cage down.
    p.s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\nadvance 5000\n");
    EXPECT_EQ(p.s.label("s12_cage_anim"), "no_action") << "the fall was dropped with the scene";
    EXPECT_FALSE(p.s.get("s12_princess_anim")["visible"]);
    expect_start_state(p, "loaded after leaving");
}

}  // namespace
}  // namespace hrx::game::test
