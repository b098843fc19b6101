/*
 * Builds scene 10 as data for a SceneUnit: start_state places the clips and binds the first
 * handlers, rules decides what a tap does, and frame_scripts runs effects when clips reach given
 * frames. Progress is held mostly in the clips' own frames, which the small conditions read back:
 * where the hero stands, whether the guard is on duty or gone, whether the door is locked, blocked
 * or open. Clips hand over to one another, a rule starting the hero, his frame the crate, and the
 * crate's frame the guard. The telescope and wall puzzles receive the effects that unlock the next
 * step.
 */
#include "game/scenes/tower/scene10.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/tower/scene10_brick_wall.hpp"
#include "game/scenes/tower/scene10_chart.hpp"
#include "game/scenes/tower/scene10_discs.hpp"
#include "game/scenes/tower/scene10_telescope_control.hpp"
#include "game/scenes/tower/scene10_telescope_view.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s10_hero_anim";
const char* const kGuard = "s10_red_guard_anim";
// The figure inside the guard's clip shows only his pose. Conditions read the outer clip, kGuard,
// so changing the pose alone never changes whether he counts as on duty.
const char* const kGuardFigure = "s10_red_guard_anim.red_guard";
const char* const kTelescope = "s10_telescope";
const char* const kDoor = "s10_main_door";
// One object with two uses in turn: the first tap gives the discs, and only that pick-up binds the
// tap that sends the hero to set the crate off.
const char* const kCrate = "s10_crate_anim";
const char* const kRat = "s10_rat_anim";
const char* const kNiche = "s10_window2";
const char* const kCheese = "s10_cheese";
// The clip in the room. The inventory item it gives is spelled "s10key1", without the underscore,
// and the two names are not interchangeable.
const char* const kKey1 = "s10_key1";
const char* const kTrap = "s10_mouse_trap";
const char* const kControl = "s10_telescope_control";
// The close-ups, by their fields.
const char* const kDiscs = "s10_discs_puzzle";
// Opened from the telescope and from its control alike, once the telescope rests at "end".
const char* const kView = "s10_telescope_cu";
const char* const kWall = "s10_main_door_puzzle";

Condition hero_at(const char* label) { return at(kHero, label); }
// "no_action" means on duty. Only start_state sends him back there, so once the crate has drawn
// him off he stays off duty for the rest of the attempt.
Condition guard_at(const char* label) { return at(kGuard, label); }
// Floor is frame 1 and upstairs is frame 29. Neither holds while the hero is climbing or walking,
// for instance at frame 15, so rules that ask for one of them ignore taps until he has arrived.
Condition on_the_floor() { return hero_at("no_action"); }
Condition upstairs() { return hero_at("action2"); }

// The pose changes at once, the loss follows after the delay. The causes in use are also listed
// under lose_causes in scene_10_unit, and a new one belongs there too.
Effects guard_sees(const char* cause) { return {to(kGuardFigure, "exclaim"), lose_after(enemy_lose_delay_ms, cause)}; }

// On the guard and on the ladder: while he is on duty he sees the hero.
Handler s10_enemy_clicked(const char* cause) {
    Effects seen = guard_sees(cause);
    // Added inside the guarded branch: a first sighting drops the handler, so another tap on the
    // same object can't start a second loss, while a tap after he has left his post changes
    // nothing.
    seen.push_back(unbind());
    // The ladder carries this handler and the climbing rule together. Their tests on the guard are
    // opposites, so one tap either raises the alarm or lets the hero climb, never both.
    return handler("s10_enemy_clicked", {first_of({{guard_at("no_action"), seen}})});
}

// Bound to the door from the start but idle until the wall puzzle's solved effects put the door at
// "open". The walk it starts at frame 61 wins the scene at frame 100.
Handler s10_complete() {
    // Unbinding first keeps a second tap from sending the hero back to the beginning of his walk
    // out.
    return handler("s10_complete", {first_of({{at(kDoor, "open"), {unbind(), plays_from(kHero, "action4")}}})});
}

// initialise_scene_10, step by step.
Effects start_state() {
    // Only the handlers usable at the outset are bound here. Later ones come with progress:
    // activation of the crate after its pick-up, open_puzzle on the niche and the door after their
    // items are used, and the pick-up of kKey1 once the telescope puzzle is solved.
    return {
        empty_inventory(),
        show(kHero),
        to("s10_hero_anim.hero", "stand"),
        to(kHero, "no_action"),
        to(kGuard, "no_action"),
        // The guard on duty stands on frame 1, so going there again runs no script: an
        // alarm raised there would still show after a retry.
        to(kGuardFigure, "stand"),
        to(kTelescope, "no_action"),
        to(kDoor, "locked"),
        to(kCrate, "no_action"),
        hide(kRat),
        to(kRat, "no_action"),
        to("s10_window1", "closed"),
        to(kNiche, "locked"),
        to("s10_window3", "closed"),
        to(kCheese, "cheese"),
        to("s10_ladder", 2),
        hit_zone("ha_s10_mouse_trap", kTrap),
        hit_zone("ha_s10_cheese", kCheese),

        bind(pickup_item, kCheese),
        bind(pickup_item, kCrate),
        bind(use_inventory_item, kTrap),
        bind(use_inventory_item, kDoor),
        bind(use_inventory_item, kGuard),
        bind(use_inventory_item, kNiche),
        bind(activate_interactive_item, "s10_window1"),
        bind(activate_interactive_item, "s10_window3"),
        bind(open_puzzle, "s10_chart"),
        bind(open_puzzle, kTelescope),
        bind(activate_interactive_item, "s10_ladder"),
        bind(open_puzzle, kControl),
        bind(s10_complete(), kDoor),
        bind(s10_enemy_clicked("s10_guard_saw_you"), kGuard),
        bind(s10_enemy_clicked("s10_seen_on_ladder"), "s10_ladder"),
        bind(hint_tap(), kHero),
    };
}

std::vector<FrameRow> frame_scripts() {
    // Rows go by class name, unlike kHero and kGuard, which are field paths.
    const char* const hero = "S10_HERO_ANIM";
    const char* const guard = "S10_RED_GUARD_ANIM";
    // The hero's clip holds four stretches: up 2 to 29, down 30 to 60, out 61 to 100, crate 101 to
    // 116. Without the stop at 29 the climb would run straight on into the descent; 60 and 116
    // return him to frame 1. For the crate, his frame 108 starts it, its frame 25 starts the guard
    // at 2, and he halts awake at 35 until the rat's frame 40 starts "action3". The test at 108
    // lets only a crate still at rest be set off.
    return {
        {hero, 1, {stop(), to(own("hero"), "stand")}},
        {hero, 2, {plays_from(own("hero"), "walk")}},
        {hero, 6, {plays_from(own("hero"), "climb")}},
        {hero, 29, {stop(), to(own("hero"), "stand")}},
        {hero, 30, {plays_from(own("hero"), "walk")}},
        {hero, 34, {plays_from(own("hero"), "climb")}},
        {hero, 60, {to(self(), "no_action")}},
        {hero, 61, {plays_from(own("hero"), "walk")}},
        {hero, 100, {stop(), to(own("hero"), "stand"), win_after(200)}},
        {hero, 101, {plays_from(own("hero"), "walk")}},
        {hero, 108, {first_of({{at(kCrate, "no_action"), {plays_from(kCrate, "action1")}}})}},
        {hero, 116, {to(self(), "no_action")}},
        {"S10_CRATE_ANIM", 1, {to(own("s10_crate"), 2)}},
        {"S10_CRATE_ANIM", 25, {stop(), plays_from(kGuard, "action1")}},
        {"S10_RAT_ANIM", 40, {stop(), plays_from(kGuard, "action3")}},
        {guard, 1, {to(own("red_guard"), "stand")}},
        {guard, 2, {plays_from(own("red_guard"), "walk")}},
        {guard, 35, {stop(), to(own("red_guard"), "awake")}},
        {guard, 46, {to(own("red_guard"), "frightened")}},
        {guard, 106, {stop()}},
    };
}

// Answers in both directions: from upstairs for the windows and the niche, from the floor for
// things such as the cheese and the door.
Effects out_of_reach() { return {dialogue("out_of_reach")}; }

RuleTable rules() {
    // Stricter than being off duty. With the guard halted at frame 35 the ladder already works,
    // but the telescope control stays shut until the rat has driven him to "end", frame 106.
    const Condition guard_gone = guard_at("end");
    // Overlapping cases put the narrower one first: upstairs at a locked door with the guard gone,
    // both door lines fit, and "door_is_closed" precedes "guard_will_see". The niche is used
    // twice, so the small key moves it from "locked" to "puzzle" and leaves the use handler bound;
    // the discs then replace that handler with open_puzzle.
    return {
        // activate
        {"s10_window1",
         activate_interactive_item,
         {{on_the_floor(), {unbind(), to(self(), "open")}}, {upstairs(), out_of_reach()}}},
        {"s10_window3",
         activate_interactive_item,
         {{on_the_floor(), {unbind(), to(self(), "open")}}, {upstairs(), out_of_reach()}}},
        {kCrate, activate_interactive_item, on_the_floor(), {unbind(), plays_from(kHero, "action5")}},
        {"s10_ladder",
         activate_interactive_item,
         {{!guard_at("no_action") && on_the_floor(), {plays_from(kHero, "action1")}},
          {!guard_at("no_action") && upstairs(), {plays_from(kHero, "action3")}}}},
        // pick up
        {kCrate,
         pickup_item,
         on_the_floor(),
         {pick_up_panel("s10discs"), unbind(), bind(activate_interactive_item, kCrate)}},
        {kCheese,
         pickup_item,
         {{upstairs() && at(kCheese, "cheese"), {pick_up_panel("s10cheese"), to(kCheese, "no_cheese"), unbind()}},
          {on_the_floor(), out_of_reach()}}},
        {kKey1,
         pickup_item,
         {{upstairs() && shown(kKey1), {pick_up_panel("s10key1"), hide(kKey1), unbind()}},
          {on_the_floor(), out_of_reach()}}},
        // use
        {kNiche,
         use_inventory_item,
         {{item("s10key1") && on_the_floor() && at(kNiche, "locked"), {remove_item("s10key1"), to(kNiche, "puzzle")}},
          {item("s10discs") && on_the_floor() && at(kNiche, "puzzle"),
           {remove_item("s10discs"), unbind(), bind(open_puzzle, kNiche), open_clip(kDiscs, 1)}},
          {upstairs(), out_of_reach()}}},
        {kDoor,
         use_inventory_item,
         {{item("s10key") && upstairs() && at(kDoor, "locked"),
           {remove_item("s10key"), to(kDoor, "blocked"), unbind(), bind(open_puzzle, kDoor), open_clip(kWall, 1)}},
          {upstairs() && at(kDoor, "locked") && guard_gone, {dialogue("door_is_closed")}},
          {upstairs() && at(kDoor, "locked"), {dialogue("guard_will_see")}},
          {on_the_floor(), out_of_reach()}}},
        {kTrap,
         use_inventory_item,
         {{item("s10cheese") && on_the_floor(), {remove_item("s10cheese"), unbind(), pick_up_panel("s10rat")}},
          {!on_the_floor(), out_of_reach()}}},
        {kGuard,
         use_inventory_item,
         {{item("s10rat") && upstairs(), {remove_item("s10rat"), unbind(), show(kRat), plays_from(kRat, "action1")}},
          {on_the_floor(), out_of_reach()}},
         {to(kGuardFigure, "exclaim"), lose_after(enemy_lose_delay_ms, "s10_guard_given_wrong_thing"),
          unbind("s10_enemy_clicked", kGuard)}},
        // the close-ups
        {kTelescope,
         open_puzzle,
         {{at(kTelescope, "end"), {open_puzzle_clip(kView)}},
          {at(kTelescope, "no_action"), {dialogue("s10_telescope_point")}}}},
        {"s10_chart", open_puzzle, upstairs(), {open_puzzle_clip("s10_chart_cu")}, out_of_reach()},
        {kControl,
         open_puzzle,
         {{at(kTelescope, "no_action") && upstairs() && guard_gone, {open_puzzle_clip("s10_telescope_control_puzzle")}},
          {at(kTelescope, "no_action") && on_the_floor() && guard_gone, out_of_reach()},
          {at(kTelescope, "end"), {open_puzzle_clip(kView)}}}},
        {kNiche,
         open_puzzle,
         {{on_the_floor() && !field_is("disc_puzzle_status", "solved"), {open_puzzle_clip(kDiscs)}},
          // Solved: the open cabinet, without instructions.
          {on_the_floor(), {open_clip(kDiscs, 2)}}}},
        {kDoor, open_puzzle, upstairs() && at(kDoor, "blocked"), {open_puzzle_clip(kWall)}},
        {"s10_discs_puzzle.s10_key", pickup_item, shown(self()), {pick_up_panel("s10key"), hide(self()), unbind()}},
    };
}

}  // namespace

SceneUnit scene_10_unit() {
    // Label numbers have to agree with frame_scripts: "action2" is 29 because the climb stops
    // there, and upstairs() depends on it. The disc status is never reset, so the niche's
    // open_puzzle rule goes on choosing the solved frame 2 once it reads "solved".
    return {
        .id = "scene_10",
        .objects = {{kHero, "S10_HERO_ANIM"},
                    {kGuard, "S10_RED_GUARD_ANIM"},
                    {kTelescope, "S10_TELESCOPE"},
                    {kControl, "S10_TELESCOPE_CONTROL"},
                    {kKey1, "KEY1"},
                    {kDoor, "S10_MAIN_DOOR"},
                    {kCrate, "S10_CRATE_ANIM"},
                    {kRat, "S10_RAT_ANIM"},
                    {"s10_window1", "S10_WINDOW"},
                    {kNiche, "S10_WINDOW"},
                    {"s10_window3", "S10_WINDOW"},
                    {kCheese, "S10_CHEESE"},
                    {"s10_ladder", "LADDER"},
                    {kTrap, "S10_MOUSE_TRAP"},
                    {"s10_chart", "S10_CHART"},
                    {"ha_s10_mouse_trap", "HP_ZONE"},
                    {"ha_s10_cheese", "HP_ZONE"}},
        .children = {{"S10_HERO_ANIM", "hero", "HERO"},
                     {"S10_RED_GUARD_ANIM", "red_guard", "RED_GUARD"},
                     {"S10_CRATE_ANIM", "s10_crate", "CRATE"}},
        .labels = {{"S10_HERO_ANIM", "no_action", 1},
                   {"S10_HERO_ANIM", "action1", 2},
                   {"S10_HERO_ANIM", "action2", 29},
                   {"S10_HERO_ANIM", "action3", 30},
                   {"S10_HERO_ANIM", "action4", 61},
                   {"S10_HERO_ANIM", "action5", 101},
                   {"S10_RED_GUARD_ANIM", "no_action", 1},
                   {"S10_RED_GUARD_ANIM", "action1", 2},
                   {"S10_RED_GUARD_ANIM", "action3"},
                   {"S10_RED_GUARD_ANIM", "end", 106},
                   {"S10_CRATE_ANIM", "no_action", 1},
                   {"S10_CRATE_ANIM", "action1", 2},
                   {"S10_RAT_ANIM", "no_action", 1},
                   {"S10_RAT_ANIM", "action1", 2},
                   {"S10_TELESCOPE", "no_action", 1},
                   {"S10_TELESCOPE", "action1", 2},
                   // It turns by itself from "action1" and rests there.
                   {"S10_TELESCOPE", "end"}},
        .state = {{"disc_puzzle_status", "", StateField::Reset::never}},
        .sounds = {"WOOD_DOOR"},
        .texts = {.lose_causes = {"s10_guard_saw_you", "s10_seen_on_ladder", "s10_guard_given_wrong_thing"},
                  .dialogue = {"out_of_reach", "door_is_closed", "guard_will_see", "s10_telescope_point"},
                  .items = {"s10discs", "s10cheese", "s10rat", "s10key1", "s10key"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s10_discs_puzzle_unit(),
                    s10_telescope_control_puzzle_unit({plays_from(kTelescope, "action1"), bind(pickup_item, kKey1)}),
                    s10_telescope_cu_unit(), s10_main_door_puzzle_unit({to(kDoor, "open"), play_sound("WOOD_DOOR")}),
                    s10_chart_cu_unit()},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
        .on_enter = s10_discs_on_scene_entry(),
    };
}

}  // namespace hrx::game
