// GameTimeline's screen flow as a player drives it: launch, main menu, intro,
// how-to-play, load, scene frames, saving, music, mute and activation.
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/shell/flow.hpp"
#include "game/shell/screens.hpp"
#include "game/shell/sound_setting.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

// One intro page: its number, the clip that times it, and the frame on which that clip stops and
// the next button appears. On page 8 that clip is the walk along the path.
struct Page {
    int n;
    const char* caption;
    int reveal;
};
const Page kPages[] = {{1, "intro1_caption3", 50}, {2, "intro2_caption2", 30}, {3, "intro3_caption1", 20},
                       {4, "intro4_caption1", 20}, {5, "intro5_caption1", 20}, {6, "intro6_caption1", 20},
                       {7, "intro7_caption1", 20}, {8, "intro8_path", 165}};

// Returns at once when the menu is already up, so a loop may call it again after coming back from
// another screen.
void to_main_menu(GameFixture& s) { s.script("until GameTimeline label main_screen within 1000\n"); }

// Plays every intro page through to "gui_stuff", checking on each that the
// next button is hidden until the caption stands on its reveal frame.
void play_intro(GameFixture& s) {
    for (const Page& p : kPages) {
        ASSERT_EQ(s.label(), "intro" + std::to_string(p.n));
        // A tap on a hidden button is an error to the driver, and its text gives the reason.
        // Looking for "is hidden" tells this from a missing or covered button.
        EXPECT_NE(s.failing("tap intro_next_btn").find("is hidden"), std::string::npos) << "page " << p.n;
        s.script("until intro_next_btn shown within 20000\n");
        // The frame is read as soon as the button shows, so a button that came early or late would
        // be caught by the wrong number. The clip must also have stopped there.
        EXPECT_EQ(s.game().clip(p.caption)->current_frame(), p.reveal) << p.caption;
        EXPECT_FALSE(s.game().clip(p.caption)->playing());
        s.script("tap intro_next_btn\n");
    }
}

TEST(ShellFlow, ScreenFlowTableRowByRow) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);  // launch: frames 1 to 3 run through
    EXPECT_EQ(s.rt().frame_rate(), 12);

    s.script("tap htp_btn\n");
    EXPECT_EQ(s.label(), "how_to_play");
    // Asked first, so that the comparison below cannot pass on two empty strings.
    EXPECT_FALSE(s.game().texts.ui.get("how_to_play_text").empty());
    EXPECT_EQ(s.game().timeline->text("how_to_play_text")->text(), s.game().ui("how_to_play_text"));
    s.script("tap htp_next_btn\n");
    EXPECT_EQ(s.label(), "main_screen");

    s.script("tap new_game_btn\n");
    EXPECT_EQ(s.label(), "intro1");
    // Starting a new game sets the scene at the first intro page already; the frame after the
    // intro only reads it.
    EXPECT_EQ(s.game().scene_name, scene(1));
    play_intro(s);
    // intro8 -> gui_stuff -> the scene frame at once, back at 12 frames a second.
    EXPECT_EQ(s.label(), scene(1));
    EXPECT_EQ(s.rt().frame_rate(), 12);
    // The list has not been cleared since launch, so it also shows that neither the menu nor the
    // intro set up a scene.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"initialise " + scene(1)}));

    // win panel -> the next scene; hint's main-menu zone -> main menu.
    show_win_screen(s.game(), 200);
    // The start screen of scene 1 is still open when the win panel comes up, so it is tapped away
    // before the panel's button is reached.
    s.script("advance 200\ntap scene_connection_screen\ntap win_panel.next_scene_btn\n");
    EXPECT_EQ(s.label(), scene(2));
    s.script("tap scene_connection_screen\n");
    show_hint_screen(s.game());
    s.script("tap hint_screen.ha_main_menu\n");
    EXPECT_EQ(s.label(), "main_screen");

    // load -> gui_stuff -> the saved scene
    s.script("tap load_game_btn\n");
    // Entering scene 2 had saved it, and this is the name the load button reads back.
    EXPECT_EQ(s.label(), scene(2));
}

TEST(ShellFlow, FirstLaunchHidesTheLoadButton) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    EXPECT_NE(s.failing("tap load_game_btn").find("is hidden"), std::string::npos);
    EXPECT_EQ(s.game().scene_name, scene(1));
    // The fixture answers "(none)" for a key the store does not hold; merely reaching the menu
    // must not write a save.
    EXPECT_EQ(s.stored("save_game_state"), "(none)");
}

// The menu's shown buttons stand one pitch apart, centred where the art
// centres the column, on a panel sized for them, with Load Game or without
// it; the layout holds when the menu is entered again.
TEST(ShellFlow, TheMenuColumnClosesUpWhereLoadGameIsHidden) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> save;
        // The buttons from top to bottom. The order matters for the spacing check, and the count
        // is also the frame expected of the panel behind.
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a save",
         {{"save_game_state", "saved"}, {"save_scene_name", scene(2)}},
         {"new_game_btn", "load_game_btn", "htp_btn", "more_btn"}},
        {"no save", {}, {"new_game_btn", "htp_btn", "more_btn"}},
    };
    for (const Case& c : cases) {
        GameFixture s({.stand_in_scenes = true, .save = c.save});
        // The second entry catches a layout that moves the buttons on from where the first one
        // left them, not from fixed places.
        for (int entry = 1; entry <= 2; ++entry) {
            to_main_menu(s);
            std::vector<double> ys;
            for (const std::string& name : c.shown) ys.push_back(s.game().object(name)->y());
            ASSERT_EQ(ys.size(), c.shown.size());
            for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_EQ(ys[i] - ys[i - 1], 90) << c.what << " " << c.shown[i];
            // With a pitch of 90 and the middle at 335, four buttons stand at 200, 290, 380 and
            // 470, and three at 245, 335 and 425.
            EXPECT_EQ((ys.front() + ys.back()) / 2, 335) << c.what << ", entry " << entry;
            EXPECT_EQ(s.game().clip("menu_panel")->current_frame(), static_cast<int>(c.shown.size()))
                << "the panel behind sized for the buttons shown";
            // A round trip through how-to-play, so that the next pass meets the menu entered anew.
            s.script("tap htp_btn\ntap htp_next_btn\n");
        }
    }
}

TEST(ShellFlow, NewGameKeepsTheOldSaveUntilSceneOnesStartScreen) {
    GameFixture s({.stand_in_scenes = true, .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(7)}}});
    to_main_menu(s);
    s.script("tap new_game_btn\n");
    for (int n = 1; n <= 8; ++n) {
        // Checked before each page's button is tapped, so the old save is seen intact on all eight
        // pages. Only the tap on the eighth goes on to scene 1, whose entry overwrites it.
        EXPECT_EQ(s.stored("save_scene_name"), scene(7)) << "intro" << n;
        s.script("until intro_next_btn shown within 20000\ntap intro_next_btn\n");
    }
    EXPECT_EQ(s.label(), scene(1));
    EXPECT_EQ(s.stored("save_scene_name"), scene(1));
    EXPECT_EQ(s.stored("save_game_state"), "saved");
}

TEST(ShellFlow, LoadingSceneThirteenGoesStraightThereThroughGuiStuff) {
    GameFixture s({.stand_in_scenes = true, .save = {{"save_game_state", "saved"}, {"save_scene_name", scene(13)}}});
    to_main_menu(s);
    // Set before loading because the icon is drawn on the way through gui_stuff; the label read
    // below then shows that the passage really took place.
    s.game().item_loaded = "axe";
    s.script("tap load_game_btn\n");
    EXPECT_EQ(s.label(), scene(13));
    // A single call: the load does not pass through any other scene's set-up on its way.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"initialise " + scene(13)}));
    // gui_stuff drew the icon from item_loaded and bound the inventory.
    auto icon = s.script("get inv_icon_btn.inv_icon\nget inv_icon_btn\n");
    EXPECT_EQ(icon[0]["label"], "axe");
    EXPECT_EQ(icon[1]["taps"], nlohmann::json::array({"open_inventory"}));
}

TEST(ShellFlow, SavesExactlyOnEnteringASceneFrameNeverOnRetry) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    s.script("goto gui_stuff\n");  // scene_name is scene_01 from the menu
    EXPECT_EQ(s.stored("save_scene_name"), scene(1));
    // The start screen is the first thing a scene frame shows, so it saves
    // before the scene's set-up runs.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"initialise " + scene(1)}));
    // Saving scene 1 again would write the same name and go unseen. A value that no scene has
    // makes any write during the retry visible.
    s.platform().stores().write("HRX", {{"save_scene_name", "marker"}});
    show_lose_screen(s.game(), 1500);
    s.script("advance 1500\ntap scene_connection_screen\ntap lose_panel.retry_btn\n");
    EXPECT_EQ(s.stored("save_scene_name"), "marker");
    EXPECT_EQ(s.calls.back(), "initialise " + scene(1));
    // One set-up from the entry and one from the retry.
    EXPECT_EQ(s.calls.size(), 2u);
    EXPECT_FALSE(s.shown(s.game().scene_connection_screen)) << "retry shows no start screen";
}

TEST(ShellFlow, SceneFrameExtrasRunAroundTheInitialiserOnlyOnEntry) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    // Scene 4 has an extra step after its initialiser and scene 8 one before it. Each goto
    // gui_stuff enters the frame named by scene_name, so both orders stand in one list.
    s.game().scene_name = scene(4);
    s.script("goto gui_stuff\n");
    s.game().scene_name = scene(8);
    s.script("goto gui_stuff\n");
    EXPECT_EQ(s.calls, (std::vector<std::string>{"initialise " + scene(4), "after " + scene(4), "before " + scene(8),
                                                 "initialise " + scene(8)}));
}

TEST(ShellFlow, MusicRestartsOnEveryMainMenuEntry) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    s.script("tap htp_btn\ntap htp_next_btn\n");
    // Holds each sound started since launch, button sounds included, so the loops are picked out
    // by their id.
    auto& plays = s.platform().audio_.plays;
    std::vector<SoundChannel> loops;
    for (auto& p : plays)
        if (p.id == "HRX_Android/GAMELOOP") {
            // The largest 32-bit signed count, which amounts to looping without end.
            EXPECT_EQ(p.times, 2147483647);
            loops.push_back(p.channel);
        }
    ASSERT_EQ(loops.size(), 2u);
    // The first loop's channel is stopped when the menu starts its second, or two copies of the
    // music would play over each other. The game keeps the newer channel, the one to be stopped
    // next time.
    EXPECT_EQ(s.platform().audio_.stopped, (std::vector<SoundChannel>{loops[0]}));
    EXPECT_EQ(s.game().gameloop_soundchannel, loops[1]);
}

TEST(ShellFlow, MuteSurvivesDeactivateAndActivateOnArm) {
    // The frame rate and volume follow activation only for this arch; NoLifecycleHandlingOffArm
    // holds the other side.
    GameFixture s({.stand_in_scenes = true, .arch = "ARM"});
    to_main_menu(s);
    s.script("tap mute_btn\n");
    EXPECT_EQ(s.game().newvol, 0);
    EXPECT_EQ(s.rt().volume(), 0);
    s.script("deactivate\n");
    // One frame in 100 seconds, which all but halts the movie while it is in the background.
    EXPECT_DOUBLE_EQ(s.rt().frame_rate(), 0.01);
    s.script("activate\n");
    // Activation takes the volume from the player's setting. Putting it back to 1 would undo the
    // mute.
    EXPECT_EQ(s.rt().volume(), 0);
    EXPECT_EQ(s.rt().frame_rate(), 12);
    // Back at the main menu the icon is redrawn from the setting.
    s.script("tap htp_btn\ntap htp_next_btn\n");
    EXPECT_EQ(s.script("get mute_icon\n")[0]["label"], "off");
    // The same round with the sound on, so that a volume stuck at 0 would not pass for a kept
    // setting.
    s.script("tap mute_btn\ndeactivate\nactivate\n");
    EXPECT_EQ(s.rt().volume(), 1);
    EXPECT_EQ(s.script("get mute_icon\n")[0]["label"], "on");
}

// Once Davrel has walked to the tower the last page waits, drawing nothing new.
TEST(ShellFlow, TheLastIntroPageRestsStillOnceDavrelStands) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    s.script("goto intro8\nuntil intro_next_btn shown within 20000\nadvance_frames 1\n");
    EXPECT_EQ(s.game().clip("intro8_path")->find("davrel"), nullptr) << "the walker gives way to a still figure";
    // Reading the flag also clears it, so the check after the wait covers those 5000 ms alone and
    // not the drawing that led up to them.
    s.rt().take_dirty();
    s.script("advance 5000\n");
    EXPECT_FALSE(s.rt().take_dirty());
}

// Each fixture is a launch of its own over the same store folder.
TEST(ShellFlow, TheSoundSettingOutlivesARestartApartFromTheSavedGame) {
    // The process id keeps test runs going on side by side out of each other's folder. Whatever an
    // earlier process with the same id left there is removed before the first launch.
    const fs::path stores = fs::temp_directory_path() / ("hrx-sound-setting-" + std::to_string(::getpid()));
    fs::remove_all(stores);
    // Each launch is held by its own pointer and ends with its block, so the next one reads only
    // what was written to the folder and nothing from memory.
    auto launch = [&] {
        return std::make_unique<GameFixture>(GameFixtureOptions{.stand_in_scenes = true, .store_dir = stores});
    };
    {
        auto s = launch();
        to_main_menu(*s);
        s->script("tap mute_btn\n");
        // The setting is not in the saved game's store, where the key reads as null.
        EXPECT_EQ(s->run("store HRX sound")["value"], nullptr);
    }
    {
        auto s = launch();
        to_main_menu(*s);
        EXPECT_EQ(s->rt().volume(), 0);
        EXPECT_EQ(s->get("mute_icon")["label"], "off");
        // Turned on again here, so the third launch has to read a changed value and not merely the
        // first one written.
        s->script("tap mute_btn\n");
    }
    auto s = launch();
    to_main_menu(*s);
    EXPECT_EQ(s->rt().volume(), 1);
    EXPECT_EQ(s->get("mute_icon")["label"], "on");
    // The last fixture goes before the folder it uses is deleted.
    s.reset();
    fs::remove_all(stores);
}

TEST(ShellFlow, AnUnknownSoundSettingIsToldBySizeNotQuoted) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    // Written straight into the settings store, past the mute button, to stand for a value the
    // game did not write; the restore is then run by hand.
    s.game().rt.open_store(kSettingsStore).set(kSoundKey, std::string(3000, 'q'));
    restore_sound_setting(s.game());
    std::string told;
    for (const std::string& f : s.rt().take_faults()) told += f;
    EXPECT_NE(told.find("a value of 3000 bytes under \"sound\""), std::string::npos) << told.substr(0, 300);
    // Four of the filler letters in a row would appear only if the value itself were quoted. A
    // long value must not flood the message, which gives its length and key.
    EXPECT_EQ(told.find("qqqq"), std::string::npos);
    // A value that cannot be read leaves the sound on.
    EXPECT_EQ(s.rt().volume(), 1);
}

TEST(ShellFlow, NoLifecycleHandlingOffArm) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    s.script("deactivate\n");
    // Still the full 12 frames a second, where ARM drops to 0.01.
    EXPECT_EQ(s.rt().frame_rate(), 12);
    EXPECT_EQ(s.rt().volume(), 1);
}

TEST(ShellFlow, MuteIconLetsTapsThroughToItsButton) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    auto icon = s.script("get mute_icon\n")[0];
    EXPECT_FALSE(icon["tappable"]);
    // Aims at the icon's own position and not at the button by name, so the tap must fall through
    // the icon to whatever lies below.
    s.script("tap_at " + std::to_string(icon["x"].get<double>()) + " " + std::to_string(icon["y"].get<double>()) +
             "\n");
    EXPECT_EQ(s.game().newvol, 0);
}

TEST(ShellFlow, MoreButtonOpensTheStorePageAndStaysOnTheMenu) {
    GameFixture s({.stand_in_scenes = true, .settings = R"({"store_page_url": "https://example.org/our-games"})"});
    to_main_menu(s);
    auto urls = s.script("tap more_btn\nurls\n")[1]["urls"];
    EXPECT_EQ(urls, nlohmann::json::array({"https://example.org/our-games"}));
    EXPECT_EQ(s.label(), "main_screen");
}

// Where no browser takes the address, a panel over the menu shows it until
// its close button or Back takes it away; with a browser none comes up.
TEST(ShellFlow, WithoutABrowserTheMoreButtonShowsTheAddressUntilClosed) {
    struct Case {
        const char* what;
        bool browser;
        const char* close;  // "" : nothing to close
    } cases[] = {
        {"a browser", true, ""},
        {"no browser, closed by its button", false, "tap link_panel.close_btn\n"},
        {"no browser, closed by Back", false, "key back\n"},
    };
    for (const Case& c : cases) {
        GameFixture s({.stand_in_scenes = true,
                       .settings = R"({"store_page_url": "https://example.org/our-games"})",
                       .browser = c.browser});
        to_main_menu(s);
        s.run("tap more_btn");
        // The address is asked for in every case, with or without a browser; the panel is shown on
        // top of that request and does not replace it.
        EXPECT_EQ(s.run("urls")["urls"], nlohmann::json::array({"https://example.org/our-games"})) << c.what;
        EXPECT_EQ(s.on_stage("link_panel"), !c.browser) << c.what;
        if (c.browser) continue;
        EXPECT_EQ(s.get("link_panel.link_address")["text"], "https://example.org/our-games") << c.what;
        EXPECT_EQ(s.get("link_panel.link_note")["text"], s.game().ui("no_browser")) << c.what;
        // The panel covers the whole menu, so a tap meant for a button beneath is refused until it
        // is closed.
        EXPECT_NE(s.failing("tap new_game_btn").find("is covered by"), std::string::npos)
            << c.what << ": the menu waits";
        s.script(c.close);
        EXPECT_FALSE(s.on_stage("link_panel")) << c.what;
        EXPECT_EQ(s.label(), "main_screen") << c.what << ": Back closes the panel, not the game";
        // Back has to be used up by the panel. If it also reached the menu below, it could ask the
        // game to quit.
        EXPECT_FALSE(s.rt().exit_requested()) << c.what;
    }
}

TEST(ShellFlow, IntroTwoHeroStepsSoundEveryFiveFramesAndStops) {
    GameFixture s{{.stand_in_scenes = true}};
    to_main_menu(s);
    // The last command takes the sounds of the taps so far out of the log; they use SELECT as well
    // and would be counted as steps.
    s.script("tap new_game_btn\nuntil intro_next_btn shown within 20000\ntap intro_next_btn\nsounds\n");
    ASSERT_EQ(s.label(), "intro2");
    s.script("until intro2_davrel frame 65 within 10000\n");
    auto sounds = s.script("advance 2000\nsounds\n")[1]["sounds"];
    // Six steps by the time the walk is over. The further 2000 ms are in the same log, so a step
    // sounding after the figure stops would make a seventh.
    EXPECT_EQ(sounds, nlohmann::json::array({"SELECT", "SELECT", "SELECT", "SELECT", "SELECT", "SELECT"}));
    EXPECT_FALSE(s.game().clip("intro2_davrel")->playing());
}

}  // namespace
}  // namespace hrx::game::test
