/*
 * Checks how launcher settings are parsed from JSON and read from disk, and what the error text
 * says when they are bad. The parsing tests start from one known-good document; those for bad
 * values alter it and pass it to refusal(), which turns the thrown SettingsError into a string to
 * compare. The last test goes through read_launcher_settings instead, with a truncated file, then
 * nothing, then a directory at the same temporary path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/launcher/launcher_settings.hpp"
#include "tests/launcher/good_settings.hpp"

namespace hrx {
namespace {

using nlohmann::json;

json good_settings() { return hrx::test::good_launcher_settings(); }

// Returns the text of the SettingsError, or an empty string when the document is accepted. Another
// type of exception is not caught and fails the calling test. The path given here is what the
// expected messages begin with.
std::string refusal(const json& doc) {
    try {
        parse_launcher_settings(doc, "assets/settings.json");
    } catch (const SettingsError& e) {
        return e.what();
    }
    return "";
}

TEST(LauncherSettings, GoodValuesAreRead) {
    LauncherSettings s = parse_launcher_settings(good_settings(), "settings.json");
    EXPECT_EQ(s.banner_ad_unit_id, "a1b2c3d4e5f6a7b");
    EXPECT_EQ(s.popup_app_id, "0123456789abcdef01234567");
    EXPECT_EQ(s.fullscreen_zone, "10001");
    EXPECT_EQ(s.banner_zone, "10002");
    EXPECT_EQ(s.alert_zone, "10003");
    EXPECT_EQ(s.walkthrough_video_url, "https://video.example.com/watch?v=hrx-walkthrough");
    EXPECT_FALSE(s.placeholder_ads.fullscreen_fails || s.placeholder_ads.alert_fails ||
                 s.placeholder_ads.banner_never_added);
}

TEST(LauncherSettings, OtherSettingsOfTheFileAreLeftAlone) {
    json doc = good_settings();
    doc["music_volume"] = 3;
    EXPECT_EQ(refusal(doc), "");
}

// Each bad value is refused with the file and the setting named, and the
// value itself kept out of the message.
TEST(LauncherSettings, EachBadValueIsRefusedByName) {
    struct Case {
        const char* key;
        json value;
    };
    // Each entry goes alone into a good document. Some are wrong only in type: 123456789012345 has
    // the right length but is a JSON number, and 10003 is the good alert zone without its quotes.
    const Case cases[] = {
        {"banner_ad_unit_id", "a1b2c3d4e5f6a7"},    // 14 characters
        {"banner_ad_unit_id", "a1b2c3d4e5f6a7b8"},  // 16
        {"banner_ad_unit_id", "A1B2C3D4E5F6A7B"},   // upper case
        {"banner_ad_unit_id", "g1b2c3d4e5f6a7b"},   // beyond f
        {"banner_ad_unit_id", 123456789012345},
        {"popup_app_id", "0123456789abcdef0123456"},  // 23
        {"popup_app_id", "0123456789abcdef0123456z"},
        {"fullscreen_zone", "1000"},
        {"fullscreen_zone", "1000a"},
        {"banner_zone", "100021"},
        {"alert_zone", 10003},
        {"alert_zone", ""},
        {"store_page_url", "http://play.example.com/dev"},
        {"store_page_url", "https:///dev"},
        {"store_page_url", "https://play.example.com/a b"},
        {"store_page_url", "https://play.example.com/\"onclick"},
        {"walkthrough_video_url", "javascript:alert(1)"},
        {"walkthrough_video_url", "https://video.example.com:99999/x"},
        {"walkthrough_video_url", "https://-bad.example.com/"},
    };
    for (const Case& c : cases) {
        json doc = good_settings();
        doc[c.key] = c.value;
        std::string msg = refusal(doc);
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        EXPECT_NE(msg.find("assets/settings.json: the setting \"" + std::string(c.key) + "\" must be"),
                  std::string::npos)
            << msg;
        // Numbers are skipped, and so is the empty string: find() would report it at position 0 of
        // whatever message came back, and the check would fail.
        if (c.value.is_string() && !c.value.get<std::string>().empty()) {
            EXPECT_EQ(msg.find(c.value.get<std::string>()), std::string::npos) << msg;
        }
    }
}

TEST(LauncherSettings, EachMissingValueIsRefusedByName) {
    const json good = good_settings();
    // Walks the keys of the good document itself, so a key added there must also be a required
    // setting, or this test fails. The loop needs the named copy, since items() refers to the
    // object it is called on.
    for (auto& [key, value] : good.items()) {
        json doc = good_settings();
        doc.erase(key);
        EXPECT_EQ(refusal(doc), "assets/settings.json: the setting \"" + key + "\" is missing");
    }
}

TEST(LauncherSettings, SeveralFaultsAreListedTogether) {
    json doc = good_settings();
    doc.erase("alert_zone");
    doc["popup_app_id"] = "short";
    // The whole text is compared, which fixes the order too: popup_app_id comes first although
    // alert_zone was erased first, with one line for each fault and no newline at the end.
    EXPECT_EQ(refusal(doc),
              "assets/settings.json: the setting \"popup_app_id\" must be 24 hexadecimal digits\n"
              "assets/settings.json: the setting \"alert_zone\" is missing");
}

TEST(LauncherSettings, PlaceholderBehaviourIsChosenByName) {
    json doc = good_settings();
    doc["placeholder_ads"] = {{"fullscreen", "error"}, {"alert", "error"}, {"zone_banner", "never_added"}};
    LauncherSettings s = parse_launcher_settings(doc, "settings.json");
    EXPECT_TRUE(s.placeholder_ads.fullscreen_fails);
    EXPECT_TRUE(s.placeholder_ads.alert_fails);
    EXPECT_TRUE(s.placeholder_ads.banner_never_added);

    // Only one entry is given, and the exact match below shows that the absent fullscreen and
    // zone_banner draw no complaint.
    doc["placeholder_ads"] = {{"alert", "fail"}};
    EXPECT_EQ(refusal(doc),
              "assets/settings.json: the setting \"placeholder_ads.alert\" must be \"show\" or \"error\"");
    doc["placeholder_ads"] = "error";
    EXPECT_EQ(refusal(doc), "assets/settings.json: the setting \"placeholder_ads\" must be an object");
}

TEST(LauncherSettings, UnreadableFilesNameTheFile) {
    auto dir = std::filesystem::temp_directory_path() / "hrx_launcher_settings_test";
    std::filesystem::create_directories(dir);
    auto file = dir / "settings.json";
    {
        // The inner block closes the stream, so the text is on disk before the file is read.
        std::ofstream out(file);
        // The text breaks off after a complete pair, so the parser has already seen the id when it
        // fails; the message must still not quote it.
        out << "{\"banner_ad_unit_id\": \"a1b2c3d4e5f6a7b\",";
    }
    try {
        read_launcher_settings(file);
        FAIL() << "truncated file read";
    } catch (const SettingsError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find(file.string() + ": not valid JSON"), std::string::npos) << msg;
        EXPECT_EQ(msg.find("a1b2c3d4e5f6a7b"), std::string::npos) << msg;
    }
    std::filesystem::remove(file);
    EXPECT_THROW(read_launcher_settings(file), SettingsError);
    // The path has to be free first: create_directory does not replace a regular file.
    std::filesystem::create_directory(file);
    try {
        read_launcher_settings(file);
        FAIL() << "a directory read";
    } catch (const SettingsError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read (is a directory)");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hrx
