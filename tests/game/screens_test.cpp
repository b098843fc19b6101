// The screens around every scene and the ending, driven through taps.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

// In the given scene, its start screen closed.
void in_scene(GameFixture& s, const std::string& id) {
    // The menu comes first because a first launch leaves scene_name at scene_01 there; an id set
    // any earlier would be lost.
    s.script("until GameTimeline label main_screen within 1000\n");
    s.game().scene_name = id;
    s.script("goto gui_stuff\ntap scene_connection_screen\n");
    // Arriving logs an "initialise" call and the start screen's sound. Both logs are emptied so
    // that a test can compare them whole with what its own steps cause.
    s.calls.clear();
    s.rt().take_sound_log();
}

// Counts how often the clip stands among the timeline's children: 0 is off the stage, 1 is right,
// and 2 would be a panel added twice, which a yes-or-no check could not tell from one.
long on_display(GameFixture& s, const std::shared_ptr<Clip>& c) {
    auto& kids = s.game().timeline->children();
    return std::count(kids.begin(), kids.end(), c);
}

TEST(StartScreen, ShowsTitleAndGoalsPlaysTheDialogueSoundAndClosesOnATap) {
    GameFixture s{{.stand_in_scenes = true}};
    s.script("until GameTimeline label main_screen within 1000\nsounds\n");
    s.game().scene_name = scene(5);
    auto a = s.script(
        "goto gui_stuff\nsounds\nget scene_connection_screen.start_scene_title\n"
        "get scene_connection_screen.start_scene_message\n");
    // Answers are numbered by command from 0, so a[1] is the second "sounds". The first, asked on
    // the menu, took the menu's music out of the log, which leaves the start screen's sound alone
    // here.
    EXPECT_EQ(a[1]["sounds"], nlohmann::json::array({"HIGHLIGHT"}));
    EXPECT_EQ(a[2]["text"], "Scene 5: Inside the dungeon");
    EXPECT_EQ(a[3]["text"], s.game().scene_objectives_array.get(scene(5)));
    s.script("tap scene_connection_screen\n");
    EXPECT_FALSE(s.shown(s.game().scene_connection_screen));
}

TEST(HintScreen, ZonesCloseToTheGameOrToTheMainMenu) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(3));
    show_hint_screen(s.game());
    auto a = s.script("get hint_screen.ha_main_menu\nget hint_screen.hint_message\ntap hint_screen.ha_back_to_game\n");
    // The zone is drawn with alpha 0 yet takes taps, as the tap on it further down shows.
    // Visibility and alpha are separate things to the driver.
    EXPECT_EQ(a[0]["alpha"], 0.0);
    EXPECT_EQ(a[1]["text"], s.game().hints_array.get(scene(3)));
    EXPECT_FALSE(s.shown(s.game().hint_screen));
    EXPECT_EQ(s.label(), scene(3));
    // The first tap took the screen away, so it is shown afresh for the other zone. This one
    // leaves the scene's frame, where the first left the label as it was.
    show_hint_screen(s.game());
    s.script("tap hint_screen.ha_main_menu\n");
    EXPECT_EQ(s.label(), "main_screen");
}

TEST(HintScreen, OpensOnlyWhileHintsArePossible) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(1));
    s.game().hint_possible = "no";
    show_hint_screen(s.game());
    EXPECT_FALSE(s.shown(s.game().hint_screen));
    // in_scene emptied the log, so an empty log here means the refused call was silent too and did
    // not play its opening sound before giving up.
    EXPECT_TRUE(s.rt().take_sound_log().empty());
}

TEST(InstructionsScreen, TapsDoNothingWhileItDropsAndOneTapRollsItUp) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(3));
    // The clip runs from "down" to its rest on frame 9, then from "up" to frame 17, where it
    // leaves the stage. The text is still hidden three frames into the drop and visible at the
    // rest.
    show_instructions_screen(s.game(), "s3_exit_puzzle");
    auto& screen = *s.game().instructions_screen;
    s.script("advance_frames 3\n");
    EXPECT_FALSE(screen.find("instructions")->visible());
    s.script("tap instructions_screen\n");
    // An early tap must neither stop the drop nor jump to "up"; the clip goes on playing under the
    // same label.
    EXPECT_TRUE(screen.playing());
    EXPECT_EQ(screen.current_label(), "down");
    s.script("until instructions_screen frame 9 within 2000\n");
    EXPECT_TRUE(screen.find("instructions")->visible());
    EXPECT_EQ(screen.text("instructions")->text(), s.game().instructions_array.get("s3_exit_puzzle"));
    // At 12 frames a second this is about 12 frames, more than the 8 between frame 9 and frame 17,
    // so a clip that failed to stop would have rolled away by now.
    s.script("advance 1000\n");
    EXPECT_EQ(screen.current_frame(), 9) << "it rests down until tapped";
    s.script("tap instructions_screen\nadvance_frames 2\n");
    EXPECT_EQ(screen.current_label(), "up");
    s.script("until instructions_screen off_stage within 2000\n");
    EXPECT_EQ(screen.current_frame(), 17);
}

TEST(InstructionsScreen, ClosingRunsOncePerDropInSceneThirteen) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(13));
    show_instructions_screen(s.game(), "s13_battle_how_to");
    s.script("until instructions_screen frame 9 within 2000\ntap instructions_screen\nadvance_frames 2\n");
    // "taps" lists the handlers bound to the clip. The roll-up drops its handler at once, so a
    // second tap during these frames has nothing to run and cannot start the battle twice.
    auto taps = s.script("get instructions_screen\n")[0]["taps"];
    EXPECT_TRUE(taps.empty()) << "no second roll-up while it rolls up";
    s.script("until instructions_screen off_stage within 2000\n");
    EXPECT_EQ(s.calls, (std::vector<std::string>{"battle starts"}));
    // Shown again after a defeat, closing starts the battle again.
    show_instructions_screen(s.game(), "hero_defeated");
    s.script("until instructions_screen frame 9 within 2000\ntap instructions_screen\n");
    // Checked without waiting for the screen to leave the stage: the battle's start is logged by
    // the time the tap has been handled. The earlier entry is still in the list, so one new start
    // makes two.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"battle starts", "battle starts"}));
}

TEST(LoseAndWin, PanelsAppearAfterTheirDelayOnceWithOneBindingFromTwoCalls) {
    for (bool lose : {true, false}) {
        GameFixture s{{.stand_in_scenes = true}};
        in_scene(s, scene(2));
        auto panel = lose ? s.game().lose_panel : s.game().win_panel;
        std::string button = lose ? "lose_panel.retry_btn" : "win_panel.next_scene_btn";
        auto show = [lose](Game& g, double ms) { lose ? show_lose_screen(g, ms) : show_win_screen(g, ms); };
        // Two calls 500 ms apart, each with a delay of 1500 ms, fall due at 1500 and 2000 ms. The
        // panel is still hidden at 500 + 999 = 1499 ms, shows at 1500, and the second timer runs
        // out at 2000 without adding another copy.
        show(s.game(), 1500);
        s.script("advance 500\n");
        show(s.game(), 1500);
        EXPECT_EQ(s.game().pending_panel_timers.size(), 2u);
        s.script("advance 999\n");
        EXPECT_FALSE(s.shown(panel));
        s.script("advance 1\n");
        EXPECT_TRUE(s.shown(panel));
        EXPECT_EQ(panel->x(), 480);
        EXPECT_EQ(panel->y(), 320);
        s.script("advance 500\n");
        EXPECT_EQ(on_display(s, panel), 1);
        EXPECT_TRUE(s.game().pending_panel_timers.empty());
        auto taps = s.script("get " + button + "\n")[0]["taps"];
        // Two handlers on the button would run the retry or the scene change twice for a single
        // tap.
        EXPECT_EQ(taps.size(), 1u);
        auto sounds = s.rt().take_sound_log();
        // Both lose calls play HIGHLIGHT, even the one whose panel is already on its way, while
        // win calls play none.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "HIGHLIGHT"), lose ? 2 : 0);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lose ? "LOSE_STING" : "WIN_CHIME"), 1)
            << "the sting or chime of the first alone";
    }
}

// The panel's line says why: the first of two pending losses gives it, a
// retry forgets it, and a loss declaring none shows none.
TEST(LoseAndWin, TheLosePanelSaysTheCauseOfTheFirstPendingLoss) {
    struct Case {
        std::vector<std::string> causes;  // losses declared 500 ms apart
        std::string shown;                // the key whose text the panel shows, "" none
    };
    // An empty cause does not claim the line: in the third case the later loss fills it, though
    // the earlier one brings up the panel.
    const std::vector<Case> cases = {
        {{"s2_dog_barked"}, "s2_dog_barked"},
        {{"s2_dog_barked", "s2_guard_saw_you"}, "s2_dog_barked"},
        {{"", "s2_guard_saw_you"}, "s2_guard_saw_you"},
        {{""}, ""},
    };
    // One fixture serves all the cases, so a cause kept past a retry would show up in the next
    // case. The last one, with no cause, follows a case that did show a text.
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(2));
    for (const Case& c : cases) {
        for (const std::string& cause : c.causes) {
            show_lose_screen(s.game(), 1500, cause);
            s.script("advance 500\n");
        }
        s.script("until lose_panel.retry_btn shown within 1500\n");
        std::string want = c.shown.empty() ? "" : s.game().lose_cause_array.get(c.shown);
        // A missing text would also read as "", and the comparison below could then pass with
        // nothing on the panel. A key that is expected must have words.
        EXPECT_TRUE(c.shown.empty() || !want.empty()) << c.shown;
        EXPECT_EQ(s.script("get lose_panel.lose_cause\n")[0]["text"], want) << c.causes.size() << " " << c.shown;
        // A second loss falls due 500 ms after the first. Waiting lets its timer run out before
        // the retry, so that it cannot bring the panel back during the next case.
        s.script("advance 1500\ntap lose_panel.retry_btn\n");
    }
}

TEST(LoseAndWin, RetryRerunsTheInitialiserWithoutStartScreenOrSave) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(6));
    std::string saved = s.stored("save_scene_name");
    show_lose_screen(s.game(), 1500);
    s.script("advance 1500\ntap lose_panel.retry_btn\n");
    // in_scene cleared the calls made on entry, so this single "initialise" belongs to the retry.
    EXPECT_EQ(s.calls, (std::vector<std::string>{"initialise " + scene(6)}));
    EXPECT_FALSE(s.shown(s.game().lose_panel));
    EXPECT_FALSE(s.shown(s.game().scene_connection_screen));
    EXPECT_EQ(s.label(), scene(6));
    EXPECT_EQ(s.stored("save_scene_name"), saved);
    // Closing the panel unbinds its button, which keeps the next showing at one handler.
    EXPECT_TRUE(s.game().lose_panel->clip("retry_btn")->taps().empty());
}

TEST(LoseAndWin, WinPanelLeadsFromSceneTwelveToThirteenAndNoFurther) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(12));
    show_win_screen(s.game(), 200);
    s.script("advance 200\ntap win_panel.next_scene_btn\n");
    EXPECT_EQ(s.label(), scene(13));
    EXPECT_EQ(s.stored("save_scene_name"), scene(13));
    // Scene 13's start screen is closed and its entry calls dropped, so that anything logged from
    // here on comes from the second win panel.
    s.script("tap scene_connection_screen\n");
    s.calls.clear();
    show_win_screen(s.game(), 200);
    s.script("advance 200\ntap win_panel.next_scene_btn\n");
    // The button still takes its tap in scene 13 but leads nowhere: the label stays and no scene
    // is initialised.
    EXPECT_EQ(s.label(), scene(13));
    EXPECT_TRUE(s.calls.empty());
}

TEST(LoseAndWin, LeavingForTheMainMenuDropsPendingPanels) {
    GameFixture s{{.stand_in_scenes = true}};
    in_scene(s, scene(4));
    show_lose_screen(s.game(), 1500);
    show_win_screen(s.game(), 1500);
    show_hint_screen(s.game());
    // Both panels were due at 1500 ms, and 3000 ms is well past that. A timer that outlived the
    // scene would put its panel over the menu.
    s.script("tap hint_screen.ha_main_menu\nadvance 3000\n");
    EXPECT_EQ(s.label(), "main_screen");
    EXPECT_FALSE(s.shown(s.game().lose_panel));
    EXPECT_FALSE(s.shown(s.game().win_panel));
    EXPECT_TRUE(s.game().pending_panel_timers.empty());
}

// Reaches the credits, the ending loaded and on page one.
void visit_credits(GameFixture& s) {
    s.script("goto credits\nadvance_frames 1\n");
    // A fatal failure returns from this helper alone; the calling test carries on after it.
    ASSERT_TRUE(s.game().inside_movie);
    EXPECT_TRUE(s.shown(s.game().inside_movie));
    EXPECT_EQ(s.game().last_message->current_label(), "one");
}

TEST(Ending, ThreePagesThenBackToTheMenuAndASecondVisitStartsAtPageOne) {
    GameFixture s{{.stand_in_scenes = true}};
    s.script("until GameTimeline label main_screen within 1000\n");
    visit_credits(s);
    auto& msg = *s.game().last_message;
    EXPECT_EQ(msg.text("message")->text(), s.game().ui("last_message_1"));
    // Holding the pointer keeps the first movie alive after the game lets it go. It can then be
    // asked whether it left the stage, and the second visit's movie cannot come to lie at the same
    // address and look like the same one.
    auto first_movie = s.game().inside_movie;
    s.script("tap last_message.ending_next_btn\n");
    EXPECT_EQ(msg.current_label(), "two");
    EXPECT_EQ(msg.text("message")->text(), s.game().ui("last_message_2"));
    s.script("tap last_message.ending_next_btn\n");
    EXPECT_EQ(msg.current_label(), "three");
    s.script("tap last_message.ending_next_btn\n");
    EXPECT_EQ(s.label(), "main_screen");
    EXPECT_FALSE(s.shown(s.game().last_message));
    EXPECT_FALSE(first_movie->on_stage());

    visit_credits(s);
    EXPECT_NE(s.game().inside_movie, first_movie) << "the ending is loaded anew";
    // The message clip is the same object on both visits, so its page has to be set back; it was
    // left on "three".
    EXPECT_EQ(msg.text("message")->text(), s.game().ui("last_message_1"));
}

TEST(Ending, AMissingEndingMovieIsToldAndOffersTheWayBack) {
    // Without the ending movie inside_movie stays null, and the credits show a status text and a
    // button to the menu in place of the three pages.
    GameFixture s({.stand_in_scenes = true, .with_ending = false});
    s.script("until GameTimeline label main_screen within 1000\ngoto credits\nadvance_frames 1\n");
    EXPECT_FALSE(s.game().inside_movie);
    auto a = s.script("get ending_status\n")[0];
    EXPECT_TRUE(a["visible"]);
    EXPECT_EQ(a["text"], s.game().ui("ending_missing"));
    s.script("tap ending_back_btn\n");
    EXPECT_EQ(s.label(), "main_screen");
}

}  // namespace
}  // namespace hrx::game::test
