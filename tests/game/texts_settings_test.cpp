// The text file and the settings file as the shell reads them: what is
// missing or malformed is told, naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/settings.hpp"
#include "game/shell/text_tables.hpp"

namespace hrx::game {
namespace {

namespace fs = std::filesystem;

fs::path write_temp(const std::string& name, const std::string& content) {
    fs::path p = fs::temp_directory_path() / name;
    std::ofstream(p) << content;
    return p;
}

nlohmann::ordered_json shipped_texts() {
    std::ifstream in(std::string(HRX_ASSETS) + "/text/en.json");
    return nlohmann::ordered_json::parse(in);
}

TEST(Texts, TheShippedFileIsComplete) {
    std::vector<std::string> faults;
    GameTexts t = read_game_texts(std::string(HRX_ASSETS) + "/text/en.json", faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(t.dialogue_array.keys(), dialogue_keys());
    EXPECT_EQ(t.inventory_item_info.keys(), item_ids_and_empty());
    EXPECT_EQ(t.scene_title_array.get("scene_13"), "Scene 13: The Final Battle");
    EXPECT_EQ(t.instructions_array.keys(), instruction_keys());
}

TEST(Texts, MissingKeysAndWrongLineCountsAreToldNamingTheFile) {
    auto doc = shipped_texts();
    doc["dialogue_array"].erase("nothing_more");
    doc["hints_array"]["scene_01"] = "1) one\n2) two";
    doc["instructions_array"]["hero_defeated"] = "only one line";
    doc["scene_objectives_array"]["scene_13"] = 7;
    auto file = write_temp("hrx-bad-texts.json", doc.dump());
    std::vector<std::string> faults;
    GameTexts t = read_game_texts(file.string(), faults);
    std::vector<std::string> expected = {
        file.string() + ": dialogue_array \"nothing_more\" is missing",
        file.string() + ": scene_objectives_array \"scene_13\" must be a text",
        file.string() + ": hints_array \"scene_01\" has 2 lines, it must have 1",
        file.string() + ": instructions_array \"hero_defeated\" has 1 lines, it must have 3",
    };
    EXPECT_EQ(faults, expected);
    EXPECT_FALSE(t.dialogue_array.has("nothing_more"));
    EXPECT_TRUE(t.dialogue_array.has("guard_will_see")) << "the rest is kept";
}

TEST(Texts, AnUnreadableFileIsTold) {
    auto file = write_temp("hrx-broken-texts.json", "{ not json");
    std::vector<std::string> faults;
    read_game_texts(file.string(), faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind(file.string() + ": not valid JSON", 0), 0u) << faults[0];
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
