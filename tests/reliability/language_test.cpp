// The game program started under a French locale: the main menu in French;
// the language button's choice kept in the store folder for the next start,
// over the locale.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/reliability/program.hpp"

namespace hrx::test {
namespace {

using nlohmann::json;

// The text of each `get` answer of the program's output, in order.
std::vector<std::string> texts_read(const std::string& out) {
    std::vector<std::string> texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        json answer = json::parse(line, nullptr, false);
        if (answer.is_object() && answer.contains("text")) texts.push_back(answer["text"]);
    }
    return texts;
}

TEST(LanguageProgram, TheLocaleChoosesFrenchAndTheButtonsChoiceOutlivesARestart) {
    AssetsCopy copy("language");
    const fs::path script = copy.dir() / "menu.txt";
    const std::string store = (copy.dir() / "store").string();
    std::ofstream(script) << "until GameTimeline label main_screen within 2000\n"
                             "get new_game_btn.label\nget language_btn.label\n";
    const std::string options = "--headless --store-dir '" + store + "' --script '" + script.string() + "'";
    const struct {
        const char* environment;
        std::vector<std::string> read;
    } starts[] = {
        {"LANG=C LC_ALL=fr_FR.UTF-8", {"Nouvelle partie", "Français"}},
        {"LC_ALL= LC_MESSAGES= LANG=fr_CA.UTF-8", {"Nouvelle partie", "Français"}},
        {"LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 LANGUAGE=", {"New Game", "English"}},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.environment);
        ASSERT_EQ(copy.run(options, s.environment), 0) << copy.err;
        EXPECT_EQ(texts_read(copy.out), s.read);
    }

    std::ofstream(script, std::ios::app) << "tap language_btn\nget new_game_btn.label\n";
    ASSERT_EQ(copy.run(options, "LC_ALL=fr_FR.UTF-8"), 0) << copy.err;
    EXPECT_EQ(texts_read(copy.out), (std::vector<std::string>{"Nouvelle partie", "Français", "New Game"}));
    ASSERT_EQ(copy.run(options, "LC_ALL=fr_FR.UTF-8"), 0) << copy.err;
    EXPECT_EQ(texts_read(copy.out), (std::vector<std::string>{"New Game", "English", "Nouvelle partie"}))
        << "English was kept over the locale, then French chosen again";
}

}  // namespace
}  // namespace hrx::test
