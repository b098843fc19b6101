// The tap verbs and the rule vocabulary, on scene 1's objects with rules of
// the tests' own, tapped through the driver.
#include <gtest/gtest.h>

#include "engine/clip.hpp"
#include "game/interaction/verbs.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

// Each test gets a fresh scene 1 and an empty log. Rules under test carry note() effects, so the
// order of entries in `log` is the order in which effects ran.
struct Verbs : ::testing::Test {
    GameFixture s{scene_01_only()};
    Strings log;

    void SetUp() override { s.enter_scene_01(); }

    // The effect keeps its own copy of `what` but points back at the fixture through `this`, so it
    // must not run after the test has ended.
    Effect note(std::string what) {
        return [this, what](Act&) { log.push_back(what); };
    }
    void rules(RuleTable table) { declare_rules(s.game(), "scene_01", std::move(table)); }
    // Applies effects at once, outside any tap, with the game's timeline as the object they run
    // on. Effects passed here therefore name their targets.
    void act(const Effects& effects) { apply(s.game(), *s.game().timeline, effects); }
    // Takes every tap handler off `name`, then applies `bindings`.
    void only(const std::string& name, const Effects& bindings) {
        // The object must exist, since the pointer is used unchecked. Clearing first matters
        // because the scene binds handlers of its own, which would add sounds and effects to a
        // tap.
        DisplayObject* obj = s.game().object(name);
        for (const std::string& handler : obj->taps().names()) obj->unbind_tap(handler);
        act(bindings);
    }
    void select(const std::string& item) { s.select(item); }
    Strings taps_of(const std::string& path) { return s.run("get " + path)["taps"]; }
};

TEST_F(Verbs, TwoHandlersOnOneObjectRunInBindingOrderEachWithTheSelectSound) {
    rules({{"axe", pickup_item, always(), {note("pick up")}},
           {"axe", activate_interactive_item, always(), {note("activate")}}});
    // The third binding repeats the first. It neither adds an entry nor moves pickup_item behind
    // activate_interactive_item, so the list stays at two in the order first bound.
    only("axe", {bind(pickup_item, "axe"), bind(activate_interactive_item, "axe"), bind(pickup_item, "axe")});
    EXPECT_EQ(taps_of("axe"), (Strings{"pickup_item", "activate_interactive_item"})) << "binding twice counts once";
    s.run("tap axe");
    EXPECT_EQ(log, (Strings{"pick up", "activate"}));
    // The sound belongs to the handler and not to the tap: one tap through two handlers gives two.
    EXPECT_EQ(s.sounds(), (Strings{"SELECT", "SELECT"}));
}

TEST_F(Verbs, TheFirstBranchThatHoldsAppliesItsEffectsInOrder) {
    // The bell stands at "normal", so its first branch fails and the second holds. The always()
    // branch would hold as well but is never reached, and neither is the otherwise. The trees'
    // test needs a selected axe or a ringing bell and gets neither.
    rules({{"bell",
            activate_interactive_item,
            {{at("bell", "ring"), {note("ringing")}},
             {at("bell", "normal") && shown("bell"), {note("first"), note("second")}},
             {always(), {note("later branch")}}},
            {note("otherwise")}},
           {"trees", activate_interactive_item, item("axe") || at("bell", "ring"), {note("trees")}}});
    only("bell", {bind(activate_interactive_item, "bell")});
    only("trees", {bind(activate_interactive_item, "trees")});
    s.script("tap bell\ntap trees\n");
    EXPECT_EQ(log, (Strings{"first", "second"})) << "no branch of the trees holds and it has no otherwise";
    // The second SELECT is the trees' own: the sound comes even when no branch holds.
    EXPECT_EQ(s.sounds(), (Strings{"SELECT", "SELECT"}));
}

TEST_F(Verbs, AnOtherwiseBranchStillEndsTheSelection) {
    // The axe is selected, but the hero is not at "action1", so the && fails and the remark runs
    // in place of the two inventory effects.
    rules({{"trees",
            use_inventory_item,
            item("axe") && at("s1_hero_anim", "action1"),
            {remove_item("axe"), pick_up_panel("branch")},
            {dialogue("axe_not_used")}}});
    select("axe");
    s.run("tap trees");
    EXPECT_EQ(s.run("get dialogue_panel.dialogue")["text"], s.game().dialogue_array.get("axe_not_used"));
    // Ending the selection empties the hand and the icon but leaves the inventory alone. The axe
    // would leave it through remove_item, which did not run.
    EXPECT_EQ(s.game().item_loaded, "empty");
    EXPECT_EQ(s.label("inv_icon_btn.inv_icon"), "empty");
    EXPECT_EQ(s.game().inventory_items_array, (Strings{"axe"}));
    // The same select and tap with an empty rule table leave SELECT alone, so HIGHLIGHT comes with
    // the remark.
    EXPECT_EQ(s.sounds(), (Strings{"SELECT", "HIGHLIGHT"}));
}

// A tap heard but answered by nothing shows the hero's "?" for a moment; one
// that answers, or that another handler of the object may answer, does not.
TEST_F(Verbs, ATapThatChangesAndSaysNothingShowsTheHerosQuestionMark) {
    // One tap on the trees: the rules in force, the complete list of tap handlers, and whether the
    // "?" is expected. In the last case the second handler has no effects at all; that it is bound
    // is enough to hold the "?" back.
    struct Case {
        const char* what;
        RuleTable table;
        Effects bindings;
        bool wonders;
    } cases[] = {
        {"no rule for the object", {}, {bind(activate_interactive_item, "trees")}, true},
        {"no branch holds, no otherwise",
         {{"trees", activate_interactive_item, at("bell", "ring"), {note("trees")}}},
         {bind(activate_interactive_item, "trees")},
         true},
        {"a branch that does nothing",
         {{"trees", activate_interactive_item, {{always(), {}}}, {note("otherwise")}}},
         {bind(activate_interactive_item, "trees")},
         true},
        {"a remark",
         {{"trees", activate_interactive_item, at("bell", "ring"), {note("trees")}, {dialogue("axe_not_used")}}},
         {bind(activate_interactive_item, "trees")},
         false},
        {"a change",
         {{"trees", activate_interactive_item, always(), {to("bell", "ring")}}},
         {bind(activate_interactive_item, "trees")},
         false},
        {"a second handler on the object",
         {},
         {bind(activate_interactive_item, "trees"), bind(handler("other", {}), "trees")},
         false},
    };
    // The cases share one scene, so each pass must put back what its tap changed before the next
    // begins.
    for (const Case& c : cases) {
        rules(c.table);
        only("trees", c.bindings);
        s.script("tap trees\n");
        EXPECT_EQ(s.get("hero_hm")["on_stage"], c.wonders) << c.what;
        // The sounds are compared just for the cases with a "?", because a remark brings a sound
        // of its own.
        if (c.wonders) {
            EXPECT_EQ(s.sounds(), (Strings{"SELECT"})) << c.what << ": the tap sound stays the only sound";
        }
        s.script("advance 1000\n");
        EXPECT_FALSE(s.get("hero_hm")["on_stage"]) << c.what << ": gone after a moment";
        // The remark case leaves its panel open, which would still be up when the next case taps
        // the trees.
        if (s.on_stage("dialogue_panel")) s.run("tap dialogue_panel.close_btn");
        // The change case leaves the bell at "ring". Without this, a case placed after it that
        // tests for "ring" would find its branch holding.
        act({to("bell", "normal")});
        // Reading the sounds also empties the list. The result is dropped here so that the next
        // case counts from nothing.
        s.sounds();
    }
}

// While the hero clip plays taps find him busy: an hourglass over his head
// says so, and the "?" waits for him; both follow the clip, not the scene.
TEST_F(Verbs, AnHourglassShowsOverTheHeroWhileHePlaysAndNoQuestionMark) {
    // With no rules, a tap on the trees is one that would bring the "?" if the hero were idle.
    rules({});
    only("trees", {bind(activate_interactive_item, "trees")});
    act({plays_from("s1_hero_anim", "action2")});
    // The hourglass is up as soon as the effect is applied, before any frame has passed.
    EXPECT_TRUE(s.get("hero_busy")["on_stage"]);
    const nlohmann::json hero = s.get("s1_hero_anim.hero")["bounds"];
    const nlohmann::json sign = s.get("hero_busy")["bounds"];
    // Bounds are x, y, width and height, so x plus half the width is the middle. The two middles
    // may differ by one pixel.
    EXPECT_NEAR(sign[0].get<double>() + sign[2].get<double>() / 2, hero[0].get<double>() + hero[2].get<double>() / 2, 1)
        << "over his middle";
    // y grows downwards. For a hero at y 300 and 90 high, the top of the sign must lie above 330,
    // in his upper third or higher.
    EXPECT_LT(sign[1].get<double>(), hero[1].get<double>() + hero[3].get<double>() / 3) << "over his head";
    s.script("tap trees\n");
    EXPECT_FALSE(s.get("hero_hm")["on_stage"]) << "the hourglass answers already";
    const double from = s.get("hero_busy")["x"];
    s.script("advance 1000\n");
    EXPECT_TRUE(s.get("hero_busy")["on_stage"]);
    EXPECT_NE(s.get("hero_busy")["x"].get<double>(), from) << "walks with him";
    act({stop("s1_hero_anim")});
    // One frame is let pass after the stop before the sign is looked for.
    s.script("advance_frames 1\n");
    EXPECT_FALSE(s.get("hero_busy")["on_stage"]) << "gone once he stops";
    // The same tap under the same empty table now brings the "?", so it was the playing clip that
    // held it back.
    s.script("tap trees\n");
    EXPECT_TRUE(s.get("hero_hm")["on_stage"]);
    act({to("s1_donkey_anim", "action1")});
    EXPECT_FALSE(s.get("hero_busy")["on_stage"]) << "another clip told to go somewhere is no walk";
}

TEST_F(Verbs, AnObjectTheVerbHoldsNoRuleForOnlyPlaysTheSoundAndEndsTheSelection) {
    // The trees keep the handlers the scene gave them, since only() is not called; just the rules
    // are gone.
    rules({});
    select("axe");
    s.run("tap trees");
    EXPECT_EQ(s.sounds(), (Strings{"SELECT"}));
    EXPECT_EQ(s.game().item_loaded, "empty");
    EXPECT_FALSE(s.game().dialogue_panel->on_stage());
}

TEST_F(Verbs, AHandlerBoundDuringATapRunsFromTheNextAndOneUnboundStillRunsForThisOne) {
    rules({{"axe",
            pickup_item,
            always(),
            {note("pick up"), bind(activate_interactive_item, "axe"), unbind(use_inventory_item, "axe")}},
           {"axe", activate_interactive_item, always(), {note("activate")}},
           {"axe", use_inventory_item, always(), {note("use")}}});
    only("axe", {bind(pickup_item, "axe"), bind(use_inventory_item, "axe")});
    // The tap works from the handlers bound when it began, pickup_item and use_inventory_item. The
    // rule changes the list meanwhile, yet "use" still runs and "activate" does not.
    s.run("tap axe");
    EXPECT_EQ(log, (Strings{"pick up", "use"}));
    s.run("tap axe");
    // The log runs on from the first tap. The second adds "pick up" and "activate", and binding
    // activate_interactive_item again changes nothing.
    EXPECT_EQ(log, (Strings{"pick up", "use", "pick up", "activate"}));
}

TEST_F(Verbs, ARuleThatUnbindsItsVerbLeavesTheObjectInertForIt) {
    // unbind() without arguments takes off the handler that is running, from the object it runs
    // on.
    rules({{"axe", pickup_item, always(), {note("taken"), unbind()}}});
    only("axe", {bind(pickup_item, "axe")});
    s.script("tap axe\ntap axe\n");
    EXPECT_EQ(log, (Strings{"taken"}));
    EXPECT_TRUE(taps_of("axe").empty());
    // One SELECT for two taps: with no handler left, the second tap has nothing to play the sound.
    EXPECT_EQ(s.sounds(), (Strings{"SELECT"}));
}

TEST_F(Verbs, AnExitZoneTakesTapsOnceOpenedAtOpacityZero) {
    act({closed_exit("ha_bell")});
    auto closed = s.run("get ha_bell");
    EXPECT_FALSE(closed["visible"]);
    EXPECT_FALSE(closed["tappable"]);
    act({open_exit("ha_bell", handler("s1_test_exit", {note("leaves")}))});
    auto open = s.run("get ha_bell");
    EXPECT_TRUE(open["visible"]);
    EXPECT_TRUE(open["tappable"]);
    // Whether a tap lands goes by visibility and not by opacity, so the zone catches taps while
    // the player sees nothing there.
    EXPECT_EQ(open["alpha"], 0.0);
    s.run("tap ha_bell");
    EXPECT_EQ(log, (Strings{"leaves"}));
    EXPECT_TRUE(s.sounds().empty()) << "a scene's own handler plays no select sound";
}

TEST_F(Verbs, AnEnemyRaisesTheAlarmAndTheLosePanelFollows1500msLaterWhilePlayGoesOn) {
    act({show("guard_drawbridge"), to("guard_drawbridge", "caught"),
         bind(enemy("s1_test_enemy_clicked", {note("seen"), to("guard_drawbridge", "not_caught")}),
              "guard_drawbridge")});
    s.run("tap guard_drawbridge");
    // Read after the tap, this is the moment the delay is measured from.
    double tapped = s.run("time")["ms"];
    EXPECT_EQ(log, (Strings{"seen"}));
    EXPECT_EQ(s.label("guard_drawbridge"), "not_caught");
    EXPECT_TRUE(s.sounds().empty()) << "enemy handlers play no select sound";
    s.run("advance 1000");
    s.run("tap s1_donkey_anim");
    EXPECT_EQ(s.label("s1_donkey_anim"), "action1") << "the scene plays on until the panel comes";
    // 1000 of the 1500 ms are already gone, so the panel is due in 500, well inside the limit of
    // 1000.
    double shown = s.run("until lose_panel on_stage within 1000")["ms"];
    EXPECT_DOUBLE_EQ(shown - tapped, enemy_lose_delay_ms);
}

TEST_F(Verbs, ATickWaitingForALabelActsOnceWhenItsClipGetsThere) {
    rules({{"s1_donkey_anim", activate_interactive_item, always(), {plays_from("s1_donkey_anim", "action1")}}});
    // The tick is bound before the clip is set going, so it is already waiting when the label
    // comes.
    act({tick(wait_for_label("s1_test_arrival", "end", {note("arrived"), hide(own("donkey"))}), "s1_donkey_anim")});
    s.run("tap s1_donkey_anim");
    EXPECT_TRUE(log.empty());
    s.run("until s1_donkey_anim label end within 2000");
    // A further second after the arrival shows that the effects do not repeat; the empty tick list
    // shows that the wait took itself off.
    s.run("advance 1000");
    EXPECT_EQ(log, (Strings{"arrived"}));
    EXPECT_TRUE(s.run("get s1_donkey_anim")["ticks"].empty());
    EXPECT_FALSE(s.run("get s1_donkey_anim.donkey")["visible"]) << "own() names a child of the clip the tick serves";
}

TEST_F(Verbs, ATickHandlerThatUnbindsItselfRunsOnce) {
    // In a tick handler, unbind() removes the tick. Left bound, it would go on logging through the
    // second that follows.
    act({tick(handler("s1_test_once", {note("tick"), unbind()}), "bell")});
    s.run("advance 1000");
    EXPECT_EQ(log, (Strings{"tick"}));
    EXPECT_TRUE(s.run("get bell")["ticks"].empty());
}

TEST_F(Verbs, NamesTheArtLacksAreFaultsAndTestsOnThemFail) {
    // Faults from before this point are dropped, so the count of four below covers this test's
    // own.
    s.rt().take_faults();
    rules({{"axe", pickup_item, shown("no_such_thing"), {note("shown")}, {note("otherwise")}},
           {"axe", pickup_item, always(), {note("second rule")}}});
    act({hide("no_such_thing"), to("s1_hero_anim.hero", "nowhere")});
    only("axe", {bind(pickup_item, "axe")});
    // Runs the verb's handler straight on the axe, without a tap. The effect passes on its own
    // game and object, as a bound handler would get them.
    apply(s.game(), *s.game().object("axe"), {[this](Act& a) { handler_of(pickup_item).run(a.g, a.self); }});
    // A test on a missing object counts as false, so the otherwise runs. The duplicate rule is
    // refused and the first one stays in force.
    EXPECT_EQ(log, (Strings{"otherwise"}));
    Strings faults = s.rt().take_faults();
    // Faults come in the order of their causes: the duplicate rule, hide(), to(), then shown()
    // when the rule is tried. The ASSERT ends the test on a wrong count, before the list is
    // indexed.
    ASSERT_EQ(faults.size(), 4u) << testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("second pickup_item rule for \"axe\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("no object \"no_such_thing\""), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("nowhere"), std::string::npos) << faults[2];
    EXPECT_NE(faults[3].find("no object \"no_such_thing\""), std::string::npos) << faults[3];
}

}  // namespace
}  // namespace hrx::game::test
