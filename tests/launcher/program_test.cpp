// hrx-free run as a program over driver scripts: the real game movie framed
// by the launcher, the rotation across deactivation, the zone network's
// fall-back, the exit keys, and the refusal of bad settings.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/launcher/good_settings.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json good_settings() { return hrx::test::good_launcher_settings(); }

// A file that cannot be opened reads as empty text, so a run that wrote nothing shows up in the
// checks on its output.
std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An assets folder with the shipped movies and a settings file of our own.
class FreeRun {
  public:
    explicit FreeRun(const json& settings) {
        static int serial = 0;
        dir_ = fs::temp_directory_path() /
               ("hrx_free_program_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        // Each movie is linked on its own into a real assets folder, so the settings file written
        // next to them stays out of the shared one. Movies that are not there are passed over,
        // which lets the tests that need no game movie run without it.
        for (const char* movie : {"launcher", "HRX_Android", "end_movie", "text", "fonts"})
            if (fs::exists(fs::path(HRX_ASSETS) / movie))
                fs::create_directory_symlink(fs::path(HRX_ASSETS) / movie, dir_ / "assets" / movie);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the program reads it.
        std::ofstream(dir_ / "assets" / "settings.json") << settings.dump(2);
    }
    ~FreeRun() { fs::remove_all(dir_); }
    fs::path assets() const { return dir_ / "assets"; }

    // Runs the script on "ARM"; the answers, one JSON object a line, are in `answers`.
    int script(const std::vector<std::string>& lines) {
        {
            // The block closes the script, and so writes it out in full, before the program
            // starts.
            std::ofstream out(dir_ / "script.txt");
            for (auto& l : lines) out << l << '\n';
        }
        int code = run("--headless --arch ARM --script '" + (dir_ / "script.txt").string() + "'");
        answers.clear();
        std::istringstream out(output);
        // Parsing throws on a line that is not JSON, so stray text on the standard output fails
        // the test. A program that stops before its first answer leaves the list empty.
        for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
        return code;
    }

    // Runs hrx-free on our assets folder with more options; returns the exit code.
    int run(const std::string& options) {
        // The paths stand in single quotes so that spaces in them do not split the shell command.
        // The two output streams go to separate files, because script() parses the first line by
        // line and messages must not mix with the answers.
        std::string cmd = std::string(HRX_FREE_EXE) + " --assets '" + (dir_ / "assets").string() + "' " + options +
                          " > '" + (dir_ / "out.txt").string() + "' 2> '" + (dir_ / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        output = read_file(dir_ / "out.txt");
        errors = read_file(dir_ / "err.txt");
        // std::system returns a wait status, not the exit code: on Linux, exit code 2 arrives as
        // 512. A program ended by a signal has no exit code and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const fs::path& dir() const { return dir_; }

    std::vector<json> answers;
    std::string output;
    std::string errors;

  private:
    fs::path dir_;
};

// A command and what its answer must hold.
struct Step {
    std::string command;
    // Holds just the keys to compare; others in the answer are ignored.
    json expect;
};

// Runs the commands as one script in one process, so each step starts from the state the steps
// before it left. The program gives one answer to a command, in order, which is why answers can be
// matched to steps by index.
void run_steps(const json& settings, const std::vector<Step>& steps) {
    FreeRun run(settings);
    std::vector<std::string> lines;
    for (auto& s : steps) lines.push_back(s.command);
    int code = run.script(lines);
    EXPECT_EQ(code, 0) << run.errors;
    // This has to stop the test, since the loop below indexes the answers by step.
    ASSERT_EQ(run.answers.size(), steps.size()) << run.errors;
    // A key missing from an answer counts as null. Expecting null therefore asks that the key be
    // absent or null, as the step {"key other", {{"exited", nullptr}}} does.
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (auto& [key, value] : steps[i].expect.items())
            EXPECT_EQ(run.answers[i].value(key, json()), value)
                << "line " << i + 1 << ": " << steps[i].command << " answered " << run.answers[i].dump();
}

// Looks for the movie's library file, so a folder without it counts as no movie.
bool has_game_movie() { return fs::exists(fs::path(HRX_ASSETS) / "HRX_Android" / "library.json"); }

TEST(FreeEditionProgram, FramesTheGameAndRotatesTheBannersAcrossDeactivation) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    // Times are in milliseconds. "advance 0" completes the game's load; before it the placeholder
    // clip is still in place. "advance 600" outlasts the answer for the full-screen ad, which must
    // be closed before the game or the frame can be tapped. 20100 lies just after the first tick,
    // and 40600 after the second and its answer. The 200000 spent deactivated would hold ten
    // ticks, yet the pulse stays at 2; activation starts a full interval, so 20100 later one tick
    // has brought it to 3.
    run_steps(good_settings(),
              {
                  {"field inside_movie", {{"value", {{"class", "EMPTY_CLIP"}, {"name", ""}}}}},
                  {"advance 0", {{"ok", true}}},
                  {"get GameTimeline", {{"scale_x", 0.84375}, {"scale_y", 0.84375}, {"x", 75.0}, {"y", 0.0}}},
                  {"get mask_screen", {{"on_stage", true}, {"class", "MASK_SCREEN"}}},
                  {"get stage.ad_banners.banner_network_banner", {{"x", 320.0}, {"y", 590.0}, {"on_stage", true}}},
                  {"field banner_status", {{"value", "on"}}},
                  {"advance 600", {{"ok", true}}},
                  {"tap stage.ad_overlays.fullscreen_ad.close_btn", {{"ok", true}}},
                  {"advance_to 20100", {{"ok", true}}},
                  {"field ad_pulse", {{"value", 1}}},
                  {"field banner_status", {{"value", "off"}}},
                  {"advance_to 40600", {{"ok", true}}},
                  {"field ad_pulse", {{"value", 2}}},
                  {"field zone_banner_status", {{"value", "on"}}},
                  {"get stage.ad_banners.zone_banner", {{"on_stage", true}, {"x", 320.0}, {"y", 590.0}}},
                  {"deactivate", {{"ok", true}}},
                  {"field ad_timer", {{"value", {{"timer", false}}}}},
                  {"advance 200000", {{"ok", true}}},
                  {"field ad_pulse", {{"value", 2}}},
                  {"activate", {{"ok", true}}},
                  {"advance 20100", {{"ok", true}}},
                  {"field ad_pulse", {{"value", 3}}},
                  {"field zone_banner_status", {{"value", "off"}}},
                  {"field banner_status", {{"value", "on"}}},
                  {"tap mask_screen.wt_btn", {{"ok", true}}},
                  {"tap mask_screen.store_btn", {{"ok", true}}},
                  {"urls",
                   {{"urls",
                     {"https://video.example.com/watch?v=hrx-walkthrough",
                      "https://play.example.com/store/apps/dev?id=4711"}}}},
                  {"key back", {{"exited", true}}},
              });
}

TEST(FreeEditionProgram, FullScreenErrorShowsThePopup) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    json settings = good_settings();
    // This optional setting makes the named kind of ad answer with an error.
    settings["placeholder_ads"] = {{"fullscreen", "error"}};
    // By 600 ms the request has been answered with the error and the pop-up is up in its place.
    // "within 0" asks that the tap take it away at once, without the clock moving on.
    run_steps(settings, {
                            {"advance 600", {{"ok", true}}},
                            {"get stage.ad_overlays.popup_ad", {{"on_stage", true}}},
                            {"tap stage.ad_overlays.popup_ad.close_btn", {{"ok", true}}},
                            {"until stage.ad_overlays.popup_ad off_stage within 0", {{"ok", true}}},
                        });
}

// Every status code the zone network may report, and one it never does,
// handed to the launcher: each error brings the pop-up once, the others do
// what the launcher's handler says of them or nothing. The other networks'
// clients hand the launcher no events, so their codes change nothing.
TEST(FreeEditionProgram, EveryStatusCodeOfTheAdNetworksHasItsEffect) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    // The cases share one run, so their order matters: the banner status goes "on" with the first
    // and "off" with the second, and must then stay "off" through the rest. A code that touched it
    // by mistake would show from there on.
    const struct {
        const char* network;
        const char* code;
        bool popup;  // the error's fall-back
        json zone_banner_status;
    } cases[] = {
        {"zone", "BANNER_ADDED", false, "on"},      {"zone", "BANNER_CLOSED", false, "off"},
        {"zone", "FULLSCREEN_SHOWN", false, "off"}, {"zone", "FULLSCREEN_CLOSED", false, "off"},
        {"zone", "ALERT_SHOWN", false, "off"},      {"zone", "ALERT_CLOSED", false, "off"},
        {"zone", "FULLSCREEN_ERROR", true, "off"},  {"zone", "ALERT_ERROR", true, "off"},
        {"zone", "NO_SUCH_CODE", false, "off"},     {"banner", "AD_FAILED_TO_LOAD", false, "off"},
        {"popup", "POPUP_ERROR", false, "off"},
    };
    // These three lines come before the cases, so the first case's answers start at index 3. The
    // third reads the record as it stands before any code is handed in.
    std::vector<std::string> lines = {"advance 600", "tap stage.ad_overlays.fullscreen_ad.close_btn",
                                      "field placeholder_ads"};
    for (auto& c : cases) {
        lines.push_back(std::string("ad_status ") + c.network + " " + c.code);
        lines.push_back("field placeholder_ads");
        lines.push_back("field zone_banner_status");
        // The pop-up is closed again so that the next error starts with none on the stage.
        if (c.popup) lines.push_back("tap stage.ad_overlays.popup_ad.close_btn");
    }
    FreeRun run(good_settings());
    ASSERT_EQ(run.script(lines), 0) << run.errors;
    ASSERT_EQ(run.answers.size(), lines.size());
    const json& start = run.answers[2]["value"];
    EXPECT_EQ(std::count(start.begin(), start.end(), json("zone: status handler bound")), 1);
    // Here seen is how much of the record earlier cases account for, and at is the index of the
    // current case's first answer.
    std::size_t seen = start.size(), at = 3;
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.network) + " " + c.code);
        const json& record = run.answers[at + 1]["value"];
        // The record grows through the whole run, so the entries added by this case are those past
        // the length seen last time.
        std::vector<std::string> added(record.begin() + static_cast<std::ptrdiff_t>(seen), record.end());
        seen = record.size();
        std::vector<std::string> expected = {std::string(c.network) + ": status " + c.code};
        if (std::string(c.network) != "zone") expected[0] += ", no handler bound";
        if (c.popup) expected.push_back("popup: popup shown");
        // The full list is compared, so an extra call to a network fails the case just as a
        // missing one does.
        EXPECT_EQ(added, expected);
        EXPECT_EQ(run.answers[at + 2]["value"], c.zone_banner_status);
        // A case with a pop-up has a fourth line, the tap that closes it. The first six cases take
        // 3 answers each, so FULLSCREEN_ERROR starts at 3 + 6 * 3 = 21 and ALERT_ERROR at 25.
        at += c.popup ? 4 : 3;
    }
}

// Under the launcher the game is reached below GameTimeline, its panels by
// their fields before they are shown; two mistakes along the way are
// answered, every line runs, and the run exits with 1.
TEST(FreeEditionProgram, KeepGoingAnswersEveryLineUnderTheLauncher) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    const std::vector<std::string> lines = {
        "advance 600",
        "tap stage.ad_overlays.fullscreen_ad.close_btn",
        "get GameTimeline.lose_panel",
        "tap GameTimeline.new_game_btn",
        "goto gui_stuff",
        "goto GameTimeline gui_stuff",
        "tap GameTimeline.scene_connection_screen",
        "tap GameTimeline.no_such_thing",
        "get GameTimeline.inv_icon_btn",
        "field GameTimeline.scene_name",
    };
    FreeRun run(good_settings());
    {
        // The script is written here because script() runs without --keep-going.
        std::ofstream out(run.dir() / "script.txt");
        for (auto& l : lines) out << l << '\n';
    }
    EXPECT_EQ(run.run("--headless --arch ARM --keep-going --script '" + (run.dir() / "script.txt").string() + "'"), 1);
    std::vector<json> answers;
    std::istringstream out(run.output);
    for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), lines.size()) << run.errors;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(answers[i]["ok"], i != 4 && i != 7) << lines[i];
    EXPECT_EQ(answers[2]["class"], "LOSE_PANEL");
    EXPECT_EQ(answers[2]["on_stage"], false);
    EXPECT_NE(answers[4]["error"].get<std::string>().find("no label 'gui_stuff' on 'LauncherTimeline'"),
              std::string::npos);
    // The frame number is copied from the answer itself, so it is not checked; the label is what
    // counts.
    EXPECT_EQ(answers[5], json({{"ok", true}, {"label", "scene_01"}, {"frame", answers[5]["frame"]}}));
    // The launcher's frame scales by 0.84375 and moves 75 to the right. In the game's own units
    // the button is at 844, 14 and measures 104 by 104: 844 * 0.84375 + 75 = 787.125, 14 * 0.84375
    // = 11.8125 and 104 * 0.84375 = 87.75. These values are exact in binary, so comparing for
    // equality works.
    EXPECT_EQ(answers[8]["bounds"], json({787.125, 11.8125, 87.75, 87.75})) << "shrunk into the frame";
    EXPECT_EQ(answers[9]["value"], "scene_01");
}

TEST(FreeEditionProgram, HomeExitsAndOtherKeysDoNot) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    run_steps(good_settings(), {
                                   {"advance 0", {{"ok", true}}},
                                   {"key other", {{"exited", nullptr}}},
                                   {"key home", {{"exited", true}}},
                               });
}

// The launcher's exit comes before the game's own Back, which would have
// led from the intro to the main menu.
TEST(FreeEditionProgram, BackExitsFromWithinTheGame) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    // The full-screen ad is closed first, or it would take the tap meant for the game. The
    // "intro1" label proves that the game has left its menu, so the Back key is tried where the
    // game has a use for it too.
    run_steps(good_settings(), {
                                   {"advance 600", {{"ok", true}}},
                                   {"tap stage.ad_overlays.fullscreen_ad.close_btn", {{"ok", true}}},
                                   {"tap GameTimeline.new_game_btn", {{"ok", true}}},
                                   {"get GameTimeline", {{"label", "intro1"}}},
                                   {"key back", {{"exited", true}}},
                               });
}

// A player without a display reads one line, naming this program's headless
// way, and nothing the libraries said before it.
TEST(FreeEditionProgram, WithoutADisplayOneLineOfAdviceNamesHrxFree) {
    FreeRun run(good_settings());
    // The value is copied because the pointer from getenv may not outlive the unsetenv below.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    // The program inherits this process's environment, so the variables that could lead it to a
    // display are taken out here before it starts.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    int code = run.run("");
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_NE(code, 0);
    // Searching backwards from position 0 can match at the start alone, so nothing may stand
    // before the advice.
    EXPECT_EQ(run.errors.rfind("no display available; run headless with: hrx-free --headless --script FILE", 0), 0u)
        << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST(FreeEditionProgram, ChecksTheLaunchersArt) {
    FreeRun run(good_settings());
    EXPECT_EQ(run.run("--check-art"), 0) << run.errors;
    EXPECT_NE(run.output.find("launcher: the art is complete"), std::string::npos) << run.output;

    // A damaged picture of the launcher's own is named, though the frame
    // that shows it is drawn only in play.
    const fs::path launcher = run.assets() / "launcher";
    fs::remove(launcher);
    fs::copy(fs::path(HRX_ASSETS) / "launcher", launcher, fs::copy_options::recursive);
    std::ofstream(launcher / "graphics" / "ad_close.svg") << "\x13\x7f random bytes";
    EXPECT_EQ(run.run("--check-art"), 1);
    EXPECT_NE(run.errors.find((launcher / "library.json").string() + ": graphic ad_close: cannot read picture"),
              std::string::npos)
        << run.errors;
}

// The launcher's words measured in their fields in both languages, and a
// word of its art that a language leaves without its line: each named with
// its file, language, key and field.
TEST(FreeEditionProgram, TheArtCheckMeasuresTheLaunchersWordsInBothLanguages) {
    struct Case {
        const char* what;
        const char* folder;  // the copy that is edited, under the assets
        const char* file;
        const char* key;
        std::string text;  // nothing: the key is taken out
        const char* fault;
    };
    const Case cases[] = {
        {"a French store caption longer than its button", "text", "fr.json", "QUORVEL_BTN_GP.caption",
         "Boutique des jeux",
         "(fr) art_texts \"QUORVEL_BTN_GP.caption\" has more lines than QUORVEL_BTN_GP.caption holds"},
        {"a French banner word wider than the banner", "text", "fr.json", "AD_ZONE_BANNER.caption",
         "PUB  réseaudezonepublicitaire",
         "(fr) art_texts \"AD_ZONE_BANNER.caption\" is wider than AD_ZONE_BANNER.caption: a word of"},
        {"a French link note with a character the font lacks", "text", "fr.json", "LINK_NOTE.message",
         "Aucun navigateur \u4E2D", "(fr) art_texts \"LINK_NOTE.message\": the font has no glyph for U+4E2D"},
        {"a French line left out", "text", "fr.json", "QUORVEL_BTN_GP.caption", "",
         "art_texts \"QUORVEL_BTN_GP.caption\" is missing (the art says \"Store\")"},
        {"an English caption longer than its button", "launcher", "library.json", "WT_BTN.walkthrough_caption",
         "Walkthrough of the game",
         "(en) \"WT_BTN.walkthrough_caption\" has more lines than WT_BTN.walkthrough_caption holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreeRun run(good_settings());
        const fs::path folder = run.assets() / c.folder;
        fs::remove(folder);
        fs::copy(fs::path(HRX_ASSETS) / c.folder, folder, fs::copy_options::recursive);
        const fs::path file = folder / c.file;
        json doc = json::parse(read_file(file));
        const std::string key = c.key;
        if (std::string(c.folder) == "text") {
            if (c.text.empty()) doc["art_texts"].erase(key);
            else doc["art_texts"][key] = c.text;
        } else {
            const std::string cls = key.substr(0, key.find('.')), field = key.substr(key.find('.') + 1);
            for (auto& layer : doc["classes"][cls]["layers"])
                for (auto& k : layer["keys"])
                    if (k.value("text", "") == field) k["value"] = c.text;
        }
        std::ofstream(file) << doc.dump(1);
        EXPECT_EQ(run.run("--check-art"), 1) << run.errors;
        EXPECT_NE(run.errors.find(file.string() + ": " + c.fault), std::string::npos) << run.errors;
    }
}

// The main menu's language button, tapped under the launcher, switches the
// launcher's own words at once: those on the screen, and an ad view made
// before the switch and shown again after it.
TEST(FreeEditionProgram, TheLaunchersWordsFollowTheMainMenusLanguageButton) {
    if (!has_game_movie()) GTEST_SKIP() << "the game movie is not in assets/ yet";
    struct Word {
        const char* path;
        const char* english;
        const char* french;
    };
    const Word words[] = {
        {"mask_screen.store_btn.caption", "Store", "Boutique"},
        {"mask_screen.wt_btn.walkthrough_caption", "Walkthrough", "Solution"},
        {"mask_screen.free_game_btn.free_games_caption", "Free games", "Jeux gratuits"},
        {"stage.ad_banners.banner_network_banner.caption", "AD  banner network", "PUB  réseau de bannières"},
        {"stage.ad_overlays.offers.title", "Free games", "Jeux gratuits"},
    };
    // Each word read with the free-games offers up, then the offers closed.
    auto read_words = [&](std::vector<std::string>& script) {
        script.push_back("tap mask_screen.free_game_btn");
        for (const Word& w : words) script.push_back(std::string("get ") + w.path);
        script.push_back("tap stage.ad_overlays.offers.close_btn");
    };
    std::vector<std::string> script = {"advance 700", "tap stage.ad_overlays.fullscreen_ad.close_btn", "advance 1000"};
    read_words(script);
    script.push_back("tap GameTimeline.language_btn");
    read_words(script);
    script.push_back("tap GameTimeline.language_btn");
    read_words(script);
    script.push_back("store HRX_settings language");
    script.push_back("quit");

    FreeRun run(good_settings());
    ASSERT_EQ(run.script(script), 0) << run.errors;
    // Three answers before the first reading; each reading is followed by the language tap.
    const std::size_t per_reading = std::size(words) + 2;
    auto text_at = [&](std::size_t reading, std::size_t word) {
        const std::size_t at = 3 + reading * (per_reading + 1) + 1 + word;
        return run.answers.at(at).value("text", std::string("(no text)"));
    };
    for (std::size_t i = 0; i < std::size(words); ++i) {
        SCOPED_TRACE(words[i].path);
        EXPECT_EQ(text_at(0, i), words[i].english);
        EXPECT_EQ(text_at(1, i), words[i].french);
        EXPECT_EQ(text_at(2, i), words[i].english);
    }
    EXPECT_EQ(run.answers.at(run.answers.size() - 2)["value"], "en");
}

// A driver script of the paid edition, for the game under the launcher: the
// game's objects and fields lie under GameTimeline, and screenshots are left
// out.
std::vector<std::string> under_launcher(const fs::path& script) {
    std::vector<std::string> lines;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, name, rest;
        // The rest of the line keeps its leading blank, so the parts join up again as they were:
        // "tap some_btn 5" splits into "tap", "some_btn" and " 5" and becomes "tap
        // GameTimeline.some_btn 5".
        words >> command >> name;
        std::getline(words, rest);
        // Blank lines and comments have to go as well, because the caller expects as many answers
        // as there are lines.
        if (command.empty() || command[0] == '#' || command == "screenshot") continue;
        bool names_game =
            command == "tap" || command == "until" || command == "get" || command == "press" || command == "field";
        // Names that already start at GameTimeline or the stage are left alone, and so is what
        // follows other commands, such as the number after "advance".
        if (names_game && name.rfind("GameTimeline", 0) != 0 && name.rfind("stage.", 0) != 0)
            name = "GameTimeline." + name;
        lines.push_back(command + " " + name + rest);
    }
    return lines;
}

// Counts whole entries in the record, which covers the entire run, so the number goes up from one
// win panel to the next.
int popups_in(const json& record) {
    return static_cast<int>(std::count(record.begin(), record.end(), json("popup: popup shown")));
}

// The real game's win panels under the launcher, each held up half a minute:
// scene 1's brings one interstitial, and the next scene's another. With the
// zone network's alerts failing, each is the pop-up.
TEST(FreeEditionProgram, EachWinPanelOfTheGameBringsOneInterstitial) {
    fs::path scenes = fs::path(HRX_SOURCE_DIR) / "tests/scenes";
    if (!has_game_movie() || !fs::exists(scenes / "scene01/win_path.txt") ||
        !fs::exists(scenes / "scene02/win_path.txt"))
        GTEST_SKIP() << "scenes 1 and 2 cannot be won yet";
    json settings = good_settings();
    // With alerts failing, an alert and a direct pop-up both end as one "popup shown" entry. The
    // count then does not depend on which kind is drawn.
    settings["placeholder_ads"] = {{"alert", "error"}};
    std::vector<std::string> lines = under_launcher(scenes / "scene01/win_path.txt");
    // Guards the insertion below, which needs a first line to come after.
    ASSERT_FALSE(lines.empty());
    // The full-screen ad of the start lies over the game until closed.
    lines.insert(lines.begin() + 1, {"advance 600", "tap stage.ad_overlays.fullscreen_ad.close_btn"});
    struct Check {
        std::size_t line;
        int popups;
    };
    std::vector<Check> checks;
    // Appends the lines that hold a win panel up and notes which answers to check. The first 1600
    // ms cover the watch's look, up to a second away, and the network's answer; after 30000 more
    // the count must be the same. The pop-up is then closed so that the next tap reaches the game.
    // The noted indices stay right because later lines are added at the end.
    auto hold_win_panel = [&](int popups) {
        lines.push_back("advance 1600");
        lines.push_back("field placeholder_ads");
        checks.push_back({lines.size() - 1, popups});
        lines.push_back("advance 30000");
        lines.push_back("field placeholder_ads");
        checks.push_back({lines.size() - 1, popups});
        lines.push_back("tap stage.ad_overlays.popup_ad.close_btn");
    };
    hold_win_panel(1);
    // After the move to the next scene, 1100 ms give the watch one look without a win panel, which
    // is what readies it for scene 2.
    lines.insert(lines.end(), {"field popup_status", "tap GameTimeline.win_panel.next_scene_btn", "advance 1100",
                               "field popup_status"});
    // Index of the second "field popup_status"; the first is three lines before it, with the tap
    // and the advance between them.
    std::size_t armed = lines.size() - 1;
    auto scene2 = under_launcher(scenes / "scene02/win_path.txt");
    lines.insert(lines.end(), scene2.begin(), scene2.end());
    // The count runs on from scene 1, so one more interstitial makes 2.
    hold_win_panel(2);
    FreeRun run(settings);
    ASSERT_EQ(run.script(lines), 0) << run.errors;
    ASSERT_EQ(run.answers.size(), lines.size());
    for (const Check& c : checks)
        EXPECT_EQ(popups_in(run.answers[c.line]["value"]), c.popups) << "line " << c.line + 1 << ": " << lines[c.line];
    EXPECT_EQ(run.answers[armed - 3]["value"], "on");
    EXPECT_EQ(run.answers[armed]["value"], "off");
}

// Each bad setting stops the program before it starts, with its name and
// the file; the bad value itself is not written out.
TEST(FreeEditionProgram, EachBadSettingIsRefusedWithItsName) {
    // Each case spoils one setting of a good set. The identifiers are one character too long or
    // too short or hold a letter among the digits, and the addresses do not start with https.
    const struct {
        const char* key;
        json value;
    } cases[] = {
        {"banner_ad_unit_id", "a1b2c3d4e5f6a7bX"},
        {"popup_app_id", "0123456789abcdef0123456"},
        {"fullscreen_zone", "1234"},
        {"banner_zone", "123456"},
        {"alert_zone", "12a45"},
        {"walkthrough_video_url", "http://video.example.com/w"},
        {"store_page_url", "file:///etc/passwd"},
        {"alert_zone", nullptr},
    };
    for (auto& c : cases) {
        json settings = good_settings();
        // A null in the table means that the setting is left out of the file, not that it is
        // written as null.
        if (c.value.is_null()) settings.erase(c.key);
        else settings[c.key] = c.value;
        FreeRun run(settings);
        SCOPED_TRACE(c.key);
        // The script holds a valid command, so the empty list of answers shows that the refusal
        // came before the first line was run.
        EXPECT_EQ(run.script({"advance 0"}), 2);
        EXPECT_TRUE(run.answers.empty());
        EXPECT_NE(run.errors.find("settings.json: the setting \"" + std::string(c.key) + "\""), std::string::npos)
            << run.errors;
        // A setting that was left out has no value to look for in the message.
        if (c.value.is_string()) {
            EXPECT_EQ(run.errors.find(c.value.get<std::string>()), std::string::npos);
        }
    }
}

TEST(FreeEditionProgram, ADirectoryInPlaceOfTheSettingsStopsItWithOneLine) {
    FreeRun run(good_settings());
    // The name exists but is not a file. On Linux a directory can be opened for reading and fails
    // at the first read, so this is a different case from a missing file.
    fs::remove(run.assets() / "settings.json");
    fs::create_directory(run.assets() / "settings.json");
    EXPECT_EQ(run.run("--headless --script -"), 2);
    // The whole error text is compared, so a second line or a different path fails the test.
    EXPECT_EQ(run.errors,
              "hrx-free: " + (run.assets() / "settings.json").string() + ": cannot be read (is a directory)\n");
}

}  // namespace
