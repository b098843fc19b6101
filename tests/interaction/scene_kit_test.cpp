// The scene kit: names checked at load in branches no play reaches, timers
// that belong to their scene, handlers and texts that must be known, drags,
// and games that share nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/interaction/message_lines.hpp"
#include "game/interaction/verbs.hpp"
#include "game/scenes/castle/scene01.hpp"
#include "game/shell/screens.hpp"
#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

// Scene 1 with one more rule whose only branch no play reaches.
GameFixtureOptions scene_1_with_unreached(Effects unreached) {
    // The new rule goes last, which makes it rule 12 in the fault texts; another rule added to
    // scene 1 would shift that number in the expectations below. The field never is declared, so
    // the condition adds no fault of its own, and it starts empty, so the branch is not taken.
    SceneUnit unit = scene_01_unit();
    unit.rules.push_back({"bell", activate_interactive_item, field_is("never", "set"), std::move(unreached)});
    unit.state.push_back({"never", ""});
    return {.parts = {"parts/scene01.json"}, .scenes = {unit}};
}

// The reported text is a part of the fault, looked for after the prefix that names the unit and
// the rule.
struct Misspelt {
    const char* what;
    Effect effect;
    const char* reported;
};

// Names are checked by walking the effects and the values nested in them, without running
// anything. So a name used deep inside, such as the number that gives a clip its frame, is found
// as surely as the name of the clip itself.
TEST(SceneKit, AMisspeltNameInABranchNoPlayReachesIsReportedWithItsUnitAndRow) {
    const Misspelt cases[] = {
        {"object", show("bel"), "class GameTimeline has no child clip \"bel\""},
        {"label", to("bell", "rnig"), "\"bell\" (BELL) has no label \"rnig\""},
        {"label below an object", to("s1_hero_anim.hero", "stnad"),
         "\"s1_hero_anim.hero\" (HERO) has no label \"stnad\""},
        {"text key", dialogue("axe_not_usd"), "dialogue key \"axe_not_usd\" is not declared by the unit"},
        {"item", pick_up_panel("axx"), "item \"axx\" is not declared by the unit"},
        {"sound", play_sound("BOOM"), "sound BOOM: missing"},
        {"lose cause", lose_after(1500, "dog_brked"), "lose cause \"dog_brked\" is not declared by the unit"},
        {"message line", set_field("never", message_line("s4_wrong_ordr")),
         "message line \"s4_wrong_ordr\" is not declared by the unit"},
        {"timer", stop_timer("no_timer"), "timer \"no_timer\" is not declared by the unit"},
        {"number inside a value", to("bell", number("rom")), "number \"rom\" is not declared by the unit"},
        {"list inside a value", to("bell", entry("maze_aray", 1)), "list \"maze_aray\" is not declared by the unit"},
        {"object inside a value", set_field("never", label_of("bel")), "class GameTimeline has no child clip \"bel\""},
        {"status field in a comparison", first_of({{status("nevr") == "set", {}}}),
         "status field \"nevr\" is not declared by the unit"},
        {"field of a selection", show(selected("pickd")), "status field \"pickd\" is not declared by the unit"},
        {"list of the wrong kind", set_numbers("never", {1}), "list of numbers \"never\" is not declared by the unit"},
    };
    // Each case loads a scene with one wrong name in it, so exactly one fault is due: none means
    // the name went unchecked, and two mean it was told twice or drew in another. The size is
    // asserted first because faults[0] is read next.
    for (const Misspelt& c : cases) {
        SCOPED_TRACE(c.what);
        Strings faults = load_faults(scene_1_with_unreached({c.effect}));
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        EXPECT_NE(faults[0].find("scene_01 rule 12 (bell, activate_interactive_item): "), std::string::npos)
            << faults[0];
        EXPECT_NE(faults[0].find(c.reported), std::string::npos) << faults[0];
    }
}

// The list is a state field with its start entries, either texts taken as labels or numbers taken
// as frames. An empty reported list means the load must find nothing wrong.
struct ListedPlaces {
    const char* what;
    StateField list;
    Strings reported;  // each after "scene_01 rule 12 (bell, activate_interactive_item) (list places): "
};

// Which entry the clip is sent to is known only in play, so the load checks the start entries one
// by one. An empty text or a 0 is passed over as a place filled later. The bell has 54 frames, so
// 54 passes while 55 and -2 are reported, and rnig standing twice in the list gives one fault.
TEST(SceneKit, TheStartEntriesOfAListAClipIsSentToAreCheckedAsItsLabelsOrFrames) {
    const ListedPlaces cases[] = {
        {"labels the bell has", {"places", std::vector<std::string>{"normal", "ring", "", "ring"}}, {}},
        {"a misspelt label, told once",
         {"places", std::vector<std::string>{"rnig", "normal", "rnig"}},
         {"\"bell\" (BELL) has no label \"rnig\""}},
        {"frames the bell has, 0 a place to fill", {"places", NumberList{0, 1, 54}}, {}},
        {"frames past its last and before its first",
         {"places", NumberList{55, -2}},
         {"\"bell\" (BELL) has 54 frames, not frame 55", "-2 is no frame"}},
    };
    for (const ListedPlaces& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixtureOptions options = scene_1_with_unreached({to("bell", entry("places", number("at")))});
        // Both the list and the index field at have to be declared, or the undeclared name would
        // be a fault too and upset the count.
        options.scenes[0].state.push_back(c.list);
        options.scenes[0].state.push_back({"at", 1});
        Strings faults = load_faults(options);
        ASSERT_EQ(faults.size(), c.reported.size()) << (faults.empty() ? "" : faults[0]);
        for (const std::string& f : faults)
            EXPECT_NE(f.find("scene_01 rule 12 (bell, activate_interactive_item) (list places): "), std::string::npos)
                << f;
        // The faults are matched in whatever order they come; the equal sizes above make sure that
        // none is left over.
        for (const std::string& r : c.reported)
            EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
                return f.find(r) != std::string::npos;
            })) << r;
    }
}

// A name relative to its owner can be checked only where the owner is known. own("hero") is
// resolved against s1_hero_anim, to which the handler is bound, and self() against the class whose
// frame script holds it. The frame script's fault is expected first, although it was added after
// the binding.
TEST(SceneKit, NamesInsideHandlersAndPuzzlesAreCheckedWhereTheyAreBound) {
    Handler h = handler("h", {to(own("hero"), "jump")});
    SceneUnit unit = scene_01_unit();
    unit.initialise.push_back(bind(h, "s1_hero_anim"));
    unit.frames.push_back({"S1_DONKEY_ANIM", 2, {tick(wait_for_label("w", "gone", {}), self())}});
    Strings faults = load_faults({.parts = {"parts/scene01.json"}, .scenes = {unit}});
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(
        faults[0].find("scene_01 frame script S1_DONKEY_ANIM 2: S1_DONKEY_ANIM (S1_DONKEY_ANIM) has no label \"gone\""),
        std::string::npos)
        << faults[0];
    EXPECT_NE(faults[1].find("scene_01 initialise: \"s1_hero_anim.hero\" (HERO) has no label \"jump\""),
              std::string::npos)
        << faults[1];
}

// Scene 1 already has a pickup_item rule for the axe. The pair of object and verb is what must be
// unique, so the second is reported even though its list of effects is empty.
TEST(SceneKit, ASecondRuleForOneObjectAndVerbIsReported) {
    SceneUnit unit = scene_01_unit();
    unit.rules.push_back({"axe", pickup_item, always(), {}});
    Strings faults = load_faults({.parts = {"parts/scene01.json"}, .scenes = {unit}});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("scene_01 rule 12 (axe, pickup_item): a second pickup_item rule for \"axe\""),
              std::string::npos)
        << faults[0];
}

// The unit does not name its hero here: the entry's hero is found from the class of its objects. A
// second object of that class leaves the choice open, so it is a fault. The fault is searched for
// among all, since others may stand beside it.
TEST(SceneKit, TheHeroIsTheOneObjectOfAHeroClassAndASecondIsReported) {
    EXPECT_EQ(GameFixture(scene_01_only()).game().scene_entry("scene_01")->hero, "s1_hero_anim");
    SceneUnit unit = scene_01_unit();
    unit.objects.push_back({"s1_other_hero", "S1_HERO_ANIM"});
    Strings faults = load_faults({.parts = {"parts/scene01.json"}, .scenes = {unit}});
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
        return f.find("scene unit scene_01 declares two hero clips") != std::string::npos;
    })) << (faults.empty() ? "" : faults[0]);
}

// Scene 1 whose start sets off a timer of 5 s that records its tick.
GameFixtureOptions scene_1_with_timer() {
    // The timer must be declared, since a name outside the list is a load fault. It is started
    // from initialise, which runs on entry and again on a retry, so each of these starts the 5 s
    // anew.
    SceneUnit unit = scene_01_unit();
    unit.timers = {"alarm"};
    unit.state.push_back({"rang", ""});
    unit.initialise.push_back(after("alarm", 5000, {set_field("rang", "yes")}));
    return {.parts = {"parts/scene01.json"}, .scenes = {unit}};
}

// While it is pending, the timer shows as a field of the timeline, and it is gone from there once
// the scene is left. The 10 s that pass on the main screen are twice its delay, so a timer that
// lived on would have set rang.
TEST(SceneTimers, ATimerLeftPendingWhenTheHintScreensMainMenuIsTakenNeverFires) {
    GameFixture s{scene_1_with_timer()};
    s.enter_scene_01();
    EXPECT_EQ(s.field("alarm"), nlohmann::json({{"timer", true}}));
    s.script("tap s1_hero_anim\ntap hint_screen.ha_main_menu\nadvance 10000\n");
    EXPECT_EQ(s.label(), "main_screen");
    EXPECT_EQ(s.game().status_of("rang"), "");
    EXPECT_TRUE(s.field("alarm").is_null()) << "stopped and gone";
}

// The first wait stops at 4 s of 5. After the retry another 4 s pass, over 8 s since the first
// start, and rang is still empty, so the old time was not carried over. The 1.5 s more make 5.5 s
// since the retry, and it fires.
TEST(SceneTimers, AfterFiresOnceInItsSceneAndARetryStartsItAfresh) {
    GameFixture s{scene_1_with_timer()};
    s.enter_scene_01();
    s.script("advance 4000\n");
    show_lose_screen(s.game(), 0);
    s.script("advance 100\ntap lose_panel.retry_btn\nadvance 4000\n");
    EXPECT_EQ(s.game().status_of("rang"), "") << "restarted by the retry's initialiser";
    s.script("advance 1500\n");
    EXPECT_EQ(s.game().status_of("rang"), "yes");
    // The mark is wiped so that a second tick would show. The 20 s that follow hold four more
    // delays.
    s.game().status.erase("rang");
    s.script("advance 20000\n");
    EXPECT_EQ(s.game().status_of("rang"), "") << "once";
}

struct InKitScene : ::testing::Test {
    GameFixture s{scene_01_only()};
    void SetUp() override { s.enter_scene_01(); }
    // Effects run with the timeline as the acting object, so plain names such as axe are looked up
    // from the stage.
    void act(const Effects& effects) { apply(s.game(), *s.game().timeline, effects); }
};

// The two handlers of the first call are built separately but do the same, and pass as one. The
// third has the same name with another effect: it is reported and not bound, so the bell's taps
// list h once, after the scene's own verb.
TEST_F(InKitScene, ASecondDifferentHandlerUnderABoundNameIsAFaultAndTheFirstIsKept) {
    s.rt().take_faults();
    act({bind(handler("h", {show("axe")}), "bell"), bind(handler("h", {show("axe")}), "bell")});
    EXPECT_EQ(s.rt().take_faults(), Strings{}) << "the same handler twice counts once";
    act({bind(handler("h", {hide("axe")}), "bell")});
    Strings faults = s.rt().take_faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("\"bell\" already has a different handler named h"), std::string::npos) << faults[0];
    EXPECT_EQ(s.get("bell")["taps"], (Strings{"use_inventory_item", "h"}));
}

// The effect is applied directly and not through a unit, so the check at load never sees it. The
// run-time lookup has to report the missing key on its own.
TEST_F(InKitScene, AnUnknownTextKeyIsAFault) {
    s.rt().take_faults();
    act({dialogue("no_such_remark")});
    EXPECT_EQ(s.rt().take_faults(), Strings{"dialogue_array has no text \"no_such_remark\""});
}

// The release counts wherever the pointer is, since the dragged object need not lie under it at
// that moment. The drop effects run once, and later moves of the pointer leave the axe where it
// was dropped.
TEST_F(InKitScene, ADraggedObjectFollowsThePointerAndDropsWhereverTheReleaseLands) {
    s.game().numbers["drops"] = 0;
    act({draggable("axe", {add_number("drops", 1)})});
    double x0 = s.get("axe")["x"];
    s.script("press axe\nmove_to 900 600\nadvance_frames 1\n");
    EXPECT_NE(s.get("axe")["x"].get<double>(), x0);
    s.script("release_at 955 635\nadvance_frames 2\n");
    EXPECT_EQ(s.game().numbers["drops"], 1) << "released off the object";
    double dropped = s.get("axe")["x"];
    s.script("move_to 100 100\nadvance_frames 2\n");
    EXPECT_EQ(s.get("axe")["x"].get<double>(), dropped) << "no longer follows";
}

// The hero is put on walk, the last of the two poses, so the next step has to wrap to stand. The
// condition keeps no answer from its first reading: when the bell goes to ring, the same condition
// with the same Act turns false although the hero has not moved.
TEST_F(InKitScene, CycledLabelsWrapAndAllAtHoldsOnlyWhenEveryClipIsAtItsLabel) {
    const std::vector<std::string> poses = {"stand", "walk"};
    act({to("s1_hero_anim.hero", "walk"), cycle("s1_hero_anim.hero", poses)});
    EXPECT_EQ(s.label("s1_hero_anim.hero"), "stand") << "from the last label to the first";
    Condition both = all_at({{"s1_hero_anim.hero", "stand"}, {"bell", "normal"}});
    Act a{s.game(), *s.game().timeline, ""};
    EXPECT_TRUE(both.holds(a));
    act({to("bell", "ring")});
    EXPECT_FALSE(both.holds(a));
}

// The second game is built after the first, under the same scene id and with no rules. Were the
// rules kept in one place for the whole process, it would have replaced them, and the donkey's tap
// would do nothing.
TEST(SceneKitGames, TwoGamesInOneProcessKeepTheirOwnRules) {
    GameFixture played{scene_01_only()};
    SceneUnit still = scene_01_unit();
    still.rules.clear();
    GameFixture other{{.parts = {"parts/scene01.json"}, .scenes = {still}}};
    played.enter_scene_01();
    played.run("tap s1_donkey_anim");
    EXPECT_EQ(played.label("s1_donkey_anim"), "action1");
}

}  // namespace
}  // namespace hrx::game::test
