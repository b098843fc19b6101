// Scene 1 outside the castle: its win path and its lose path as driver
// scripts from the main menu, and the cases at its edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scenes/castle/scene01.hpp"
#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;
using nlohmann::json;

const std::filesystem::path kScripts = HRX_SCENE_DIR;

// Everything the rules read and bind, of every object of the scene.
json scene_state(GameFixture& s) {
    // States are compared as whole JSON values, so one differing value in any object fails a test.
    // What may rightly differ after a retry has to be blanked here, on both sides of the
    // comparison.
    json state = s.scene_state(scene_01_unit());
    // The initialiser only hides the guard; he stays hidden where his last
    // section ended until the bell sends him to another.
    state["guard_drawbridge"][0] = state["guard_drawbridge"][1] = nullptr;
    return state;
}

TEST(Scene01, WonAlongItsWinPathFromTheMainMenu) {
    GameFixture s{scene_01_only()};
    auto answers = s.run_file(kScripts / "win_path.txt");
    // Answers are looked up by the text of their command, so rewording this line in win_path.txt
    // means changing it here too. Subtracting the two times leaves out however long the script
    // took to get this far.
    double walked_in = answer_to(answers, "until s1_hero_anim frame 60")["ms"];
    double won = answer_to(answers, "until win_panel on_stage")["ms"];
    EXPECT_DOUBLE_EQ(won - walked_in, 1000);
    EXPECT_EQ(s.label("s1_hero_anim"), "action2");
    EXPECT_EQ(s.label("castle_drawbridge"), "opened");
    EXPECT_TRUE(s.game().inventory_items_array.empty()) << "every item found was used";
    EXPECT_EQ(s.run("get win_panel.next_scene_btn")["taps"], (Strings{"next_scene"}));
    expect_next_scene(s, 2);
}

// One game that has just entered the scene supplies the reference state; a second one is lost by
// its script and retried, and must then match it value for value.
TEST(Scene01, RingingUndisguisedLosesAndARetryStartsTheSceneAfresh) {
    GameFixture fresh{scene_01_only()};
    fresh.enter_scene_01();
    json start = scene_state(fresh);

    GameFixture s{scene_01_only()};
    auto answers = play_lose_paths(s, kScripts / "lose_and_retry.txt", {"s1_guard_knew_you"});
    double rung_round = answer_to(answers, "until bell label normal")["ms"];
    double lost = answer_to(answers, "until lose_panel on_stage")["ms"];
    EXPECT_DOUBLE_EQ(lost - rung_round, 3000);
    EXPECT_FALSE(s.run("field scene_connection_screen")["value"]["on_stage"]) << "a retry shows no start screen";
    EXPECT_EQ(scene_state(s), start);
}

// For each command between entering the scene and the win, a new game plays the path up to and
// including that command, is made to lose, and retries. After the third command, for example, the
// game has played the menu's commands, the entry and those three.
TEST(Scene01, ARetryAfterAnyStepOfTheWinPathStartsTheSceneAfresh) {
    GameFixture fresh{scene_01_only()};
    fresh.enter_scene_01();
    const json start = scene_state(fresh);
    const auto commands = GameFixture::commands_of(kScripts / "win_path.txt");
    // Entering is found by the exact command, the win by its beginning, since a time limit may
    // follow it. Both must be found before the loops run, because stepping past the end of the
    // list is undefined.
    auto entered = std::find(commands.begin(), commands.end(), "tap scene_connection_screen");
    auto won = std::find_if(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("until win_panel", 0) == 0; });
    ASSERT_TRUE(entered != commands.end() && won != commands.end());
    std::string played;
    for (auto step = commands.begin(); step != entered + 1; ++step) played += *step + "\n";
    for (auto step = entered + 1; step != won; ++step) {
        played += *step + "\n";
        SCOPED_TRACE("lost after: " + *step);
        // The lose screen and the retry change the game, so it cannot be played on for the next
        // step; the path is replayed from the main menu instead.
        GameFixture s{scene_01_only()};
        s.script(played);
        // The lose screen is called up directly, as most steps of the path offer no way to lose by
        // play.
        show_lose_screen(s.game(), 0);
        s.script("advance 100\ntap lose_panel.retry_btn\n");
        EXPECT_EQ(scene_state(s), start);
    }
}

// GoogleTest builds a new fixture for each test, so none sees another's inventory or labels.
// Expected messages come from the game's own table through says, so a rewording of the texts
// breaks no test here.
struct InScene01 : ::testing::Test {
    GameFixture s{scene_01_only()};
    void SetUp() override { s.enter_scene_01(); }
    std::string message() { return s.run("get dialogue_panel.dialogue")["text"]; }
    std::string says(const std::string& key) { return s.game().dialogue_array.get(key); }
    bool shown(const std::string& panel) { return s.run("field " + panel)["value"]["on_stage"]; }
    void send_donkey_off() { s.script("tap s1_donkey_anim\nuntil s1_donkey_anim label end within 3000\n"); }
};

// The donkey has not been sent off here, so waking the woodcutter plays action1 and he goes back
// to sleep. His things are refused while he is awake, and the 500 ms after no_action show that he
// stays asleep.
TEST_F(InScene01, AWoodcutterWokenTooSoonFallsAsleepAgainBesideHisThings) {
    s.run("tap s1_woodcutter_anim");
    EXPECT_EQ(s.label("s1_woodcutter_anim"), "action1");
    EXPECT_EQ(s.label("s1_woodcutter_anim.woodcutter"), "stand");
    s.run("tap axe");
    EXPECT_EQ(message(), says("axe_not_available"));
    s.script("tap dialogue_panel.close_btn\ntap bucket\n");
    EXPECT_EQ(message(), says("bucket_not_available"));
    s.script("tap dialogue_panel.close_btn\nuntil s1_woodcutter_anim label no_action within 2000\nadvance 500\n");
    EXPECT_EQ(s.run("get s1_woodcutter_anim")["frame"], 1);
    EXPECT_EQ(s.label("s1_woodcutter_anim.woodcutter"), "sleep");
    EXPECT_TRUE(s.game().inventory_items_array.empty());
}

TEST_F(InScene01, TheDonkeyAndTheWoodcutterKeepTheirHandlers) {
    send_donkey_off();
    s.run("tap s1_donkey_anim");
    EXPECT_EQ(s.label("s1_donkey_anim"), "action1") << "the donkey's walk plays again";
    // The tap above left the donkey in the middle of its walk. Its walk is brought to the end
    // again before the woodcutter is woken, so that he leaves instead of falling asleep.
    send_donkey_off();
    s.script("tap s1_woodcutter_anim\nuntil s1_woodcutter_anim label end within 5000\ntap s1_woodcutter_anim\n");
    EXPECT_EQ(s.label("s1_woodcutter_anim"), "action2") << "his leaving walk plays again";
    s.run("tap axe");
    EXPECT_EQ(message(), says("axe_not_available")) << "not while he walks";
    s.script("tap dialogue_panel.close_btn\nuntil s1_woodcutter_anim label end within 5000\ntap axe\n");
    EXPECT_TRUE(shown("pick_up_panel"));
    EXPECT_EQ(s.game().inventory_items_array, (Strings{"axe"}));
    EXPECT_FALSE(s.run("get axe")["visible"]);
}

TEST_F(InScene01, TheHeroShowsHintsUnlessTheCharcoalDisguisesHim) {
    s.run("tap s1_hero_anim");
    EXPECT_TRUE(shown("hint_screen")) << "nothing selected";
    s.run("tap hint_screen.ha_back_to_game");
    // Selecting also puts the item in the inventory. That is why the axe is still there after the
    // charcoal has been used up.
    s.select("axe");
    s.run("tap s1_hero_anim");
    EXPECT_TRUE(shown("hint_screen")) << "another item selected";
    EXPECT_EQ(s.game().item_loaded, "empty");
    s.run("tap hint_screen.ha_back_to_game");

    s.select("charcoal");
    s.run("tap s1_hero_anim");
    EXPECT_FALSE(shown("hint_screen"));
    EXPECT_EQ(s.label("s1_hero_anim"), "action1");
    EXPECT_EQ(s.game().inventory_items_array, (Strings{"axe"}));
    s.run("tap s1_hero_anim");
    EXPECT_FALSE(shown("hint_screen")) << "the disguised hero's use rule is gone, hint_possible stays no";
    EXPECT_EQ(s.game().hint_possible, "no");
    // With another item selected, the disguised hero shows hints again, and keeps his disguise:
    // his label stays action1.
    s.select("axe");
    s.run("tap s1_hero_anim");
    EXPECT_TRUE(shown("hint_screen"));
    EXPECT_EQ(s.label("s1_hero_anim"), "action1");
}

// The dialogue panel shows the hero as the scene does: hooded once the
// charcoal disguises him, his own face again after a retry and in the next
// place he goes.
TEST_F(InScene01, TheDialoguePortraitWearsTheDisguiseInThisSceneOnly) {
    auto portrait = [this] { return s.label("dialogue_panel.portrait"); };
    // The axe is a wrong item for the bell, so it brings up the dialogue panel without ringing,
    // and the guard is not called.
    auto answer_to_the_bell = [this] {
        s.select("axe");
        s.run("tap bell");
        EXPECT_EQ(message(), says("branch_not_used"));
        s.run("tap dialogue_panel.close_btn");
    };
    answer_to_the_bell();
    EXPECT_EQ(portrait(), "own");
    s.select("charcoal");
    s.run("tap s1_hero_anim");
    answer_to_the_bell();
    EXPECT_EQ(portrait(), "hooded");

    show_lose_screen(s.game(), 0);
    s.script("advance 100\ntap lose_panel.retry_btn\n");
    EXPECT_EQ(portrait(), "own") << "a retry starts undisguised";

    s.select("charcoal");
    s.run("tap s1_hero_anim");
    EXPECT_EQ(portrait(), "hooded");
    // The way to the main menu leads through the hint screen, which the disguised hero shows when
    // another item is selected but not when none is.
    s.select("axe");
    s.script("tap s1_hero_anim\ntap hint_screen.ha_main_menu\n");
    EXPECT_EQ(s.label(), "main_screen");
    EXPECT_EQ(portrait(), "own") << "the hood stays in scene 1";
}

TEST_F(InScene01, WrongItemsAnswerWithTheirMessageAndChangeNothingElse) {
    struct Case {
        const char* item;
        const char* object;
        const char* key;
    };
    for (const Case& c :
         {Case{"axe", "water", "bucket_not_used"}, Case{"axe", "bell", "branch_not_used"},
          Case{"empty_bucket", "trees", "axe_not_used"}, Case{"branch", "fire_woodcutter", "water_not_used"},
          Case{"filled_bucket", "s1_hero_anim", ""}}) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.object);
        // The cases share one game, so the inventory is emptied before each. A refused item must
        // stay in it but no longer be selected. The labels are checked once after the loop, which
        // would show a change made by any of the cases.
        s.game().inventory_items_array.clear();
        s.select(c.item);
        s.run(std::string("tap ") + c.object);
        if (*c.key) {
            EXPECT_EQ(message(), says(c.key));
        }
        EXPECT_EQ(s.game().inventory_items_array, (Strings{c.item}));
        EXPECT_EQ(s.game().item_loaded, "empty");
        // The refusal opens the dialogue panel or, on the hero, the hint screen; whichever is up
        // is closed so that the next case starts with neither.
        if (shown("dialogue_panel")) s.run("tap dialogue_panel.close_btn");
        if (shown("hint_screen")) s.run("tap hint_screen.ha_back_to_game");
    }
    EXPECT_EQ(s.label("bell"), "normal");
    EXPECT_EQ(s.label("fire_woodcutter"), "burning");
    EXPECT_EQ(s.label("s1_hero_anim"), "no_action");
}

// The raised drawbridge answers; the trees take a tap on their trunks as on
// their leaves, the woodcutter on his body as on his head; once the bridge is down, the open gateway leads in as the
// bridge does.
TEST_F(InScene01, TheDrawbridgeTheTrunksAndTheOpenGatewayAnswer) {
    s.run("tap castle_drawbridge");
    EXPECT_EQ(message(), says("s1_drawbridge_up"));
    s.run("tap dialogue_panel.close_btn");
    EXPECT_EQ(s.run("hit 200 430")["path"], "trees") << "a trunk";
    EXPECT_EQ(s.run("hit 120 200")["path"], "trees") << "the leaves";
    for (const char* body : {"hit 230 585", "hit 320 585"})
        EXPECT_EQ(s.run(body)["path"], "s1_woodcutter_anim.woodcutter") << "the sleeping woodcutter's body: " << body;
    EXPECT_FALSE(s.get("ha_s1_gateway")["visible"]) << "shut while the bridge is up";
    // Steps 1 to 7 of the win path bring the bridge down but leave the hero outside, so the tap on
    // the gateway is what sends him in.
    s.script(GameFixture::steps_of(kScripts / "win_path.txt", 1, 7));
    EXPECT_TRUE(s.get("ha_s1_gateway")["visible"]);
    s.run("tap ha_s1_gateway");
    EXPECT_EQ(s.label("s1_hero_anim"), "action2");
    s.script("advance 6000\n");
    EXPECT_TRUE(shown("win_panel"));
}

TEST_F(InScene01, ThePutOutFireGivesItsCharcoalOnce) {
    s.run("tap fire_woodcutter");
    EXPECT_EQ(message(), says("water_not_used"));
    s.run("tap dialogue_panel.close_btn");
    s.select("filled_bucket");
    s.run("tap fire_woodcutter");
    EXPECT_EQ(s.label("fire_woodcutter"), "not_burning");
    EXPECT_EQ(s.run("get fire_woodcutter")["taps"], (Strings{"pickup_item"}));
    // The second tap comes after the pick-up panel is closed and must not open it again. The
    // inventory holding exactly one charcoal also shows that the filled bucket was used up on the
    // fire.
    s.script("tap fire_woodcutter\ntap pick_up_panel.close_btn\ntap fire_woodcutter\n");
    EXPECT_EQ(s.game().inventory_items_array, (Strings{"charcoal"}));
    EXPECT_FALSE(shown("pick_up_panel"));
}

}  // namespace
}  // namespace hrx::game::test
