// The player's language: the device's where the game has its table, the main
// menu's button stepping through the tables, the choice kept in the settings
// store, a damaged choice told and left for the device's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/scenes/castle/scene02.hpp"
#include "game/scenes/castle/scene05.hpp"
#include "game/shell/art_texts.hpp"
#include "game/shell/game.hpp"
#include "game/shell/language.hpp"
#include "game/shell/sound_setting.hpp"
#include "game/shell/text_tables.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

// Starts the game with a chosen list of device languages, works its menu button and stored choice,
// and compares what the game shows with the shipped tables read straight from disk. The helpers
// keep the two sides apart: table_of and says parse the JSON themselves, while text and
// faults_told ask a running fixture. A fixture has to reach the main menu before its texts are
// compared. The later tests go below the fixture, calling the loading and checking functions
// directly with a hand-built movie or a damaged copy of the tables.
const fs::path kAssets = HRX_ASSETS;

// Each table is parsed once per process: operator[] inserts a null value for a new language, and
// that null marks it as still to be read. The returned reference stays good when another language
// is added, since std::map does not move its entries.
const nlohmann::json& table_of(const std::string& language) {
    static std::map<std::string, nlohmann::json> tables;
    auto& t = tables[language];
    if (t.is_null()) t = nlohmann::json::parse(std::ifstream(text_file(kAssets.string(), language)));
    return t;
}

// at() throws on a missing table or key, so a mistyped key ends the test with an error instead of
// comparing against an empty text.
std::string says(const std::string& language, const std::string& table, const std::string& key) {
    return table_of(language).at(table).at(key);
}

std::string text(GameFixture& s, const std::string& path) { return s.get(path)["text"]; }

// One fault to a line, so an empty result means that none was told and a failure prints them
// readably.
std::string faults_told(GameFixture& s) {
    std::string told;
    for (const std::string& f : s.rt().take_faults()) told += f + "\n";
    return told;
}

void to_main_menu(GameFixture& s) { s.script("until GameTimeline label main_screen within 2000\n"); }

// Order of preference decides among the shipped codes: with de, fr, en the first is not shipped,
// so fr wins although en is listed too. An empty list, or one with no match, falls to en.
TEST(Language, TheFirstPreferredLanguageTheGameShipsIsChosenElseEnglish) {
    const struct {
        std::vector<std::string> preferred;
        std::string chosen;
    } cases[] = {
        {{}, "en"},
        {{"fr"}, "fr"},
        {{"de", "fr", "en"}, "fr"},
        {{"en", "fr"}, "en"},
        {{"de", "it"}, "en"},
        // A locale name is never a file name: only shipped codes match.
        {{"../fr", "fr.json", "FR"}, "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(system_choice(c.preferred), c.chosen) << testing::PrintToString(c.preferred);
    EXPECT_EQ(next_language("en"), "fr");
    EXPECT_EQ(next_language("fr"), "en");
    // A code outside the cycle steps to en, so the button leads back to a real table from whatever
    // value the language holds.
    EXPECT_EQ(next_language("xx"), "en");
}

TEST(Language, AFreshStartInFrenchShowsTheMenuTheIntroAndSceneOneInFrench) {
    GameFixtureOptions o = scene_01_only();
    // German comes first but has no table, so the French checked below also shows that the choice
    // passes over an unshipped language.
    o.languages = {"de", "fr"};
    GameFixture s(o);
    to_main_menu(s);
    // Taken before the texts are compared, so a fault told while the tables load fails here by its
    // own words.
    EXPECT_EQ(faults_told(s), "");
    EXPECT_EQ(text(s, "new_game_btn.label"), says("fr", "ui", "new_game"));
    EXPECT_EQ(text(s, "htp_btn.label"), says("fr", "ui", "how_to_play"));
    EXPECT_EQ(text(s, "game_title"), says("fr", "ui", "game_title"));
    EXPECT_EQ(text(s, "language_btn.label"), "Français");

    s.run("tap new_game_btn");
    // The table keeps the whole caption as one text and the art has a field per line, so only the
    // first split line belongs in line1.
    EXPECT_EQ(text(s, "intro1_caption3.line1"), split_lines(says("fr", "ui", "intro1")).at(0));
    s.script("goto gui_stuff\n");
    EXPECT_EQ(text(s, "scene_connection_screen.start_scene_title"), says("fr", "scene_title_array", scene(1)));
    EXPECT_EQ(text(s, "scene_connection_screen.tap_to_continue"), "Touche pour continuer");
    s.run("tap scene_connection_screen");
    s.run("tap axe");
    EXPECT_EQ(text(s, "dialogue_panel.dialogue"), says("fr", "dialogue_array", "axe_not_available"));
}

TEST(Language, TheButtonSwitchesAndTheChoiceOutlivesARestart) {
    // The process id keeps test runs going on at the same time out of each other's stores, and the
    // removal below clears what an earlier process with the same id may have left.
    const fs::path stores = fs::temp_directory_path() / ("hrx-language-setting-" + std::to_string(::getpid()));
    fs::remove_all(stores);
    // Each launch is a new game over the same store directory, on a device that asks for French.
    // The pointer lets a block end one run before the next begins, so the choice can only pass
    // between them through the stored files.
    auto launch = [&] {
        return std::make_unique<GameFixture>(
            GameFixtureOptions{.stand_in_scenes = true, .store_dir = stores, .languages = {"fr"}});
    };
    {
        auto s = launch();
        to_main_menu(*s);
        EXPECT_EQ(text(*s, "load_game_btn.label"), says("fr", "ui", "load_game"));
        s->run("tap language_btn");
        // The label names the language now in use, not the one the next tap would bring.
        EXPECT_EQ(text(*s, "language_btn.label"), "English");
        EXPECT_EQ(text(*s, "new_game_btn.label"), "New Game");
        EXPECT_EQ(text(*s, "game_title"), says("en", "ui", "game_title"));
        EXPECT_EQ(s->game().ui("tap_to_continue"), "Tap to continue") << "every table, not only the menu's";
    }
    {
        auto s = launch();
        to_main_menu(*s);
        EXPECT_EQ(text(*s, "new_game_btn.label"), "New Game") << "the player's choice over the device's";
        s->run("tap language_btn");
        EXPECT_EQ(text(*s, "new_game_btn.label"), says("fr", "ui", "new_game"));
    }
    auto s = launch();
    to_main_menu(*s);
    EXPECT_EQ(text(*s, "language_btn.label"), "Français");
    EXPECT_EQ(s->game().language, "fr");
    // The last game is ended before its store directory is deleted from under it.
    s.reset();
    fs::remove_all(stores);
}

// The device asks for French, so the stored "en" row shows that a good choice beats the device.
// "fr_FR" is refused although it begins with a shipped code: the whole value has to match.
TEST(Language, ADamagedSettingIsToldAndTheSystemsLanguageIsUsed) {
    const struct {
        std::string stored;
        std::string language;
        bool told;
    } cases[] = {
        {"en", "en", false},   {"fr", "fr", false},
        {"", "fr", true},      {"../../etc/passwd", "fr", true},
        {"fr_FR", "fr", true}, {std::string(3000, 'q'), "fr", true},
    };
    GameFixture s({.stand_in_scenes = true, .languages = {"fr"}});
    to_main_menu(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 20));
        // Written straight into the store, since the button could never leave such values there.
        // The choice is then made before the texts are loaded, because loading goes by the
        // language the game holds at that moment.
        s.game().rt.open_store(kSettingsStore).set(kLanguageKey, c.stored);
        choose_language(s.game());
        load_texts(s.game());
        const std::string told = faults_told(s);
        EXPECT_EQ(s.game().language, c.language);
        EXPECT_EQ(s.game().ui("new_game"), says(c.language, "ui", "new_game"));
        EXPECT_EQ(told.find("under \"language\", not a language the game ships") != std::string::npos, c.told) << told;
        // The 3000-letter value must not be copied into the message; four of its letters in a row
        // would give it away.
        EXPECT_EQ(told.find("qqqq"), std::string::npos) << "told by its size";
    }
}

// The art's own words: a close-up built at start-up, before the texts are
// read, shows them in French, and in English again after the button.
TEST(Language, TheWordsTheArtDrawsFollowTheLanguage) {
    GameFixture s({.parts = {"parts/scene02.json"}, .scenes = {scene_02_unit()}, .languages = {"fr"}});
    to_main_menu(s);
    // Entries for the art are keyed by class name, a dot and the field's name, while the running
    // clip is reached by its own path.
    const std::string hint = says("fr", "art_texts", "SCENE02_PUZZLE.s2p_hint");
    EXPECT_EQ(text(s, "scene02_puzzle.s2p_hint"), hint);
    s.run("tap language_btn");
    EXPECT_EQ(text(s, "scene02_puzzle.s2p_hint"), "The flowers know the colours.");
    s.run("tap language_btn");
    EXPECT_EQ(text(s, "scene02_puzzle.s2p_hint"), hint);
}

// The check runs both ways over a movie of one class with three text fields. Only "title" holds
// words, so it alone needs an entry; "12" and the blank field need none, and an entry for the
// number is told as a fault.
TEST(Language, EveryWordOfTheArtHasItsEntryAndEveryEntryItsField) {
    Movie movie;
    ClipClass& cls = movie.classes["NOTICE"];
    cls.name = "NOTICE";
    // The first pair is spelled out so that the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [field, value] : {std::pair{"title", "Notice"}, {"number", "12"}, {"blank", ""}}) {
        Keyframe key;
        key.placement.kind = Placement::Kind::Text;
        key.placement.name = field;
        key.placement.text = value;
        cls.layers.push_back({.name = field, .keys = {key}});
    }
    auto table = [](std::vector<std::string> keys) {
        std::map<std::string, std::string> t;
        for (auto& k : keys) t[k] = "Avis";
        return t;
    };
    EXPECT_EQ(check_art_texts(movie, "fr.json", table({"NOTICE.title"})), std::vector<std::string>{});
    EXPECT_EQ(check_art_texts(movie, "fr.json", table({})),
              std::vector<std::string>{"fr.json: art_texts \"NOTICE.title\" is missing (the art says \"Notice\")"});
    // The faults come in key order, "gone" before "number", although the keys are handed over the
    // other way round: the table is a sorted map.
    EXPECT_EQ(
        check_art_texts(movie, "fr.json", table({"NOTICE.title", "NOTICE.number", "NOTICE.gone", "OTHER.title"})),
        (std::vector<std::string>{"fr.json: art_texts \"NOTICE.gone\" names no text field of the art with words",
                                  "fr.json: art_texts \"NOTICE.number\" names no text field of the art with words"}))
        << "a class of another movie is not this one's to check";
}

// A puzzle's message line comes from the table of the player's language:
// scene 5's lock panel, made at start-up, shows its first line in French.
// (Scene 4's tests read the counted lines, "11 blades remain", in English.)
TEST(Language, APuzzlesMessageLinesAreInThePlayersLanguage) {
    GameFixture s(
        {.parts = {"parts/castle_props.json", "parts/scene02.json", "parts/scene03.json", "parts/scene05.json"},
         .scenes = {scene_05_unit()},
         .languages = {"fr"}});
    to_main_menu(s);
    EXPECT_EQ(text(s, "s5_puzzle.s5_puzzle_message"), says("fr", "message_array", "s5_select_the_lock"));
    // The raw entries keep their {n} mark in both languages, which is where the count goes.
    EXPECT_EQ(says("fr", "message_array", "s5_locks_remain"), "Encore {n} serrures");
    EXPECT_EQ(says("en", "message_array", "s5_locks_remain"), "{n} locks remain");
}

// A second table with a key missing and another of the wrong shape: each
// fault names the file, and the English text stands in.
TEST(Language, ADamagedSecondTableIsToldByFileAndEnglishStandsIn) {
    const fs::path dir = fs::temp_directory_path() / ("hrx-language-table-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "text");
    fs::copy_file(kAssets / "text/en.json", dir / "text/en.json");
    // A copy, so the damage below does not reach the cached table that says still reads from.
    nlohmann::ordered_json fr = table_of("fr");
    fr["ui"].erase("retry");
    fr["ui"]["win_title"] = 7;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game loads it.
    std::ofstream(dir / "text/fr.json") << fr.dump(1);
    {
        HeadlessPlatform platform;
        Runtime rt(platform, dir.string(), 1);
        Game g(rt);
        g.language = "fr";
        load_texts(g);
        const std::string file = (dir / "text/fr.json").string();
        // The entry of the wrong type is told before the missing one. Only those two keys fall
        // back to English; new_game, checked last, still reads in French.
        EXPECT_EQ(rt.take_faults(), (std::vector<std::string>{file + ": ui \"win_title\" must be a text",
                                                              file + ": ui \"retry\" is missing"}));
        EXPECT_EQ(g.ui("retry"), "Try Again");
        EXPECT_EQ(g.ui("win_title"), "Well done!");
        EXPECT_EQ(g.ui("new_game"), says("fr", "ui", "new_game"));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hrx::game::test
