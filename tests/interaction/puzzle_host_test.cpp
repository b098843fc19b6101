// The puzzle host on clips of the test's own, one of each kind, opened from
// objects placed on scene 3's frame and tapped through the driver.
#include <gtest/gtest.h>

#include "engine/clip.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/verbs.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

// A solved-button puzzle solved by two taps on its piece; it counts the runs
// of its frame 1 set-up and the moves made.
PuzzleUnit solve_puzzle() {
    // The count goes up before first_of tests it, so the tap that brings moves from 1 to 2 is
    // itself the solving one. With the two steps swapped, the solve would come a tap later.
    Handler move = handler("move", {add_number("moves", 1), first_of({{number_is("moves", 2), {solve()}}})});
    // The clip's frame 1 set-up runs at start-up, before scene 3 is entered, so setups is declared
    // Reset::never: a reset on entry would wipe that first run from the count. Frame 2 is where
    // the clip stands once solved.
    return {.host = {.field = "test_solve",
                     .cls = "TEST_SOLVE_PUZZLE",
                     .instruction_key = "s3_exit_puzzle",
                     .solved = {set_field("consequence", "done")}},
            .state = {{"setups", 0, StateField::Reset::never}, {"moves", 0}},
            .frames = {{"TEST_SOLVE_PUZZLE", 1, {stop(), add_number("setups", 1), bind(move, own("piece"))}},
                       {"TEST_SOLVE_PUZZLE", 2, {stop()}}}};
}

// A status-field puzzle: one tap on its piece records the solve and turns it to frame 2.
PuzzleUnit status_puzzle() {
    // This kind is not solved through solve(): the text in test_status is the record of it, and it
    // outlives the closing of the clip. The host reads that field at the next opening to choose
    // the frame.
    Handler move = handler("move", {set_field("test_status", "solved"), to("test_status_clip", 2)});
    return {
        .host = {.field = "test_status_clip",
                 .cls = "TEST_STATUS_PUZZLE",
                 .kind = PuzzleKind::status_field,
                 .instruction_key = "s10_discs_puzzle",
                 .instructions_when = InstructionsWhen::while_unsolved,
                 .status_field = "test_status"},
        .state = {{"test_status", "", StateField::Reset::never}},
        .frames = {{"TEST_STATUS_PUZZLE", 1, {stop(), bind(move, own("piece"))}}, {"TEST_STATUS_PUZZLE", 2, {stop()}}}};
}

// A close-up shown at the page a field holds, read when it closes.
PuzzleUnit closeup() {
    // With label_of_field the page is looked up in test_page at the moment of opening, so the
    // field must hold a label of the clip by then. No instruction_key is given, hence no
    // instructions screen.
    return {.host = {.field = "test_picture",
                     .cls = "TEST_CLOSEUP",
                     .kind = PuzzleKind::picture,
                     .opens_at = OpensAt::label_of_field,
                     .label_field = "test_page",
                     .closed = {set_field("closed_on", "yes")}}};
}

// Each opener needs both a rule and a bind of the same verb in initialise, under the same object
// name. The field never is declared but no effect here sets it, so opener_none's condition stays
// false. The openers under use_inventory_item go through open_clip instead of open_puzzle_clip,
// which is what leaves the instructions out.
SceneUnit openers() {
    return {
        .id = scene(3),
        .state = {{"never", ""}, {"consequence", ""}, {"test_page", "", StateField::Reset::never}, {"closed_on", ""}},
        .puzzles = {solve_puzzle(), status_puzzle(), closeup()},
        .rules = {{"opener_solve", open_puzzle, always(), {open_puzzle_clip("test_solve")}},
                  {"opener_status", open_puzzle, always(), {open_puzzle_clip("test_status_clip")}},
                  {"opener_picture", open_puzzle, always(), {open_puzzle_clip("test_picture")}},
                  {"opener_none", open_puzzle, field_is("never", "set"), {open_puzzle_clip("test_solve")}},
                  {"opener_use", use_inventory_item, always(), {open_clip("test_solve")}},
                  {"opener_use_at_1", use_inventory_item, always(), {open_clip("test_status_clip", 1)}}},
        .initialise = {bind(open_puzzle, "opener_solve"), bind(open_puzzle, "opener_status"),
                       bind(open_puzzle, "opener_picture"), bind(open_puzzle, "opener_none"),
                       bind(use_inventory_item, "opener_use"), bind(use_inventory_item, "opener_use_at_1")}};
}

// The save names scene 3, so the load button on the main screen leads straight to the openers.
struct PuzzleHost : ::testing::Test {
    GameFixture s{{.test_parts = {HRX_SOURCE_DIR "/tests/interaction/data/host_test.json"},
                   .scenes = {openers()},
                   .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(3)}}}};

    // The waits come before the taps because neither button can be counted on until its screen is
    // there. The last call empties the list of sounds, so a test sees those of its own taps alone.
    void SetUp() override {
        s.script(
            "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
            "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    // The instructions lie over the puzzle, so a test calls this before it taps a piece or a
    // button of the clip. It returns once the screen has left the stage, not merely once it is
    // tapped.
    void drop_instructions() {
        s.script(
            "until instructions_screen frame 9 within 2000\ntap instructions_screen\n"
            "until instructions_screen off_stage within 2000\n");
    }
    // A name that was never set reads as 0, so a misspelt one fails as a wrong count and not as a
    // missing field.
    long long number(const std::string& name) { return s.game().numbers[name]; }
    int frame(const std::string& path) { return s.get(path)["frame"]; }
};

TEST_F(PuzzleHost, TheUnitsAndTheirArtCheckClean) { EXPECT_EQ(s.art_faults(), Strings{}); }

TEST_F(PuzzleHost, OpeningPutsTheClipOnTopAtFrame1WithItsCloseButtonBoundAndItsInstructions) {
    s.run("tap opener_solve");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_EQ(frame("test_solve"), 1);
    EXPECT_EQ(s.get("test_solve.close_btn")["taps"], Strings{"close_puzzle"});
    const auto& shown = s.game().timeline->children();
    // size() is unsigned: with fewer than two children, size() - 2 would wrap to a huge index, so
    // the test has to stop here.
    ASSERT_GE(shown.size(), 2u);
    // Later children are drawn above earlier ones, so the last but one is what lies directly under
    // the topmost.
    EXPECT_EQ(shown[shown.size() - 2].get(), s.game().puzzle("test_solve")) << "the puzzle under the instructions";
    EXPECT_EQ(shown.back(), s.game().instructions_screen);
    drop_instructions();
    EXPECT_EQ(number("setups"), 1) << "made once at start-up";
}

// One tap leaves moves at 1, a step short of the 2 that solve the puzzle. Closing and reopening
// happen within one visit to the scene, so no initialiser runs in between to set moves back to 0.
TEST_F(PuzzleHost, AnUnsolvedPuzzleClosedAndOpenedAgainIsAsItWasLeft) {
    s.run("tap opener_solve");
    drop_instructions();
    s.script("tap test_solve.piece\ntap test_solve.close_btn\n");
    EXPECT_FALSE(s.on_stage("test_solve"));
    // The closed clip is off the stage but still held by the game, which is how its frame and
    // piece survive. Its close button loses its handler on closing, and the next opening binds it
    // again.
    EXPECT_TRUE(s.game().puzzle("test_solve")->find("close_btn")->taps().empty());
    s.sounds();
    s.run("tap opener_solve");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_TRUE(s.on_stage("test_solve"));
    EXPECT_EQ(number("moves"), 1);
    EXPECT_EQ(number("setups"), 1) << "sent to the frame 1 it stands on: no set-up";
}

// Two taps take moves to 2 and the clip to frame 2. From there the close button neither closes nor
// sounds, and the solved list is applied by solved_puzzle_btn, not by the solve: consequence is
// still empty after the second tap and reads done after the button.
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
    // The first run is the one at start-up. Reopening sends the clip from frame 2 to frame 1, and
    // entering a frame anew runs its script, which makes the second.
    EXPECT_EQ(number("setups"), 2) << "back from frame 2 to frame 1: set up afresh";
}

// The sound belongs to the verb, not to the opening: the rule's condition fails, no effect runs,
// and SELECT is still heard.
TEST_F(PuzzleHost, EveryOpenPuzzleTapPlaysTheSelectSoundAlsoWhenNothingOpens) {
    s.run("tap opener_none");
    EXPECT_EQ(s.sounds(), Strings{"SELECT"});
    EXPECT_FALSE(s.on_stage("test_solve"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
}

// The unit has an instruction_key, yet open_clip shows no instructions. The close button is bound
// all the same, so the player can leave.
TEST_F(PuzzleHost, AVerbRuleOpensTheClipWithoutTheInstructions) {
    s.run("tap opener_use");
    EXPECT_TRUE(s.on_stage("test_solve"));
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    EXPECT_EQ(s.get("test_solve.close_btn")["taps"], Strings{"close_puzzle"});
}

// The instructions appear the first time because test_status is still empty and the unit asks for
// them while_unsolved. The piece's tap writes solved, which turns both answers at the second
// opening: frame 2, and no instructions.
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

TEST_F(PuzzleHost, AClipOpenedAtAFrameGivenGoesThereSolvedOrNot) {
    s.run("tap opener_use_at_1");
    EXPECT_EQ(frame("test_status_clip"), 1);
    EXPECT_FALSE(s.on_stage("instructions_screen"));
    // The piece's tap leaves the clip on frame 2 when it is closed, so standing on frame 1
    // afterwards shows that the reopening really sent it there.
    s.script("tap test_status_clip.piece\ntap test_status_clip.close_btn\ntap opener_use_at_1\n");
    EXPECT_EQ(s.game().status_of("test_status"), "solved");
    EXPECT_EQ(frame("test_status_clip"), 1) << "frame 1 named, not the solved frame";
    EXPECT_TRUE(s.on_stage("test_status_clip"));
}

// The field is filled before the tap because the label is read on opening. The closed effects wait
// for the close button: closed_on is empty while the picture is up and yes once it has gone.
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
