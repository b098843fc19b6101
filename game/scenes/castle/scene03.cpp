/*
 * Describes the third castle scene as data, from the first tap on the tapestry to the walk out
 * through s3_door3. Taps and items run entries of rules(), which test where the hero and the guard
 * stand, change objects and start clips; frame_scripts() then halts the clips and applies what
 * depends on arrival, such as lighting the torch or taking the second key. Several objects change
 * their role during play by unbinding one handler and binding another, so start_state() must undo
 * these changes before it binds the first roles again. scene_03_unit() gathers the parts.
 */
#include "game/scenes/castle/scene03.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/castle/scene03_puzzle.hpp"

namespace hrx::game {

namespace {

// The outer clip carries the hero from place to place, and its labels tell the rules where he is.
// The nested clip below holds only his pose.
const char* const kHero = "s3_hero_anim";
const char* const kHeroPose = "s3_hero_anim.hero";
const char* const kGuardAnim = "s3_guard_anim";
const char* const kGuard = "s3_guard_anim.s3_guard";
// Handlers are bound to the outer clip, which falls; the nested crate's frame records whether it
// has been opened, 1 for no and 2 for yes.
const char* const kCrate = "s3_crate_anim";
const char* const kCrate1 = "s3_crate_anim.s3_crate1";

// The crate's zone points at the outer clip, because that is where its handlers are bound.
const char* const kZones[][2] = {
    {"ha_s3_ladder", "s3_ladder"},   {"ha_s3_key1", "s3_key1"},       {"ha_s3_key2", "s3_key2"},
    {"ha_s3_switch1", "s3_switch1"}, {"ha_s3_switch2", "s3_switch2"}, {"ha_s3_torch1", "s3_torch1"},
    {"ha_s3_torch2", "s3_torch2"},   {"ha_s3_torch3", "s3_torch3"},   {"ha_s3_torch4", "s3_torch4"},
    {"ha_s3_crate1", kCrate},        {"ha_s3_oilcan", "s3_oilcan"},   {"ha_s3_axe", "s3_swordaxe"}};

// The handler takes itself off with the first tap, so further taps on the door cannot send the
// hero back to the start of his way out.
Handler s3_complete() { return handler("s3_complete", {plays_from(kHero, "action9"), unbind()}); }

// The lock opened: the exit door opens and takes the hero out.
Effects s3_lock_solved() {
    // The door changes its role here: open_puzzle comes off before s3_complete goes on, so a later
    // tap leads out instead of showing the lock again.
    return {unbind(open_puzzle, "s3_door3"), to("s3_door3", "open"), play_sound("WOOD_DOOR"),
            bind(s3_complete(), "s3_door3")};
}

// The alarm pose is set through the guard's full path, not through own(), because this handler is
// also bound to s3_torch3, which has no guard inside it.
Handler s3_enemy_clicked(const char* cause) { return enemy("s3_enemy_clicked", cause, {to(kGuard, "exclaim")}); }

// initialise_scene_03, step by step.
Effects start_state() {
    // Frames and poses set here are what the rules test. s3_ladder starts on 2, the frame the
    // climb requires, and the axe later sets it to 1. s3_crate5 and s3_crate6 stand for crates 2
    // and 3 after they are moved, so one of each pair is shown and the other hidden. s3_torch1 is
    // made unlit even while hidden, because its pickup rule tests the pose.
    Effects e = {
        empty_inventory(),
        to(kHeroPose, "stand"),
        to(kHero, "no_action"),
        to(kGuard, "stand"),
        to(kGuardAnim, "no_action"),
        to("s3_torch1", "unlit"),
        hide("s3_torch1"),
        to("s3_torch2", "lit"),
        to("s3_torch3", "unlit"),
        to("s3_torch4", "unlit"),
        to("s3_door1", "unlocked"),
        to("s3_door2", "locked"),
        to("s3_door3", "closed"),
        to("s3_irongate1", "open"),
        to("s3_irongate2", "closed"),
        to("s3_switch1", "open"),
        to("s3_switch2", "broken"),
        hide("s3_key1"),
        show("s3_key2"),
        to(kCrate1, 1),
        to(kCrate, "no_action"),
        to("s3_crate2", 1),
        to("s3_crate3", 1),
        // Set aside in play; a retry stacks them again.
        show("s3_crate2"),
        show("s3_crate3"),
        to("s3_crate4", 2),
        to("s3_crate5", 1),
        hide("s3_crate5"),
        to("s3_crate6", 1),
        hide("s3_crate6"),
        to("s3_ladder", 2),
        to("s3_swordaxe", 1),
        show("s3_oilcan"),
        to("s3_tapestry", 1),
        tappable("s3_tapestry"),
        show("s3_darkness"),
        not_tappable("s3_darkness"),
    };
    for (auto& [zone, obj] : kZones) e.push_back(hit_zone(zone, obj));
    // Although open_puzzle on s3_door3 belongs to the start set, it is taken off first as well.
    // After a run lost with the key already in, the use rule is gone but open_puzzle is still
    // bound; binding the use rule again would put it second, and the tap that inserts the key
    // would test key_in too early.
    Effects bindings = {
        // What play bound outlives a lose: take it off, so that each object
        // starts its first role again, its handlers in their fixed order.
        unbind(activate_interactive_item, "s3_crate3"),
        unbind(pickup_item, "s3_crate4"),
        unbind("s3_complete", "s3_door3"),
        unbind(open_puzzle, "s3_door3"),
        unbind(activate_interactive_item, "s3_key2"),
        unbind(activate_interactive_item, kCrate),
        unbind(use_inventory_item, "s3_ladder"),

        bind(pickup_item, "s3_key1"),
        bind(pickup_item, "s3_torch1"),
        bind(pickup_item, "s3_swordaxe"),
        bind(pickup_item, "s3_oilcan"),
        bind(use_inventory_item, kCrate),
        bind(use_inventory_item, "s3_switch2"),
        bind(use_inventory_item, "s3_torch2"),
        bind(use_inventory_item, "s3_torch4"),
        bind(use_inventory_item, "s3_door2"),
        bind(use_inventory_item, "s3_door3"),
        bind(activate_interactive_item, "s3_tapestry"),
        bind(activate_interactive_item, "s3_door1"),
        bind(activate_interactive_item, "s3_ladder"),
        bind(activate_interactive_item, "s3_switch1"),
        bind(activate_interactive_item, "s3_crate2"),
        bind(open_puzzle, "s3_door3"),  // after the use rule: the key's tap opens the lock
        bind(s3_enemy_clicked("s3_seen_at_torch"), "s3_torch3"),
        bind(s3_enemy_clicked("s3_guard_saw_you"), kGuardAnim),
        bind(hint_tap(), kHero),
    };
    // Resets run before bindings, so no handler is in place until its object is back in its first
    // state.
    e.insert(e.end(), bindings.begin(), bindings.end());
    return e;
}

// Effects that depend on the hero's arrival sit here and not in the rule that sent him. A tap on
// s3_key2 plays him from 58, but the key reaches the inventory only at 76. The s3_door2 rule needs
// no test of his position for that reason: whoever holds s3key2 has already got to frame 76.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "SCENE03_HERO_ANIM";
    // Frames without stop() change only the pose while the journey goes on: from 42 the hero
    // walks, at 52 he stands, and at 57 the clip halts. The crate's frame 13 sets the guard off,
    // and he halts at 25, the label end that s3_switch1 waits for.
    return {
        {hero, 1, {to(own("hero"), "stand")}},
        {hero, 34, {plays_from(own("hero"), "walk")}},  // off the ladder onto the gallery
        {hero, 41, {stop(), to(own("hero"), "stand")}},
        {hero, 42, {plays_from(own("hero"), "walk")}},
        {hero, 52, {to(own("hero"), "stand")}},
        {hero, 57, {stop(), to(own("hero"), "stand"), to("s3_torch4", "lit"), hide("s3_darkness")}},
        {hero, 58, {plays_from(own("hero"), "walk")}},
        {hero, 68, {to(own("hero"), "stand")}},
        {hero, 76, {stop(), to(own("hero"), "stand"), pick_up_panel("s3key2"), hide("s3_key2")}},
        {hero, 77, {plays_from(own("hero"), "walk")}},  // through the store room door
        {hero, 90, {stop(), to(own("hero"), "stand")}},
        {hero, 91, {plays_from(own("hero"), "walk")}},
        {hero, 115, {stop(), win_after(1500)}},
        {"SCENE03_GUARD_ANIM", 25, {stop(), to(own("s3_guard"), "question")}},
        {"SCENE03_CRATE_ANIM", 13, {stop(), plays_from(kGuardAnim, "action1"), plays_from(kGuard, "walk")}},
    };
}

// The order of play follows from what each rule tests. The tapestry reveals key1 and a torch; the
// torch, lit at s3_torch2, allows the climb. On the gallery the oil can must be gone before key1
// yields the lever, and the axe must have cut the ladder before the opened crate can be pushed.
// The fallen crate draws the guard away, after which s3_switch1 works its gate.
RuleTable rules() {
    // Holds while the hero is halted at frame 41. The next frame already carries action3, so the
    // gallery's rules stop applying as soon as he sets out for the dark room.
    const Condition on_gallery = at(kHero, "action2");
    // This is frame 57, where the torch has just been lit. Leaving for the key starts action5 at
    // 58, so both steps of s3_switch2 have to come before that.
    const Condition in_dark_room = at(kHero, "action4");
    // Frame 90, reached through s3_door2. Here the crates are handled strictly in turn: moving
    // s3_crate2 binds the tap on s3_crate3, and moving that one binds the pickup of the square key
    // from s3_crate4.
    const Condition in_store_room = at(kHero, "action8");
    // s3_switch2 takes two items in turn. The lever turns broken into closed and keeps the
    // handler; the oil can turns closed into open, unbinds it and works the gate. The cases that
    // only reply come after these, as broken alone would also match the lever's turn. At s3_door2
    // the guard decides the outcome: at no_action he hears the door and the scene is lost, but
    // once the crate has set him walking no case matches and the hero goes on. s3_key1 is hidden
    // before the tapestry is tapped too, so the climb also asks for torch_status.
    return {
        // activate
        {"s3_tapestry",
         activate_interactive_item,
         always(),
         {to("s3_tapestry", 2), not_tappable("s3_tapestry"), unbind(), show("s3_key1"), show("s3_torch1")}},
        {"s3_ladder",
         activate_interactive_item,
         at_frame("s3_ladder", 2) && at(kHero, "no_action") && field_is("torch_status", "available") &&
             hidden("s3_key1"),
         {unbind(), plays_from(kHeroPose, "climb"), plays_from(kHero, "action1"),
          bind(use_inventory_item, "s3_ladder")},
         {dialogue("s3_not_ready_to_climb")}},
        {kCrate,
         activate_interactive_item,
         {{at(kGuardAnim, "no_action") && on_gallery && at_frame(kCrate1, 2) && at_frame("s3_ladder", 1),
           {unbind(), plays_from(kCrate, "action1")}},
          {at_frame("s3_ladder", 2), {dialogue("s3axe_not_used")}}}},
        {"s3_door1", activate_interactive_item, always(), {to("s3_door1", "open"), play_sound("WOOD_DOOR"), unbind()}},
        {"s3_switch1",
         activate_interactive_item,
         {{at(kGuardAnim, "end") && on_gallery && at("s3_switch1", "open"),
           {to("s3_switch1", "closed"), unbind(), plays_from("s3_irongate1", 2), play_sound("IRON_GATE")}},
          {on_gallery, {dialogue("s3_switch1_no_use")}}},
         {dialogue("out_of_reach")}},
        {"s3_key2",
         activate_interactive_item,
         shown("s3_key2") && in_dark_room,
         {plays_from(kHero, "action5"), unbind()}},
        {"s3_crate2",
         activate_interactive_item,
         in_store_room,
         {hide("s3_crate2"), show("s3_crate5"), unbind(), bind(activate_interactive_item, "s3_crate3")}},
        {"s3_crate3",
         activate_interactive_item,
         in_store_room,
         {hide("s3_crate3"), show("s3_crate6"), unbind(), bind(pickup_item, "s3_crate4")}},
        // pick up
        {"s3_torch1",
         pickup_item,
         at("s3_torch1", "unlit"),
         {pick_up_panel("s3unlittorch"), to("s3_torch1", "removed"), unbind()}},
        {"s3_key1", pickup_item, shown("s3_key1"), {pick_up_panel("s3key1"), hide("s3_key1"), unbind()}},
        {"s3_oilcan",
         pickup_item,
         shown("s3_oilcan") && on_gallery,
         {pick_up_panel("s3oilcan"), hide("s3_oilcan"), unbind()}},
        {"s3_swordaxe",
         pickup_item,
         {{shown("s3_swordaxe") && on_gallery, {pick_up_panel("s3axe"), to("s3_swordaxe", 2), unbind()}},
          {at(kHero, "no_action"), {dialogue("s3_axe_up_on_the_gallery")}}}},
        {"s3_crate4", pickup_item, hidden("s3_crate3") && in_store_room, {pick_up_panel("s3squarekey"), unbind()}},
        // use
        {"s3_torch2",
         use_inventory_item,
         item("s3unlittorch"),
         {remove_item("s3unlittorch"), pick_up_panel("s3littorch"), set_field("torch_status", "available"), unbind()},
         {dialogue("s3_cant_take_that_torch")}},
        {"s3_ladder",
         use_inventory_item,
         item("s3axe") && on_gallery,
         {remove_item("s3axe"), to("s3_ladder", 1), unbind()},
         {dialogue("s3axe_not_used")}},
        {kCrate,
         use_inventory_item,
         {{item("s3key1") && on_gallery && hidden("s3_oilcan"),
           {remove_item("s3key1"), pick_up_panel("s3lever"), to(kCrate1, 2), unbind(),
            bind(activate_interactive_item, kCrate)}},
          {on_gallery, {dialogue("key_not_used")}}}},
        {"s3_torch4",
         use_inventory_item,
         {{item("s3littorch") && at("s3_door1", "open") && on_gallery,
           {remove_item("s3littorch"), unbind(), plays_from(kHero, "action3")}},
          {at("s3_door1", "open"), {dialogue("s3_need_to_light_that_torch")}}},
         {dialogue("door_is_closed")}},
        {"s3_switch2",
         use_inventory_item,
         {{item("s3lever") && in_dark_room && at("s3_switch2", "broken"),
           {remove_item("s3lever"), to("s3_switch2", "closed")}},
          {item("s3oilcan") && in_dark_room && at("s3_switch2", "closed"),
           {remove_item("s3oilcan"), to("s3_switch2", "open"), unbind(), plays_from("s3_irongate2", 2),
            play_sound("IRON_GATE"), bind(activate_interactive_item, "s3_key2")}},
          {at("s3_switch2", "broken"), {dialogue("s3_switch_is_broken")}},
          {at("s3_switch2", "closed"), {dialogue("s3_lever_is_stuck")}}}},
        {"s3_door2",
         use_inventory_item,
         item("s3key2"),
         {remove_item("s3key2"), to("s3_door2", "open"), play_sound("WOOD_DOOR"), unbind(),
          plays_from(kHero, "action7"),
          first_of({{at(kGuardAnim, "no_action"), {lose_after(1500, "s3_guard_heard_door"), to(kGuard, "exclaim")}}})},
         {dialogue("door_is_closed")}},
        {"s3_door3",
         use_inventory_item,
         item("s3squarekey"),
         {remove_item("s3squarekey"), to("s3_door3", "key_in"), unbind()},
         {dialogue("door_is_closed")}},
        // the exit's lock
        {"s3_door3", open_puzzle, at("s3_door3", "key_in"), {open_puzzle_clip("s3_puzzle")}},
    };
}

}  // namespace

// The labels must stay in step with frame_scripts() and with the conditions in rules(): 41, 57 and
// 90 are the hero's halts on the gallery, in the dark room and in the store room. His halt at 76
// has no label of its own, so none of the three conditions holds there. The solved effects are
// passed into the puzzle, which leaves the change of s3_door3 to this scene.
SceneUnit scene_03_unit() {
    return {
        .id = "scene_03",
        .objects = {{kHero, "SCENE03_HERO_ANIM"},
                    {kGuardAnim, "SCENE03_GUARD_ANIM"},
                    {kCrate, "SCENE03_CRATE_ANIM"},
                    {"s3_oilcan", "OIL_CAN"},
                    {"s3_swordaxe", "S3_SWORDAXE"},
                    {"s3_tapestry", "S3_TAPESTRY"},
                    {"s3_key1", "S3_KEY1"},
                    {"s3_key2", "S3_KEY2"},
                    {"s3_torch1", "TORCH"},
                    {"s3_torch2", "TORCH"},
                    {"s3_torch3", "TORCH"},
                    {"s3_torch4", "TORCH"},
                    {"s3_darkness", "S3_DARKNESS"},
                    {"s3_door1", "S03_DOOR1"},
                    {"s3_door2", "S03_DOOR1"},
                    {"s3_door3", "S3_DOOR2"},
                    {"s3_irongate1", "S3_IRON_GATE_OPEN"},
                    {"s3_irongate2", "S3_IRON_GATE_CLOSED"},
                    {"s3_switch1", "S3_SWITCH"},
                    {"s3_switch2", "S3_SWITCH"},
                    {"s3_ladder", "LADDER"},
                    {"s3_crate2", "CRATE"},
                    {"s3_crate3", "CRATE"},
                    {"s3_crate4", "CRATE"},
                    {"s3_crate5", "CRATE"},
                    {"s3_crate6", "CRATE"},
                    {"ha_s3_ladder", "HP_ZONE"},
                    {"ha_s3_key1", "HP_ZONE"},
                    {"ha_s3_key2", "HP_ZONE"},
                    {"ha_s3_switch1", "HP_ZONE"},
                    {"ha_s3_switch2", "HP_ZONE"},
                    {"ha_s3_torch1", "HP_ZONE"},
                    {"ha_s3_torch2", "HP_ZONE"},
                    {"ha_s3_torch3", "HP_ZONE"},
                    {"ha_s3_torch4", "HP_ZONE"},
                    {"ha_s3_axe", "HP_ZONE"},
                    {"ha_s3_crate1", "HP_ZONE"},
                    {"ha_s3_oilcan", "HP_ZONE"}},
        .children = {{"SCENE03_HERO_ANIM", "hero", "HERO"},
                     {"SCENE03_GUARD_ANIM", "s3_guard", "GUARD_SCENE_03"},
                     {"SCENE03_CRATE_ANIM", "s3_crate1", "CRATE"}},
        .labels = {{"SCENE03_HERO_ANIM", "no_action", 1},
                   {"SCENE03_HERO_ANIM", "action1", 2},
                   {"SCENE03_HERO_ANIM", "action2", 41},
                   {"SCENE03_HERO_ANIM", "action3", 42},
                   {"SCENE03_HERO_ANIM", "action4", 57},
                   {"SCENE03_HERO_ANIM", "action5", 58},
                   {"SCENE03_HERO_ANIM", "action7", 77},
                   {"SCENE03_HERO_ANIM", "action8", 90},
                   {"SCENE03_HERO_ANIM", "action9", 91},
                   {"SCENE03_GUARD_ANIM", "no_action", 1},
                   {"SCENE03_GUARD_ANIM", "action1", 2},
                   {"SCENE03_GUARD_ANIM", "end", 25},
                   {"SCENE03_CRATE_ANIM", "no_action", 1},
                   {"SCENE03_CRATE_ANIM", "action1", 2},
                   {"S3_IRON_GATE_OPEN", "open", 1},
                   {"S3_IRON_GATE_CLOSED", "closed", 1}},
        .state = {{"torch_status", "unavailable"}},
        .sounds = {"WOOD_DOOR", "IRON_GATE"},
        .texts = {.lose_causes = {"s3_guard_saw_you", "s3_seen_at_torch", "s3_guard_heard_door"},
                  .dialogue = {"s3_axe_up_on_the_gallery", "s3_not_ready_to_climb", "s3_cant_take_that_torch",
                               "s3axe_not_used", "key_not_used", "s3_need_to_light_that_torch", "door_is_closed",
                               "s3_switch1_no_use", "out_of_reach", "s3_switch_is_broken", "s3_lever_is_stuck"},
                  .instructions = {"s3_exit_puzzle"},
                  .items = {"s3key1", "s3unlittorch", "s3littorch", "s3oilcan", "s3axe", "s3lever", "s3key2",
                            "s3squarekey"},
                  .objective_lines = 3,
                  .hint_lines = 2},
        .puzzles = {s3_puzzle_unit(s3_lock_solved())},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
