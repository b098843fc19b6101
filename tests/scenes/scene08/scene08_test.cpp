// Scene 8, the maze, played through the driver: the way out from the start
// screen to the win panel, the entry room, the pictures that show the way and
// the switch, wrong doors, the way back from the exit room, the lamps, taps
// during a walk, Back over the travel overlay, and entering the scene again.
#include <gtest/gtest.h>

#include "game/scenes/tower/scene08.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
using nlohmann::json;
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene08";

GameFixtureOptions scene_8_from_save() {
    // The switches are drawn with scene 3, whose crates and ladder come with scene 2.
    return {.parts = {"parts/scene02.json", "parts/scene03.json", "parts/scene08.json"},
            .scenes = {scene_08_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_08"}}};
}

// The commands of the win path's numbered steps `first` to `last`: step 1
// leaves the entry room, step n + 1 sets room n and leaves it.
std::string win_steps(int first, int last) { return GameFixture::steps_of(kHere / "win_path.txt", first, last); }

// Both waits are needed, in this order: a door tap starts the hero's walk first, so off_stage
// alone would already hold before the overlay has come up.
const std::string kTravelled = "until maze_travel on_stage within 2000\nuntil maze_travel off_stage within 3000\n";

// The letter becomes part of the door's name, so through("m") taps s8_m_door and returns once the
// overlay has left again. The door must be shown, or the tap has nothing to land on.
std::string through(const std::string& door) { return "tap s8_" + door + "_door\n" + kTravelled; }

// From the save to the entry room, the overlay gone and the start screen closed.
void enter(GameFixture& s) { s.enter_from_save(kHere, "maze_travel off_stage within 3000"); }

// Listed left to right; switches(), doors() and the stored rows share this order, so an expected
// list can be read as the screen looks.
const char* const kPlaces[] = {"l", "m", "r"};

// GoogleTest builds a new Scene8 for each TEST_F, so no switch, room or save carries over from one
// test to the next. Tests that need several games, or a game not yet entered, build their own
// GameFixture instead.
struct Scene8 : ::testing::Test {
    GameFixture s{scene_8_from_save()};

    // Every TEST_F body therefore starts in the entry room, room 0, with no overlay or start
    // screen to catch its taps.
    void SetUp() override { enter(s); }
    long long room() { return s.field("maze_room_number"); }
    // The room the last door was taken from, which is where the exit room's back door leads.
    long long back_room() { return s.field("back_room_number"); }
    bool visible(const std::string& path) { return s.get(path)["visible"]; }
    // The pictures shown, by number.
    std::vector<int> pictures() {
        std::vector<int> out;
        // Counting upwards makes the result ascending, so expected lists must be written in
        // ascending order too.
        for (int k = 1; k <= 10; ++k)
            if (visible("s8_f" + std::to_string(k))) out.push_back(k);
        return out;
    }
    // The switches shown, left to right, and where they stand.
    Strings switches() {
        Strings out;
        // Visibility comes before the label: a hidden switch reads "hidden" wherever it stands, so
        // "closed" in an expected list also says that the switch is shown.
        for (const char* p : kPlaces)
            out.push_back(visible(std::string("s8_") + p + "_switch") ? s.label(std::string("s8_") + p + "_switch")
                                                                      : "hidden");
        return out;
    }
    Strings doors() {
        Strings out;
        for (const char* p : kPlaces) out.push_back(visible(std::string("s8_") + p + "_door") ? "shown" : "hidden");
        return out;
    }
    Strings lamps() {
        Strings out;
        for (int k = 1; k <= 10; ++k) out.push_back(s.label("s8_di_" + std::to_string(k)));
        return out;
    }
    // One flat array of 33 entries, three for each of rooms 0 to 10 in the order l, m, r. Room n
    // starts at index 3n, so room 2's right switch is entry 3 * 2 + 2 = 8.
    json rows() { return s.field("s8_switch_position_array"); }
    std::string dialogue() { return s.get("dialogue_panel.dialogue")["text"]; }
    // Judges by what is drawn, not by maze_room_number: that number is already 11 while the walk
    // towards the exit room is still playing.
    bool in_exit_room() {
        return s.get("s8_bg_part1")["frame"] == 2 && visible("s8_main_door") && visible("s8_back_door");
    }
};

TEST(Scene8Art, LoadsWithoutFaults) {
    // The switches are drawn with scene 3, whose crates and ladder come with scene 2.
    EXPECT_EQ(load_faults({.parts = {"parts/scene02.json", "parts/scene03.json", "parts/scene08.json"}}), Strings{});
}

TEST(Scene8WinPath, EndsInTheWinPanel200MsAfterTheExitDoorsTapAndLeadsToScene9) {
    // A game of its own, since the answers of the whole run from the start screen are needed and
    // enter() would already have played its beginning.
    GameFixture fresh(scene_8_from_save());
    EXPECT_EQ(fresh.art_faults(), Strings{});
    fresh.run_file(kHere / "from_save.txt");
    auto answers = fresh.run_file(kHere / "win_path.txt");
    // Keeps size() - 3 below from wrapping round, as the size is unsigned.
    ASSERT_GE(answers.size(), 4u);
    // The two checks hold the delay from both sides: the panel is absent one millisecond early and
    // present on time, so a panel that came too soon fails as well as a late one.
    EXPECT_FALSE(answers[answers.size() - 3].second["value"]["on_stage"]) << "199 ms after the tap";
    EXPECT_TRUE(answers.back().second["value"]["on_stage"]) << "200 ms after the tap";
    // Rooms 1 to 10 are the maze, 0 is the entry room and 11 the exit room.
    EXPECT_EQ(fresh.field("maze_room_number"), 11);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(fresh.label("s8_di_" + std::to_string(k)), "on") << "lamp " << k;
    EXPECT_EQ(fresh.get("s8_main_door")["taps"], Strings{}) << "the win comes once";
    fresh.run("tap win_panel.next_scene_btn");
    EXPECT_EQ(fresh.label(), "scene_09");
    EXPECT_EQ(fresh.field("scene_name"), "scene_09");
    EXPECT_EQ(fresh.stored("save_scene_name"), "scene_09");
    EXPECT_TRUE(fresh.on_stage("scene_connection_screen"));
}

TEST(Scene8Entry, TheOverlayPlaysOverTheStartScreenUntilItLeaves) {
    // enter() would wait the overlay out and close the start screen, so this test runs the opening
    // commands itself and stops while both are up.
    GameFixture s(scene_8_from_save());
    s.run_file(kHere / "from_save.txt");
    EXPECT_TRUE(s.on_stage("scene_connection_screen"));
    // The overlay has to be the timeline's last child to lie over the start screen; the refused
    // tap below shows the same from the player's side.
    EXPECT_EQ(s.game().timeline->children().back(), s.game().puzzles.at("maze_travel"));
    EXPECT_NE(s.failing("tap scene_connection_screen").find("covered by"), std::string::npos);
    s.run("key back");
    EXPECT_FALSE(s.on_stage("hint_screen")) << "Back is swallowed while it plays";
    s.run("until maze_travel off_stage within 3000");
    EXPECT_EQ(s.get("maze_travel")["frame"], 22);
    // The same tap that was refused as covered now lands, which shows that the overlay alone was
    // in its way.
    s.run("tap scene_connection_screen");
    EXPECT_FALSE(s.on_stage("scene_connection_screen"));
}

TEST_F(Scene8, TheEntryRoomShowsEveryPictureOnlyTheMiddleDoorAndNoSwitches) {
    EXPECT_EQ(room(), 0);
    EXPECT_EQ(s.get("s8_bg_part1")["frame"], 1);
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(doors(), (Strings{"hidden", "shown", "hidden"}));
    EXPECT_EQ(switches(), (Strings{"hidden", "hidden", "hidden"}));
    EXPECT_FALSE(visible("s8_main_door"));
    EXPECT_FALSE(visible("s8_back_door"));
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(visible("s8_di_" + std::to_string(k))) << "lamp " << k;
    EXPECT_EQ(s.label("s8_hero_anim"), "no_action");
    // Room 0's single door leads to room 1. Its ten pictures must go, or the two of room 1 could
    // not be told from them.
    s.script(through("m"));
    EXPECT_EQ(room(), 1);
    EXPECT_EQ(back_room(), 0);
    EXPECT_EQ(pictures(), (std::vector<int>{1, 10})) << "the entry room's pictures taken down";
    EXPECT_EQ(doors(), (Strings{"shown", "shown", "shown"}));
    EXPECT_EQ(switches(), (Strings{"closed", "closed", "closed"}));
}

// Along the way out, the pictures of each room belong to the group hung over
// the door the way takes, and their number names the switch it opens.
TEST_F(Scene8, EachRoomsPicturesHangOverTheDoorOnAndTheirNumberNamesTheSwitch) {
    // Which door each picture belongs to. Room 1 shows 1 and 10, both of group m, so its way on is
    // the middle door; being two pictures, they also name the middle switch.
    const std::map<int, char> group = {{2, 'l'}, {4, 'l'},  {8, 'l'}, {1, 'm'}, {6, 'm'},
                                       {9, 'm'}, {10, 'm'}, {3, 'r'}, {5, 'r'}, {7, 'r'}};
    // Indexed by the number of pictures less one: one picture names the left switch, two the
    // middle, three the right.
    const std::string by_number = "lmr";
    s.script(win_steps(1, 1));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("room " + std::to_string(n));
        ASSERT_EQ(room(), n);
        std::string step = win_steps(n + 1, n + 1);
        // Reads the letter just before the first "_door" and the first "_switch", so "tap
        // s8_m_door" gives 'm'. The step must hold both words, since a failed find would index far
        // outside the string.
        const char way = step[step.find("_door") - 1], opened = step[step.find("_switch") - 1];
        std::vector<int> shown = pictures();
        // These two bounds must be ASSERTs: they keep the index into by_number within 0 to 2.
        ASSERT_GE(shown.size(), 1u);
        ASSERT_LE(shown.size(), 3u);
        for (int k : shown) EXPECT_EQ(group.at(k), way) << "picture " << k;
        EXPECT_EQ(by_number[shown.size() - 1], opened);
        // Played last, because it sets the switches and walks on; the pictures had to be read
        // while still in room n. After n = 10 it ends in the exit room.
        s.script(step);
    }
    EXPECT_TRUE(in_exit_room());
}

TEST_F(Scene8, AWrongDoorLeadsToTheEntryRoomOrStraightIntoTheExitRoom) {
    struct Case {
        // Also the number of the room reached, since step 1 ends in room 1 and each later step one
        // room further. That is why back_room_number is compared with it below.
        int steps;  // of the win path, before the wrong door
        const char* door;
        int to;
    } cases[] = {
        {1, "l", 0},                 // from room 1
        {1, "r", 11}, {3, "m", 0},   // from room 3
        {3, "l", 11}, {10, "l", 0},  // from room 10
        {10, "r", 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new game, so the steps before its wrong door start from the same place.
        GameFixture t(scene_8_from_save());
        enter(t);
        t.script(win_steps(1, c.steps) + through(c.door));
        SCOPED_TRACE(std::to_string(c.steps) + " steps, then door " + c.door);
        EXPECT_EQ(t.field("maze_room_number"), c.to);
        EXPECT_EQ(t.field("back_room_number"), c.steps);
        bool exit_room = t.get("s8_bg_part1")["frame"] == 2;
        EXPECT_EQ(exit_room, c.to == 11);
        // The middle door tells the two ends apart as well: the entry room shows it and the exit
        // room hides it.
        EXPECT_EQ(t.get("s8_m_door")["visible"], c.to == 0);
    }
}

// Off the way out, every door of rooms 1 to 10 leads back to the entry room
// or straight into the exit room.
TEST(Scene8Maze, EveryDoorOffTheWayLeadsToTheEntryRoomOrTheExitRoom) {
    for (int n = 1; n <= 10; ++n) {
        std::string step = win_steps(n + 1, n + 1);
        const char way = step[step.find("_door") - 1];
        for (const char* door : kPlaces) {
            // Skipping the way on leaves two doors per room, so twenty games in all.
            if (*door == way) continue;
            SCOPED_TRACE("room " + std::to_string(n) + ", door " + door);
            GameFixture s(scene_8_from_save());
            enter(s);
            s.script(win_steps(1, n) + through(door));
            const long long to = s.field("maze_room_number");
            EXPECT_TRUE(to == 0 || to == 11) << to;
        }
    }
}

TEST_F(Scene8, TheBackDoorReturnsToTheRoomLeftWithItsSwitchesAsTheyWereLeft) {
    // Leaves room 1 as open, open, closed, a mix that neither a reset nor the room's right answer,
    // the middle switch alone, could produce by chance.
    s.script(win_steps(1, 1) + "tap s8_l_switch\ntap s8_m_switch\n");
    json before = rows();
    s.script(through("r"));
    ASSERT_TRUE(in_exit_room());
    EXPECT_EQ(s.get("s8_main_door")["taps"], Strings{"s8_complete"});
    EXPECT_EQ(s.get("s8_back_door")["taps"], Strings{"s8_go_back"});
    EXPECT_EQ(doors(), (Strings{"hidden", "hidden", "hidden"}));
    EXPECT_EQ(switches(), (Strings{"hidden", "hidden", "hidden"}));
    EXPECT_EQ(pictures(), std::vector<int>{});
    // Here off_stage is enough, since going back has no walk before the overlay.
    s.script("tap s8_back_door\nuntil maze_travel off_stage within 3000\n");
    EXPECT_EQ(room(), 1);
    EXPECT_EQ(s.label("s8_hero_anim"), "no_action") << "no walk back";
    EXPECT_EQ(switches(), (Strings{"open", "open", "closed"}));
    EXPECT_EQ(pictures(), (std::vector<int>{1, 10}));
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(visible("s8_main_door"));
    // Both doors must lose their taps as well as their looks on the way out, since they are bound
    // anew for each visit to the exit room.
    EXPECT_EQ(s.get("s8_main_door")["taps"], Strings{});
    EXPECT_EQ(s.get("s8_back_door")["taps"], Strings{});
}

TEST_F(Scene8, SwitchesAreStoredPerRoomAndTheEntryRoomsRowNeverChanges) {
    s.script(win_steps(1, 2) + "tap s8_r_switch\ntap s8_l_switch\n");  // in room 2
    EXPECT_EQ(switches(), (Strings{"open", "closed", "open"}));
    s.script(through("m"));  // to the entry room
    EXPECT_EQ(room(), 0);
    // From room 0 the middle door leads to room 1, and room 1's middle door to room 2, so room 2
    // is entered a second time and must be drawn from its stored row.
    s.script(through("m") + through("m"));
    EXPECT_EQ(room(), 2);
    EXPECT_EQ(switches(), (Strings{"open", "closed", "open"}));
    s.run("tap s8_l_switch");
    EXPECT_EQ(switches(), (Strings{"closed", "closed", "open"}));
    json r = rows();
    // Entry 4 is room 1's middle switch, 3 * 1 + 1, opened by step 2. Entry 8 is room 2's right
    // switch, left open after its left one, entry 6, was closed again. Entries 0 to 2, the entry
    // room's, stay closed.
    EXPECT_EQ(r, json(Strings{"closed", "closed", "closed", "closed", "open",   "closed", "closed", "closed", "open",
                              "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed",
                              "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed", "closed",
                              "closed", "closed", "closed", "closed", "closed", "closed"}));
}

TEST(Scene8Lamps, ALampLightsOnlyForItsRoomsExactRow) {
    // Room 1 set; room 2 (its right switch the one to open) left through its
    // right door, straight into the exit room.
    const struct Case {
        const char* taps;
        const char* lamp2;
    } cases[] = {
        {"tap s8_r_switch\n", "on"},
        {"", "off"},
        {"tap s8_r_switch\ntap s8_m_switch\n", "off"},
        {"tap s8_r_switch\ntap s8_l_switch\n", "off"},
        {"tap s8_l_switch\ntap s8_m_switch\ntap s8_r_switch\n", "off"},
        {"tap s8_r_switch\ntap s8_r_switch\ntap s8_r_switch\n", "on"},
    };
    // Three taps on the right switch leave it open, closed, then open, so the last case ends on
    // the same row as the first. With all three open the lamp stays off: an extra open switch
    // spoils the row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        GameFixture s(scene_8_from_save());
        enter(s);
        s.script(win_steps(1, 2) + c.taps + through("r"));
        ASSERT_EQ(s.get("s8_bg_part1")["frame"], 2);
        Strings lamps;
        for (int k = 1; k <= 10; ++k) lamps.push_back(s.label("s8_di_" + std::to_string(k)));
        // Lamp 1 is on because step 2 sets room 1 correctly. Rooms 3 to 10 were not visited, and a
        // row with all three switches closed lights no lamp.
        EXPECT_EQ(lamps, (Strings{"on", c.lamp2, "off", "off", "off", "off", "off", "off", "off", "off"}));
    }
}

TEST_F(Scene8, TheExitDoorWithALampOffSaysSoAndStaysBound) {
    // Room 1 is left with its switches closed, so the exit room is reached with all lamps off.
    s.script(win_steps(1, 1) + through("r"));
    ASSERT_TRUE(in_exit_room());
    s.run("tap s8_main_door");
    EXPECT_EQ(dialogue(), s.game().dialogue_array.get("s8_maze_door_closed"));
    // A full second is five times the 200 ms in which a win would bring its panel.
    s.script("tap dialogue_panel.close_btn\nadvance 1000\n");
    EXPECT_FALSE(s.on_stage("win_panel"));
    EXPECT_EQ(s.get("s8_main_door")["taps"], Strings{"s8_complete"});
    s.run("tap s8_main_door");
    EXPECT_TRUE(s.on_stage("dialogue_panel")) << "again";
}

TEST_F(Scene8, ADoorTapDuringAWalkMovesOnFromTheRoomWalkedToAndRestartsTheWalk) {
    s.script(win_steps(1, 1) + "tap s8_m_door\nadvance_frames 3\n");  // from room 1 towards room 2
    // The room number changes at the tap, long before the new room is drawn. The next door is
    // therefore looked up in room 2, although room 1 is still on the screen.
    ASSERT_EQ(room(), 2);
    s.run("tap s8_l_door");
    EXPECT_EQ(back_room(), 2);
    EXPECT_EQ(room(), 3) << "room 2's left door";
    // The first walk was some frames in; frame 2 shows that it began again rather than ran on.
    EXPECT_EQ(s.get("s8_hero_anim")["frame"], 2);
    EXPECT_EQ(pictures(), (std::vector<int>{1, 10})) << "still in room 1";
    s.script(kTravelled);
    EXPECT_EQ(room(), 3);
    EXPECT_EQ(pictures(), std::vector<int>{5});
}

TEST(Scene8Walks, DuringAWalkASwitchTapChangesNoRow) {
    for (const char* door : kPlaces) {
        SCOPED_TRACE(std::string("walking through door ") + door);
        GameFixture s(scene_8_from_save());
        enter(s);
        // Room 1's doors lead to room 0 (l), room 2 (m) and room 11 (r), so the three rounds cover
        // a walk to the entry room, onwards and into the exit room.
        s.script(win_steps(1, 1) + "tap s8_" + door + "_door\nadvance_frames 2\n");  // from room 1
        const json before = s.field("s8_switch_position_array");
        for (const char* p : kPlaces) {
            s.run(std::string("tap s8_") + p + "_switch");
            EXPECT_EQ(s.label(std::string("s8_") + p + "_switch"), "closed");
        }
        EXPECT_EQ(s.field("s8_switch_position_array"), before);
        s.script(kTravelled);
        // Checked again on arrival, in case a tap made during the walk were stored late, under the
        // new room's number.
        EXPECT_EQ(s.field("s8_switch_position_array"), before);
    }
}

TEST_F(Scene8, ADoorTapOnTheWalkIntoTheExitRoomChangesNothing) {
    s.script(win_steps(1, 1) + "tap s8_r_door\nadvance_frames 4\n");  // room 1's right door: the exit room
    ASSERT_EQ(room(), 11);
    // Kept to compare with: a walk begun again would fall back to an early frame.
    const int frame = s.get("s8_hero_anim")["frame"];
    s.script("tap s8_l_door\ntap s8_m_door\n");
    EXPECT_EQ(room(), 11);
    EXPECT_EQ(back_room(), 1);
    EXPECT_EQ(s.get("s8_hero_anim")["frame"], frame) << "the walk goes on";
    s.script(kTravelled);
    EXPECT_TRUE(in_exit_room());
    s.script("tap s8_back_door\nuntil maze_travel off_stage within 3000\n");
    EXPECT_EQ(room(), 1);
}

TEST_F(Scene8, BackWhileTheOverlayPlaysIsSwallowed) {
    // Stops halfway through what through("m") does, so that the key arrives while the overlay is
    // up.
    s.script(std::string("tap s8_m_door\n") + "until maze_travel on_stage within 2000\n");
    s.run("key back");
    EXPECT_FALSE(s.on_stage("hint_screen"));
    s.run("until maze_travel off_stage within 3000");
    EXPECT_EQ(room(), 1);
    // The same key now opens the hint screen, so it was the overlay that held it back.
    s.run("key back");
    EXPECT_TRUE(s.on_stage("hint_screen"));
}

TEST_F(Scene8, EnteringTheSceneAgainStartsInTheEntryRoomWithEverySwitchClosed) {
    // Leaves rooms 1 and 2 set and a walk under way, so that both stored switches and an
    // unfinished move are there to be cleared.
    s.script(win_steps(1, 3) + "tap s8_r_door\nadvance_frames 3\n");  // mid-walk from room 3
    s.script("tap s8_hero_anim\ntap hint_screen.ha_main_menu\n");
    ASSERT_EQ(s.label(), "main_screen");
    s.script("tap load_game_btn\nuntil maze_travel off_stage within 3000\ntap scene_connection_screen\n");
    EXPECT_EQ(room(), 0);
    // 33 is three switches for each of the eleven rooms 0 to 10.
    EXPECT_EQ(rows(), json(Strings(33, "closed")));
    EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(doors(), (Strings{"hidden", "shown", "hidden"}));
    EXPECT_EQ(s.label("s8_hero_anim"), "no_action");
    // Step 1 leaves the entry room, steps 2 to 11 take rooms 1 to 10, and step 12 brings the win.
    // Playing it whole shows that nothing of the broken-off walk remains.
    s.script(win_steps(1, 12));
    EXPECT_TRUE(s.on_stage("win_panel"));
}

}  // namespace
}  // namespace hrx::game::test
