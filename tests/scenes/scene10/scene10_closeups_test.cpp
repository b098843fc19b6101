// Three close-ups of scene 10 on their own, opened by the puzzle host and
// played through the driver (discs and knobs dragged by name, slots and
// bricks tapped through real hit-testing): the planet discs and their
// cabinet, the telescope's view and its knobs, the brick wall behind the
// exit door.
#include <gtest/gtest.h>

#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/verbs.hpp"
#include "game/scenes/tower/scene10_brick_wall.hpp"
#include "game/scenes/tower/scene10_discs.hpp"
#include "game/scenes/tower/scene10_telescope_view.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
using Place = std::pair<double, double>;

// Scene 10's frame holding only the three close-ups and the cabinet key's
// rule; the wall's solve is recorded in a field of the test's own.
SceneUnit closeups_only() {
    // wall_solved takes the default reset, while disc_puzzle_status is marked never. That is why
    // the cabinet is still solved after the entry effects are applied again in
    // ANewEntryOfTheSceneBuildsTheCabinetAfreshWithItsKey. The key's rule ends with unbind, so
    // once taken the key has no tap left.
    return {.id = scene(10),
            .state = {{"wall_solved", ""}, {"disc_puzzle_status", "", StateField::Reset::never}},
            .texts = {.items = {"s10key"}},
            .puzzles = {s10_discs_puzzle_unit(), s10_telescope_cu_unit(),
                        s10_main_door_puzzle_unit({set_field("wall_solved", "yes")})},
            .rules = {{"s10_discs_puzzle.s10_key",
                       pickup_item,
                       shown(self()),
                       {pick_up_panel("s10key"), hide(self()), unbind()}}}};
}

// The save names scene 10 as the scene to resume, so loading the game from the main screen leads
// straight to it. Since .scenes holds just the close-ups' unit, nothing of the room itself takes
// part in these tests.
GameFixtureOptions closeups_from_save() {
    // The key is scene 2's, the reset button scene 9's (whose room holds the tower's candle stand).
    return {
        .parts = {"parts/scene02.json", "parts/tower_props.json", "parts/scene09.json", "parts/scene10_closeups.json"},
        .scenes = {closeups_only()},
        .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(10)}}};
}

// Base of the fixtures below. Each test gets its own game, because bricks, discs and knobs keep
// their places when a close-up is closed and would otherwise carry over from one test to the next.
struct CloseUps : ::testing::Test {
    GameFixture s{closeups_from_save()};

    // Goes through the real load path: wait for the main screen, load, then tap the connection
    // screen away. A derived fixture has to run this before it opens its close-up, because the
    // scene must be entered first.
    void SetUp() override {
        s.script(
            "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
            "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        s.sounds();
    }
    // Asks the puzzle host directly, with no object of the room to tap, so whatever the room would
    // demand before opening a close-up plays no part here.
    void open(const std::string& field) { open_hosted_clip(s.game(), field); }
    // The position read here is handed back to drag and press commands unchanged, so the tests
    // rely on a part's x and y being in the same coordinates as the pointer.
    Place at(const std::string& path) {
        auto o = s.get(path);
        return {o["x"].get<double>(), o["y"].get<double>()};
    }
    // Gives the two numbers in the form the driver's commands take, separated by a space.
    // std::to_string writes six decimals, so 160 becomes 160.000000.
    static std::string point(Place p) { return std::to_string(p.first) + " " + std::to_string(p.second); }
    std::string label(const std::string& path) { return s.label(path); }
    std::string status(const std::string& field) { return s.game().status_of(field); }
};

TEST_F(CloseUps, TheUnitsAndTheirArtCheckClean) { EXPECT_EQ(s.art_faults(), Strings{}); }

// The planet discs -----------------------------------------------------------------------

const char* const kDiscs = "s10_discs_puzzle";

// Disc n's slot in the solution, by the slot's name.
const std::vector<std::pair<std::string, std::string>> kSolution = {
    {"s10_p1", "s10_r34"}, {"s10_p2", "s10_r12"}, {"s10_p3", "s10_r23"},
    {"s10_p4", "s10_r22"}, {"s10_p5", "s10_r41"}, {"s10_p6", "s10_r43"},
};

// Where the discs lie before they are moved and again after a reset. The index is the disc's
// number less one: s10_p2 starts at kStarts[1], which is 700, 150.
const std::vector<Place> kStarts = {{600, 150}, {700, 150}, {600, 250}, {700, 250}, {600, 350}, {700, 350}};

// Opens the disc close-up once the scene is loaded. It is a struct, so its members are public and
// the plays in the drop table can call them through a Discs reference.
struct Discs : CloseUps {
    void SetUp() override {
        CloseUps::SetUp();
        open(kDiscs);
    }
    std::string part(const std::string& name) { return std::string(kDiscs) + "." + name; }
    // A disc dragged by name, released on the slot's middle (or at a point).
    void drag_to_slot(const std::string& disc, const std::string& slot) {
        // The slot's place is read at the moment of the drag and not kept in a table, so this
        // still aims at the middle if the artwork moves a slot.
        s.run("drag " + part(disc) + " " + point(at(part(slot))));
    }
    void drag_to(const std::string& disc, Place p) { s.run("drag " + part(disc) + " " + point(p)); }
    // The record has sixteen entries, one for each slot of the four by four grid, holding a disc's
    // name or an empty string.
    Strings record() { return s.field("s10_final_discs").get<Strings>(); }
    // Slots count from 1, row by row: s10_r23 is (2 - 1) * 4 + 3 = 7, and s10_r44 is 16. at()
    // throws for a number outside the record, so a wrong slot fails the test.
    std::string recorded(int slot) { return record().at(static_cast<std::size_t>(slot - 1)); }
    // Drags the discs in the order of kSolution. A name that matches no disc leaves none out,
    // which is how the later tests solve the whole puzzle in one call.
    void place_all_but(const std::string& left_out) {
        for (auto& [disc, slot] : kSolution)
            if (disc != left_out) drag_to_slot(disc, slot);
    }
};

TEST_F(Discs, TheReleaseThatCompletesTheSixRecordsSolvesAndTheCabinetOpensOnTheKey) {
    EXPECT_TRUE(s.on_stage(kDiscs));
    // Five right discs must not be enough. The frame stays 1 and the status empty until the sixth
    // is released, so the solve is tied to that one release.
    place_all_but("s10_p6");
    EXPECT_EQ(s.get(kDiscs)["frame"], 1);
    EXPECT_EQ(status("disc_puzzle_status"), "");
    for (auto& [disc, slot] : kSolution)
        if (disc != "s10_p6") {
            EXPECT_EQ(at(part(disc)), at(part(slot))) << disc << " snapped onto " << slot;
        }
    drag_to_slot("s10_p6", "s10_r43");
    EXPECT_EQ(status("disc_puzzle_status"), "solved");
    EXPECT_EQ(s.get(kDiscs)["frame"], 2);
    EXPECT_TRUE(s.on_stage(kDiscs)) << "no OK button: the cabinet stays shown";
    EXPECT_EQ(s.get(part("close_btn"))["taps"], Strings{"close_puzzle"}) << "the close button stays bound";
    // The doors open by shrinking in width, a tenth for each frame: full width at the solve, half
    // after five frames, nothing after ten.
    EXPECT_EQ(s.get(part("s10_dp_door_left"))["scale_x"], 1);
    s.run("advance_frames 5");
    // Five steps of a tenth need not add up to exactly one half in floating point, hence the
    // tolerance. The closed end is compared with exactly 0 below, so a rounding remainder there
    // would fail.
    EXPECT_NEAR(s.get(part("s10_dp_door_right"))["scale_x"].get<double>(), 0.5, 1e-9);
    s.run("advance_frames 5");
    EXPECT_EQ(s.get(part("s10_dp_door_left"))["scale_x"], 0);
    EXPECT_EQ(s.get(part("s10_dp_door_right"))["scale_x"], 0);
    // The doors are at zero after ten frames, and one more is played before their tick handler is
    // expected to be gone. This is why the other tests advance 11 frames before they use the open
    // cabinet.
    s.run("advance_frames 1");
    EXPECT_EQ(s.get(part("s10_dp_door_left"))["ticks"], Strings{});
    // The key's rule runs in full here: the panel comes up, the item lands in the inventory, the
    // key is hidden and its tap is unbound, so it can't be taken twice.
    s.run("tap " + part("s10_key"));
    EXPECT_TRUE(s.on_stage("pick_up_panel"));
    EXPECT_EQ(s.run("inventory")["items"], Strings{"s10key"});
    EXPECT_FALSE(s.get(part("s10_key"))["visible"].get<bool>());
    EXPECT_EQ(s.get(part("s10_key"))["taps"], Strings{});
}

// The solve looks at the record and not at where the discs lie. Dropping a disc outside the slots
// writes nothing, so slot 2 goes on naming s10_p2 after the disc has left it.
TEST_F(Discs, ASlotsRecordIsOnlyOverwrittenSoADiscMovedAwayStillCounts) {
    drag_to_slot("s10_p2", "s10_r12");
    drag_to("s10_p2", {480, 560});
    EXPECT_EQ(at(part("s10_p2")), (Place{480, 560})) << "left where it was dropped";
    EXPECT_EQ(recorded(2), "s10_p2");
    place_all_but("s10_p2");
    EXPECT_EQ(status("disc_puzzle_status"), "solved") << "disc 2 lies elsewhere, its slot's record holds it";
}

// The rows share one game and are parted by the reset button. Each row names one disc to locate
// and the full record to expect, so a stray entry in another slot fails too.
TEST_F(Discs, ThePlaysOfADropTable) {
    struct Case {
        const char* what;
        std::function<void(Discs&)> play;
        std::string disc;  // where this disc ends
        Place ends_at;
        std::vector<std::pair<int, std::string>> records;  // slot, disc
    } cases[] = {
        {"a plain tap on a slot moves the disc pressed last onto it",
         [](Discs& t) {
             // The first drag makes disc 3 the active one without touching a slot. The tap then
             // brings it to s10_r44 at 440, 460, and the record takes it in entry 16.
             t.drag_to("s10_p3", {480, 560});
             t.s.run("tap " + t.part("s10_r44"));
         },
         "s10_p3",
         {440, 460},
         {{16, "s10_p3"}}},
        {"a tap on a slot before any disc was pressed moves nothing",
         [](Discs& t) { t.s.run("tap " + t.part("s10_r11")); },
         "s10_p1",
         {600, 150},
         {}},
        {"a drop between two slots leaves the disc there and records nothing",
         [](Discs& t) {
             // The columns stand 100 apart, the first two at 140 and 240, so 190 on the first
             // row's height of 175 lies midway between two slots.
             t.drag_to("s10_p1", {190, 175});
         },
         "s10_p1",
         {190, 175},
         {}},
        {"a drop on a slot's corner, outside its round shape, is no drop on it",
         [](Discs& t) {
             // The first slot's middle is 140, 175. This point is 40 to the left and 40 up, about
             // 57 away along the diagonal, so it tells a round hit area from a square one.
             t.drag_to("s10_p1", {100, 135});
         },
         "s10_p1",
         {100, 135},
         {}},
        {"two discs on one slot: both take its place, the record holds the later",
         [](Discs& t) {
             // s10_r22 is entry 6, being (2 - 1) * 4 + 2. The second drop overwrites the name but
             // doesn't push the first disc away, so disc 1 still lies at 240, 270.
             t.drag_to_slot("s10_p1", "s10_r22");
             t.drag_to_slot("s10_p4", "s10_r22");
         },
         "s10_p1",
         {240, 270},
         {{6, "s10_p4"}}},
        {"a drop out on the backdrop: no slot",
         [](Discs& t) {
             t.drag_to("s10_p5", {880, 600});
         },
         "s10_p5",
         {880, 600},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Besides the places and the record, the reset clears the active disc. The row that taps a
        // slot before any disc was pressed depends on that, as the row before it leaves disc 3
        // active.
        s.run("tap " + part("reset_btn"));
        c.play(*this);
        EXPECT_EQ(at(part(c.disc)), c.ends_at);
        Strings expected(16, "");
        for (auto& [slot, disc] : c.records) expected[static_cast<std::size_t>(slot - 1)] = disc;
        EXPECT_EQ(record(), expected);
        EXPECT_EQ(s.get(kDiscs)["frame"], 1);
    }
    EXPECT_EQ(s.rt().take_faults(), Strings{});
}

TEST_F(Discs, ResetPutsTheDiscsBackAndEmptiesTheRecordAndTheActiveDisc) {
    drag_to_slot("s10_p1", "s10_r11");
    drag_to_slot("s10_p2", "s10_r12");
    s.run("tap " + part("reset_btn"));
    for (std::size_t i = 0; i < kStarts.size(); ++i) EXPECT_EQ(at(part("s10_p" + std::to_string(i + 1))), kStarts[i]);
    EXPECT_EQ(record(), Strings(16, ""));
    EXPECT_EQ(status("s10_active_disc"), "");
    EXPECT_EQ(s.get(kDiscs)["frame"], 1);
    // Disc 2 was the last one pressed before the reset. If it were still active, this tap would
    // carry it to s10_r44 and fill entry 16.
    s.run("tap " + part("s10_r44"));
    EXPECT_EQ(at(part("s10_p2")), kStarts[1]) << "no active disc after the reset";
    EXPECT_EQ(record(), Strings(16, ""));
}

TEST_F(Discs, ClosedUnsolvedItKeepsItsDiscsRecordAndActiveDisc) {
    drag_to_slot("s10_p3", "s10_r23");
    // Closing unsolved must not act as a reset. Place, record and active disc are checked one
    // after the other, the last by tapping a slot and seeing disc 3 follow.
    s.run("tap " + part("close_btn"));
    EXPECT_FALSE(s.on_stage(kDiscs));
    open(kDiscs);
    EXPECT_EQ(at(part("s10_p3")), at(part("s10_r23")));
    EXPECT_EQ(recorded(7), "s10_p3");
    s.run("tap " + part("s10_r31"));
    EXPECT_EQ(at(part("s10_p3")), at(part("s10_r31"))) << "still the active disc";
}

TEST_F(Discs, AtTheOpenCabinetAReleaseChangesNothingAndTheSolvedCabinetReopensAsItWasLeft) {
    place_all_but("");
    ASSERT_EQ(s.get(kDiscs)["frame"], 2);
    // The solve takes away the close-up's release handler, so later taps can't be read as drops
    // and the record stays as it was.
    EXPECT_EQ(s.get(kDiscs)["releases"], Strings{});
    Strings before = record();
    // The first 11 frames let the doors finish. The two taps then land inside the close-up, the
    // first on the spot where slot s10_r11 was.
    s.script("advance_frames 11\ntap_at 140 175\ntap_at 480 400\n");
    EXPECT_EQ(record(), before);
    EXPECT_EQ(s.get(kDiscs)["frame"], 2);
    EXPECT_EQ(s.rt().take_faults(), Strings{});
    s.run("tap " + part("s10_key"));
    s.script("tap pick_up_panel.close_btn\ntap " + part("close_btn") + "\n");
    EXPECT_FALSE(s.on_stage(kDiscs));
    open(kDiscs);
    EXPECT_EQ(s.get(kDiscs)["frame"], 2) << "the host opens it solved";
    EXPECT_EQ(s.get(part("s10_dp_door_left"))["scale_x"], 0) << "as it was left";
    EXPECT_FALSE(s.get(part("s10_key"))["visible"].get<bool>());
}

TEST_F(Discs, ANewEntryOfTheSceneBuildsTheCabinetAfreshWithItsKey) {
    place_all_but("");
    s.script("advance_frames 11\ntap " + part("s10_key") + "\ntap pick_up_panel.close_btn\ntap " + part("close_btn") +
             "\n");
    // The key was taken just above. Emptying the inventory lets the last check prove that a second
    // key was given, not that the first was still held.
    s.game().inventory_items_array.clear();
    // Applies the scene's entry effects on their own, in place of a second load. They rebuild the
    // doors and the key but leave the solved status, so the cabinet opens on frame 2 with the key
    // back.
    apply(s.game(), *s.game().timeline, s10_discs_on_scene_entry());
    open(kDiscs);
    EXPECT_EQ(s.get(kDiscs)["frame"], 2);
    EXPECT_TRUE(s.get(part("s10_key"))["visible"].get<bool>());
    EXPECT_EQ(s.get(part("s10_key"))["taps"], Strings{"pickup_item"});
    EXPECT_EQ(s.get(part("s10_dp_door_left"))["scale_x"], 1) << "the doors open again";
    s.script("advance_frames 11\ntap " + part("s10_key") + "\n");
    EXPECT_EQ(s.run("inventory")["items"], Strings{"s10key"});
}

// The telescope's view --------------------------------------------------------------------

const char* const kScope = "s10_telescope_cu";

// The view's label is v, then the row from the upright knob, then the column from the level one:
// v32 is row 3, column 2.
struct Telescope : CloseUps {
    void SetUp() override {
        CloseUps::SetUp();
        open(kScope);
    }
    std::string part(const std::string& name) { return std::string(kScope) + "." + name; }
    std::string view() { return label(part("s10_telescope_view")); }
    // A press at `from`, the pointer moved to `to` with one tick, released there.
    void slide(Place from, Place to) {
        // The pointer makes a single move with one tick before the release, so the knob sees just
        // the end point. The driver's drag goes in several steps, which matters when the target
        // lies off the track.
        s.script("press_at " + point(from) + "\nmove_to " + point(to) + "\nadvance_frames 1\nrelease_at " + point(to) +
                 "\n");
    }
};

TEST_F(Telescope, ItStartsOnTheFirstMarksShowingV11AndAnUnmovedKnobShowsTheSamePicture) {
    EXPECT_EQ(at(part("knob_v")), (Place{160, 150}));
    EXPECT_EQ(at(part("knob_h")), (Place{270, 535}));
    EXPECT_EQ(view(), "v11");
    s.run("tap " + part("knob_v"));
    s.run("tap " + part("knob_h"));
    EXPECT_EQ(view(), "v11");
    EXPECT_EQ(at(part("knob_v")), (Place{160, 150}));
}

// A mark closes the band before it: 230 is still row 1, 300 and 310 are row 2, 390 is row 3 and
// 470 is row 4. The knob isn't pulled to a mark, so a release at 300 leaves it at 300. Pressed 20
// above its middle and taken to 470, the knob would come to 490 and is put back on 470.
TEST_F(Telescope, AKnobsReleasePlaceGivesItsBand) {
    struct Case {
        const char* what;
        Place from, to;  // the press and the release, on the stage
        const char* knob;
        Place knob_at;
        const char* view;
    } cases[] = {
        {"row knob released at 300: row 2, where it was let go", {160, 150}, {160, 300}, "knob_v", {160, 300}, "v21"},
        {"on the mark 230: row 1", {160, 150}, {160, 230}, "knob_v", {160, 230}, "v11"},
        {"on the mark 310: row 2", {160, 150}, {160, 310}, "knob_v", {160, 310}, "v21"},
        {"on the mark 390: row 3", {160, 150}, {160, 390}, "knob_v", {160, 390}, "v31"},
        {"on the mark 470: row 4", {160, 150}, {160, 470}, "knob_v", {160, 470}, "v41"},
        {"held above its middle and taken past the last mark: put back on it",
         {160, 130},
         {160, 470},
         "knob_v",
         {160, 470},
         "v41"},
        {"held below its middle and taken before the first mark: put back on it",
         {160, 170},
         {160, 150},
         "knob_v",
         {160, 150},
         "v11"},
        {"column knob on the mark 645: column 3", {270, 535}, {645, 535}, "knob_h", {645, 535}, "v13"},
        {"column knob on the mark 770: column 4", {270, 535}, {770, 535}, "knob_h", {770, 535}, "v14"},
        {"column knob held left of its middle and taken to 770: put back on 770",
         {250, 535},
         {770, 535},
         "knob_h",
         {770, 535},
         "v14"},
        {"a knob's cross axis never changes", {160, 150}, {400, 300}, "knob_v", {160, 300}, "v21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the knobs, both position fields and the picture back together. The view is made
        // from the two fields, so a column left over from one row would show up in the next row's
        // label.
        apply(s.game(), *s.game().puzzle(kScope),
              {move_to(own("knob_v"), 160, 150), move_to(own("knob_h"), 270, 535), set_field("ypos", "1"),
               set_field("xpos", "1"), to(own("s10_telescope_view"), "v11")});
        slide(c.from, c.to);
        EXPECT_EQ(at(part(c.knob)), c.knob_at);
        EXPECT_EQ(view(), c.view);
    }
}

// A knob is put back on its end mark only while the pointer is still within the span. Once the
// pointer is beyond it the knob no longer follows, so a long drag leaves it at the last step made
// on the track.
TEST_F(Telescope, AKnobDraggedFarBeyondItsTrackStaysWhereThePointerLeftTheSpan) {
    s.run("drag " + part("knob_v") + " 160 900");
    EXPECT_EQ(s.get(part("knob_v"))["ticks"], Strings{}) << "released beyond the stage, and let go all the same";
    double y = at(part("knob_v")).second;
    EXPECT_GT(y, 310);
    EXPECT_LE(y, 390) << "the drag's first step lies on the track, the later ones beyond it";
    EXPECT_EQ(view(), "v31");
    // Column 1 begins at the left end of the track, so the first step towards -400 is already
    // outside and the knob never moves.
    s.run("drag " + part("knob_h") + " -400 535");
    EXPECT_EQ(at(part("knob_h")), (Place{270, 535})) << "its first step already left the track";
    EXPECT_EQ(view(), "v31");
}

TEST_F(Telescope, BothKnobsAnswerEveryReleaseAndTheViewShowsRowThenColumnAcrossOpenings) {
    // 350 lies between the marks 310 and 390, which gives row 3, and 460 gives column 2.
    slide({160, 150}, {160, 350});
    slide({270, 535}, {460, 535});
    EXPECT_EQ(view(), "v32");
    // Every release on the stage makes both knobs work out their band again. The result has to be
    // the same when neither has moved.
    s.run("tap_at 900 600");
    EXPECT_EQ(view(), "v32") << "a release elsewhere gives each knob's own band again";
    s.run("tap " + part("close_btn"));
    open(kScope);
    EXPECT_EQ(view(), "v32");
    EXPECT_EQ(at(part("knob_v")), (Place{160, 350}));
    EXPECT_EQ(s.game().status_of("ypos"), "3");
    EXPECT_EQ(s.game().status_of("xpos"), "2");
}

// The brick wall ---------------------------------------------------------------------------

const char* const kWall = "s10_main_door_puzzle";

struct Wall : CloseUps {
    void SetUp() override {
        CloseUps::SetUp();
        open(kWall);
    }
    // Sends the taps as one script, in the given order. A brick named twice is pushed and then
    // pulled back.
    void tap_bricks(const std::vector<int>& bricks) {
        std::string lines;
        for (int b : bricks) lines += std::string("tap ") + kWall + ".s10_mdp_brick" + std::to_string(b) + "\n";
        s.script(lines);
    }
    std::string brick(int b) { return label(std::string(kWall) + ".s10_mdp_brick" + std::to_string(b)); }
};

// The test is for exactly the set 1, 2 and 5, checked after each tap and blind to the order. With
// 3 pushed first, the set at the end is 1, 2, 3, 5 and the wall stays; a second tap on 3 leaves
// the right three.
TEST_F(Wall, TheWallMovesAfterTheTapThatLeavesExactlyBricksOneTwoAndFivePushed) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        bool opens;
    } cases[] = {
        {"one tap each on 1, 2 and 5", {1, 2, 5}, true},
        {"in another order", {5, 1, 2}, true},
        {"a fourth brick pushed after the three", {3, 1, 2, 5}, false},
        {"the fourth pulled back", {3, 1, 2, 5, 3}, true},
        {"a right brick pushed twice is pulled back", {5, 5, 1, 2}, false},
        {"two of the three", {1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each row, because pushed bricks stay pushed and a solved wall leaves the
        // stage.
        GameFixture fresh(closeups_from_save());
        fresh.script(
            "until GameTimeline label main_screen within 2000\ntap load_game_btn\n"
            "until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
        open_hosted_clip(fresh.game(), kWall);
        std::string lines;
        for (int b : c.taps) lines += std::string("tap ") + kWall + ".s10_mdp_brick" + std::to_string(b) + "\n";
        fresh.script(lines);
        EXPECT_EQ(fresh.on_stage(kWall), !c.opens);
        EXPECT_EQ(fresh.game().status_of("wall_solved"), c.opens ? "yes" : "");
        // Solving also unbinds the close button, so its list of taps is empty exactly in the rows
        // where the wall opens.
        EXPECT_EQ(fresh.get(std::string(kWall) + ".close_btn")["taps"].empty(), c.opens);
    }
}

TEST_F(Wall, ABrickTogglesAndTheWallKeepsItsBricksAcrossOpenings) {
    tap_bricks({4});
    EXPECT_EQ(brick(4), "pushed");
    // The second tap on 4 pulls it back while 6 goes in, so the reopened wall has one brick in
    // each state to remember.
    tap_bricks({4, 6});
    EXPECT_EQ(brick(4), "not_pushed");
    s.run(std::string("tap ") + kWall + ".close_btn");
    EXPECT_FALSE(s.on_stage(kWall));
    open(kWall);
    EXPECT_EQ(brick(6), "pushed");
    EXPECT_EQ(brick(4), "not_pushed");
}

TEST_F(Wall, ShownAgainWithItsSolvedPatternItOpensOnlyAfterATapThatLeavesThePatternSolved) {
    tap_bricks({1, 2, 5});
    ASSERT_FALSE(s.on_stage(kWall));
    // Clears the note of the first solve while the bricks stay as they are, so the final check can
    // only be met by a second solve.
    s.game().status.erase("wall_solved");
    open(kWall);
    EXPECT_TRUE(s.on_stage(kWall)) << "opening tests nothing";
    EXPECT_EQ(brick(5), "pushed");
    // Brick 3 makes four pushed, which isn't the pattern. Tapping it again leaves 1, 2 and 5, and
    // that tap is the one that opens the wall.
    tap_bricks({3});
    EXPECT_TRUE(s.on_stage(kWall));
    tap_bricks({3});
    EXPECT_FALSE(s.on_stage(kWall));
    EXPECT_EQ(s.game().status_of("wall_solved"), "yes");
}

}  // namespace
}  // namespace hrx::game::test
