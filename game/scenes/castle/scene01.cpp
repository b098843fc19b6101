/*
 * Describes a castle scene as data: the hero has to get past the guard and over the drawbridge.
 * Progress lives in clip labels, the inventory and the bound handlers, not in variables.
 * start_state() sets all three, rules() moves them on at each tap, and two waiting handlers carry
 * the chain from the bell to the open gate. The frame scripts stop the figures on the labels that
 * the rules test, and the last of the hero's brings the win.
 */
#include "game/scenes/castle/scene01.hpp"

#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

// The dialogue panel's portrait of the hero, hooded once he wears the disguise.
const char* const kPortrait = "dialogue_panel.portrait";

// The tap only starts the hero's walk from "action2", frame 3; the win comes from the script on
// frame 60, a second after he stops there. Bridge and gateway both get this handler, and
// start_state() takes it off both by its name.
Handler scene_01_complete() { return handler("scene_01_complete", {plays_from("s1_hero_anim", "action2")}); }

// The bridge down: it and the open gateway above it lead in.
Handler guard_drawbridge_anim() {
    // Ticks on the guard until he reaches "open_gate". The bridge keeps its
    // activate_interactive_item handler, but that rule asks for "closed" and so has nothing to say
    // once the bridge is open.
    return wait_for_label(
        "guard_drawbridge_anim", "open_gate",
        {plays_from("castle_drawbridge", "opened"), play_sound("IRON_GATE"),
         bind(scene_01_complete(), "castle_drawbridge"), open_exit("ha_s1_gateway", scene_01_complete())});
}

// Waits for the ring to come back round to "normal"; the guard then looks
// down at the hero and knows him, or takes him for a stranger.
Handler bell_anim() {
    // The bell rests on "normal", so its rule has to play "ring" before it ticks this handler, or
    // the wait would be over at once. The hero's label then decides: "no_action" is no disguise
    // and a loss after 3000 ms; "action1", set by the charcoal, starts the wait for the gate. The
    // branch is spent by then, so a bell rung too early means a retry.
    return wait_for_label(
        "bell_anim", "normal",
        {show("guard_drawbridge"),
         first_of(
             {{at("s1_hero_anim", "no_action"),
               {plays_from("guard_drawbridge", "caught"), lose_after(3000, "s1_guard_knew_you")}},
              {at("s1_hero_anim", "action1"),
               {plays_from("guard_drawbridge", "not_caught"), tick(guard_drawbridge_anim(), "guard_drawbridge")}}})});
}

// initialise_scene_01, step by step. What play binds beyond the start set
// is taken off first, so that a retry answers each tap once, and the hero's
// two handlers are bound afresh in their order.
Effects start_state() {
    // Without the two untick() lines, a retry during the ring would still bring the guard. The axe
    // and bucket are shown again because picking them up hides them, and handlers are bound again
    // because the rules take them off after use.
    return {
        unbind(pickup_item, "fire_woodcutter"),
        unbind(use_inventory_item, "s1_hero_anim"),
        unbind("show_hint_screen", "s1_hero_anim"),
        untick("bell_anim", "bell"),
        untick("guard_drawbridge_anim", "guard_drawbridge"),
        unbind("scene_01_complete", "castle_drawbridge"),
        unbind("scene_01_complete", "ha_s1_gateway"),
        empty_inventory(),
        to("s1_hero_anim", "no_action"),
        to(kPortrait, "own"),
        to("s1_hero_anim.hero", "stand"),
        to("s1_donkey_anim", "no_action"),
        to("s1_donkey_anim.donkey", "stand"),
        to("s1_woodcutter_anim", "no_action"),
        to("s1_woodcutter_anim.woodcutter", "sleep"),
        hide("guard_drawbridge"),
        stop("guard_drawbridge"),
        show("fire_woodcutter"),
        to("fire_woodcutter", "burning"),
        to("bell", "normal"),
        to("castle_drawbridge", "closed"),
        show("axe"),
        show("bucket"),
        hit_zone("ha_bell", "bell"),
        hit_zone("ha_trees", "trees"),
        hit_zone("ha_axe", "axe"),
        hit_zone("ha_bucket", "bucket"),
        hit_zone("ha_fire_woodcutter", "fire_woodcutter"),
        closed_exit("ha_s1_gateway"),
        bind(pickup_item, "axe"),
        bind(pickup_item, "bucket"),
        bind(use_inventory_item, "fire_woodcutter"),
        bind(use_inventory_item, "trees"),
        bind(use_inventory_item, "bell"),
        bind(use_inventory_item, "water"),
        bind(use_inventory_item, "s1_hero_anim"),
        bind(activate_interactive_item, "s1_donkey_anim"),
        bind(activate_interactive_item, "s1_woodcutter_anim"),
        bind(activate_interactive_item, "castle_drawbridge"),
        bind(hint_tap(), "s1_hero_anim"),  // after use_inventory_item: the disguise first
    };
}

// A row holds an object, a verb, a condition, the effects when it holds and, if given, those when
// it does not. The conditions set the order: the donkey at "end" lets the woodcutter leave, and
// the woodcutter at "end" frees axe and bucket. The axe yields a branch at the trees; the bucket
// is filled at the water and puts out the fire, which then gives charcoal.
RuleTable rules() {
    // In the hero's row, a tap without the charcoal makes the hint possible for hint_tap(), bound
    // behind this handler. The disguise unbinds the row and leaves the hint tap in place.
    return {
        {"s1_donkey_anim", activate_interactive_item, always(), {plays_from("s1_donkey_anim", "action1")}},
        {"s1_woodcutter_anim",
         activate_interactive_item,
         at("s1_donkey_anim", "end"),
         {plays_from("s1_woodcutter_anim", "action2")},
         {plays_from("s1_woodcutter_anim", "action1")}},
        {"castle_drawbridge",
         activate_interactive_item,
         at("castle_drawbridge", "closed"),
         {dialogue("s1_drawbridge_up")}},
        {"axe",
         pickup_item,
         shown("axe") && at("s1_woodcutter_anim", "end"),
         {pick_up_panel("axe"), hide("axe"), unbind()},
         {dialogue("axe_not_available")}},
        {"bucket",
         pickup_item,
         shown("bucket") && at("s1_woodcutter_anim", "end"),
         {pick_up_panel("empty_bucket"), hide("bucket"), unbind()},
         {dialogue("bucket_not_available")}},
        {"fire_woodcutter",
         pickup_item,
         at("fire_woodcutter", "not_burning"),
         {pick_up_panel("charcoal"), unbind()},
         {dialogue("water_not_used")}},
        {"fire_woodcutter",
         use_inventory_item,
         item("filled_bucket"),
         {remove_item("filled_bucket"), to("fire_woodcutter", "not_burning"), unbind(),
          bind(pickup_item, "fire_woodcutter")},
         {dialogue("water_not_used")}},
        {"bell",
         use_inventory_item,
         item("branch"),
         {remove_item("branch"), plays_from("bell", "ring"), play_sound("BELL"), tick(bell_anim(), "bell"), unbind()},
         {dialogue("branch_not_used")}},
        {"trees",
         use_inventory_item,
         item("axe"),
         {remove_item("axe"), pick_up_panel("branch"), unbind()},
         {dialogue("axe_not_used")}},
        {"water",
         use_inventory_item,
         item("empty_bucket"),
         {remove_item("empty_bucket"), pick_up_panel("filled_bucket"), unbind()},
         {dialogue("bucket_not_used")}},
        {"s1_hero_anim",
         use_inventory_item,
         item("charcoal"),
         {remove_item("charcoal"), to("s1_hero_anim", "action1"), to(kPortrait, "hooded"), unbind()},
         {set_hint_possible("yes")}},
    };
}

// Frame numbers must agree with the labels in scene_01_unit(). The woodcutter's frame 15 must send
// him back: played on, he would enter "action2" at 16 and reach "end" at 44, giving up axe and
// bucket with the donkey still in place. The stops on the donkey's frame 15 and the woodcutter's
// 44 hold them on "end" for later taps.
std::vector<FrameRow> frame_scripts() {
    return {
        {"S1_HERO_ANIM", 1, {to(own("hero"), "stand")}},
        {"S1_HERO_ANIM", 2, {to(own("hero"), "stand")}},
        {"S1_HERO_ANIM", 3, {plays_from(own("hero"), "walk")}},
        {"S1_HERO_ANIM", 60, {stop(), to(own("hero"), "stand"), win_after(1000)}},
        {"S1_DONKEY_ANIM", 1, {to(own("donkey"), "stand")}},
        {"S1_DONKEY_ANIM", 2, {plays_from(own("donkey"), "walk")}},
        {"S1_DONKEY_ANIM", 15, {stop(), to(own("donkey"), "stand")}},
        {"S1_WOODCUTTER_ANIM", 1, {stop(), to(own("woodcutter"), "sleep")}},
        {"S1_WOODCUTTER_ANIM", 2, {to(own("woodcutter"), "stand")}},
        {"S1_WOODCUTTER_ANIM", 15, {to(self(), "no_action")}},  // back asleep through frame 1
        {"S1_WOODCUTTER_ANIM", 16, {to(own("woodcutter"), "stand")}},
        {"S1_WOODCUTTER_ANIM", 29, {plays_from(own("woodcutter"), "walk")}},
        {"S1_WOODCUTTER_ANIM", 44, {stop(), to(own("woodcutter"), "stand")}},
    };
}

}  // namespace

// Names used above are listed here too: a new remark, item or sound in a rule needs its entry. The
// initialisers have to follow the order of SceneUnit's members.
SceneUnit scene_01_unit() {
    return {
        .id = "scene_01",
        .objects = {{"s1_hero_anim", "S1_HERO_ANIM"},
                    {"s1_donkey_anim", "S1_DONKEY_ANIM"},
                    {"s1_woodcutter_anim", "S1_WOODCUTTER_ANIM"},
                    {"fire_woodcutter", "FIRE_WOODCUTTER"},
                    {"axe", "AXE"},
                    {"bucket", "BUCKET"},
                    {"trees", "TREES"},
                    {"water", "WATER"},
                    {"bell", "BELL"},
                    {"guard_drawbridge", "GUARD_DRAWBRIDGE"},
                    {"castle_drawbridge", "CASTLE_DRAWBRIDGE"},
                    {"ha_bell", "HP_ZONE"},
                    {"ha_trees", "HP_ZONE"},
                    {"ha_axe", "HP_ZONE"},
                    {"ha_bucket", "HP_ZONE"},
                    {"ha_fire_woodcutter", "HP_ZONE"},
                    {"ha_s1_gateway", "HP_ZONE"}},
        .children = {{"S1_HERO_ANIM", "hero", "HERO"},
                     {"S1_DONKEY_ANIM", "donkey", "DONKEY"},
                     {"S1_WOODCUTTER_ANIM", "woodcutter", "WOODCUTTER"}},
        .labels = {{"S1_HERO_ANIM", "no_action", 1},
                   {"S1_HERO_ANIM", "action1", 2},
                   {"S1_HERO_ANIM", "action2", 3},
                   {"S1_DONKEY_ANIM", "no_action", 1},
                   {"S1_DONKEY_ANIM", "action1", 2},
                   {"S1_DONKEY_ANIM", "end", 15},
                   {"S1_WOODCUTTER_ANIM", "no_action", 1},
                   {"S1_WOODCUTTER_ANIM", "action1", 2},
                   {"S1_WOODCUTTER_ANIM", "action2", 16},
                   {"S1_WOODCUTTER_ANIM", "end", 44},
                   {"GUARD_DRAWBRIDGE", "open_gate"}},
        .sounds = {"BELL", "IRON_GATE"},
        .texts = {.lose_causes = {"s1_guard_knew_you"},
                  .dialogue = {"branch_not_used", "axe_not_used", "bucket_not_used", "water_not_used",
                               "bucket_not_available", "axe_not_available", "s1_drawbridge_up"},
                  .items = {"axe", "empty_bucket", "filled_bucket", "charcoal", "branch"},
                  .objective_lines = 2,
                  .hint_lines = 1},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
