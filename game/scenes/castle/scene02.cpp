/*
 * Describes the courtyard scene as data: which clips it holds, what a tap or an item does to them,
 * and what happens when an animation reaches a given frame. A tap runs a rule from rules(); a rule
 * that moves somebody starts a clip at a label, and frame_scripts() takes over at the frame where
 * that clip stops, setting off the next actor or opening the exit. Progress lives in the clips'
 * frames, visibility and bindings and in the inventory, so start_state() has to put these back for
 * a retry. scene_02_unit() gathers the parts.
 */
#include "game/scenes/castle/scene02.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/castle/scene02_puzzle.hpp"

namespace hrx::game {

namespace {

// Each of these clips is a timeline that moves a figure through the scene; the figure is a nested
// clip with poses of its own, such as scene02_hero_anim.hero. A walk therefore needs two effects,
// one for the pose and one for the journey.
const char* const kHero = "scene02_hero_anim";
const char* const kDog = "scene02_dog_anim";
const char* const kGuard = "scene02_guard_anim";
const char* const kCrate = "scene02_crate_anim";

// ha_flower_pot serves two objects: the pot, and key1, which stays hidden until the pot has been
// tapped.
const char* const kZones[][2] = {{"ha_ladder", "ladder"},
                                 {"ha_dog_bowl", "dog_bowl"},
                                 {"ha_flower_pot", "flower_pot"},
                                 {"ha_flower_pot", "key1"},
                                 {"ha_wall_closet", "wall_closet"}};

// Both enemies lose the scene when tapped, each showing its own alarm.
Handler scene02_enemy_clicked(const char* inner, const char* alarm_pose, const char* cause) {
    // own() finds the figure inside the tapped clip, which lets one handler serve both: bound to
    // kDog, the inner name dog means scene02_dog_anim.dog.
    return enemy("scene02_enemy_clicked", cause, {to(own(inner), alarm_pose)});
}

// The name is used as a key: frame 10 of the crate puts this handler on the exit, and both
// start_state() and the hero's frame 91 take it off by the same string.
Handler scene_02_complete() { return handler("scene_02_complete", {plays_from(kHero, "action5")}); }

// initialise_scene_02. What play binds beyond the start set is taken off
// first, so that a retry answers each tap once, and the crate's two
// handlers are bound afresh in their order.
Effects start_state() {
    // Figure and timeline are both reset, as a lost run can end with either in the middle of a
    // move. key2 takes no taps because it is collected through the cabinet: its pickup rule is
    // bound to wall_closet and looks at whether key2 is shown.
    Effects e = {
        unbind(activate_interactive_item, "ladder"),
        unbind(use_inventory_item, kCrate),
        unbind(activate_interactive_item, kCrate),
        unbind("scene_02_complete", "ha_s2_exit"),
        empty_inventory(),
        to("scene02_hero_anim.hero", "stand"),
        to(kHero, "no_action"),
        to("scene02_dog_anim.dog", "stand"),
        to(kDog, "no_action"),
        to("scene02_guard_anim.guard_scene_02", "stand"),
        to(kGuard, "no_action"),
        to("flower_pot", 1),
        to("dog_bowl", 1),
        to("crate1", 1),
        to("scene02_crate_anim.crate2", 1),
        to(kCrate, "no_action"),
        // The crate hid itself when it fell; a retry needs it back on the ledge.
        show(kCrate),
        to("ladder", 1),
        hide("key1"),
        hide("key2"),
        not_tappable("key2"),
        to("wall_closet", 1),
    };
    for (auto& [zone, obj] : kZones) e.push_back(hit_zone(zone, obj));
    // The exit stays closed until the crate has come down; its frame 10 opens it.
    e.push_back(closed_exit("ha_s2_exit"));
    // The ladder has no tap handler here, since mending it binds one. The two roles of wall_closet
    // do not overlap: picking up needs key2 shown, and cabinet_unlocked(), which shows it, also
    // takes open_puzzle off.
    Effects bindings = {
        bind(pickup_item, "key1"),
        bind(pickup_item, "wall_closet"),
        bind(use_inventory_item, "crate1"),
        bind(use_inventory_item, "ladder"),
        bind(use_inventory_item, "dog_bowl"),
        bind(use_inventory_item, kCrate),
        bind(activate_interactive_item, "flower_pot"),
        bind(activate_interactive_item, kCrate),
        bind(open_puzzle, "wall_closet"),
        bind(scene02_enemy_clicked("dog", "woof", "s2_dog_barked"), kDog),
        bind(scene02_enemy_clicked("guard_scene_02", "exclaim", "s2_guard_saw_you"), kGuard),
        bind(hint_tap(), kHero),
    };
    // The bindings go last, so that the unbinds at the head of the list cannot remove them.
    e.insert(e.end(), bindings.begin(), bindings.end());
    return e;
}

// The cabinet's lock opened: the cabinet stands open, the key in it shown.
Effects cabinet_unlocked() {
    // Frame 2 remains the mark of an opened cabinet after key2 has been taken, and the ladder's
    // rule relies on it.
    return {unbind(open_puzzle, "wall_closet"), to("wall_closet", 2), play_sound("WOOD_DOOR"), show("key2")};
}

// Feeding the dog plays it from frame 2 to 24, where it eats and sets the guard walking. He stops
// at 30, the label action2 that the tap on the ledge crate waits for. That tap plays the hero from
// 42 to 52, which starts the crate, and the crate's frame 10 fells the guard and opens the exit.
std::vector<FrameRow> frame_scripts() {
    return {
        {"SCENE02_HERO_ANIM", 41, {stop(), to(own("hero"), "stand")}},
        {"SCENE02_HERO_ANIM", 52, {stop(), to(own("hero"), "stand"), plays_from(kCrate, "action1")}},
        // The way out: back along the ledge, down the ladder, across to the archway.
        {"SCENE02_HERO_ANIM", 53, {plays_from(own("hero"), "walk")}},
        {"SCENE02_HERO_ANIM", 59, {plays_from(own("hero"), "climb")}},
        {"SCENE02_HERO_ANIM", 77, {plays_from(own("hero"), "walk")}},
        {"SCENE02_HERO_ANIM",
         91,
         {stop(), to(own("hero"), "stand"), unbind("scene_02_complete", "ha_s2_exit"), win_after(1500)}},
        {"SCENE02_DOG_ANIM",
         24,
         {stop(), plays_from(own("dog"), "eat"), plays_from("scene02_guard_anim.guard_scene_02", "walk"),
          plays_from(kGuard, "action1")}},
        {"SCENE02_DOG_ANIM", 40, {stop()}},
        {"SCENE02_GUARD_ANIM", 30, {stop(), to(own("guard_scene_02"), "stand")}},
        {"SCENE02_CRATE_ANIM",
         10,
         {stop(), hide(self()), to("scene02_guard_anim.guard_scene_02", "dead"),
          plays_from("scene02_dog_anim.dog", "walk"), plays_from(kDog, "action3"),
          open_exit("ha_s2_exit", scene_02_complete())}},
    };
}

}  // namespace

// Each reward is what a later step asks for: key1 gives hammer_and_nails from crate1, these mend
// the ladder, key2 gives the meat, and the meat moves the dog. Apart from open_puzzle, each rule
// unbinds itself on success, so nothing is handed out twice.
RuleTable rules() {
    // The climb tests the cabinet's frame as well as key2, because key2 is hidden both before the
    // cabinet opens and after it is taken. For the ledge crate the narrow case comes first: key2
    // at action2 also fits the second case, which would answer key_not_used. From the ground
    // neither fits and the reply is crate_high.
    return {
        {"flower_pot",
         activate_interactive_item,
         always(),  //
         {to("flower_pot", 2), unbind(), show("key1")}},
        {"ladder",
         activate_interactive_item,
         at_frame("ladder", 2) && at(kHero, "no_action") && at_frame("wall_closet", 2) && hidden("key2"),
         {unbind(), plays_from("scene02_hero_anim.hero", "climb"), plays_from(kHero, "action1")},
         {dialogue("not_ready_to_climb")}},
        {kCrate,
         activate_interactive_item,
         at(kGuard, "action2"),
         {unbind(), plays_from("scene02_hero_anim.hero", "walk"), plays_from(kHero, "action3")}},
        {"key1",
         pickup_item,
         shown("key1"),  //
         {pick_up_panel("key1"), hide("key1"), unbind()}},
        {"wall_closet",
         pickup_item,
         shown("key2"),  //
         {pick_up_panel("key2"), hide("key2"), unbind()}},
        {"crate1",
         use_inventory_item,
         item("key1"),
         {remove_item("key1"), pick_up_panel("hammer_and_nails"), to("crate1", 2), unbind()},
         {dialogue("key_not_used")}},
        {kCrate,
         use_inventory_item,
         {{item("key2") && at(kHero, "action2"),
           {remove_item("key2"), pick_up_panel("meat"), to("scene02_crate_anim.crate2", 2), unbind()}},
          {at(kHero, "action2"), {dialogue("key_not_used")}}},
         {dialogue("crate_high")}},
        {"dog_bowl",
         use_inventory_item,
         item("meat"),
         {remove_item("meat"), to("dog_bowl", 2), plays_from("scene02_dog_anim.dog", "walk"),
          plays_from(kDog, "action1"), unbind()},
         {dialogue("meat_not_used")}},
        {"ladder",
         use_inventory_item,
         item("hammer_and_nails"),
         {remove_item("hammer_and_nails"), to("ladder", 2), unbind(), bind(activate_interactive_item, "ladder")},
         {dialogue("hammer_not_used")}},
        {"wall_closet", open_puzzle, always(), {open_puzzle_clip("scene02_puzzle")}},
    };
}

// The labels and the rows of frame_scripts() speak of the same frames and must change together.
// The hero's action2 is 41, where his script stops him on the ledge, and rules() reads that label
// to know that he is up there.
SceneUnit scene_02_unit() {
    return {
        .id = "scene_02",
        .objects = {{kHero, "SCENE02_HERO_ANIM"},
                    {kDog, "SCENE02_DOG_ANIM"},
                    {kGuard, "SCENE02_GUARD_ANIM"},
                    {kCrate, "SCENE02_CRATE_ANIM"},
                    {"crate1", "CRATE"},
                    {"ladder", "LADDER"},
                    {"flower_pot", "FLOWER_POT"},
                    {"key1", "KEY1"},
                    {"wall_closet", "WALL_CLOSET"},
                    {"key2", "KEY2"},
                    {"dog_bowl", "DOW_BOWL"},
                    {"ha_ladder", "HP_ZONE"},
                    {"ha_dog_bowl", "HP_ZONE"},
                    {"ha_flower_pot", "HP_ZONE"},
                    {"ha_wall_closet", "HP_ZONE"},
                    {"ha_s2_exit", "HP_ZONE"}},
        .children = {{"SCENE02_HERO_ANIM", "hero", "HERO"},
                     {"SCENE02_DOG_ANIM", "dog", "DOG"},
                     {"SCENE02_GUARD_ANIM", "guard_scene_02", "GUARD_SCENE_02"},
                     {"SCENE02_CRATE_ANIM", "crate2", "CRATE"}},
        .labels = {{"SCENE02_HERO_ANIM", "no_action", 1},
                   {"SCENE02_HERO_ANIM", "action1", 2},
                   {"SCENE02_HERO_ANIM", "action2", 41},
                   {"SCENE02_HERO_ANIM", "action3", 42},
                   {"SCENE02_HERO_ANIM", "action5", 53},
                   {"SCENE02_DOG_ANIM", "no_action", 1},
                   {"SCENE02_DOG_ANIM", "action1", 2},
                   {"SCENE02_DOG_ANIM", "action3", 25},
                   {"SCENE02_GUARD_ANIM", "no_action", 1},
                   {"SCENE02_GUARD_ANIM", "action1", 2},
                   {"SCENE02_GUARD_ANIM", "action2", 30},
                   {"SCENE02_CRATE_ANIM", "no_action", 1},
                   {"SCENE02_CRATE_ANIM", "action1", 2}},
        .sounds = {"WOOD_DOOR"},
        .texts = {.lose_causes = {"s2_dog_barked", "s2_guard_saw_you"},
                  .dialogue = {"key_not_used", "crate_high", "hammer_not_used", "not_ready_to_climb", "meat_not_used"},
                  .items = {"key1", "key2", "hammer_and_nails", "meat"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {scene02_puzzle_unit(cabinet_unlocked())},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
