// The game's text file as the shell reads it: six lookup tables whose keys the
// code passes around, in the order frame 2 fills them, plus the screen texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/text_tables.hpp"

namespace {

using hrx::game::split_lines;
using nlohmann::ordered_json;
using Keys = std::vector<std::string>;

// Parses the file on the first call and hands every later caller the same object, so references
// taken from it stay valid until the program ends. If loading throws, the static stays
// uninitialised and the next call tries again, so each test that needs the texts reports the
// failure itself.
const ordered_json& texts() {
    static const ordered_json loaded = [] {
        std::ifstream in(HRX_TEXTS_FILE);
        // Checked before parsing, because a stream that failed to open would otherwise surface as
        // a JSON syntax error about an unexpected end of input.
        if (!in) throw std::runtime_error(std::string(HRX_TEXTS_FILE) + ": cannot be opened");
        try {
            return ordered_json::parse(in);
        } catch (const ordered_json::exception& e) {
            // The parser's message gives a position but not the file, so the path is put in front
            // of it.
            throw std::runtime_error(std::string(HRX_TEXTS_FILE) + ": " + e.what());
        }
    }();
    return loaded;
}

// Throws when the table is absent, which ends the calling test as a failure. The result refers
// into the object that texts() keeps, so nothing is copied.
const ordered_json& table(const std::string& name) { return texts().at(name); }

// Characters as a reader counts them: UTF-8 continuation bytes are not counted.
std::size_t char_count(const std::string& text) {
    std::size_t count = 0;
    // A continuation byte has the bit pattern 10xxxxxx, which the mask 0xC0 reduces to 0x80. For
    // the two bytes C3 A9 of "é", C3 masks to C0 and counts, A9 masks to 80 and does not, giving
    // 1. A combining accent stored as its own code point still counts separately.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

// Builds the keys in numeric order with two digits: 9 gives "scene_09" and 10 gives "scene_10".
// The three tables keyed by scene are compared with this list, order included.
Keys scene_ids() {
    Keys ids;
    for (int n = 1; n <= 13; ++n) ids.push_back((n < 10 ? "scene_0" : "scene_") + std::to_string(n));
    return ids;
}

// The sequence matters as much as the names: the list is compared with the table's keys position
// by position. A new remark has to be entered here at the same place as in the text file, and the
// count in kTables raised with it.
const Keys kDialogueKeys = {
    "branch_not_used", "axe_not_used", "bucket_not_used", "water_not_used", "bucket_not_available", "axe_not_available",
    "key_not_used", "crate_high", "hammer_not_used", "not_ready_to_climb", "meat_not_used", "s3_not_ready_to_climb",
    "s3_cant_take_that_torch", "s3axe_not_used", "s3_need_to_light_that_torch", "door_is_closed", "need_to_clear_stuff",
    "s3_lever_is_stuck", "s3_switch_is_broken", "s3_switch1_no_use", "out_of_reach", "s4_stone_is_loose",
    "s4_danger_from_blades", "not_with_hands", "who_is_this_archer", "s5_guard_up_there", "s5_walls_not_thick",
    "s6_something_under_the_stone", "s6_bird_has_key", "s6_vines_useful", "s6_archer_useful",
    "s6_strange_design_on_door", "s7_huge_mirror", "s7_untie_thief", "s7_need_lockpick", "s8_maze_door_closed",
    "s9_stuff_too_high", "s9_all_stuff_not_taken", "s9_not_going_in_machine_room", "s9_machine_needs_power",
    "s9_machine_needs_parts", "s9_apprentice_not_helping", "s9_funny_door", "s10_telescope_point", "s11_blue_lamp",
    "s11_book_stand", "s11_book_is_blank", "s11_not_mixing_yet", "s11_not_interested_in_bones", "s11_try_potion",
    "s12_mirrors_incorrect", "s12_not_ready_for_wizard", "s12_power_gun", "s13_need_to_attack", "guard_on_duty",
    "nothing_more", "guard_will_see",
    // remarks of things that answered nothing before
    "s1_drawbridge_up", "s3_axe_up_on_the_gallery", "s6_stone_not_yet", "s6_crates_locked"};

// Compared in order, like the dialogue keys, so regrouping entries here without doing the same in
// the text file fails the test.
const Keys kItemInfoKeys = {"empty",
                            "axe",
                            "empty_bucket",
                            "filled_bucket",
                            "charcoal",
                            "branch",
                            "key1",
                            "key2",
                            "hammer_and_nails",
                            "meat",
                            "s3key1",
                            "s3key2",
                            "s3unlittorch",
                            "s3littorch",
                            "s3axe",
                            "s3lever",
                            "s3oilcan",
                            "s3squarekey",
                            "s4key1",
                            "s4rope",
                            "s4hammerchisel",
                            "s4spear",
                            "s5bowarrow",
                            "s5key2",
                            "s5key1",
                            "s5littorch",
                            "s5stone",
                            "s5ironbar",
                            "s5keyring",
                            "s5hammerchisel",
                            "s5rope",
                            "s6key",
                            "s6worm",
                            "s6crab",
                            "s6vine",
                            "s6dagger",
                            "s7ironbar",
                            "s7lockpick",
                            "s7glass",
                            "s9candle",
                            "s9coal",
                            "s9key",
                            "s9wand",
                            "s9gears",
                            "s10key",
                            "s10cheese",
                            "s10discs",
                            "s10rat",
                            "s10key1",
                            "s11redflask",
                            "s11blueflask",
                            "s11yellowflask",
                            "s11whiteflask",
                            "s11candle",
                            "s11book",
                            "s11bone",
                            "s11greenpotion",
                            "s11orangepotion",
                            "s11purplepotion",
                            "s11paper",
                            "s12cutters",
                            "s12greengem",
                            "s12redgem",
                            "s12spellcards",
                            "s12key"};

// Also compared in order. The first two keys are exceptions in the instruction tests below:
// "hero_defeated" has its own three-line layout, "s13_battle_how_to" has a single line, and
// neither is checked for a tap or drag verb.
const Keys kInstructionKeys = {"hero_defeated",
                               "s13_battle_how_to",
                               "s2_wall_closet_puzzle",
                               "s3_exit_puzzle",
                               "s4_blade_puzzle",
                               "s5_9lock_puzzle",
                               "s6_polygon_lock_puzzle",
                               "s7_clock_puzzle",
                               "s7_exit_puzzle",
                               "s9_hanoi_puzzle",
                               "s9_crane_puzzle",
                               "s10_discs_puzzle",
                               "s10_telescope_control_puzzle",
                               "s10_exit_puzzle",
                               "s11_circuit_puzzle",
                               "s12_painting1_puzzle",
                               "s12_gg_puzzle",
                               "s12_painting2_puzzle",
                               "s12_rg_puzzle",
                               "s12_exit_puzzle"};

// Unlike the lists above, this one is checked for membership and total size only, so its order is
// free. It must hold no key twice, since a repeat would make its size differ from that of a
// correct table.
const Keys kUiKeys = {"game_title",
                      "new_game",
                      "load_game",
                      "how_to_play",
                      "more_games",
                      "intro1",
                      "intro2",
                      "intro3",
                      "intro4",
                      "intro5",
                      "intro6",
                      "intro7",
                      "intro8",
                      "how_to_play_text",
                      "tap_to_continue",
                      "hint_main_menu",
                      "hint_back_to_game",
                      "lose_title",
                      "retry",
                      "win_title",
                      "next_scene",
                      "last_message_1",
                      "last_message_2",
                      "last_message_3",
                      "ending_missing",
                      "back_to_menu",
                      "inventory_title",
                      "inventory_empty_slot",
                      "pickup_title",
                      "close",
                      "ok",
                      "save_unreadable",
                      "save_failed",
                      "language_name",
                      "no_browser"};

// One table whose key order is fixed. The count is written by hand beside the list rather than
// taken from it, so that dropping a key from both the list and the text file still fails.
struct TableExpectation {
    std::string name;
    Keys keys;
    std::size_t count;
};

// Copies the key lists while the program's globals are being initialised. Within one source file
// that runs from top to bottom, so the lists have to stay defined above this line; otherwise they
// would be copied before they are constructed.
const std::vector<TableExpectation> kTables = {
    {"dialogue_array", kDialogueKeys, 61},  {"inventory_item_info", kItemInfoKeys, 65},
    {"scene_title_array", scene_ids(), 13}, {"scene_objectives_array", scene_ids(), 13},
    {"hints_array", scene_ids(), 13},       {"instructions_array", kInstructionKeys, 20},
};

// Relies on ordered_json keeping members in the order of the file. With the plain json type the
// keys would come back sorted and the order comparisons would say nothing about the file.
Keys keys_of(const ordered_json& object) {
    Keys keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Runs check on every text of one table, naming the key of a failing text.
using TextCheck = std::function<void(const std::string& key, const std::string& text)>;

// An ASSERT that fails inside check leaves only that call, so the remaining texts are still
// examined. A value that is not a string makes get throw, which ends the whole test. An empty
// table runs no check at all, so callers that need entries must test for them separately.
void for_each_text(const std::string& table_name, const TextCheck& check) {
    for (const auto& [key, value] : table(table_name).items()) {
        SCOPED_TRACE(table_name + "." + key);
        check(key, value.get<std::string>());
    }
}

// Compares the top-level names as sets: a missing table and an unexpected one both fail, while
// their order in the file does not matter. For "message_array" this is the only test here that
// looks at it, and it asks just that it be an object.
TEST(TextFile, HoldsTheSixTablesAndTheScreenTexts) {
    std::set<std::string> members;
    for (const auto& [name, value] : texts().items()) {
        EXPECT_TRUE(value.is_object()) << name;
        members.insert(name);
    }
    std::set<std::string> expected = {"ui", "lose_cause_array", "message_array"};
    for (const auto& t : kTables) expected.insert(t.name);
    EXPECT_EQ(members, expected);
}

TEST(TextFile, TablesHoldExactlyTheListedKeysInOrder) {
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.name);
        // Stops with a readable failure before table() would throw on the missing name.
        ASSERT_TRUE(texts().contains(t.name));
        // Checks the list in this source against its hand-written count, independently of the text
        // file.
        EXPECT_EQ(t.keys.size(), t.count);
        EXPECT_EQ(keys_of(table(t.name)), t.keys);
    }
}

TEST(TextFile, UiHoldsEveryScreenKey) {
    const auto& ui = table("ui");
    for (const auto& key : kUiKeys) EXPECT_TRUE(ui.contains(key)) << key;
    // With every listed key found and no key listed twice, equal sizes mean the table holds
    // nothing beyond the list.
    EXPECT_EQ(ui.size(), kUiKeys.size());
}

TEST(TextFile, EveryTextIsOneNonEmptyTrimmedString) {
    // Adds the two tables that kTables leaves out because their order is not fixed here.
    // "message_array" is not among them, so its contents are not held to these rules.
    Keys names = {"ui", "lose_cause_array"};
    for (const auto& t : kTables) names.push_back(t.name);
    for (const auto& name : names) {
        for (const auto& [key, value] : table(name).items()) {
            SCOPED_TRACE(name + "." + key);
            ASSERT_TRUE(value.is_string());
            const auto text = value.get<std::string>();
            // Has to come before front() and back(), which are undefined on an empty string.
            ASSERT_FALSE(text.empty());
            // The cast is needed because isspace is undefined for negative values, which the bytes
            // of non-ASCII letters are where char is signed. Since a newline counts as space, a
            // text may not begin or end with a line break either.
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())));
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back())));
            for (const auto& line : split_lines(text)) {
                // Blank lines inside a text are allowed, and back() must not be called on them.
                if (line.empty()) continue;
                EXPECT_NE(line.back(), ' ') << "trailing blank in: " << line;
            }
        }
    }
}

// Pins the wording letter for letter, capitals included, so any edit to a title in the text file
// must be repeated here.
TEST(SceneTitles, AreShownExactly) {
    const std::map<std::string, std::string> expected = {
        {"scene_01", "Scene 1: Enter The Castle"},   {"scene_02", "Scene 2: The Courtyard"},
        {"scene_03", "Scene 3: The Dark Room"},      {"scene_04", "Scene 4: Enter the dungeon"},
        {"scene_05", "Scene 5: Inside the dungeon"}, {"scene_06", "Scene 6: Outside the Wizard's tower"},
        {"scene_07", "Scene 7: Inside the tower"},   {"scene_08", "Scene 8: The Maze"},
        {"scene_09", "Scene 9: The Machine Room"},   {"scene_10", "Scene 10: Astronomy Room"},
        {"scene_11", "Scene 11: The Lab"},           {"scene_12", "Scene 12: Free the Princess"},
        {"scene_13", "Scene 13: The Final Battle"},
    };
    for (const auto& [scene, title] : expected)
        EXPECT_EQ(table("scene_title_array").at(scene).get<std::string>(), title) << scene;
}

// Each line starts with its number and the given mark, then says something.
void expect_numbered_lines(const std::string& text, std::size_t count, const std::string& mark) {
    const auto lines = split_lines(text);
    // Leaves only this helper when it fails; the caller goes on to the next scene. It also keeps
    // the loop from reporting wrong numbers for a text with the wrong number of lines.
    ASSERT_EQ(lines.size(), count);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto prefix = std::to_string(i + 1) + mark;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the line begins with the prefix. With the mark ". " the second line must begin with "2.
        // ".
        EXPECT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i];
        // Asks for at least two bytes after the prefix: "1. " is three long, so the line must have
        // five or more.
        EXPECT_GT(lines[i].size(), prefix.size() + 1) << lines[i];
    }
}

TEST(SceneObjectives, ListEachSceneGoalsNumbered) {
    // Lists only the scenes that differ from the usual two goals; a scene not found here is
    // expected to have two.
    const std::map<std::string, std::size_t> three_goals_or_one = {
        {"scene_03", 3}, {"scene_05", 3}, {"scene_07", 3}, {"scene_13", 1}};
    for_each_text("scene_objectives_array", [&](const std::string& scene, const std::string& text) {
        const auto found = three_goals_or_one.find(scene);
        expect_numbered_lines(text, found == three_goals_or_one.end() ? 2 : found->second, ". ");
    });
}

TEST(Hints, AreNumberedOneForTheFirstSceneTwoForTheRest) {
    // Gathered over the whole table and judged after the loop, since it is enough that one hint
    // contains the name.
    bool names_the_hero = false;
    for_each_text("hints_array", [&](const std::string& scene, const std::string& text) {
        expect_numbered_lines(text, scene == "scene_01" ? 1 : 2, ") ");
        names_the_hero = names_the_hero || text.find("Davrel") != std::string::npos;
    });
    EXPECT_TRUE(names_the_hero);
}

TEST(Instructions, HaveTheirFixedLineCounts) {
    for_each_text("instructions_array", [](const std::string& key, const std::string& text) {
        const auto lines = split_lines(text);
        if (key == "hero_defeated") {
            // Must hold before the lines are indexed. The text is a line, a blank line and another
            // line, which is why it returns before the rule below that no line may be empty.
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_FALSE(lines[0].empty());
            EXPECT_TRUE(lines[1].empty());
            EXPECT_FALSE(lines[2].empty());
            return;
        }
        EXPECT_EQ(lines.size(), key == "s13_battle_how_to" ? 1u : 2u);
        for (const auto& line : lines) EXPECT_FALSE(line.empty());
    });
}

TEST(Instructions, TheDiscsAreDraggedEveryOtherPuzzleIsTapped) {
    for_each_text("instructions_array", [](const std::string& key, const std::string& text) {
        if (key == "hero_defeated" || key == "s13_battle_how_to") return;
        // Only the first line is searched, and the verb may stand anywhere in it. The match is
        // case-sensitive, so "tap" in the middle of a sentence does not satisfy it.
        const auto how = split_lines(text).front();
        const std::string verb = key == "s10_discs_puzzle" ? "Drag" : "Tap";
        EXPECT_NE(how.find(verb), std::string::npos) << how;
    });
}

TEST(Dialogue, RemarksAreShortAndSixOfThemTakeTwoLines) {
    // Counted across the table and compared exactly at the end, so giving another remark a second
    // line, or joining one into a single line, means changing the expected six.
    std::size_t two_line_remarks = 0;
    for_each_text("dialogue_array", [&](const std::string&, const std::string& text) {
        const auto lines = split_lines(text);
        EXPECT_LE(lines.size(), 2u);
        if (lines.size() == 2) ++two_line_remarks;
        for (const auto& line : lines) EXPECT_FALSE(line.empty());
        // The limits apply to the whole remark, with the line break of a two-line one counted as a
        // character.
        EXPECT_GE(char_count(text), 30u);
        EXPECT_LE(char_count(text), 130u);
    });
    EXPECT_EQ(two_line_remarks, 6u);
}

TEST(ItemInfo, DescriptionsAreOneShortLine) {
    for_each_text("inventory_item_info", [](const std::string&, const std::string& text) {
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // Measured in characters rather than bytes, so accented letters or typographic quotes do
        // not use up the limit faster.
        EXPECT_GE(char_count(text), 30u);
        EXPECT_LE(char_count(text), 90u);
    });
}

// The lose panel's cause field holds one line of about 48 characters at its
// size; which scene declares which key is the scenes' own test.
TEST(LoseCauses, AreOneLineThatFitsTheLosePanel) {
    // The keys of this table are not listed in this file, and the loop below would pass without
    // checking anything if the table were empty.
    EXPECT_FALSE(table("lose_cause_array").empty());
    for_each_text("lose_cause_array", [](const std::string&, const std::string& text) {
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_GE(char_count(text), 15u);
        EXPECT_LE(char_count(text), 46u);
    });
}

TEST(ScreenTexts, CaptionsAndEndingPagesFitTheirPanels) {
    // Both bounds are inclusive: a range of 2 to 4 accepts two, three or four lines.
    struct LineRange {
        std::string key;
        std::size_t fewest, most;
    };
    std::vector<LineRange> ranges = {{"last_message_1", 2, 4},
                                     {"last_message_2", 2, 4},
                                     {"last_message_3", 2, 4},
                                     {"how_to_play_text", 3, 8},
                                     {"ending_missing", 1, 2}};
    // Adds "intro1" to "intro8", each with one to three lines. A key that is missing from the "ui"
    // table makes at() throw in the loop below and ends the test there.
    for (int n = 1; n <= 8; ++n) ranges.push_back({"intro" + std::to_string(n), 1, 3});
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.key);
        const auto lines = split_lines(table("ui").at(range.key).get<std::string>());
        EXPECT_GE(lines.size(), range.fewest);
        EXPECT_LE(lines.size(), range.most);
        for (const auto& line : lines) EXPECT_FALSE(line.empty());
    }
    // Fixes only how the title begins; whatever follows is left open.
    EXPECT_EQ(table("ui").at("game_title").get<std::string>().rfind("HRX", 0), 0u);
}

}  // namespace
