// The lock word on a lock of the test's own (data/lock_test.json): two dials
// pressed round their labels, a lever turning a bolt that is not pressed
// itself, and a count of the turns as the lock's own part of the code.
#include <gtest/gtest.h>

#include "game/interaction/lock.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

// The code: dial1 at "c", dial2 at frame 1 (one press past its last frame),
// the bolt at frame 2, turned once and only once.
Lock test_lock() {
    // The dials have three frames and go from the last to the first. Dial1 needs two presses, 1 to
    // 2 to 3 ("c"); dial2 starts at "b", frame 2, and needs two, 2 to 3 to 1. The turner moves the
    // bolt from 1 to 2 and counts. The count is needed as well because four turns, 1 to 2 to 3 to
    // 1 to 2, also leave the bolt at its code. The state declares "turns"; set_up puts it back to
    // 0.
    return {
        .host = {.field = "test_lock", .cls = "TEST_LOCK", .solved = {set_field("unlocked", "yes")}},
        .handler = "press",
        .parts = {{.name = "dial1", .cls = "TEST_DIAL", .start = 1, .code = "c", .pressed = {next_frame(self())}},
                  {.name = "dial2", .cls = "TEST_DIAL", .start = "b", .code = 1, .pressed = {next_frame(self())}},
                  {.name = "turner", .cls = "HP_ZONE", .pressed = {next_frame(part("bolt")), add_number("turns", 1)}},
                  {.name = "bolt", .cls = "TEST_DIAL", .start = 1, .code = 2}},
        .opens = number_is("turns", 1),
        .set_up = {set_number("turns", 0)},
        .state = {{"turns", 0}}};
}

// A scene with one object, "opener", whose rule opens the lock. It declares "unlocked", the field
// that the lock's solve sets.
SceneUnit opener(Lock l) {
    return {.id = scene(3),
            .state = {{"unlocked", ""}},
            .puzzles = {lock(std::move(l))},
            .rules = {{"opener", open_puzzle, always(), {open_puzzle_clip("test_lock")}}},
            .initialise = {bind(open_puzzle, "opener")}};
}

// The saved scene name is what brings the load button to scene 3, where the opener is.
GameFixtureOptions options(Lock l) {
    return {.test_parts = {HRX_SOURCE_DIR "/tests/interaction/data/lock_test.json"},
            .scenes = {opener(std::move(l))},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(3)}}};
}

// The game at scene 3 with the lock opened over it.
std::unique_ptr<GameFixture> opened(Lock l = test_lock()) {
    auto s = std::make_unique<GameFixture>(options(std::move(l)));
    // The start screen must be tapped away before the opener is tapped.
    s->script(
        "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
        "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n"
        "tap opener\n");
    return s;
}

void press(GameFixture& s, const Strings& parts) {
    for (const std::string& p : parts) s.run("tap test_lock." + p);
}
int frame(GameFixture& s, const std::string& p) { return s.get("test_lock." + p)["frame"]; }
// The names of the handlers bound to a tap on the part; an empty list means it does not answer
// taps.
Strings taps(GameFixture& s, const std::string& p) { return s.get("test_lock." + p)["taps"]; }

// The bolt is left out because it has no press effects of its own and so gets no handler.
const Strings kPressed = {"dial1", "dial2", "turner"};
const Strings kCode = {"dial1", "dial1", "dial2", "dial2", "turner"};

TEST(LockWord, SetsUpAtItsStartsWithItsPressedPartsBoundAndItsArtChecksClean) {
    auto s = opened();
    EXPECT_EQ(s->art_faults(), Strings{});
    EXPECT_EQ(frame(*s, "dial1"), 1);
    EXPECT_EQ(frame(*s, "dial2"), 2) << "started at its label";
    EXPECT_EQ(frame(*s, "bolt"), 1);
    for (const std::string& p : kPressed) EXPECT_EQ(taps(*s, p), Strings{"press"}) << p;
    EXPECT_EQ(taps(*s, "bolt"), Strings{}) << "not pressed";
}

TEST(LockWord, TheCodeIsTestedAfterEveryPressAndOpensOnlyWhenAllOfItHolds) {
    struct Case {
        const char* what;
        Strings presses;
        bool opens;
    };
    // In the second row dial1 arrives at frame 3 with the last press, so the test of the code
    // cannot hang on the turner. In the third, dial2 stands at frame 3 instead of 1. In the
    // fourth, three presses bring dial1 back to frame 1.
    const Case cases[] = {
        {"every part at its code, the bolt turned once", kCode, true},
        {"in another order, the last press completing it", {"turner", "dial2", "dial1", "dial2", "dial1"}, true},
        {"one dial short", {"dial1", "dial1", "dial2", "turner"}, false},
        {"a dial pressed past its code and round to its start",
         {"dial1", "dial1", "dial1", "dial2", "dial2", "turner"},
         false},
        {"the parts at their code, the bolt turned four times",
         {"turner", "turner", "turner", "turner", "dial1", "dial1", "dial2", "dial2"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, since dials, count and solve would carry over.
        auto s = opened();
        press(*s, c.presses);
        // The lock's clip stands at frame 1 while unsolved and at frame 2 once solved.
        EXPECT_EQ(s->get("test_lock")["frame"], c.opens ? 2 : 1);
        for (const std::string& p : kPressed)
            EXPECT_EQ(taps(*s, p), c.opens ? Strings{} : Strings{"press"}) << p << ": unbound by the solve alone";
        // A solved lock loses its close button's handler too, which leaves the OK button as the
        // way out.
        EXPECT_EQ(taps(*s, "close_btn"), c.opens ? Strings{} : Strings{"close_puzzle"});
    }
}

TEST(LockWord, ALockWhosePartsStayBoundIsSolvedAndItsPartsStillTurn) {
    Lock l = test_lock();
    // Turns off the unbinding that a solve otherwise does to the pressed parts; the close button
    // is unbound all the same.
    l.parts_stay_bound = true;
    auto s = opened(std::move(l));
    press(*s, kCode);
    EXPECT_EQ(s->get("test_lock")["frame"], 2);
    EXPECT_EQ(taps(*s, "close_btn"), Strings{});
    for (const std::string& p : kPressed) EXPECT_EQ(taps(*s, p), Strings{"press"}) << p;
    // Dial1 stands at "c", frame 3, so one more press takes it round to frame 1 and breaks the
    // code again. The solve must not be taken back by that.
    press(*s, {"dial1"});
    EXPECT_EQ(frame(*s, "dial1"), 1) << "turned on past its code";
    EXPECT_EQ(s->get("test_lock")["frame"], 2) << "a solved lock stays solved";
    EXPECT_EQ(taps(*s, "solved_puzzle_btn"), Strings{"close_puzzle"});
}

TEST(LockWord, ASolvedLockHandsInItsConsequencesAndIsSetUpAfreshWhenOpenedAgain) {
    auto s = opened();
    press(*s, kCode);
    // Solving only shows the solved frame; the effects listed under the host's "solved" wait for
    // the OK button.
    EXPECT_EQ(s->game().status_of("unlocked"), "") << "not before its OK button";
    s->run("tap test_lock.solved_puzzle_btn");
    EXPECT_EQ(s->game().status_of("unlocked"), "yes");
    s->run("tap opener");
    EXPECT_EQ(s->get("test_lock")["frame"], 1);
    EXPECT_EQ(frame(*s, "dial1"), 1);
    // The solve left the count at 1. Without set_up running at each opening it would reach 2 on
    // the next turn, and the lock could not be solved again.
    EXPECT_EQ(s->game().numbers["turns"], 0);
    for (const std::string& p : kPressed) EXPECT_EQ(taps(*s, p), Strings{"press"}) << p;
}

TEST(LockWord, ALockThatCannotWorkOrNamesWhatItsClipLacksIsReportedAtLoad) {
    struct Case {
        const char* what;
        // Makes a single change to a lock that otherwise loads without faults, so the report can
        // be put down to that change.
        void (*spoil)(Lock&);
        const char* reported;
    };
    const Case cases[] = {
        {"a part named twice", [](Lock& l) { l.parts[1].name = "dial1"; }, "lock part \"dial1\" is named twice"},
        {"no part pressed",
         [](Lock& l) {
             for (LockPart& p : l.parts) p.pressed.clear();
         },
         "no part of the lock is pressed"},
        {"a code that reads nothing",
         [](Lock& l) {
             // Both the codes and the extra condition are taken away, so that no part is left for
             // the code to test.
             for (LockPart& p : l.parts) p.code.reset();
             l.opens = always();
         },
         "the lock's code reads no part"},
        {"no handler name", [](Lock& l) { l.handler.clear(); }, "the lock's press handler has no name"},
        {"a clip of another kind", [](Lock& l) { l.host.kind = PuzzleKind::closes_itself; },
         "a lock is solved through its OK button"},
        {"a code at a label the part lacks", [](Lock& l) { l.parts[0].code = "z"; }, "has no label \"z\""},
        {"a start at a frame the part lacks", [](Lock& l) { l.parts[3].start = 7; }, "has 3 frames, not frame 7"},
        {"a press naming a part the clip lacks", [](Lock& l) { l.parts[2].pressed = {next_frame(part("blot"))}; },
         "\"blot\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lock l = test_lock();
        c.spoil(l);
        Strings faults = load_faults(options(std::move(l)));
        // The count must be exactly one, so a mistake may not set off further reports. The message
        // guards against an empty list, as that is one of the ways this can fail.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        // The fault must name the unit as well as the mistake.
        EXPECT_NE(faults[0].find(scene(3) + " "), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.reported), std::string::npos) << faults[0];
    }
}

}  // namespace
}  // namespace hrx::game::test
