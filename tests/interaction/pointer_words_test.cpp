// The kit's pointer and place words on clips of the test's own
// (data/pointer_test.json), played through the driver's presses, moves and
// releases: holding a piece on one axis and a span, a release heard over a
// whole clip, drops onto round targets, ranges of x and y, scaling by a step,
// a clip that closes itself, and rules found by the tapped object's path.
#include <gtest/gtest.h>

#include "engine/clip.hpp"
#include "game/interaction/closes_itself.hpp"
#include "game/interaction/drop_targets.hpp"
#include "game/interaction/hold_drag.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/ranges.hpp"
#include "game/interaction/release_over.hpp"
#include "game/interaction/scale_step.hpp"
#include "game/interaction/verbs.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
const fs::path kParts = HRX_SOURCE_DIR "/tests/interaction/data/pointer_test.json";

// A board of round pieces and targets over a backdrop that covers the stage,
// and a wall that takes itself away when its piece is tapped.
SceneUnit boards(RuleTable extra_rules = {}) {
    // The two clips differ in kind: the board is a picture, which close_itself refuses, and the
    // wall is of the kind that closes itself. The wall's frame 1 stops the clip and binds the
    // handler that closes it to its piece.
    PuzzleUnit board{.host = {.field = "ptest_board", .cls = "PTEST_BOARD", .kind = PuzzleKind::picture}};
    PuzzleUnit wall{.host = {.field = "ptest_wall",
                             .cls = "PTEST_WALL",
                             .kind = PuzzleKind::closes_itself,
                             .solved = {set_field("wall", "open")}},
                    .frames = {{"PTEST_WALL", 1, {stop(), bind(handler("push", {close_itself()}), own("piece"))}}}};
    // The scene and the board both have a p1, and each rule writes a different text, which shows
    // the one that ran.
    RuleTable rules = {
        {"p1", activate_interactive_item, always(), {set_field("tapped", "the scene's p1")}},
        {"ptest_board.p1", activate_interactive_item, always(), {set_field("tapped", "the board's p1")}}};
    // Extra rules go behind the two above, so the first of them is rule 3. The load test at the
    // end expects that number; another rule put in before them would change it.
    for (Rule& r : extra_rules) rules.push_back(std::move(r));
    // Declares the fields and counters that the tests write. Only the scene's p1 is bound here;
    // the board's p1 is bound by the test that taps it.
    return {.id = scene(3),
            .state = {{"tapped", ""}, {"wall", ""}, {"on", ""}, {"releases", 0}, {"done", ""}},
            .puzzles = {board, wall},
            .rules = rules,
            .initialise = {bind(activate_interactive_item, "p1")}};
}

GameFixtureOptions with_boards(SceneUnit unit = boards()) {
    return {.test_parts = {kParts},
            .scenes = {std::move(unit)},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(3)}}};
}

struct PointerWords : ::testing::Test {
    GameFixture s{with_boards()};

    void SetUp() override {
        s.script(
            "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
            "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        // The board is opened from the test's side, without an object in the scene to tap for it.
        open_hosted_clip(s.game(), "ptest_board");
        // Empties the list of faults, so that a test which reads it later sees only its own.
        s.rt().take_faults();
    }
    Clip& board() { return *s.game().puzzle("ptest_board"); }
    // Applies effects as the board's own code would, so own("p1") means the board's p1 and self()
    // the board.
    void on_board(const Effects& effects) { apply(s.game(), board(), effects); }
    std::pair<double, double> at(const std::string& path) {
        auto o = s.get(path);
        return {o["x"].get<double>(), o["y"].get<double>()};
    }
    using Place = std::pair<double, double>;
};

TEST_F(PointerWords, TheUnitsAndTheirArtCheckClean) { EXPECT_EQ(s.art_faults(), Strings{}); }

// The press lands 5 right of and 5 below the piece's middle, and that distance is kept: a pointer
// at (405, 105) puts the piece at (400, 100). The span limits the pointer and not the piece, so a
// pointer at 470 is still inside and leaves the piece at 465. A pointer at 900 is ignored and the
// piece stays at 395. The piece moves on a tick, so a move with no frame after it changes nothing.
TEST_F(PointerWords, AHeldPieceFollowsThePointerOnItsAxisAndOnlyWhileThePointerIsInTheSpan) {
    struct Case {
        const char* what;
        Drag drag;
        std::string moves;  // after a press at the piece's middle plus (5, 5)
        Place ends_at;
    } cases[] = {
        {"free, the pressed point kept under the pointer", {}, "move_to 405 105\nadvance_frames 1\n", {400, 100}},
        {"along y: x never changes", along_y(150, 470), "move_to 105 305\nadvance_frames 1\n", {600, 300}},
        {"along y, the span's end included", along_y(150, 470), "move_to 0 470\nadvance_frames 1\n", {600, 465}},
        {"along y, the pointer beyond the span: the piece stays where the pointer left it",
         along_y(150, 470),
         "move_to 0 400\nadvance_frames 1\nmove_to 0 900\nadvance_frames 1\n",
         {600, 395}},
        {"along x, the pointer back inside the span after leaving it",
         along_x(270, 770),
         "move_to 1000 0\nadvance_frames 1\nmove_to 300 0\nadvance_frames 1\n",
         {295, 200}},
        {"a move with no tick between moves nothing yet", {}, "move_to 405 105\n", {600, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the piece back to its starting place, as the case before has moved it.
        on_board({move_to(own("p1"), 600, 200), hold_drag(own("p1"), c.drag)});
        s.script("press_at 605 205\nadvance_frames 1\n" + c.moves);
        EXPECT_TRUE(held(own("p1")).holds(Act{s.game(), board(), ""}));
        EXPECT_EQ(at("ptest_board.p1"), c.ends_at);
        // Letting go is an effect of its own, applied here while the pointer is still down. The
        // release and the two ticks after it show that the piece no longer follows.
        on_board({let_go(own("p1"))});
        s.script("release_at 10 630\nmove_to 0 0\nadvance_frames 2\n");
        EXPECT_EQ(at("ptest_board.p1"), c.ends_at) << "let go: it stays";
        EXPECT_FALSE(held(own("p1")).holds(Act{s.game(), board(), ""}));
    }
}

TEST_F(PointerWords, APressRunsItsEffectsOnThePieceAndNotHoldableEndsIt) {
    // Inside the press effects self() is the piece, not the board: it is p1 that turns half
    // transparent.
    on_board({hold_drag(own("p1"), {}, {set_field("on", "pressed"), alpha(self(), 0.5)})});
    s.script("press ptest_board.p1\nrelease_at 10 630\n");
    EXPECT_EQ(s.game().status_of("on"), "pressed");
    EXPECT_EQ(s.get("ptest_board.p1")["alpha"], 0.5);
    // After this a press, a move and a tick leave the piece at (600, 200), where the same moves
    // would have carried a held piece along.
    on_board({not_holdable(own("p1"))});
    s.script("press ptest_board.p1\nmove_to 100 600\nadvance_frames 1\nrelease_at 100 600\n");
    EXPECT_EQ(at("ptest_board.p1"), (Place{600, 200}));
}

// A drag of p1 from its middle, on the board at (600, 200).
std::string drag_p1(double x, double y) {
    std::string to = std::to_string(x) + " " + std::to_string(y);
    // The frame between the move and the release is needed because a held piece moves only on a
    // tick; without it the piece would still be at its start when dropped.
    return "press_at 600 200\nmove_to " + to + "\nadvance_frames 1\nrelease_at " + to + "\n";
}

// The piece held and let go by a release anywhere over the board, dropped
// onto t1 or t2 (round, 100 apart), recording where in "on".
Effects drop_board(Missed missed) {
    // Letting go comes before the drop, so the piece has stopped following the pointer when
    // drop_on places it. The last effects run when no target is under the pointer, and the missed
    // argument says where the piece goes then.
    Handler drop = handler(
        "drop", {let_go(own("p1")),
                 drop_on(own("p1"), {{own("t1"), {set_field("on", "t1")}}, {own("t2"), {set_field("on", "t2")}}},
                         missed, {set_field("on", "none")})});
    // The place and the field are set back first, so each case starts alike.
    return {move_to(own("p1"), 600, 200), set_field("on", ""), hold_drag(own("p1")), release_over(self(), drop)};
}

// The targets' middles are at (200, 200) and (300, 200). A drop at (310, 190) hits t2 and the
// piece is snapped to its middle. The point (172, 172) is 28 away on each axis, inside t1's box,
// but about 39.6 from its middle and so outside the circle. The tap on t1 shows that the pointer
// is tested, not the piece: p1 comes over from (600, 200) without being dragged.
TEST_F(PointerWords, ADropTestsThePointerAgainstEachTargetsDrawnShape) {
    struct Case {
        const char* what;
        std::string play;
        Missed missed;
        Place ends_at;
        const char* on;
    } cases[] = {
        {"dragged onto t2 off its middle: snapped onto it", drag_p1(310, 190), stays(), {300, 200}, "t2"},
        {"dragged between the two targets: left where dropped", drag_p1(250, 200), stays(), {250, 200}, "none"},
        {"between them, sent home", drag_p1(250, 200), home(640, 320), {640, 320}, "none"},
        {"on t1's bounding box but outside its round shape", drag_p1(172, 172), stays(), {172, 172}, "none"},
        {"a plain tap on t1 moves the piece there, wherever it is", "tap_at 200 200\n", stays(), {200, 200}, "t1"},
        {"released on the close button: no target", drag_p1(900, 50), stays(), {900, 50}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_board(drop_board(c.missed));
        s.script(c.play);
        EXPECT_EQ(at("ptest_board.p1"), c.ends_at);
        EXPECT_EQ(s.game().status_of("on"), c.on);
        // The next case may bind a "drop" that treats a miss differently, and a different handler
        // under a bound name is a fault that keeps the old one.
        on_board({no_release_over("drop", self())});
    }
}

TEST_F(PointerWords, PointerOverTellsTheDrawnShapeFromItsBoundingBox) {
    struct Case {
        double x, y;
        bool over_t1;
    } cases[] = {{200, 200, true}, {225, 200, true}, {172, 172, false}, {250, 200, false}};
    for (const Case& c : cases) {
        // No frame is advanced: the condition reads the pointer's place at once, unlike a held
        // piece, which waits for a tick.
        s.script("move_to " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        EXPECT_EQ(pointer_over(own("t1")).holds(Act{s.game(), board(), ""}), c.over_t1) << c.x << ", " << c.y;
    }
}

TEST_F(PointerWords, AReleaseAnywhereOverTheClipIsHeardOnceByItsReleaseHandler) {
    // Bound once, before the loop, so the binding must also outlast the reopenings of the board.
    on_board({hold_drag(own("p1")), release_over(self(), handler("count", {add_number("releases", 1)}))});
    struct Case {
        const char* what;
        std::string play;
    } cases[] = {
        {"a tap on the backdrop", "tap_at 480 600\n"},
        {"a tap on a target", "tap ptest_board.t1\n"},
        {"a drag from a piece ending on the backdrop", "drag ptest_board.p1 480 600\n"},
        {"a drag from a piece ending on another piece", "drag ptest_board.p1 700 200\n"},
        {"a tap on the close button", "tap ptest_board.close_btn\n"},
    };
    long long heard = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened again for each case, as a tap on the close button closes it.
        open_hosted_clip(s.game(), "ptest_board");
        s.script(c.play);
        // Each play must add exactly one. A release heard both by the object under the pointer and
        // by the board would add two.
        EXPECT_EQ(s.game().numbers["releases"], ++heard);
    }
    // The last case closed the board, so without this the count would stand still for the wrong
    // reason.
    open_hosted_clip(s.game(), "ptest_board");
    on_board({no_release_over("count", self())});
    s.script("tap_at 480 600\n");
    EXPECT_EQ(s.game().numbers["releases"], heard) << "unbound";
}

TEST_F(PointerWords, ASecondDifferentReleaseHandlerUnderABoundNameIsAFaultAndTheFirstIsKept) {
    // The two handlers are built separately but have the same name and effects, so they count as
    // one. The single tap at the end then adds 1 and not 2.
    on_board({release_over(self(), handler("h", {add_number("releases", 1)})),
              release_over(self(), handler("h", {add_number("releases", 1)}))});
    EXPECT_EQ(s.rt().take_faults(), Strings{}) << "the same handler twice counts once";
    // The same name with other effects is refused. The field "on" staying empty at the end shows
    // that the newcomer did not run.
    on_board({release_over(self(), handler("h", {set_field("on", "other")}))});
    Strings faults = s.rt().take_faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("already has a different release handler named h"), std::string::npos) << faults[0];
    s.script("tap_at 480 600\n");
    EXPECT_EQ(s.game().numbers["releases"], 1);
    EXPECT_EQ(s.game().status_of("on"), "");
}

// closed includes both ends; above_up_to leaves out the lower and includes the upper, so ranges
// that meet at 390 need not both claim it. above and below leave out their limit and have no other
// end.
TEST_F(PointerWords, RangesOfXAndY) {
    struct Case {
        Range range;
        double v;
        bool in;
    } cases[] = {
        {closed(150, 230), 150, true},      {closed(150, 230), 230, true},
        {closed(150, 230), 149.9, false},   {above_up_to(390, 470), 390, false},
        {above_up_to(390, 470), 470, true}, {above_up_to(390, 470), 390.5, true},
        {above(470), 470, false},           {above(470), 470.01, true},
        {below(150), 150, false},           {below(150), -1e9, true},
    };
    for (const Case& c : cases) {
        // One value serves for both x and y, so each row tests both conditions.
        on_board({move_to(own("p2"), c.v, c.v)});
        Act a{s.game(), board(), ""};
        EXPECT_EQ(x_in(own("p2"), c.range).holds(a), c.in) << "x " << c.v;
        EXPECT_EQ(y_in(own("p2"), c.range).holds(a), c.in) << "y " << c.v;
    }
}

// Steps of -0.3 from 1 give 0.7, 0.4 and 0.1, and the fourth, which would pass 0, stops on it. The
// comparisons are exact, although ten plain subtractions of 0.1 from 1 in doubles would leave
// about 1.4e-16.
TEST_F(PointerWords, AScaleStepsEachTickToItsEndThenStopsAndActs) {
    struct Case {
        const char* what;
        double from, step, end;
        int ticks_to_end;  // ticks until the scale stands at its end
    } cases[] = {
        {"narrowing by a tenth", 1, -0.1, 0, 10},
        {"widening by a quarter", 0, 0.25, 1, 4},
        {"a step past the end stops on it", 1, -0.3, 0, 4},
        {"already at the end", 0, -0.1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_board({scale_x_to(own("p1"), c.from), set_field("done", ""),
                  tick(scale_x_step("narrow", c.step, c.end, {set_field("done", "yes")}), own("p1"))});
        // With the scale already at its end there is nothing to wait for, and the count less one
        // would be negative.
        if (c.ticks_to_end > 0) {
            s.run("advance_frames " + std::to_string(c.ticks_to_end - 1));
            // One tick earlier the scale must not be there yet, which makes the count exact and
            // not just an upper limit.
            EXPECT_NE(s.get("ptest_board.p1")["scale_x"].get<double>(), c.end);
            s.run("advance_frames 1");
        }
        EXPECT_EQ(s.get("ptest_board.p1")["scale_x"], c.end);
        // Reaching the end and acting on it are two different ticks: the effects run on the tick
        // that finds the scale already there.
        EXPECT_EQ(s.game().status_of("done"), "") << "still bound";
        s.run("advance_frames 1");
        EXPECT_EQ(s.get("ptest_board.p1")["scale_x"], c.end);
        EXPECT_EQ(s.game().status_of("done"), "yes");
        // The step has taken its own handler off, so the next case can bind "narrow" with other
        // numbers.
        EXPECT_EQ(s.get("ptest_board.p1")["ticks"], Strings{});
    }
}

TEST_F(PointerWords, AClipThatClosesItselfLeavesTheDisplayAndAppliesItsSolve) {
    open_hosted_clip(s.game(), "ptest_wall");
    EXPECT_EQ(s.get("ptest_wall.close_btn")["taps"], Strings{"close_puzzle"});
    s.run("tap ptest_wall.piece");
    // The solve is applied as the clip closes, with no OK button between, and the close button is
    // unbound as well.
    EXPECT_FALSE(s.on_stage("ptest_wall"));
    EXPECT_EQ(s.get("ptest_wall.close_btn")["taps"], Strings{});
    EXPECT_EQ(s.game().status_of("wall"), "open");
    EXPECT_EQ(s.rt().take_faults(), Strings{});
    // The board is of another kind, so the word reports a fault that names it.
    on_board({close_itself()});
    EXPECT_EQ(s.rt().take_faults(), Strings{"close_itself: ptest_board is not a clip that closes itself"});
}

TEST_F(PointerWords, AVerbFindsTheRuleOfTheTappedObjectsPathNotOfANamesake) {
    // Binds the same verb to the board's p1 as the scene's p1 already has, so only the path can
    // tell the two rules apart.
    on_board({bind(activate_interactive_item, own("p1"))});
    s.run("tap ptest_board.p1");
    EXPECT_EQ(s.game().status_of("tapped"), "the board's p1");
    // The board covers the stage, so it has to go before the scene's p1 can be tapped.
    remove_hosted_clip(s.game(), board());
    s.run("tap p1");
    EXPECT_EQ(s.game().status_of("tapped"), "the scene's p1");
}

// Names are looked for inside nested effects and conditions as well: the drop targets, the press
// effects, the handler's effects and those at the end of a scale step. In a rule for a path,
// self() is checked against the art of the object that the path leads to.
TEST(PointerWordNames, AMisspeltNameInsideAPointerWordOrAPathRuleIsReportedWithItsUnitAndRow) {
    struct Case {
        const char* what;
        Rule rule;
        const char* reported;
    } cases[] = {
        {"a drop target",
         {"p1", pickup_item, always(), {drop_on("ptest_board.p1", {{"ptest_board.t3", {}}}, stays())}},
         "class PTEST_BOARD has no child clip \"t3\""},
        {"a held piece's press",
         {"p1", pickup_item, always(), {hold_drag("ptest_board.p1", {}, {to(self(), "lifted")})}},
         "(PTEST_ROUND) has no label \"lifted\""},
        {"a release handler",
         {"p1", pickup_item, always(), {release_over("ptest_board", handler("h", {show(own("p9"))}))}},
         "\"p9\""},
        {"a range",
         {"p1", pickup_item, y_in("ptest_board.knob", closed(1, 2)), {}},
         "class PTEST_BOARD has no child clip \"knob\""},
        {"a scale step's end",
         {"p1", pickup_item, always(), {tick(scale_x_step("s", -1, 0, {dialogue("nope")}), "p1")}},
         "dialogue key \"nope\" is not declared by the unit"},
        {"a path rule's own names",
         {"ptest_board.t1", pickup_item, always(), {to(self(), "lit")}},
         "scene_03 rule 3 (ptest_board.t1, pickup_item): \"t1\" (PTEST_ROUND) has no label \"lit\""},
        {"a path rule's object",
         {"ptest_board.t9", pickup_item, always(), {}},
         "class PTEST_BOARD has no child clip \"t9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings faults = load_faults(with_boards(boards({c.rule})));
        // Stops here on an empty list, since the lines below read its first entry. Only that entry
        // is examined, so further faults may follow it.
        ASSERT_FALSE(faults.empty());
        // The row number comes from the rule's place behind the two that every board scene has.
        EXPECT_NE(faults[0].find("scene_03 rule 3 ("), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.reported), std::string::npos) << faults[0];
    }
}

}  // namespace
}  // namespace hrx::game::test
