// The text file and the settings file as the shell reads them: what is
// missing or malformed is told, naming the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "game/launcher/launcher_settings.hpp"
#include "game/shell/settings.hpp"
#include "game/shell/text_tables.hpp"
#include "tests/launcher/good_settings.hpp"

namespace hrx::game {
namespace {

namespace fs = std::filesystem;

// The files written, removed when the tests end.
struct TempFiles {
    // Paths are added as files are written, and a path written twice stands here twice.
    std::vector<fs::path> made;
    ~TempFiles() {
        // The overload taking an error code does not throw, which matters in a destructor, where
        // an escaping exception ends the process. A path listed twice is harmless: the second
        // removal finds nothing and that is no error.
        std::error_code ec;
        for (const fs::path& p : made) fs::remove(p, ec);
    }
};

// Named per process: other test runs may share the temporary folder.
fs::path write_temp(const std::string& name, const std::string& content) {
    // Built at the first call and destroyed at process exit, so a file stays readable for the rest
    // of the test run. The same name in one process gives the same path, so a later call
    // overwrites the earlier content.
    static TempFiles files;
    fs::path p = fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed to a reader.
    std::ofstream(p) << content;
    files.made.push_back(p);
    return p;
}

// Parsed as ordered_json because it keeps the keys in the order of the file; the plain json type
// sorts them, and a comparison of order would then prove nothing.
nlohmann::ordered_json shipped_texts() {
    std::ifstream in(std::string(HRX_ASSETS) + "/text/en.json");
    return nlohmann::ordered_json::parse(in);
}

TEST(Texts, EveryTableIsReadWholeInTheFilesOrder) {
    std::vector<std::string> faults;
    GameTexts t = read_game_texts(std::string(HRX_ASSETS) + "/text/en.json", TextNeeds{}, faults);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    auto doc = shipped_texts();
    // Ties each table's name in the JSON to the member it is read into, so that two tables swapped
    // by the reader would show as differing keys.
    const std::pair<const char*, const TextTable*> tables[] = {{"dialogue_array", &t.dialogue_array},
                                                               {"inventory_item_info", &t.inventory_item_info},
                                                               {"scene_title_array", &t.scene_title_array},
                                                               {"scene_objectives_array", &t.scene_objectives_array},
                                                               {"hints_array", &t.hints_array},
                                                               {"instructions_array", &t.instructions_array},
                                                               {"lose_cause_array", &t.lose_cause_array}};
    for (auto& [name, table] : tables) {
        // Keys are collected in file order and compared as a whole vector, so a dropped, added or
        // moved key fails alike. The texts themselves are not compared.
        std::vector<std::string> keys;
        for (auto& [key, text] : doc[name].items()) keys.push_back(key);
        EXPECT_EQ(table->keys(), keys) << name;
    }
}

TEST(Texts, MissingKeysAndWrongLineCountsOfWhatTheScenesNeedAreToldNamingTheFile) {
    // Starting from the shipped texts keeps everything else valid, so the faults reported are just
    // those planted below.
    auto doc = shipped_texts();
    doc["dialogue_array"]["a_remark"] = "One line.";
    // One line break makes two lines, against the one hint line that the needs ask of this scene.
    doc["hints_array"]["a_scene"] = "1) one\n2) two";
    doc["scene_title_array"]["a_scene"] = "A scene";
    doc["scene_objectives_array"]["a_scene"] = 7;
    doc["instructions_array"]["a_puzzle"] = "only one line";
    doc["lose_cause_array"]["a_cause"] = "The lose panel has\nroom for one line.";
    // Three line breaks make four lines, one more than the three that the expected fault allows.
    doc["ui"]["intro4"] = "One\ntwo\nthree\nand a fourth the caption cannot show";
    // A single line of 5000 bytes breaks the 4096-byte limit without also breaking a line count.
    doc["ui"]["how_to_play_text"] = std::string(5000, 'w');
    auto file = write_temp("hrx-bad-texts.json", doc.dump());
    // What the scenes claim to need: "a_remark" is present and gives no fault, while
    // "a_missing_remark" and "a_missing_cause" are in no table. The last number of the scene's
    // entry is its count of hint lines.
    TextNeeds needs{.dialogue = {"a_remark", "a_missing_remark"},
                    .instructions = {{"a_puzzle", 3}},
                    .lose_causes = {"a_cause", "a_missing_cause"},
                    .scenes = {{"a_scene", 2, 1}}};
    std::vector<std::string> faults;
    GameTexts t = read_game_texts(file.string(), needs, faults);
    // The vectors are compared in order, so this also fixes the order of reporting: table by
    // table, with the ui texts last. There "how_to_play_text" comes before "intro4", although they
    // were planted the other way round.
    std::vector<std::string> expected = {
        file.string() + ": dialogue_array \"a_missing_remark\" is missing",
        file.string() + ": scene_objectives_array \"a_scene\" must be a text",
        file.string() + ": hints_array \"a_scene\" has 2 lines, it must have 1",
        file.string() + ": instructions_array \"a_puzzle\" has 1 lines, it must have 3",
        file.string() + ": lose_cause_array \"a_cause\" has 2 lines, it must have 1",
        file.string() + ": lose_cause_array \"a_missing_cause\" is missing",
        file.string() + ": ui \"how_to_play_text\" is longer than 4096 bytes",
        file.string() + ": ui \"intro4\" has 4 lines, it must have 1 to 3",
    };
    EXPECT_EQ(faults, expected);
    // An entry of the wrong type is left out of its table, and one bad entry does not cost the
    // reader the good ones.
    EXPECT_FALSE(t.scene_objectives_array.has("a_scene"));
    EXPECT_TRUE(t.dialogue_array.has("a_remark")) << "the rest is kept";
}

TEST(Texts, AnUnreadableFileIsTold) {
    auto file = write_temp("hrx-broken-texts.json", "{ not json");
    std::vector<std::string> faults;
    read_game_texts(file.string(), TextNeeds{}, faults);
    ASSERT_EQ(faults.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a "starts with"
    // test; whatever detail the parser adds after the prefix is left open.
    EXPECT_EQ(faults[0].rfind(file.string() + ": not valid JSON", 0), 0u) << faults[0];
}

// Something other than a file of good JSON in place of the texts or the
// settings: one fault naming the file, with nothing quoted from it.
struct UnreadableCase {
    const char* what;
    // Puts the unreadable thing at the path it is given, which must be free beforehand.
    std::function<void(const fs::path&)> make;
    // The text expected directly after the path in the fault.
    const char* fault;
};

const std::vector<UnreadableCase>& unreadable_cases() {
    // Shared by the texts test and the settings test, so both readers must answer the same input
    // with the same wording. The number 1e999 is well-formed JSON, but a double ends near 1.8e308.
    static const std::vector<UnreadableCase> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p); }, ": cannot be read (is a directory)"},
        {"an invalid UTF-8 byte", [](const fs::path& p) { std::ofstream(p) << "{\"store_page_url\": \"\xff\"}"; },
         ": not valid JSON"},
        {"a number beyond a double", [](const fs::path& p) { std::ofstream(p) << "{\"a\": 1e999}"; },
         ": not valid JSON"},
    };
    return cases;
}

TEST(Texts, SomethingUnreadableInPlaceOfTheFileIsTold) {
    for (const auto& c : unreadable_cases()) {
        SCOPED_TRACE(c.what);
        // The path is made by hand instead of through write_temp, because one of the cases puts a
        // directory there. It is cleared before and after each case: a directory left behind would
        // keep the next case's stream from opening its file.
        fs::path file = fs::temp_directory_path() / ("hrx-texts-" + std::to_string(::getpid()));
        fs::remove_all(file);
        c.make(file);
        std::vector<std::string> faults;
        read_game_texts(file.string(), TextNeeds{}, faults);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind(file.string() + c.fault, 0), 0u) << faults[0];
        // dump() throws on a string that is not valid UTF-8, so this fails if the stray 0xff byte
        // of the input was copied into the fault.
        EXPECT_NO_THROW((void)nlohmann::json(faults[0]).dump());
        fs::remove_all(file);
    }
}

TEST(Settings, SomethingUnreadableInPlaceOfTheFileIsToldByPositionOnly) {
    for (const auto& c : unreadable_cases()) {
        SCOPED_TRACE(c.what);
        fs::path file = fs::temp_directory_path() / ("hrx-settings-" + std::to_string(::getpid()));
        fs::remove_all(file);
        c.make(file);
        std::vector<std::string> faults;
        read_game_settings(file.string(), faults);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind(file.string() + c.fault, 0), 0u) << faults[0];
        EXPECT_NO_THROW((void)nlohmann::json(faults[0]).dump());
        fs::remove_all(file);
    }
    // JSON allows no digit or letter directly after a leading 0, so the number ends there and the
    // "a" behind it is the error. Counted from 1, the 0 is byte 59 and the "a" byte 60. The fault
    // gives that position and does not quote the value.
    auto file = write_temp("hrx-settings.json",
                           R"({"store_page_url": "https://a.org/", "banner_ad_unit_id": 0a1b2c3d4e5f6a7})");
    std::vector<std::string> faults;
    read_game_settings(file.string(), faults);
    ASSERT_EQ(faults.size(), 1u);
    // The address stands whole before the error, yet it counts as missing: nothing is taken from a
    // file that does not parse as a whole.
    EXPECT_EQ(faults[0], file.string() + ": not valid JSON (at byte 60), so the setting \"store_page_url\" is missing");
}

TEST(Settings, TheGameAndTheLauncherAgreeOnEachWebAddress) {
    const struct {
        std::string address;
        bool good;
    } cases[] = {
        {"https://example.org:0/", false},
        {"https://example.org:1/", true},
        // As long as a browser takes, and one character longer.
        {"https://a.org/" + std::string(2034, 'x'), true},
        {"https://a.org/" + std::string(2035, 'x'), false},
        {"https://example.org/dev?id=1", true},
        {"https://example.org:8443/dev", true},
        {"https://example.org", true},
        {"https://example.org:65536/", false},
        {"https://example.org:/", false},
        {"https://example.org:84a/", false},
        {"http://example.org/", false},
        {"https://exa mple.org/", false},
        {"https://.example.org/", false},
        {"https://example.org/\"x", false},
        {"HTTPS://example.org/", false},
        {"https://", false},
    };
    for (const auto& c : cases) {
        // Cut to 40 characters, since two of the addresses are over 2000 long.
        SCOPED_TRACE(c.address.substr(0, 40));
        // Building the JSON through the library escapes the quote in one of the addresses, so that
        // case reaches the address check and does not fail as broken JSON.
        auto file = write_temp("hrx-settings.json", nlohmann::json{{"store_page_url", c.address}}.dump());
        std::vector<std::string> faults;
        EXPECT_EQ(read_game_settings(file.string(), faults).store_page_url.has_value(), c.good);
        // Starts from settings the launcher accepts, so only the address can make it refuse.
        nlohmann::json launcher = hrx::test::good_launcher_settings();
        launcher["store_page_url"] = c.address;
        // The two readers refuse differently: the game leaves the setting empty and adds a fault,
        // while the launcher throws. The flag brings both to one yes or no.
        bool launcher_takes = true;
        try {
            parse_launcher_settings(launcher, "settings.json");
        } catch (const SettingsError&) {
            launcher_takes = false;
        }
        EXPECT_EQ(launcher_takes, c.good);
    }
}

TEST(Settings, StorePageMustBeAnHttpsAddress) {
    struct Case {
        std::string content;
        std::string fault;  // "" : valid
    } cases[] = {
        {R"({"store_page_url": "https://example.org/dev?id=1"})", ""},
        {R"({"store_page_url": "http://example.org/"})", "must be a web address starting with https://"},
        {R"({"store_page_url": "https://exa mple.org/"})", "must be a web address starting with https://"},
        {R"({"store_page_url": "https://x.org/\"; rm -rf /"})", "must be a web address starting with https://"},
        {R"({"store_page_url": 5})", "must be a web address starting with https://"},
        {R"({"other": 1})", "is missing"},
        {"[", "not valid JSON"},
    };
    for (auto& c : cases) {
        auto file = write_temp("hrx-settings.json", c.content);
        std::vector<std::string> faults;
        GameSettings s = read_game_settings(file.string(), faults);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.content;
            EXPECT_EQ(s.store_page_url, "https://example.org/dev?id=1");
            continue;
        }
        // Exactly one fault for each bad content, even for "[", where the parse failure and the
        // absent setting are told together.
        ASSERT_EQ(faults.size(), 1u) << c.content;
        EXPECT_NE(faults[0].find(file.string()), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("store_page_url"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_FALSE(s.store_page_url);
    }
}

TEST(Settings, AMissingFileIsTold) {
    std::vector<std::string> faults;
    read_game_settings("/nonexistent/settings.json", faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("/nonexistent/settings.json"), std::string::npos);
    EXPECT_NE(faults[0].find("store_page_url"), std::string::npos);
}

}  // namespace
}  // namespace hrx::game
