// Scene 13, the battle with the wizard, played through the driver: won with
// every spell read from the game and answered, through the credits and the
// ending to the main menu; lost in every way a life goes and restarted; the
// instructions closed with a double tap; the hint screen holding the battle;
// and the battle left for the main menu before its first cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "app/scene_units.hpp"
#include "game/scenes/quarters/scene13.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_paths.hpp"

namespace hrx::game::test {
namespace {

using hrx::test::win_path_runs;
using hrx::test::WinPathRun;
using Strings = std::vector<std::string>;
const fs::path kHere = HRX_SOURCE_DIR "/tests/scenes/scene13";
// wrong_card() picks between the first two cards, and the win test takes the first and the last as
// samples of the row, so the order is relied on.
const Strings kCards = {"s13_fire_card",  "s13_water_card",  "s13_wood_card",
                        "s13_sword_card", "s13_shield_card", "s13_hammer_card"};
// Each spell label shown by the wizard leads to the one card that beats it. The six form two
// closed rings of three: water beats fire, wood beats water, fire beats wood; shield beats sword,
// hammer beats shield, sword beats hammer.
const std::map<std::string, std::string> kBeatenBy = {{"fire", "s13_water_card"},    {"water", "s13_wood_card"},
                                                      {"wood", "s13_fire_card"},     {"sword", "s13_shield_card"},
                                                      {"shield", "s13_hammer_card"}, {"hammer", "s13_sword_card"}};

// The save already names scene_13, so a test enters the battle's scene from the start screen
// without playing the scenes before it. Only this scene's unit is registered.
GameFixtureOptions scene_13_from_save() {
    return {.parts = {"parts/princess.json", "parts/scene13.json"},
            .scenes = {scene_13_unit()},
            .save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_13"}}};
}

// One game brought to the wizard's scene, with the reads and moves the tests share. Nothing is
// kept beside the fixture: lives, spell and frames are read from the game at each call.
struct Play {
    GameFixture s;

    // Leaves the game just past the connection screen, before the cards are used: no battle is
    // running until start_battle() or the same commands are played.
    Play() : s(scene_13_from_save()) {
        s.run_file(kHere / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    }

    int frame(const std::string& path) { return s.get(path)["frame"]; }
    long long lives(const char* counter) { return s.field(counter).get<long long>(); }
    std::string spell() { return s.label("s13_wizard.s13_wizard_spell"); }
    // Reads the spell at the moment of the call, so it has to be asked again after every cast. A
    // label that is not in kBeatenBy makes at() throw.
    std::string right_card() { return kBeatenBy.at(spell()); }
    // The fire card is wrong for every spell but wood. With wood shown right_card() is the fire
    // card, so the water card is given instead.
    std::string wrong_card() { return right_card() == kCards[0] ? kCards[1] : kCards[0]; }
    std::string instructions() { return s.get("instructions_screen.instructions")["text"]; }

    // The cards used on the wizard and the instructions tapped away.
    void start_battle() { s.script(kSelect + "tap s13_wizard\n" + kDropInstructions); }
    // A cast starts on frame 2 of the wizard, so frame 10 lies well inside it, with the spell
    // drawn and readable. The limit of 4000 ms also covers the 1500 ms wait before a first cast.
    void until_spell_shown() { s.run("until s13_wizard frame 10 within 4000"); }
    // The instructions after a defeat tapped away: the battle starts again.
    void close_instructions() { s.script(kDropInstructions); }

    // Live and dead cards are both visible. They differ in alpha, 1.0 against 0.6, and in whether
    // the tap handler is bound, so a card that only looks dead fails here too.
    void expect_cards(bool live, const std::string& why) {
        for (const std::string& card : kCards) {
            nlohmann::json c = s.get(card);
            EXPECT_TRUE(c["visible"]) << card << " " << why;
            EXPECT_DOUBLE_EQ(c["alpha"].get<double>(), live ? 1.0 : 0.6) << card << " " << why;
            EXPECT_EQ(c["taps"], live ? Strings{"s13_use_spell_card"} : Strings{}) << card << " " << why;
        }
    }
    // A meter shows the frame numbered like the lives left, but has no frame for zero: 8 lives
    // stand on frame 8, while 1 and 0 both stand on frame 1. Hence the max with 1.
    void expect_lives(long long hero, long long wizard, const std::string& why) {
        EXPECT_EQ(lives("hero_life_counter"), hero) << why;
        EXPECT_EQ(lives("wizard_life_counter"), wizard) << why;
        EXPECT_EQ(frame("s13_hero_life"), std::max(hero, 1LL)) << why;
        EXPECT_EQ(frame("s13_wizard_life"), std::max(wizard, 1LL)) << why;
    }
    // Ten spells answered right, each read from the game as it shows.
    void win_battle() {
        // The count starts from the lives the wizard has now, so this also finishes a battle in
        // which he was hit before: from 9 lives it plays nine cards. A card that fails to hit is
        // reported, and the loop still ends.
        for (long long left = lives("wizard_life_counter"); left > 0; --left) {
            until_spell_shown();
            s.run("tap " + right_card());
            EXPECT_EQ(lives("wizard_life_counter"), left - 1);
        }
    }
};

TEST(Scene13WinPath, FromTheStartScreenThroughTheBattleAndTheEndingToTheMainMenu) {
    Play p;
    // Tapped without the cards in hand, the wizard only brings up a dialogue, and no battle
    // begins.
    p.s.run("tap s13_wizard");
    EXPECT_EQ(p.s.get("dialogue_panel.dialogue")["text"], p.s.game().dialogue_array.get("s13_need_to_attack"));
    p.s.run("tap dialogue_panel.close_btn");
    for (const std::string& card : kCards) EXPECT_FALSE(p.s.get(card)["visible"]) << card;

    p.s.script(kSelect + "tap s13_wizard\nuntil instructions_screen frame 9 within 2000\n");
    EXPECT_EQ(p.instructions(), p.s.game().instructions_array.get("s13_battle_how_to"));
    // Using the cards on the wizard takes them out of the inventory; from here on they are the six
    // cards on the stage.
    EXPECT_EQ(p.s.run("inventory")["items"], Strings{});
    EXPECT_EQ(p.s.get("s13_wizard")["taps"], Strings{}) << "the wizard answers no more taps";

    p.s.run("tap instructions_screen");
    p.expect_cards(true, "as the instructions close");
    p.expect_lives(8, 10, "as the instructions close");
    // The wait is split into 1499 and 1 so that a cast one millisecond early or late fails.
    p.s.run("advance 1499");
    EXPECT_EQ(p.s.label("s13_wizard"), "no_action");
    p.s.run("advance 1");
    EXPECT_EQ(p.s.label("s13_wizard"), "cast_spell") << "the first cast 1500 ms after closing";

    p.win_battle();
    EXPECT_EQ(p.s.label("s13_wizard"), "defeat");
    EXPECT_EQ(p.frame("s13_wizard_life"), 1) << "the meter stays on its first frame";
    for (const std::string& hidden : Strings{"s13_hero_life", "s13_wizard_life", kCards[0], kCards[5]})
        EXPECT_FALSE(p.s.get(hidden)["visible"]) << hidden;

    // The defeat plays on by itself: by the wizard's frame 125 both the hero and the princess have
    // begun their own action.
    p.s.run("until s13_wizard frame 125 within 4000");
    EXPECT_EQ(p.s.label("s13_hero_anim"), "action1");
    EXPECT_EQ(p.s.label("s13_princess_anim"), "action1");
    p.s.run("until s13_princess_anim frame 54 within 6000");
    EXPECT_EQ(p.s.label(), "scene_13");
    EXPECT_EQ(p.frame("s13_hero_anim"), 45) << "the hero has reached the doorway and waits there";
    p.s.run("until GameTimeline label credits within 200");
    p.s.run("until last_message on_stage within 10000");
    // The same button turns every page, so the label is checked before each tap. The third tap
    // leaves the last page for the main menu.
    for (const char* page : {"one", "two", "three"}) {
        EXPECT_EQ(p.s.label("last_message"), page);
        p.s.run("tap last_message.ending_next_btn");
    }
    EXPECT_EQ(p.s.label(), "main_screen");
    EXPECT_EQ(p.s.stored("save_scene_name"), "scene_13") << "the load button offers the battle again";
}

// Each way a life goes, from a battle just started: the hero's lives and the
// wizard's after it, where the wizard then is, and whether the cards are live.
TEST(Scene13LostBattle, EachWayALifeGoesAndWhatTheCardsDoAfterIt) {
    // play takes a fresh battle, 8 lives against 10, to the moment under test; hero and wizard are
    // the lives expected afterwards.
    struct Case {
        const char* what;
        std::function<void(Play&)> play;
        long long hero, wizard;
        const char* wizard_at;
        bool cards_live;
    };
    // Plays no card at all and stops as the wizard starts to laugh, which has already cost the
    // hero one life. The two cases below that go on from the laugh build on it.
    auto timeout = [](Play& p) {
        p.until_spell_shown();
        p.s.run("until s13_wizard label haha within 6000");
    };
    // The numbers add up from 8 and 10. A timeout followed by the right card costs each side one,
    // giving 7 and 9; a timeout followed by a wrong card costs the hero two, giving 6 and 10. Only
    // a timeout with no card after it leaves the cards live.
    const std::vector<Case> cases = {
        {"a card before the first cast of the game (no spell drawn yet)",
         [](Play& p) { p.s.run("tap " + kBeatenBy.at("fire")); }, 7, 10, "haha", false},
        {"a wrong card", [](Play& p) { p.until_spell_shown(), p.s.run("tap " + p.wrong_card()); }, 7, 10, "haha",
         false},
        {"the right card", [](Play& p) { p.until_spell_shown(), p.s.run("tap " + p.right_card()); }, 8, 9, "hit",
         false},
        {"a spell left unanswered: the cards stay live through the laugh", timeout, 7, 10, "haha", true},
        {"the right card in the laugh after a timeout still hits",
         [&](Play& p) { timeout(p), p.s.run("advance 300"), p.s.run("tap " + p.right_card()); }, 7, 9, "hit", false},
        {"a wrong card in the laugh after a timeout laughs again",
         [&](Play& p) { timeout(p), p.s.run("advance 300"), p.s.run("tap " + p.wrong_card()); }, 6, 10, "haha", false},
    };
    for (const Case& c : cases) {
        // Each case gets its own game, since a spell drawn in an earlier battle would still be
        // there to judge a card against.
        Play p;
        p.start_battle();
        EXPECT_EQ(p.s.field("random_spell"), 0) << "nothing drawn before the first cast";
        c.play(p);
        // Short enough that the wizard is still in his hit or laugh when he is looked at.
        p.s.run("advance 100");
        p.expect_lives(c.hero, c.wizard, c.what);
        EXPECT_EQ(p.s.label("s13_wizard"), c.wizard_at) << c.what;
        p.expect_cards(c.cards_live, c.what);
        EXPECT_FALSE(p.s.on_stage("lose_panel")) << c.what;
    }
}

// The lose script's commands after the start screen, split where the
// instructions "hero_defeated" are tapped away.
std::pair<std::string, std::string> lose_script_around_the_restart() {
    // The search starts at the ninth command, so a tap on the instructions among the first eight
    // is not taken for the one after the defeat. The file must hold at least eight commands.
    std::vector<std::string> commands = GameFixture::commands_of(kHere / "lose_paths.txt");
    auto close = std::find(commands.begin() + 8, commands.end(), "tap instructions_screen");
    std::pair<std::string, std::string> out;
    // The closing tap itself opens the second part. Were it not found, everything would land in
    // the first part and the second would be empty.
    for (auto c = commands.begin() + 2; c != commands.end(); ++c) (c < close ? out.first : out.second) += *c + "\n";
    return out;
}

TEST(Scene13LostBattle, TheEighthLossShowsHeroDefeatedWithTheCardsDeadAndItsCloseStartsABattleAgain) {
    Play p;
    auto [until_defeat, restart] = lose_script_around_the_restart();
    p.s.script(until_defeat);
    EXPECT_EQ(p.instructions(), p.s.game().instructions_array.get("hero_defeated"));
    EXPECT_FALSE(p.s.on_stage("lose_panel")) << "no lose panel in the battle";
    EXPECT_EQ(p.lives("hero_life_counter"), 0);
    EXPECT_EQ(p.frame("s13_hero_life"), 1) << "the meter stays on its first frame";
    // Elsewhere a timeout leaves the cards live; the one that takes the last life must not.
    p.expect_cards(false, "under hero_defeated, after a timeout");
    // Twice the 1500 ms wait for a first cast: a battle still running under the instructions would
    // move the wizard or cost a life.
    p.s.run("advance 3000");
    EXPECT_EQ(p.frame("s13_wizard"), 75) << "the wizard stands where he laughed last";
    EXPECT_EQ(p.lives("hero_life_counter"), 0);

    p.s.script(restart);
    p.expect_lives(8, 10, "restarted");
    p.expect_cards(true, "restarted");
    EXPECT_EQ(p.s.label("s13_wizard"), "cast_spell");
}

TEST(Scene13LostBattle, ACardInTheWaitingTimeAfterARestartIsJudgedAgainstTheLastSpell) {
    Play p;
    auto [until_defeat, restart] = lose_script_around_the_restart();
    // Cut just before the script waits for the first cast, so the instructions are closed and the
    // new battle has not cast yet.
    p.s.script(until_defeat + restart.substr(0, restart.find("advance 1500")));
    p.expect_lives(8, 10, "restarted");
    p.expect_cards(true, "in the waiting time");
    EXPECT_EQ(p.s.label("s13_wizard"), "haha") << "standing where the last battle ended";
    // Kept before the tap, because the message below names the spell that the card was judged
    // against.
    const std::string last_spell = p.spell();
    // The spell drawn last outlives the defeat. In the first battle of a game nothing has been
    // drawn, and the same early card counts as wrong.
    p.s.run("tap " + kBeatenBy.at(last_spell));
    EXPECT_EQ(p.s.label("s13_wizard"), "hit") << "the card that beats " << last_spell;
    EXPECT_EQ(p.lives("wizard_life_counter"), 9);
    p.win_battle();
    EXPECT_EQ(p.s.label("s13_wizard"), "defeat");
    p.s.run("until GameTimeline label credits within 12000");
}

TEST(Scene13Instructions, ADoubleTapOnTheClosingScreenStartsOneBattleWithOneFirstCast) {
    Play p;
    p.s.script(kSelect + "tap s13_wizard\nuntil instructions_screen frame 9 within 2000\n");
    // The second tap falls on the screen while it is closing, 100 ms after the first.
    p.s.script("tap instructions_screen\nadvance 100\ntap instructions_screen\n");
    // 100 and 1399 make 1499 ms since the first tap. Had the second tap started the wait anew, the
    // cast would come 100 ms later than checked here.
    p.s.run("advance 1399");
    EXPECT_EQ(p.s.label("s13_wizard"), "no_action");
    p.s.run("advance 1");
    EXPECT_EQ(p.frame("s13_wizard"), 2) << "the first cast 1500 ms after the first tap";
    p.s.run("advance 1000");
    // Twelve frames in 1000 ms from frame 2 give 14. A second cast, due 100 ms after the first,
    // would have sent the wizard back.
    EXPECT_EQ(p.frame("s13_wizard"), 14) << "one cast running on, not started again";
    p.expect_lives(8, 10, "one battle");
}

TEST(Scene13Hint, TheHintScreenHoldsTheBattleWhileItIsOpen) {
    struct Case {
        const char* what;
        std::string before;  // how far the battle has come when the hero is tapped
    };
    const std::vector<Case> cases = {
        {"in the waiting time", ""},
        {"with a spell shown", "until s13_wizard frame 10 within 4000\n"},
    };
    for (const Case& c : cases) {
        Play p;
        p.start_battle();
        p.s.script(c.before);
        // A copy taken before the hint opens, to compare with after the long wait.
        const nlohmann::json wizard = p.s.get("s13_wizard");
        const std::string spell = p.spell();
        p.s.run("tap s13_hero_anim");
        EXPECT_TRUE(p.s.on_stage("hint_screen")) << c.what;
        // Far longer than the first wait and an unanswered spell together, so a battle that was
        // not held would have cost lives.
        p.s.run("advance 20000");
        EXPECT_EQ(p.s.get("s13_wizard")["frame"], wizard["frame"]) << c.what;
        EXPECT_EQ(p.spell(), spell) << c.what;
        p.expect_lives(8, 10, c.what);
        p.s.run("tap hint_screen.ha_back_to_game");
        // Long enough for one spell to go unanswered and too short for a second, hence exactly 7
        // lives.
        p.s.run("advance 6000");
        EXPECT_EQ(p.lives("hero_life_counter"), 7) << "the battle goes on when it closes: " << c.what;
    }
}

TEST(Scene13Leaving, ABattleLeftBeforeItsFirstCastCastsNeitherAtTheMenuNorOnTheNextVisit) {
    Play p;
    p.start_battle();
    // The hint screen is opened during the wait for the first cast, so that cast is still pending
    // when the scene is left.
    p.s.script("tap s13_hero_anim\ntap hint_screen.ha_main_menu\n");
    EXPECT_EQ(p.s.label(), "main_screen");
    p.s.run("advance 3000");
    EXPECT_EQ(p.s.label(), "main_screen");
    EXPECT_EQ(p.s.art_faults(), Strings{});
    // The same game goes on, not a new one, so anything left over from the first visit would show
    // in the second.
    p.s.run_file(kHere / "from_save.txt");
    p.s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\nadvance 3000\n");
    EXPECT_EQ(p.s.label("s13_wizard"), "no_action");
    for (const std::string& card : kCards) EXPECT_FALSE(p.s.get(card)["visible"]) << card;
    // The scene is back to before the battle: the wizard takes an inventory item again, and the
    // cards used on him on the first visit are in the inventory once more.
    EXPECT_EQ(p.s.get("s13_wizard")["taps"], Strings{"use_inventory_item"});
    EXPECT_EQ(p.s.run("inventory")["items"], Strings{"s12spellcards"});
}

// The recorded taps answer the spells as the whole game draws them with its
// seed when every win path before this one was played from a new game.
TEST(Scene13WinPath, TheRecordedScriptPlaysOnFromScene12sWinPanelToTheMainMenuInTheWholeGame) {
    std::vector<WinPathRun> runs = win_path_runs(HRX_SOURCE_DIR "/tests/scenes");
    // back() on an empty list is undefined, so the test stops here if no run was found.
    ASSERT_FALSE(runs.empty());
    ASSERT_EQ(runs.back().saved_scene, "") << "the whole game's run from a new game reaches scene 13";
    GameFixture whole({.parts = whole_game_parts(), .scenes = hrx::scene_units()});
    whole.script(runs.back().script);
    EXPECT_EQ(whole.label(), "main_screen");
    EXPECT_EQ(whole.stored("save_scene_name"), "scene_13");
}

}  // namespace
}  // namespace hrx::game::test
