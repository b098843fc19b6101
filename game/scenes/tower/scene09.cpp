/*
 * Describes scene 9 as tables that scene_09_unit() puts together: a start state, rules for taps
 * and items, and effects tied to animation frames. A rule plays the hero onward, the frame where
 * he stops hands over what he fetched, and his new label opens the next rules. He only moves
 * forward, from the floor to the crates, the cupboard, the machine room and the door, so the rules
 * hold him back until he has what he cannot return for. Later steps pass through other objects:
 * furnace, machine, crane, apprentice, wall and door each release the next.
 */
#include "game/scenes/tower/scene09.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/tower/scene09_control_puzzle.hpp"
#include "game/scenes/tower/scene09_crate_puzzle.hpp"
#include "game/scenes/tower/scene09_notice.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s9_hero_anim";
const char* const kApprentice = "s9_apprentice_anim";
const char* const kCrane = "s9_crane_anim";
const char* const kDoor = "s9_main_door";
const char* const kCrates = "s9_crates";
const char* const kFurnace = "s9_furnace";
// Its label records the candle: "candles_2" before one is taken, "candles_1" after, which the
// cupboard's key rule checks.
const char* const kStand = "s9_candle_stand";
const char* const kCupboard = "s9_cupboard";
// A child of the cupboard. Its being hidden is the only record that the wand was taken, and the
// coal rule reads it.
const char* const kWand = "s9_cupboard.s9_wand";
const char* const kMachine = "s9_machine";

Condition hero_at(const char* label) { return at(kHero, label); }

// An open door does not win by itself: it plays the hero from action7 (86), and his frame 120 asks
// for the win. Unbinding first keeps a second tap from starting that walk again. Until the wall's
// switch opens the door, a tap only brings the dialogue.
Handler s9_complete() {
    return handler("s9_complete", {first_of({{at(kDoor, "open"), {unbind(), plays_from(kHero, "action7")}}},
                                            {dialogue("s9_funny_door")})});
}

// initialise_scene_09, step by step.
Effects start_state() {
    // Puts back what a run changes on stage, such as the key, coal and wand that were hidden when
    // taken. The apprentice and the wall start hidden although their handlers are bound here: the
    // crane's frame 40 shows the one, the apprentice's frame 40 the other. coal_status and
    // machine_status are not touched.
    return {
        empty_inventory(),
        show(kHero),
        to("s9_hero_anim.hero", "stand"),
        to(kHero, "no_action"),

        hide(kApprentice),
        to(kApprentice, "no_action"),
        to(kCrane, "no_action"),
        to(kDoor, "locked"),
        to(kCrates, "left"),
        to(kFurnace, "no_burn"),
        to("s9_crane_control", "off"),
        to("s9_wall.s9_switch", "closed"),
        hide("s9_wall"),
        to(kStand, "candles_2"),
        show("s9_coal"),
        to("s9_cupboard.s9_lock", 1),
        show(kWand),
        to(kMachine, 1),
        show("s9_key"),

        hit_zone("ha_s9_candle_stand", kStand),
        hit_zone("ha_s9_key", "s9_key"),
        hit_zone("ha_s9_machine", kMachine),

        bind(pickup_item, "s9_key"),
        bind(pickup_item, "s9_coal"),
        bind(pickup_item, kCupboard),
        bind(pickup_item, kStand),
        bind(use_inventory_item, kCupboard),
        bind(use_inventory_item, kApprentice),
        bind(use_inventory_item, kFurnace),
        bind(use_inventory_item, kMachine),
        bind(activate_interactive_item, "s9_wall"),
        bind(open_puzzle, "s9_notice"),
        bind(activate_interactive_item, kCrates),
        bind(open_puzzle, kCrates),
        bind(open_puzzle, "s9_crane_control"),
        bind(s9_complete(), kDoor),
        bind(hint_tap(), kHero),
    };
}

// The hero's stops at 30, 50 and 85 are the labels action2, action4 and action6, so a finished
// walk rests where the next rules look for him; move a stop and its label together. Items fetched
// by a walk arrive at its end: the gears at 50 as the cupboard's lock changes, the coal at 85,
// where it also leaves the stage.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S9_HERO_ANIM";
    const char* const apprentice = "S9_APPRENTICE_ANIM";
    return {
        {hero, 1, {to(own("hero"), "stand")}},
        {hero, 30, {stop()}},
        {hero, 50, {stop(), to(own("hero"), "stand"), to("s9_cupboard.s9_lock", 2), pick_up_panel("s9gears")}},
        {hero, 51, {plays_from(own("hero"), "walk")}},
        {hero, 85, {stop(), to(own("hero"), "stand"), hide("s9_coal"), pick_up_panel("s9coal")}},
        {hero, 86, {plays_from(own("hero"), "walk")}},
        {hero, 120, {stop(), to(own("hero"), "stand"), win_after(200)}},
        {"S9_CRANE_ANIM", 40, {show(kApprentice)}},
        {"S9_CRANE_ANIM", 55, {stop()}},
        {apprentice, 1, {to(own("s9_apprentice"), "stand")}},
        {apprentice, 2, {plays_from(own("s9_apprentice"), "magic")}},
        {apprentice, 40, {plays_from(own("s9_apprentice"), "walk"), show("s9_wall")}},
        {apprentice, 90, {stop(), to(own("s9_apprentice"), "stand")}},
    };
}

RuleTable rules() {
    const Condition in_the_machine_room = hero_at("action6");
    // Stays true after the coal is in, until the candle sends the furnace to "burn"; the gears
    // wait for that.
    const Condition furnace_cold = at(kFurnace, "no_burn");
    // Two rules guard against leaving something behind. The candle is within reach only at
    // action2, so the key does not work until the stand shows "candles_1". The wand can be taken
    // only at no_action or action4, so the coal, whose walk ends in the machine room, waits until
    // it is hidden. The crates answer by label: "left" opens their puzzle, "right" lets the hero
    // climb. In the machine room the order is coal, candle, gears, and the gears set
    // machine_status, which the crane's control needs.
    return {
        // activate
        {kCrates,
         activate_interactive_item,
         {{at(kCrates, "right") && hero_at("no_action"), {unbind(), plays_from(kHero, "action1")}},
          {at(kCrates, "right"), {dialogue("nothing_more")}}}},
        {"s9_wall",
         activate_interactive_item,
         always(),
         {unbind(), to("s9_wall.s9_switch", "open"), to(kDoor, "open"), play_sound("WOOD_DOOR")}},
        // pick up
        {kStand,
         pickup_item,
         hero_at("action2"),
         {to(kStand, "candles_1"), pick_up_panel("s9candle"), unbind()},
         {dialogue("s9_stuff_too_high")}},
        {"s9_key",
         pickup_item,
         hero_at("action2"),
         {hide(self()), pick_up_panel("s9key"), unbind()},
         {dialogue("s9_stuff_too_high")}},
        {kCupboard,
         pickup_item,
         hero_at("no_action") || hero_at("action4"),
         {hide(kWand), pick_up_panel("s9wand"), unbind()}},
        {"s9_coal",
         pickup_item,
         hero_at("action4") && hidden(kWand),
         {plays_from(kHero, "action5"), unbind()},
         {dialogue("s9_not_going_in_machine_room")}},
        // use
        {kCupboard,
         use_inventory_item,
         {{item("s9key") && hero_at("action2") && at(kStand, "candles_1"),
           {remove_item("s9key"), plays_from(kHero, "action3"), unbind()}},
          {hero_at("action2") && at(kStand, "candles_2"), {dialogue("s9_all_stuff_not_taken")}}}},
        {kMachine,
         use_inventory_item,
         {{item("s9gears") && in_the_machine_room && !furnace_cold,
           {remove_item("s9gears"), plays_from(kMachine, 2), unbind(), set_field("machine_status", "on")}},
          {in_the_machine_room && furnace_cold, {dialogue("s9_machine_needs_power")}},
          {in_the_machine_room, {dialogue("s9_machine_needs_parts")}}}},
        {kFurnace,
         use_inventory_item,
         {{item("s9coal") && in_the_machine_room && furnace_cold,
           {set_field("coal_status", "in"), remove_item("s9coal")}},
          {item("s9candle") && in_the_machine_room && furnace_cold && field_is("coal_status", "in"),
           {remove_item("s9candle"), unbind(), plays_from(kFurnace, "burn")}}},
         {dialogue("s9_machine_needs_power")}},
        {kApprentice,
         use_inventory_item,
         item("s9wand") && at(kApprentice, "no_action"),
         {remove_item("s9wand"), plays_from(kApprentice, "action1"), unbind()},
         {dialogue("s9_apprentice_not_helping")}},
        // the close-ups
        {kCrates, open_puzzle, at(kCrates, "left"), {open_puzzle_clip("s9_crate_puzzle")}},
        {"s9_notice", open_puzzle, always(), {open_puzzle_clip("s9_notice_cu")}},
        {"s9_crane_control",
         open_puzzle,
         field_is("machine_status", "on") && at(kCrane, "no_action"),
         {open_puzzle_clip("s9_control_puzzle")}},
    };
}

}  // namespace

// The solved effects link the puzzles to the rules: the crates go to "right", where they can be
// climbed, and the crane plays from action1. That takes the crane off no_action, so its control
// does not open a second time.
SceneUnit scene_09_unit() {
    return {
        .id = "scene_09",
        .objects = {{kHero, "S9_HERO_ANIM"},
                    {kApprentice, "S9_APPRENTICE_ANIM"},
                    {kCrane, "S9_CRANE_ANIM"},
                    {kDoor, "S9_MAIN_DOOR"},
                    {kCrates, "S9_CRATES"},
                    {kFurnace, "S9_FURNACE"},
                    {"s9_crane_control", "S9_CRANE_CONTROL"},
                    {"s9_wall", "S9_WALL"},
                    {kStand, "S9_CANDLE_STAND"},
                    {"s9_coal", "S9_COAL"},
                    {kCupboard, "S9_CUPBOARD"},
                    {kMachine, "S9_MACHINE"},
                    {"s9_key", "KEY1"},
                    {"s9_notice", "S9_NOTICE"},
                    {"ha_s9_candle_stand", "HP_ZONE"},
                    {"ha_s9_key", "HP_ZONE"},
                    {"ha_s9_machine", "HP_ZONE"}},
        .children = {{"S9_HERO_ANIM", "hero", "HERO"},
                     {"S9_APPRENTICE_ANIM", "s9_apprentice", "S9_APPRENTICE"},
                     {"S9_WALL", "s9_switch", "S9_SWITCH"},
                     {"S9_CUPBOARD", "s9_lock", "S9_LOCK"},
                     {"S9_CUPBOARD", "s9_wand", "S9_WAND"}},
        .labels = {{"S9_HERO_ANIM", "no_action", 1},
                   {"S9_HERO_ANIM", "action1", 2},
                   {"S9_HERO_ANIM", "action2", 30},
                   {"S9_HERO_ANIM", "action3", 31},
                   {"S9_HERO_ANIM", "action4", 50},
                   {"S9_HERO_ANIM", "action5", 51},
                   {"S9_HERO_ANIM", "action6", 85},
                   {"S9_HERO_ANIM", "action7", 86},
                   {"S9_APPRENTICE_ANIM", "no_action", 1},
                   {"S9_APPRENTICE_ANIM", "action1", 2},
                   {"S9_APPRENTICE", "stand"},
                   {"S9_APPRENTICE", "magic"},
                   {"S9_APPRENTICE", "walk"},
                   {"S9_CRANE_ANIM", "no_action", 1},
                   {"S9_CRANE_ANIM", "action1", 2}},
        // Kept for the whole run: a scene 9 loaded again lights the furnace
        // with the candle alone and opens the crane's control at once.
        .state = {{"coal_status", "", StateField::Reset::never}, {"machine_status", "", StateField::Reset::never}},
        .sounds = {"WOOD_DOOR"},
        .texts = {.dialogue = {"nothing_more", "s9_stuff_too_high", "s9_all_stuff_not_taken",
                               "s9_not_going_in_machine_room", "s9_machine_needs_power", "s9_machine_needs_parts",
                               "s9_apprentice_not_helping", "s9_funny_door"},
                  .items = {"s9candle", "s9key", "s9gears", "s9wand", "s9coal"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s9_crate_puzzle_unit({to(kCrates, "right")}), s9_notice_cu_unit(),
                    s9_control_puzzle_unit({plays_from(kCrane, "action1")})},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
