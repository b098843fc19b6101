// Values in the scene kit: what each reader gives, the faults of a read that
// cannot be made, comparisons, the effects that take values (a maze room
// looked up in its table, a counter written into entry n), selections that
// reach into a close-up, turning with wrap-around, and seeded draws.
#include <gtest/gtest.h>

#include "game/scenes/castle/scene01.hpp"
#include "game/scenes/tower/scene07.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game {

// How a failed expectation shows a datum.
void PrintTo(const Datum& d, std::ostream* os) { *os << (d.is_number() ? d.text() : "\"" + d.text() + "\""); }

namespace test {
namespace {

using Strings = std::vector<std::string>;
// The path of a text field that is there in scene 1's game, used to try both reading and writing a
// text.
constexpr const char* kStartText = "scene_connection_screen.start_scene_message";

// Scene 1 with a maze table, a display of moves and a few fields beside it.
struct Values : ::testing::Test {
    // The readers, conditions and effects below share this one game, with the bell as the acting
    // object, so self() means the bell throughout.
    GameFixture s{scene_01_only()};

    void SetUp() override {
        s.enter_scene_01();
        set_up_state();
    }
    // Kept apart from SetUp because a test that changes the state calls it before each case. It
    // restores the fields named here and nothing else, so a case that writes another field, such
    // as saved or copy, has to write it before reading it.
    void set_up_state() {
        Game& g = s.game();
        g.numbers["room"] = 1;
        g.numbers["count"] = 2;
        // Rooms 0 to 2, each the rooms behind its left, middle and right door.
        g.number_lists["maze"] = {0, 1, 0, 0, 2, 11, 3, 0, 11};
        // Entries count from 1 in the kit, so entry 1 of frames is 3 and entry 2 is 9.
        g.number_lists["frames"] = {3, 9};
        g.text_lists["moves"] = {"blank", "left", "blank"};
        g.text_lists["labels"] = {"ring"};
        // ypos holds a text that spells a number, and word one that does not. The two tell apart
        // where a text may stand in for a number.
        g.status["ypos"] = "3";
        g.status["word"] = "left";
        // Frame 5 of the bell lies under its label swing, which is why the readers give both. The
        // axe's x and y add up to 200.
        act({to("bell", 5), move_to("axe", 120, 80), rotate_to("axe", 90), set_text(kStartText, "Cross the bridge")});
        // What entering the scene and setting up may have reported is thrown away, so a test
        // counts the faults of its own reads.
        s.rt().take_faults();
    }
    DisplayObject& bell() { return *s.game().object("bell"); }
    // Reads with the bell as the tapped object.
    std::optional<Datum> read(const Value& v) {
        // A reader needs an Act because names, and self() above all, are resolved against the game
        // and the acting object. The result is empty when the read failed, which is not the same
        // as an empty text.
        Act a{s.game(), bell(), ""};
        return v.read(a);
    }
    bool holds(const Condition& c) {
        Act a{s.game(), bell(), ""};
        return c.holds(a);
    }
    // A failed effect does not throw or return anything here; it shows in the faults and in the
    // state it left alone.
    void act(const Effects& effects) { apply(s.game(), bell(), effects); }
};

struct Read {
    const char* what;
    Value value;
    Datum gives;
};

// Room r has its doors at entries 3r + 1 to 3r + 3. For room 1 the middle door is entry 5, which
// holds 2, and the right one entry 6, which holds 11. An index may itself be an entry: frames 1
// gives 3, plus 3 is 6, so 11 again. Whole numbers join a text without a decimal point, hence v31.
TEST_F(Values, EachReaderGivesWhatTheGameHoldsAsTheRuleActs) {
    const Read cases[] = {
        {"a constant number", 7, Datum(7.0)},
        {"an entry by a container's count", entry("moves", std::size_t{2}), Datum("left")},
        {"a constant text", "open", Datum("open")},
        {"a number field", number("room"), Datum(1.0)},
        {"a status field", status("ypos"), Datum("3")},
        {"a status field never set is none of its values", status("never_set"), Datum("")},
        {"the maze room behind room 1's middle door", entry("maze", 3 * number("room") + 2), Datum(2.0)},
        {"the maze room behind room 1's right door", entry("maze", 3 * number("room") + 3), Datum(11.0)},
        {"an entry of a list of texts by a number field", entry("moves", number("count")), Datum("left")},
        {"an entry by an entry", entry("maze", entry("frames", 1) + 3), Datum(11.0)},
        {"the size of a list", size_of("maze"), Datum(9.0)},
        {"arithmetic", (number("room") + 4) * 2 - 1, Datum(9.0)},
        {"a division", number("room") / 4, Datum(0.25)},
        {"a text written as a number counts as it", status("ypos") + 1, Datum(4.0)},
        {"texts and numbers joined", concat({"v", status("ypos"), number("room")}), Datum("v31")},
        {"a clip's frame", frame_of("bell"), Datum(5.0)},
        {"a clip's label", label_of("bell"), Datum("swing")},
        {"a text field's text", text_of(kStartText), Datum("Cross the bridge")},
        {"the object the tap reached", name_of(self()), Datum("bell")},
        {"a position", x_of("axe") + y_of("axe"), Datum(200.0)},
        {"a rotation", rotation_of("axe"), Datum(90.0)},
    };
    for (const Read& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Datum> got = read(c.value);
        // Reading through an empty optional is undefined, so a failed read has to end the test
        // before the comparison.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.gives);
    }
    // None of these reads may report anything, the status field that was never set included: it
    // reads as an empty text, unlike a number never set, which is a fault.
    EXPECT_EQ(s.rt().take_faults(), Strings{});
}

// The fault is a part of the message, enough to tell what was wrong and with which name or value.
struct FailedRead {
    const char* what;
    Value value;
    const char* fault;
};

// A wrong read gives neither a default nor a nearby entry. Room 1 less 1 asks for entry 0, which
// is refused because entries start at 1, and entry 10 is refused in a list of 9. The text inf is
// refused although C's own number parsing would take it for infinity, and 1 / 0 is a fault, not an
// infinite result.
TEST_F(Values, AReadThatCannotBeMadeIsAReportedFaultAndGivesNothing) {
    const FailedRead cases[] = {
        {"a number never set", number("nope"), "number \"nope\" is not set"},
        {"an index past the end", entry("maze", 10), "list \"maze\" has no entry 10 (it holds 9)"},
        {"an index before the first", entry("maze", number("room") - 1), "list \"maze\" has no entry 0"},
        {"an index that is no whole number", entry("moves", 1.5), "is 1.5, not a whole number"},
        {"an index too large to count", entry("moves", number("room") * 1e300), "is 1e+300, too large a number"},
        {"a list never set", entry("gone", 1), "no list \"gone\" is set"},
        {"a text in arithmetic", status("word") + 1, "status word is \"left\", not a number"},
        {"a text that spells no finite number", concat({"in", "f"}) * 2, "is \"inf\", not a number"},
        {"a division by zero", number("room") / 0, "a division by zero"},
        {"an object not on the display", frame_of("no_such"), "no object \"no_such\""},
        {"the text of what is no text field", text_of("bell"), "\"bell\" is not a text field"},
        {"a selection that holds nothing", frame_of(selected("pick")), "nothing is selected in \"pick\""},
        {"a part that fails fails the whole", concat({"v", number("nope")}), "number \"nope\" is not set"},
    };
    for (const FailedRead& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.value).has_value());
        // Taking the faults also clears them, so each case is held to exactly one. In the last
        // case that means the failing part is told once, not again by the concat around it.
        Strings faults = s.rt().take_faults();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

struct Comparison {
    const char* what;
    Condition test;
    bool holds;
};

// Equality accepts a number and a text: 1 + 2 equals the text 3, while 1 and left are simply
// different. Order needs a number on both sides, though a text that spells one will do. A failed
// read makes the whole comparison false, even with !=, so a missing number cannot open a branch by
// being different.
TEST_F(Values, ComparisonsTellNumbersByValueAndTextsByTheirText) {
    const Comparison cases[] = {
        {"equal numbers", number("room") == 1, true},
        {"a number and the text of it", number("room") + 2 == status("ypos"), true},
        {"a number and another text", number("room") == status("word"), false},
        {"equal texts", label_of("bell") == "swing", true},
        {"different texts", label_of("bell") != "ring", true},
        {"an entry against a constant", entry("moves", 2) == "left", true},
        {"less", number("room") < 2, true},
        {"not less when equal", number("room") < 1, false},
        {"at most when equal", number("room") <= 1, true},
        {"greater", frame_of("bell") > 4, true},
        {"at least", frame_of("bell") >= 6, false},
        {"a text written as a number orders as it", status("ypos") > 2, true},
        {"a failed read holds for no comparison", number("nope") != 1, false},
    };
    for (const Comparison& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(holds(c.test), c.holds);
    }
    // The last case read a number that is not set and left a fault behind, which would spoil the
    // count of one below.
    s.rt().take_faults();
    // Unlike equality, ordering a word against a number has no answer: it is false and is reported
    // as well.
    EXPECT_FALSE(holds(status("word") < 3));
    Strings faults = s.rt().take_faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("compares \"left\" with \"3\", not two numbers"), std::string::npos) << faults[0];
}

// The effects run first, and then the probe is read and compared with what it should give.
struct Acted {
    const char* what;
    Effects effects;
    Value probe;
    Datum gives;
};

// Each value is read when its effect runs, so an effect sees what the ones before it wrote. The
// count goes from 2 to 3, and the entry written next is therefore entry 3. In the same way x 100
// and y 80 + 1 add up to 181. When a value cannot be read the effect writes nothing: room stays 1,
// and a list of three does not grow to take entry 4.
TEST_F(Values, WordsThatTakeValuesActOnWhatTheValuesRead) {
    const Acted cases[] = {
        {"the maze room looked up in its table",
         {set_number("room", entry("maze", 3 * number("room") + 3))},
         number("room"),
         Datum(11.0)},
        {"the crane's counter written into entry n",
         {add_number("count", 1), set_entry("moves", number("count"), "up")},
         entry("moves", 3),
         Datum("up")},
        {"a number list's entry set from a value",
         {set_entry("frames", 1, number("room") * 7)},
         entry("frames", 1),
         Datum(7.0)},
        {"a clip sent to the frame a list holds", {to("bell", entry("frames", 2))}, frame_of("bell"), Datum(9.0)},
        {"a clip sent to the label a list holds", {to("bell", entry("labels", 1))}, label_of("bell"), Datum("ring")},
        {"a clip played from a frame read",
         {plays_from("bell", number("count") * 10), stop("bell")},
         frame_of("bell"),
         Datum(20.0)},
        {"a list copied keeps its own entries",
         {copy_list("saved", "moves"), set_entry("moves", 1, "down")},
         entry("saved", 1),
         Datum("blank")},
        {"a list of numbers copied stays numbers", {copy_list("saved", "maze")}, entry("saved", 5) + 1, Datum(3.0)},
        {"a list set from the clips' labels",
         {set_list("seen", {label_of("bell"), "x"})},
         entry("seen", 1),
         Datum("swing")},
        {"numbers set whole",
         {set_numbers("frames", {number("room"), 4})},
         entry("frames", 1) + entry("frames", 2),
         Datum(5.0)},
        {"a field copied", {set_field("copy", status("ypos"))}, status("copy"), Datum("3")},
        {"a number written into a status field", {set_field("copy", number("room") + 1)}, status("copy"), Datum("2")},
        {"a text made of values",
         {set_text(kStartText, concat({"Room ", number("room")}))},
         text_of(kStartText),
         Datum("Room 1")},
        {"an object moved to a place read",
         {move_to("axe", number("room") * 100, y_of("axe") + 1)},
         x_of("axe") + y_of("axe"),
         Datum(181.0)},
        {"moved by a step read", {move_by("axe", number("count"))}, x_of("axe"), Datum(122.0)},
        {"a failed read leaves the field as it was",
         {set_number("room", entry("maze", 99))},
         number("room"),
         Datum(1.0)},
        {"a failed entry leaves the list as it was", {set_entry("moves", 4, "up")}, size_of("moves"), Datum(3.0)},
        {"a failed read leaves the clip where it is", {to("bell", number("nope"))}, frame_of("bell"), Datum(5.0)},
    };
    for (const Acted& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the cases would lean on each other: the first leaves room at 11, and the
        // third would then write 77 into frames instead of 7.
        set_up_state();
        act(c.effects);
        std::optional<Datum> got = read(c.probe);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.gives);
    }
}

// A number field holds whole numbers, so 1 / 4 is refused, not rounded. The list is written whole
// or not at all: its first new entry, 1, is fine, yet the 2.5 behind it keeps the old 3 and 9 in
// place.
TEST_F(Values, AFractionWrittenIntoANumberIsAFaultAndNothingIsWritten) {
    act({set_number("room", number("room") / 4), set_numbers("frames", {1, 2.5})});
    Strings faults = s.rt().take_faults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("is 0.25, not a whole number, for number room"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("is 2.5, not a whole number, for an entry of frames"), std::string::npos) << faults[1];
    EXPECT_EQ(s.game().numbers["room"], 1);
    EXPECT_EQ(s.game().number_lists["frames"], (std::vector<long long>{3, 9}));
}

// Turning ------------------------------------------------------------------------

TEST(Turning, AnglesWrapIntoTheRangeAboveMinus180UpTo180) {
    // The range takes in 180 but not -180, so each direction has one number and -180 becomes 180.
    // Whole turns are taken off or added: 540 - 360 is 180, -190 + 360 is 170, and 181 - 360 is
    // -179. Angles already in range stay as they are.
    const std::pair<double, double> cases[] = {{270, -90},  {180, 180}, {-180, 180}, {540, 180}, {-190, 170},
                                               {181, -179}, {0, 0},     {-45, -45},  {720, 0}};
    for (auto [degrees, wrapped] : cases) EXPECT_EQ(wrapped_degrees(degrees), wrapped) << degrees;
}

// The list of seen angles is one full circle, so its length is 360 divided by the step, and its
// last entry equals the start.
struct Turns {
    const char* what;
    Value start;
    Value step;
    std::vector<double> seen;  // after each turn, until back at the start
};

// In the second case 180 + 60 would be 240 and is kept as -120, from where the steps climb back to
// 0. In the last case the start is 3 * 60 = 180 and the step 1 * 90, so the first turn goes
// straight past the end of the range to -90.
TEST_F(Values, TurningByAStepWrapsPast180AndComesBackToItsStart) {
    const Turns cases[] = {
        {"a circuit tile", 90, 90, {180, -90, 0, 90}},
        {"a red gun tile", 0, 60, {60, 120, 180, -120, -60, 0}},
        {"an exit lock disc", 180, 45, {-135, -90, -45, 0, 45, 90, 135, 180}},
        {"a step read from a field, from an angle read",
         entry("frames", 1) * 60,
         number("room") * 90,
         {-90, 0, 90, 180}},
    };
    for (const Turns& c : cases) {
        SCOPED_TRACE(c.what);
        act({rotate_to("axe", c.start)});
        for (double angle : c.seen) {
            act({rotate_by("axe", c.step)});
            EXPECT_EQ(s.game().object("axe")->rotation(), angle);
        }
        // The start is compared through the kit's own reader, as a puzzle rule would test for its
        // solution. It holds only if the angle comes back exactly and not as the same direction
        // plus 360.
        EXPECT_TRUE(holds(rotation_of("axe") == c.start)) << "the turns come round";
    }
    EXPECT_EQ(s.rt().take_faults(), Strings{});
}

// Selection ----------------------------------------------------------------------

// The clock close-up of scene 7, whose hands stand on frames 7 and 4 when it is made.
GameFixtureOptions scene_7_only() {
    return {.parts = {"parts/castle_props.json", "parts/scene02.json", "parts/scene03.json", "parts/scene05.json",
                      "parts/scene07.json"},
            .scenes = {scene_07_unit()}};
}

// A painting's tap: the first tap selects a tile, the second swaps the two
// tiles' frames and clears the selection.
Effects swap_tap() {
    // The order in the second branch matters. The selected tile takes the tapped tile's frame
    // while that one still shows it, then the tapped tile takes the frame kept in held. The other
    // way round, both would end on the same frame. The selection is cleared last, since
    // selected("active") needs it to find the first tile.
    return {first_of({{nothing_selected("active"), {select("active"), set_number("held", frame_of(self()))}}},
                     {to(selected("active"), frame_of(self())), to(self(), number("held")), deselect("active")})};
}

// The hour hand starts on frame 7 and the minute hand on 4. The first tap stores the path of the
// hour hand and puts 7 in held; the second sends the hour hand to 4 and the minute hand to 7.
TEST(Selection, TheTileLastTappedIsHeldByItsPathAndSwappedThroughIt) {
    GameFixture s{scene_7_only()};
    Game& g = s.game();
    // The close-up can be reached without entering the scene or opening the clip, so the effects
    // are applied straight to its parts.
    Clip& cu = *g.puzzle("s7_clock_cu");
    DisplayObject& hour = *cu.find("hour_hand");
    DisplayObject& minute = *cu.find("minute_hand");
    auto tap = [&](DisplayObject& tile) { apply(g, tile, swap_tap()); };
    // The condition asks whether the acting object is the one selected, so the tile goes into the
    // Act and not into the condition.
    auto is_held = [&](DisplayObject& tile) {
        Act a{g, tile, ""};
        return is_selected("active").holds(a);
    };

    tap(hour);
    EXPECT_EQ(g.status_of("active"), "s7_clock_cu.hour_hand") << "through the close-up's field";
    EXPECT_TRUE(is_held(hour));
    EXPECT_FALSE(is_held(minute));
    tap(minute);
    // current_frame belongs to Clip, so the cast holds good only for parts that are clips, as both
    // hands are.
    auto frame = [](DisplayObject& tile) { return static_cast<Clip&>(tile).current_frame(); };
    EXPECT_EQ(frame(hour), 4);
    EXPECT_EQ(frame(minute), 7);
    EXPECT_EQ(g.status_of("active"), "");
    EXPECT_FALSE(is_held(hour));

    // On the second tap the selected and the tapped tile are one: it is sent to its own frame,
    // then to the same number from held. It stays on 7 and the selection is cleared as after a
    // real swap.
    tap(minute);
    tap(minute);
    EXPECT_EQ(frame(minute), 7) << "the same tile twice changes nothing";
    EXPECT_EQ(s.rt().take_faults(), Strings{});
}

// Here select is given its object by name instead of taking the acting one. The path starts below
// the timeline, without a name for the timeline itself, and the next effect in the same list
// already finds the hero through it.
TEST(Selection, ASceneObjectIsHeldByItsPathFromTheTimeline) {
    GameFixture s{scene_01_only()};
    s.enter_scene_01();
    Game& g = s.game();
    apply(g, *g.timeline, {select("pick", "s1_hero_anim.hero"), to(selected("pick"), "walk")});
    EXPECT_EQ(g.status_of("pick"), "s1_hero_anim.hero");
    EXPECT_EQ(s.label("s1_hero_anim.hero"), "walk");
}

// Seeded draws -------------------------------------------------------------------

// The order shuffle gives 1 to 25, then eight draws of 1 to 6, under a seed.
std::vector<long long> draws_under(std::uint64_t seed) {
    // A new game is made for each call, so the draws start from the seed and not from where an
    // earlier run stopped.
    GameFixture s{{.seed = seed}};
    Game& g = s.game();
    // The list has to be set before it is shuffled, since shuffling one that is not set is a
    // fault.
    g.number_lists["pieces"] = {};
    for (long long n = 1; n <= 25; ++n) g.number_lists["pieces"].push_back(n);
    apply(g, *g.timeline, {shuffle("pieces")});
    std::vector<long long> out = g.number_lists["pieces"];
    for (int i = 0; i < 8; ++i) {
        // The result goes into the number field k, which the next draw overwrites, so it is copied
        // out each time. The list returned holds 25 pieces and then 8 draws, 33 numbers in all.
        apply(g, *g.timeline, {pick("k", 6)});
        out.push_back(g.numbers["k"]);
    }
    return out;
}

// The same seed must give the same 33 numbers in two separate games, and different seeds must not.
TEST(SeededDraws, ASeedGivesTheSameShuffleAndDrawsEveryRunAndTheSeedsDiffer) {
    const std::uint64_t seeds[] = {1, 2, 7};
    std::vector<std::vector<long long>> runs;
    for (std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        std::vector<long long> first = draws_under(seed);
        EXPECT_EQ(draws_under(seed), first) << "replays";
        // The first 25 are copied before sorting, because the run itself is kept in its drawn
        // order for the comparison between seeds. Sorted, they must be 1 to 25 exactly, which
        // rules out a piece lost or doubled.
        std::vector<long long> pieces(first.begin(), first.begin() + 25);
        std::sort(pieces.begin(), pieces.end());
        for (long long n = 1; n <= 25; ++n) EXPECT_EQ(pieces[static_cast<std::size_t>(n - 1)], n) << "each piece once";
        // What follows the pieces are the draws, and both ends of the range, 1 and 6, are allowed.
        for (auto k = first.begin() + 25; k != first.end(); ++k) EXPECT_TRUE(*k >= 1 && *k <= 6) << *k;
        runs.push_back(first);
    }
    // With j below i each pair of runs is compared once and none with itself: three seeds give
    // three pairs.
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(runs[i], runs[j]) << "seeds " << seeds[i] << ", " << seeds[j];
}

// Both shuffles are in one list of effects, and the fault of the second does not undo the first.
// The texts are compared sorted because their shuffled order is not what is tested here.
TEST(SeededDraws, AShuffleKeepsAListOfTextsTextsAndFaultsOnAListNeverSet) {
    GameFixture s{{.seed = 3}};
    Game& g = s.game();
    g.text_lists["order"] = {"a", "b", "c", "d"};
    apply(g, *g.timeline, {shuffle("order"), shuffle("unset")});
    std::vector<std::string> order = g.text_lists["order"];
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (Strings{"a", "b", "c", "d"}));
    // Texts and numbers live in separate tables, so a shuffle that went through the wrong one
    // would leave a list of the same name there. count is used because looking it up with [] would
    // create it.
    EXPECT_EQ(g.number_lists.count("order"), 0u);
    EXPECT_EQ(s.rt().take_faults(), Strings{"scene rule: no list \"unset\" is set to shuffle"});
}

}  // namespace
}  // namespace test
}  // namespace hrx::game
