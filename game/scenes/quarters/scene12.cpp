/*
 * Builds the whole unit of scene 12 as data: the rules for each verb, the start state, the frame
 * scripts and the lists of names they use. A tap runs a rule or a bound handler, which tests where
 * the hero and the props stand on their timelines and then starts a clip; the frame scripts carry
 * that clip on until it rests or sets off another one. Progress is kept mostly in those timeline
 * positions and in what is bound. The cutters lead to the lamp, the dead guard and the key, while
 * the two fired guns bring down the cage, and the exit needs both the opened crate and the fallen
 * cage.
 */
#include "game/scenes/quarters/scene12.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/quarters/scene12_exit_lock.hpp"
#include "game/scenes/quarters/scene12_guns.hpp"
#include "game/scenes/quarters/scene12_mirrors.hpp"
#include "game/scenes/quarters/scene12_paintings.hpp"
#include "game/scenes/quarters/scene12_wizard_pic.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s12_hero_anim";
const char* const kGuard = "s12_guard_anim";
const char* const kCage = "s12_cage_anim";
const char* const kPrincess = "s12_princess_anim";
const char* const kExit = "s12_exit";
const char* const kCrates = "s12_crate_anim";
const char* const kLight = "s12_light_anim1";
const char* const kLadder = "s12_ladder";
const char* const kGreenGun = "s12_green_gun";
const char* const kRedGun = "s12_red_gun";

// The four resting labels are floor_2, floor_1, floor_mez and floor_0, on frames 1, 19, 51 and 89,
// and on the next frame another label begins. A hero on his way between levels is therefore at
// none of them, and rules that ask for a level do not start a second walk over the first.
Condition hero_at(const char* level) { return at(kHero, level); }
// Also true while he is walking, so a tap made on the way to the right level is answered as out of
// reach.
Condition hero_not_at(const char* level) { return not_at(kHero, level); }
Effects out_of_reach() { return {dialogue("out_of_reach")}; }

// Moving the guard off "no_action" is what keeps the loss single: the handlers on the guard and on
// the ladder both test that label, so neither can start a second countdown during the delay. The
// cause must be one of the unit's lose_causes.
Effects caught(const char* cause) {
    return {to(kGuard, "exclaim"), lose_after(enemy_lose_delay_ms, cause), unbind("s12_enemy_clicked", kGuard)};
}

// The guard catches the hero who taps him, or the ladder from floor 1, while
// he is alive.
Handler s12_enemy_clicked_on_guard() {
    // No level is asked for, so this tap loses from anywhere in the room. Once the lamp has put
    // the guard at "dead" the row no longer matches and the tap is left to the pick-up rule.
    return handler("s12_enemy_clicked", {first_of({{at(kGuard, "no_action"), caught("s12_guard_saw_you")}})});
}

// Shares the ladder with its activate rule. The two exclude each other through the guard's label:
// this one needs "no_action", the climb needs "dead", so a tap on floor 1 either loses or climbs.
Handler s12_enemy_clicked_on_ladder() {
    return handler("s12_enemy_clicked",
                   {first_of({{at(kGuard, "no_action") && hero_at("floor_1"), caught("s12_seen_at_ladder")}})});
}

// Bound to the exit only by the solved lock. It unbinds itself first so that further taps cannot
// restart the walk out, which runs from frame 90 to 115, where the win is set.
Handler s12_complete() {
    return handler("s12_complete", {first_of({{at(kExit, "open"), {unbind(), plays_from(kHero, "exit")}}})});
}

// Puts a gem into its gun: the gun's close-up opens at once, without its
// instructions.
Rule gem_into_gun(const char* gun, const char* gem, const char* close_up) {
    // The gun has no open_puzzle binding until this row gives it one, so an unpowered gun cannot
    // be opened. The use binding is dropped in the same step. With the hero on floor 0, another
    // item gets the s12_power_gun line; away from it, whatever item is tried is out of reach.
    return {gun,
            use_inventory_item,
            {{item(gem) && hero_at("floor_0") && at(gun, "no_gem"),
              {remove_item(gem), unbind(), to(gun, "gem"), bind(open_puzzle, gun), open_clip(close_up, 1)}},
             {hero_not_at("floor_0"), out_of_reach()}},
            {dialogue("s12_power_gun")}};
}

// The first matching row wins, so the solved row has to stand before the general one. A solved gun
// opens on frame 2, at its switch; through frame 1 its tiles would be shuffled again and the
// player would have to turn them once more.
Rule open_gun(const char* gun, const char* ray, const char* close_up, const char* status, const char* how_to) {
    // Both tests of the shot are needed. A visible ray shuts its own gun after firing, but the
    // cage's fall hides both rays again, and from then on only the cage having left "no_action"
    // keeps the guns shut.
    const Condition can_open = hero_at("floor_0") && hidden(ray) && at(kCage, "no_action");
    return {gun,
            open_puzzle,
            {{can_open && field_is(status, "solved"), {open_clip(close_up, 2)}},
             {can_open, {open_clip(close_up, 1), instructions(how_to)}}}};
}

// The rows for each verb are tried in order, and a rule acts only while its verb is bound to the
// object. Several rows therefore change bindings as well as props: taking the cutters swaps the
// crates' pick-up for item use, and cutting the lamp down binds the guard's pick-up. A new row has
// to fit both the order and the binding that makes it reachable.
RuleTable rules() {
    // The guard's pick-up is bound as soon as the lamp is cut, but he is "dead" only when the lamp
    // reaches frame 10. This test holds back the key and the ladder until then.
    const Condition guard_dead = at(kGuard, "dead");
    // Crate 2's frame is the lasting record of the key: 1 is still locked, 2 is opened, and the
    // exit reads it long after the key has left the inventory. On floor 0 with the cage at "end"
    // but crate 2 on frame 1, the exit's first row fails, the out-of-reach row fails too, and the
    // last answers s12_not_ready_for_wizard. Once the exit is open, neither the lock nor that line
    // matches.
    return {
        // activate
        {"s12_door1", activate_interactive_item, hero_at("floor_2"), {plays_from(kHero, "enter_door1")}},
        {"s12_door2", activate_interactive_item, hero_at("floor_1"), {plays_from(kHero, "enter_door2")}},
        {"s12_door3", activate_interactive_item, hero_at("floor_1"), {plays_from(kHero, "enter_door3")}},
        {"s12_door4", activate_interactive_item, hero_at("floor_mez"), {plays_from(kHero, "enter_door_mez")}},
        {kLadder,
         activate_interactive_item,
         {{hero_at("floor_0") && guard_dead, {plays_from(kHero, "climb_up")}},
          {hero_at("floor_1") && guard_dead, {plays_from(kHero, "climb_down")}}}},
        // pick up
        {kCrates,
         pickup_item,
         {{hero_at("floor_2") && at(kCrates, "stack"),
           {pick_up_panel("s12cutters"), to(kCrates, "no_stack"), to("s12_crate_anim.s12_crate1", 2),
            to("s12_crate_anim.s12_crate2", 1), unbind(), bind(use_inventory_item, kCrates)}},
          {hero_not_at("floor_2"), out_of_reach()}}},
        {kGuard,
         pickup_item,
         {{hero_at("floor_0") && guard_dead, {pick_up_panel("s12key"), unbind()}},
          {hero_not_at("floor_0"), out_of_reach()}}},
        // use
        {kCrates,
         use_inventory_item,
         {{item("s12key") && hero_at("floor_2"),
           {remove_item("s12key"), unbind(), to("s12_crate_anim.s12_crate2", 2), pick_up_panel("s12spellcards")}},
          {hero_not_at("floor_2"), out_of_reach()}},
         {dialogue("key_not_used")}},
        {kLight,
         use_inventory_item,
         {{item("s12cutters") && hero_at("floor_mez") && at(kLight, "no_action"),
           {remove_item("s12cutters"), unbind(), bind(pickup_item, kGuard), plays_from(kLight, "action1")}},
          {hero_not_at("floor_mez"), out_of_reach()}}},
        gem_into_gun(kGreenGun, "s12greengem", s12_green_gun_cu),
        gem_into_gun(kRedGun, "s12redgem", s12_red_gun_cu),
        // open
        {"s12_painting1",
         open_puzzle,
         hero_at("floor_2") && at(kCrates, "no_stack"),
         {open_puzzle_clip(s12_painting1_puzzle)},
         out_of_reach()},
        {"s12_painting2", open_puzzle, hero_at("floor_0"), {open_puzzle_clip(s12_painting2_puzzle)}, out_of_reach()},
        open_gun(kGreenGun, "s12_green_ray", s12_green_gun_cu, "green_gun_puzzle", "s12_gg_puzzle"),
        open_gun(kRedGun, "s12_red_ray", s12_red_gun_cu, "red_gun_puzzle", "s12_rg_puzzle"),
        {"s12_wizard_pic",
         open_puzzle,
         {{hero_at("floor_mez") && at(kCage, "end"), {open_puzzle_clip(s12_wizard_pic_cu)}},
          {hero_not_at("floor_mez"), out_of_reach()}}},
        {kExit,
         open_puzzle,
         {{hero_at("floor_0") && at(kCage, "end") && at_frame("s12_crate_anim.s12_crate2", 2) && at(kExit, "closed"),
           {open_puzzle_clip(s12_exit_door_puzzle)}},
          {hero_not_at("floor_0"), out_of_reach()},
          {at(kExit, "closed"), {dialogue("s12_not_ready_for_wizard")}}}},
    };
}

// initialise_scene_12, step by step.
Effects start_state() {
    // The exit's "closed" is read by its own rule as well as shown, and floor_2 puts the hero
    // beside the crates, painting 1 and door 1, the first things he can reach.
    Effects e = {
        empty_inventory(),    set_hint_possible("yes"), show(kHero),     to("s12_hero_anim.hero", "stand"),
        to(kHero, "floor_2"), to(kGuard, "no_action"),  hide(kPrincess), to(kExit, "closed"),
    };
    for (const char* door : {"s12_door1", "s12_door2", "s12_door3", "s12_door4"}) e.push_back(to(door, "closed"));
    // Crate 2 must start on frame 1, since frame 2 would already satisfy the exit's test for an
    // opened crate.
    for (const Effect& f :
         {to(kCrates, "stack"), to("s12_crate_anim.s12_crate1", 2), to("s12_crate_anim.s12_crate2", 1)})
        e.push_back(f);
    for (const Effect& f : s12_rotate_mirrors_randomly()) e.push_back(f);
    // Only verbs that make sense from the beginning are bound here. The crates' item use, the
    // guard's pick-up, the guns' open_puzzle and the exit's s12_complete are left out on purpose:
    // earlier steps bind them, and binding them here would let the player tap ahead of those
    // steps. The mirror field starts as "incorrect" and is worked out again at each turn of a
    // mirror.
    Effects rest = {
        set_field(s12_mirror_position, "incorrect"),
        to(kCage, "no_action"),
        to("s12_cage_anim.s12_cage", "closed"),
        to(kLadder, 2),
        to(kRedGun, "no_gem"),
        to(kGreenGun, "no_gem"),
        hide("s12_red_ray"),
        hide("s12_green_ray"),
        to(kLight, "no_action"),
        to("s12_light_anim2", "no_action"),
        hide("s12_wizard_pic"),
        hit_zone("ha_s12_light_anim", kLight),
        bind(pickup_item, kCrates),
        bind(use_inventory_item, kRedGun),
        bind(use_inventory_item, kGreenGun),
        bind(use_inventory_item, kLight),
        bind(activate_interactive_item, "s12_door1"),
        bind(activate_interactive_item, "s12_door2"),
        bind(activate_interactive_item, "s12_door3"),
        bind(activate_interactive_item, "s12_door4"),
        bind(activate_interactive_item, kLadder),
        bind(open_puzzle, "s12_painting1"),
        bind(open_puzzle, "s12_painting2"),
        bind(open_puzzle, "s12_wizard_pic"),
        bind(open_puzzle, kExit),
        bind(s12_enemy_clicked_on_guard(), kGuard),
        bind(s12_enemy_clicked_on_ladder(), kLadder),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), rest.begin(), rest.end());
    return e;
}

// Rows are keyed by class, not by object name, so the S12_LIGHT_ANIM rows hold for both lamps. The
// second lamp rests at "no_action"; only the first is played on, and its frame 10 kills the guard.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S12_HERO_ANIM";
    // The outer clip's frames are the hero's route, while the child named "hero" has its own
    // poses; each stretch of the route has to set the pose and each stop has to set "stand".
    auto walk = [] { return plays_from(own("hero"), "walk"); };
    auto stand = [] { return to(own("hero"), "stand"); };
    // A walk ends either on a stop at a resting label or on a jump to one. From floor_2,
    // enter_door1 starts at frame 2, opens door 3 at 13 and stops at 19, which is floor_1; the way
    // back starts at 20 and at 37 jumps to floor_2. Without that jump the clip would run on into
    // the next walk at 38. The cage shows the wizard's picture at frame 2 and frees the princess
    // at 25, its "end".
    return {
        {hero, 1, {stop(), stand()}},
        {hero, 2, {plays_from("s12_door1", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 13, {plays_from("s12_door3", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 19, {stop(), stand()}},
        {hero, 20, {plays_from("s12_door3", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 31, {plays_from("s12_door1", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 37, {to(self(), "floor_2")}},
        {hero, 38, {plays_from("s12_door2", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 49, {plays_from("s12_door4", "open"), play_sound("WOOD_DOOR")}},
        {hero, 51, {stop(), stand()}},
        {hero, 52, {plays_from("s12_door4", "open"), play_sound("WOOD_DOOR")}},
        {hero, 59, {plays_from("s12_door2", "open"), play_sound("WOOD_DOOR"), walk()}},
        {hero, 62, {to(self(), "floor_1")}},
        {hero, 63, {walk()}},
        {hero, 70, {plays_from(own("hero"), "climb")}},
        {hero, 78, {walk()}},
        {hero, 89, {stop(), stand()}},
        // The freed princess goes out with him.
        {hero, 90, {walk(), plays_from(kPrincess, "follow")}},
        {hero, 115, {stop(), stand(), win_after(200)}},
        {hero, 116, {walk()}},
        {hero, 125, {plays_from(own("hero"), "climb")}},
        {hero, 133, {walk()}},
        {hero, 140, {to(self(), "floor_1")}},
        {"S12_LIGHT_ANIM", 1, {stop()}},
        {"S12_LIGHT_ANIM", 10, {to(kGuard, "dead")}},
        {"S12_LIGHT_ANIM", 11, {stop(), to(own("s12_light"), "broken")}},
        {"S12_CAGE_ANIM", 2, {show("s12_wizard_pic")}},
        {"S12_CAGE_ANIM",
         25,
         {stop(), to(own("s12_cage"), "open"), play_sound("IRON_GATE"), show(kPrincess),
          plays_from(kPrincess, "action1")}},
        {"S12_PRINCESS_ANIM", 1, {stop()}},
        {"S12_PRINCESS_ANIM", 4, {plays_from(own("princess"), "walk")}},
        {"S12_PRINCESS_ANIM", 26, {stop(), to(own("princess"), "love")}},
        {"S12_PRINCESS_ANIM", 27, {plays_from(own("princess"), "walk")}},
        {"S12_PRINCESS_ANIM", 50, {stop()}},
    };
}

std::vector<Object> objects() {
    // Each pair gives the name used by rules and bindings, then the class used by frame rows,
    // labels and children.
    std::vector<Object> out = {
        {kHero, "S12_HERO_ANIM"},
        {kGuard, "S12_GUARD_ANIM"},
        {kCage, "S12_CAGE_ANIM"},
        {kPrincess, "S12_PRINCESS_ANIM"},
        {kExit, "S12_EXIT"},
        {"s12_door1", "S12_DOOR"},
        {"s12_door2", "S12_DOOR"},
        {"s12_door3", "S12_DOOR"},
        {"s12_door4", "S12_DOOR"},
        {kLadder, "LADDER"},
        {kCrates, "S12_CRATE_ANIM"},
        {kGreenGun, "S12_GREEN_GUN"},
        {kRedGun, "S12_RED_GUN"},
        {"s12_green_ray", "S12_GREEN_RAY"},
        {"s12_red_ray", "S12_RED_RAY"},
        {kLight, "S12_LIGHT_ANIM"},
        {"s12_light_anim2", "S12_LIGHT_ANIM"},
        {"s12_wizard_pic", "S12_WIZARD_PIC"},
        {"s12_painting1", "S12_PAINTING1"},
        {"s12_painting2", "S12_PAINTING2"},
        {"ha_s12_light_anim", "HP_ZONE"},
    };
    for (const Object& m : s12_mirror_objects()) out.push_back(m);
    return out;
}

}  // namespace

SceneUnit scene_12_unit() {
    // The label numbers have to agree with the rows of frame_scripts(): "exit" at 90 is the frame
    // whose row sends the princess after the hero. If a frame moves, change both tables. The nine
    // zeros of the mirror list are one place per mirror, filled by the draws of the start state.
    // The effects handed to the exit's lock are the only place that opens the exit and binds
    // s12_complete.
    return {
        .id = "scene_12",
        .objects = objects(),
        .children = {{"S12_HERO_ANIM", "hero", "HERO"},
                     {"S12_CAGE_ANIM", "s12_cage", "S12_CAGE"},
                     {"S12_PRINCESS_ANIM", "princess", "PRINCESS"},
                     {"S12_CRATE_ANIM", "s12_crate1", "S12_CRATE"},
                     {"S12_CRATE_ANIM", "s12_crate2", "S12_CRATE"},
                     {"S12_LIGHT_ANIM", "s12_light", "S12_LIGHT"}},
        .labels = {{"S12_HERO_ANIM", "floor_2", 1},
                   {"S12_HERO_ANIM", "enter_door1", 2},
                   {"S12_HERO_ANIM", "floor_1", 19},
                   {"S12_HERO_ANIM", "enter_door3", 20},
                   {"S12_HERO_ANIM", "enter_door2", 38},
                   {"S12_HERO_ANIM", "floor_mez", 51},
                   {"S12_HERO_ANIM", "enter_door_mez", 52},
                   {"S12_HERO_ANIM", "climb_down", 63},
                   {"S12_HERO_ANIM", "floor_0", 89},
                   {"S12_HERO_ANIM", "exit", 90},
                   {"S12_HERO_ANIM", "climb_up", 116},
                   {"S12_LIGHT_ANIM", "no_action", 1},
                   {"S12_LIGHT_ANIM", "action1", 2},
                   {"S12_CAGE_ANIM", "no_action", 1},
                   {"S12_CAGE_ANIM", "action1", 2},
                   {"S12_CAGE_ANIM", "end", 25},
                   {"S12_PRINCESS_ANIM", "action1"},
                   {"PRINCESS", "walk"},
                   {"PRINCESS", "love"}},
        .state = {{"painting1_status", "not_solved"},
                  {"painting2_status", "not_solved"},
                  {"green_gem_status", "available"},
                  {"red_gem_status", "available"},
                  {"green_gun_puzzle", "not_solved"},
                  {"red_gun_puzzle", "not_solved"},
                  {s12_mirror_position, "incorrect"},
                  {s12_mirror_array, NumberList(std::vector<long long>(9, 0)), StateField::Reset::enter},
                  {"s12_mirror_drawn", 0}},
        .timers = {s12_cage_fall_timer},
        .sounds = {"WOOD_DOOR", "IRON_GATE"},
        .texts = {.lose_causes = {"s12_guard_saw_you", "s12_seen_at_ladder"},
                  .dialogue = {"out_of_reach", "key_not_used", "s12_power_gun", "s12_not_ready_for_wizard",
                               "s12_mirrors_incorrect"},
                  .instructions = {"s12_painting1_puzzle", "s12_painting2_puzzle", "s12_gg_puzzle", "s12_rg_puzzle",
                                   "s12_exit_puzzle"},
                  .items = {"s12cutters", "s12key", "s12spellcards", "s12greengem", "s12redgem"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s12_painting1_puzzle_unit(), s12_painting2_puzzle_unit(), s12_gg_cu_unit(), s12_rg_cu_unit(),
                    s12_wizard_pic_cu_unit(),
                    s12_exit_door_puzzle_unit(
                        {to(kExit, "open"), play_sound("WOOD_DOOR"), bind(s12_complete(), kExit)})},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
