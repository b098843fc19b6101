// The puzzle host on clips of the test's own, one of each kind, opened from
// objects placed on scene 3's frame and tapped through the driver.
#include <gtest/gtest.h>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/verbs.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

// A solved-button puzzle solved by two taps on its piece; it counts the runs
// of its frame 1 set-up and the moves made.
void declare_solve_puzzle(MovieCode& code, Game& g) {
    code.frame_script("TEST_SOLVE_PUZZLE", 1, [&g](Clip& p) {
        p.stop();
        ++g.numbers["setups"];
        g.numbers["moves"] = 0;
        p.find("piece")->bind_tap("move", [&g, &p](DisplayObject&) {
            if (++g.numbers["moves"] < 2) return;
            unbind_close_puzzle(*p.find("close_btn"));
            p.goto_and_stop(2);
        });
    });
    code.frame_script("TEST_SOLVE_PUZZLE", 2, [&g](Clip& p) {
        p.stop();
        bind_close_puzzle(g, *p.find("solved_puzzle_btn"));
    });
    host_puzzle(code, {.field = "test_solve",
                       .cls = "TEST_SOLVE_PUZZLE",
                       .instruction_key = "s3_exit_puzzle",
                       .solved = {set_field("consequence", "done")}});
}

// A status-field puzzle: one tap on its piece records the solve and turns it to frame 2.
void declare_status_puzzle(MovieCode& code, Game& g) {
    code.frame_script("TEST_STATUS_PUZZLE", 1, [&g](Clip& p) {
        p.stop();
        p.find("piece")->bind_tap("move", [&g, &p](DisplayObject&) {
            g.status["test_status"] = "solved";
            p.goto_and_stop(2);
        });
    });
    code.frame_script("TEST_STATUS_PUZZLE", 2, [](Clip& p) { p.stop(); });
    host_puzzle(code, {.field = "test_status_clip",
                       .cls = "TEST_STATUS_PUZZLE",
                       .kind = PuzzleKind::status_field,
                       .instruction_key = "s10_discs_puzzle",
                       .instructions_when = InstructionsWhen::while_unsolved,
                       .status_field = "test_status"});
}

// A close-up shown at the page a field holds, read when it closes.
void declare_closeup(MovieCode& code, Game&) {
    host_puzzle(code, {.field = "test_picture",
                       .cls = "TEST_CLOSEUP",
                       .kind = PuzzleKind::picture,
                       .opens_at = OpensAt::label_of_field,
                       .label_field = "test_page",
                       .closed = {set_field("closed_on", "yes")}});
}

SceneUnit openers() {
    SceneUnit u;
    u.id = "scene_03";
    u.declare = [](MovieCode&, Game& g) {
        declare_rules(g, "scene_03",
                      {{"opener_solve", open_puzzle, always(), {open_puzzle_clip("test_solve")}},
                       {"opener_status", open_puzzle, always(), {open_puzzle_clip("test_status_clip")}},
                       {"opener_picture", open_puzzle, always(), {open_puzzle_clip("test_picture")}},
                       {"opener_none", open_puzzle, field_is("never", "set"), {open_puzzle_clip("test_solve")}},
                       {"opener_use", use_inventory_item, always(), {open_clip("test_solve")}}});
    };
    u.initialise = [](Game& g) {
        apply(g, *g.timeline,
              {bind(open_puzzle, "opener_solve"), bind(open_puzzle, "opener_status"),
               bind(open_puzzle, "opener_picture"), bind(open_puzzle, "opener_none"),
               bind(use_inventory_item, "opener_use")});
    };
    return u;
}

struct PuzzleHost : ::testing::Test {
    GameFixture s{{.test_parts = {HRX_SOURCE_DIR "/tests/interaction/data/host_test.json"},
                  .scenes = {openers()},
                  .puzzles = {{"test_solve", "TEST_SOLVE_PUZZLE", declare_solve_puzzle},
                              {"test_status_clip", "TEST_STATUS_PUZZLE", declare_status_puzzle},
                              {"test_picture", "TEST_CLOSEUP", declare_closeup}},
                  .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_03"}}}};

    void SetUp() override {
        s.script("until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
                 "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    void drop_instructions() {
        s.script("until instructions_screen frame 9 within 2000\ntap instructions_screen\n"
                 "until instructions_screen off_stage within 2000\n");
    }
    long long number(const std::string& name) { return s.game().numbers[name]; }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
};

TEST_F(PuzzleHost, OpeningPutsTheClipOnTopAtFrame1WithItsCloseButtonBoundAndItsInstructions) {
    s.run("tap opener_solve");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_EQ(frame("test_solve"), 1);
    EXPECT_EQ(s.get("test_solve.close_btn")["taps"], Strings{"close_puzzle"});
    const auto& shown = s.game().timeline->children();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].get(), s.game().puzzle("test_solve")) << "the puzzle under the instructions";
    EXPECT_EQ(shown.back(), s.game().instructions_screen);
    drop_instructions();
    EXPECT_EQ(number("setups"), 1) << "made once at start-up";
}

TEST_F(PuzzleHost, AnUnsolvedPuzzleClosedAndOpenedAgainIsAsItWasLeft) {
    s.run("tap opener_solve");
    drop_instructions();
    s.script("tap test_solve.piece\ntap test_solve.close_btn\n");
    EXPECT_FALSE(s.on_stage("test_solve"));
    EXPECT_TRUE(s.game().puzzle("test_solve")->find("close_btn")->taps().empty());
    s.sounds();
    s.run("tap opener_solve");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_TRUE(s.on_stage("test_solve"));
    EXPECT_EQ(number("moves"), 1);
    EXPECT_EQ(number("setups"), 1) << "sent to the frame 1 it stands on: no set-up";
}

TEST_F(PuzzleHost, ASolvedPuzzlesCloseButtonDoesNothingItsSolvedButtonAppliesTheConsequences) {
    s.run("tap opener_solve");
    drop_instructions();
    s.script("tap test_solve.piece\ntap test_solve.piece\n");
    ASSERT_EQ(frame("test_solve"), 2);
    s.sounds();
    s.run("tap test_solve.close_btn");
    EXPECT_TRUE(s.on_stage("test_solve"));
    EXPECT_EQ(s.sounds(), Strings{});
    EXPECT_EQ(s.game().status_of("consequence"), "");
    s.run("tap test_solve.solved_puzzle_btn");
    EXPECT_FALSE(s.on_stage("test_solve"));
    EXPECT_EQ(s.game().status_of("consequence"), "done");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    s.run("tap opener_solve");
    EXPECT_EQ(frame("test_solve"), 1);
    EXPECT_EQ(number("setups"), 2) << "back from frame 2 to frame 1: set up afresh";
}

TEST_F(PuzzleHost, EveryOpenPuzzleTapPlaysTheSelectSoundAlsoWhenNothingOpens) {
    s.run("tap opener_none");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_FALSE(s.on_stage("test_solve"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
}

TEST_F(PuzzleHost, AVerbRuleOpensTheClipWithoutTheInstructions) {
    s.run("tap opener_use");
    EXPECT_TRUE(s.on_stage("test_solve"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    EXPECT_EQ(s.get("test_solve.close_btn")["taps"], Strings{"close_puzzle"});
}

TEST_F(PuzzleHost, AStatusFieldPuzzleReopensSolvedAtFrame2WithoutTheInstructions) {
    s.run("tap opener_status");
    EXPECT_TRUE(s.on_stage("instructions_screen"));
    drop_instructions();
    s.script("tap test_status_clip.piece\ntap test_status_clip.close_btn\n");
    EXPECT_FALSE(s.on_stage("test_status_clip"));
    s.run("tap opener_status");
    EXPECT_EQ(frame("test_status_clip"), 2);
    EXPECT_FALSE(s.on_stage("instructions_screen"));
}

TEST_F(PuzzleHost, ACloseUpOpensAtTheLabelItsFieldHoldsAndIsReadWhenClosed) {
    s.game().status["test_page"] = "page2";
    s.run("tap opener_picture");
    EXPECT_EQ(s.get("test_picture")["label"], "page2");
    EXPECT_FALSE(s.on_stage("instructions_screen")) << "close-ups have no instructions";
    EXPECT_EQ(s.game().status_of("closed_on"), "");
    s.run("tap test_picture.close_btn");
    EXPECT_FALSE(s.on_stage("test_picture"));
    EXPECT_EQ(s.game().status_of("closed_on"), "yes");
}

}  // namespace
}  // namespace hrx::game::test
