/*
 * Drives the scene by where its clips stand: the hero's label tells how far the player has come,
 * and the rules test it together with the guards, the closet and the arrow. A tap goes to a rule
 * or to one of the handlers here, whose effects move a clip; frame scripts then start the next
 * clip when that one arrives. Solving the closet's lock makes its switch usable, and the switch
 * starts a repeating timer that empties the window and later brings the guard to the door.
 * start_state puts clips, zones and bindings back for a first try and a retry alike.
 */
#include "game/scenes/tower/scene06.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/tower/scene06_puzzle.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s6_hero_anim";
// The pose inside the hero's clip, reached by path from the scene; the clip's own scripts reach
// the same child as own("hero").
const char* const kHeroPose = "s6_hero_anim.hero";
const char* const kWindow = "s6_window";
const char* const kHorseGuard = "s6_horseguard_anim";
const char* const kHorse = "s6_horse_anim";
const char* const kDoor = "s6_door";
const char* const kBird = "s6_bird";
const char* const kKey = "s6_key1_anim";
const char* const kCloset = "s6_puzzle_door";
const char* const kSwitch = "s6_puzzle_door.s6_switch1";
const char* const kArcher = "s6_archer";
const char* const kArrow = "s6_arrow_anim";
const char* const kBell = "s6_bell";
const char* const kGuardTimer = "s6_guard_timer";
// Counts the guard timer's ticks, since each tick runs the same effects.
const char* const kTicks = "s6_guard_ticks";

// Each pair is a hit zone and the object it stands for. The dagger's zone is left out, because it
// is set only once the horse has run off.
const char* const kZones[][2] = {{"ha_s6_arrow_anim", kArrow}, {"ha_s6_worm", "s6_worm"},
                                 {"ha_s6_bird", kBird},        {"ha_s6_crab", "s6_crab"},
                                 {"ha_s6_key1_anim", kKey},    {"ha_s6_horseguard_anim", kHorseGuard}};

// The horse guard's place once his dagger is taken: still his "end".
constexpr int kDaggerTaken = 24;

// A label holds until the next one starts, so a hero on frame 20 is at "action3", which runs from
// 16 to 39.
Condition hero_at(const char* label) { return at(kHero, label); }

// The bell calls the window guard down: the window is empty from the first
// tick, 2 s on, and at the third he comes out of the door below.
Effects s6_window_guard_goes_down() {
    // The first tick empties the window at 2 s, the second changes nothing, and the third at 6 s
    // stops the timer. By then the hero must have left "action4": that gives the player about four
    // seconds to tap the arrow. If he is already climbing, the guard only shows "guard_question"
    // at the door and the scene goes on.
    Effects tick = {
        add_number(kTicks, 1),
        first_of({{number_is(kTicks, 1), {to(kWindow, "no_guard")}},
                  {number_is(kTicks, 3),
                   {stop_timer(kGuardTimer), play_sound("WOOD_DOOR"),
                    first_of({{hero_at("action4"),
                               {to(kDoor, "guard_exclaim"), lose_after(1500, "s6_door_guard_came_back")}}},
                             {to(kDoor, "guard_question")})}}}),
    };
    // The count is cleared before the timer starts, or a walk cut short by a lose would leave its
    // ticks to the next one.
    return {set_number(kTicks, 0), every(kGuardTimer, 2000, tick)};
}

// The switch thrown: the bell rings once and the window guard sets off.
Effects ring_the_bell() {
    Effects e = {to(kSwitch, "closed"), plays_from(kBell, "ring"), play_sound("BELL")};
    for (Effect& d : s6_window_guard_goes_down()) e.push_back(std::move(d));
    // Takes the activation off the closet, so a second tap cannot restart the guard's walk.
    e.push_back(unbind());
    return e;
}

// The lock opened through its OK button: the closet shows the bell's switch.
Effects s6_lock_solved() {
    // start_state does not bind the closet's activation; it is added here, when there is a switch
    // to throw.
    return {to(kCloset, "solved"), play_sound("WOOD_DOOR"), to(kSwitch, "open"),
            bind(activate_interactive_item, kCloset)};
}

// Each guard loses the scene once, while he is at his post.
Handler s6_enemy_clicked(const char* at_post, const char* alarm, const char* cause) {
    // Away from the given post no case matches and the tap does nothing. The window guard, for
    // example, loses the scene at "guard", but once the window shows "no_guard" the same tap is
    // left to s6_complete.
    return handler("s6_enemy_clicked",
                   {first_of({{at(self(), at_post), {to(self(), alarm), lose_after(1500, cause), unbind()}}})});
}

// The door loses at "end" too, so the winning tap takes it off.
Handler s6_complete() {
    // Needs the window empty and the hero hanging at "end"; until both hold, the tap changes
    // nothing and the binding stays for the next try.
    return handler("s6_complete", {first_of({{at(kWindow, "no_guard") && hero_at("end"),
                                              {unbind(), unbind(activate_interactive_item, kDoor), win_after(200)}}})});
}

// initialise_scene_06. Play's bindings stay, as after any lose; only the
// guard's walk down, which would reach into the retried scene, is stopped.
Effects start_state() {
    // The timer is stopped before the window and door are put back, so no late tick can move them
    // again. Showing and hiding matter on a retry: the horse hides itself after running, the key
    // and worm are hidden when taken, and tappable() undoes what taking the dagger did to the
    // horse guard.
    Effects e = {
        stop_timer(kGuardTimer),
        empty_inventory(),
        show(kHero),
        to(kHeroPose, "stand"),
        to(kHero, "no_action"),
        to(kWindow, "guard"),
        to(kHorseGuard, "no_action"),
        tappable(kHorseGuard),
        show(kHorse),
        to(kHorse, "no_action"),
        to(kDoor, "locked"),
        to(kBird, "with_key"),
        show("s6_worm"),
        hide("s6_crab"),
        to("s6_stone", "not_turned"),
        show(kKey),
        to(kKey, "no_action"),
        to("s6_crate1", 1),
        to("s6_crate2", 1),
        to("s6_crate3", 1),
        to(kCloset, "locked"),
        to(kArcher, "no_action"),
        hide(kArrow),
        to(kArrow, "no_action"),
        to(kBell, "normal"),
    };
    // On a retry this also gives the horse guard his own zone again after the dagger's was set for
    // him.
    for (auto& [zone, obj] : kZones) e.push_back(hit_zone(zone, obj));
    // Some objects carry several handlers, kept apart by their conditions. The horse guard raises
    // the alarm at "no_action" and yields his dagger only at "end"; the window either loses or
    // wins, depending on whether its guard is there. The closet takes the key and opens its
    // puzzle, and gets its activation later from s6_lock_solved.
    Effects bindings = {
        bind(pickup_item, kKey),
        bind(pickup_item, "s6_worm"),
        bind(pickup_item, "s6_crab"),
        bind(pickup_item, kHorseGuard),
        bind(use_inventory_item, kBird),
        bind(use_inventory_item, kHorse),
        bind(use_inventory_item, "s6_vines"),
        bind(use_inventory_item, kArcher),
        bind(use_inventory_item, kCloset),
        bind(activate_interactive_item, "s6_stone"),
        bind(activate_interactive_item, "s6_crate1"),
        bind(activate_interactive_item, "s6_crate2"),
        bind(activate_interactive_item, "s6_crate3"),
        bind(activate_interactive_item, kArrow),
        bind(s6_complete(), kWindow),
        bind(activate_interactive_item, kDoor),
        bind(open_puzzle, kCloset),
        bind(s6_enemy_clicked("no_action", "exclaim", "s6_horse_guard_saw_you"), kHorseGuard),
        bind(s6_enemy_clicked("guard", "exclaim", "s6_window_guard_saw_you"), kWindow),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), bindings.begin(), bindings.end());
    return e;
}

// The hero moves in three stretches, each ending in a stop. The key tap plays him from 2 to 15,
// where he takes the key; the horse guard's clip, on reaching 23, sends him from 16 to 40; the
// arrow sends him from 41, hanging from 51, to 67. A stop frame is also where a label begins, so
// "action2", "action4" and "end" mean that he has arrived, while "action1", "action3" and
// "action5" mean that he is on the way.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S6_HERO_ANIM";
    const char* const horse = "S6_HORSE_ANIM";
    return {
        {hero, 1, {stop(), to(own("hero"), "stand")}},
        {hero, 2, {plays_from(own("hero"), "walk")}},  // over to the fallen key
        {hero, 15, {stop(), to(own("hero"), "stand"), pick_up_panel("s6key"), hide(kKey)}},
        {hero, 16, {plays_from(own("hero"), "walk")}},
        {hero, 40, {stop(), to(own("hero"), "stand")}},
        {hero, 41, {plays_from(own("hero"), "walk")}},
        {hero, 51, {to(own("hero"), "hang")}},
        {hero, 67, {stop()}},
        {"S6_HORSEGUARD_ANIM", 23, {stop(), plays_from(kHero, "action3")}},
        {horse, 1, {to(own("s6_horse"), "sleep")}},
        {horse, 2, {to(own("s6_horse"), "surprised")}},
        {horse, 9, {plays_from(own("s6_horse"), "run")}},
        {horse, 28, {stop(), to(own("s6_horse"), "sleep"), hide(self())}},
        {"S6_ARCHER", 5, {stop(), show(kArrow), plays_from(kArrow, "action1")}},
    };
}

// Progress is gated by the hero's label more than by items, so a tap at the wrong stage gives a
// hint, a lose or nothing. The door, for one, has no case for "action1", "action3" or "action5",
// so tapping it while he walks or climbs does nothing. The lock's row tests both the status field
// and the closet's frame, because start_state locks the closet but does not touch the field: after
// a retry "open" may still stand there, and the key must be used again before the puzzle opens.
RuleTable rules() {
    // The place the hero reaches after the horse has bolted. The dagger, the vine, the archer and
    // the key all need it: the dagger is traded for the vine, and the vine for the arrow's rope.
    const Condition at_tower = hero_at("action4");
    return {
        // activate
        {"s6_stone",
         activate_interactive_item,
         {{at("s6_stone", "not_turned") && hero_at("action2"), {to("s6_stone", "turned"), show("s6_crab")}},
          {hero_at("action1"), {dialogue("s6_something_under_the_stone")}},
          {hero_at("no_action"), {dialogue("s6_stone_not_yet")}}}},
        {"s6_crate1", activate_interactive_item, always(), {dialogue("s6_crates_locked")}},
        {"s6_crate2", activate_interactive_item, always(), {dialogue("s6_crates_locked")}},
        {"s6_crate3", activate_interactive_item, always(), {dialogue("s6_crates_locked")}},
        {kCloset, activate_interactive_item, at(kCloset, "solved") && at(kWindow, "guard"), ring_the_bell()},
        {kArrow,
         activate_interactive_item,
         {{at(kArrow, "end") && at_tower && at(kWindow, "no_guard"), {plays_from(kHero, "action5"), unbind()}},
          {at(kArrow, "end") && at_tower && at(kWindow, "guard"), {dialogue("guard_will_see")}}}},
        {kDoor,
         activate_interactive_item,
         {{at(kDoor, "locked") && at_tower, {dialogue("s6_strange_design_on_door")}},
          {hero_at("action2") || hero_at("no_action"),
           {to(kHorseGuard, "exclaim"), lose_after(1500, "s6_seen_at_door")}},
          {hero_at("end"), {to(kDoor, "guard_exclaim"), lose_after(1500, "s6_door_guard_heard_you")}}}},
        // pick up
        {"s6_worm", pickup_item, hero_at("no_action"), {pick_up_panel("s6worm"), hide("s6_worm"), unbind()}},
        {kKey, pickup_item, hero_at("no_action") && at(kKey, "end"), {plays_from(kHero, "action1"), unbind()}},
        {"s6_crab", pickup_item, hero_at("action2"), {pick_up_panel("s6crab"), hide("s6_crab"), unbind()}},
        {kHorseGuard,
         pickup_item,
         at_tower && at(kHorseGuard, "end"),
         {pick_up_panel("s6dagger"), to(kHorseGuard, kDaggerTaken), not_tappable(kHorseGuard), unbind()}},
        // use
        {kBird,
         use_inventory_item,
         {{item("s6worm") && hero_at("no_action"),
           {remove_item("s6worm"), to(kBird, "with_worm"), plays_from(kKey, "action1"), unbind()}},
          {hero_at("no_action"), {dialogue("s6_bird_has_key")}}},
         {dialogue("nothing_more")}},
        {kHorse,
         use_inventory_item,
         item("s6crab") && hero_at("action2"),
         // Once he runs, only the dagger he drops is left to tap.
         {remove_item("s6crab"), plays_from(kHorse, "action1"), plays_from(kHorseGuard, "action1"),
          hit_zone("ha_s6_dagger", kHorseGuard), unbind()},
         {unbind(), lose_after(1500, "s6_horse_startled")}},
        {"s6_vines",
         use_inventory_item,
         {{item("s6dagger") && at_tower, {remove_item("s6dagger"), pick_up_panel("s6vine"), unbind()}},
          {at_tower, {dialogue("s6_vines_useful")}}}},
        {kArcher,
         use_inventory_item,
         {{item("s6vine") && at_tower, {remove_item("s6vine"), plays_from(kArcher, "action1"), unbind()}},
          {at_tower, {dialogue("s6_archer_useful")}}}},
        {kCloset,
         use_inventory_item,
         {{item("s6key") && at_tower,
           {remove_item("s6key"), to(kCloset, "open"), set_field("belldoor_status", "open"), unbind(),
            open_clip("s6_puzzle")}},
          {!at_tower, {to(kHorseGuard, "exclaim"), lose_after(1500, "s6_seen_at_closet")}}}},
        // the closet's lock, with its instructions
        {kCloset,
         open_puzzle,
         field_is("belldoor_status", "open") && at(kCloset, "open"),
         {open_puzzle_clip("s6_puzzle")}},
    };
}

}  // namespace

// Label frames and frame_scripts have to change together: "action2" at 15 and "action4" at 40 are
// the very frames where the hero stops, and "end" at 23 is where the horse guard's clip stops and
// sends him on. Each lose cause and dialogue key used above is also listed in the texts here, so a
// new one belongs in both places. The effects of s6_lock_solved are handed to the puzzle unit,
// which is how the lock reaches back to the closet in this scene.
SceneUnit scene_06_unit() {
    return {
        .id = "scene_06",
        .objects = {{kHero, "S6_HERO_ANIM"},
                    {kWindow, "S6_WINDOW"},
                    {kHorseGuard, "S6_HORSEGUARD_ANIM"},
                    {kHorse, "S6_HORSE_ANIM"},
                    {kDoor, "S6_DOOR"},
                    {kBird, "S6_BIRD"},
                    {"s6_worm", "S6_WORM"},
                    {"s6_stone", "S6_STONE"},
                    {"s6_crab", "S6_CRAB"},
                    {kKey, "S6_KEY1_ANIM"},
                    {"s6_crate1", "CRATE"},
                    {"s6_crate2", "CRATE"},
                    {"s6_crate3", "CRATE"},
                    {kCloset, "S6_PUZZLE_DOOR"},
                    {kArcher, "S6_ARCHER"},
                    {kArrow, "S6_ARROW_ANIM"},
                    {kBell, "S6_BELL"},
                    {"s6_vines", "S6_VINES"},
                    {"ha_s6_arrow_anim", "HP_ZONE"},
                    {"ha_s6_worm", "HP_ZONE"},
                    {"ha_s6_bird", "HP_ZONE"},
                    {"ha_s6_crab", "HP_ZONE"},
                    {"ha_s6_key1_anim", "HP_ZONE"},
                    {"ha_s6_horseguard_anim", "HP_ZONE"},
                    {"ha_s6_dagger", "HP_ZONE"}},
        .children = {{"S6_HERO_ANIM", "hero", "HERO"},
                     {"S6_HORSE_ANIM", "s6_horse", "S6_HORSE"},
                     {"S6_PUZZLE_DOOR", "s6_switch1", "S6_SWITCH"}},
        .labels = {{"S6_HERO_ANIM", "no_action", 1},
                   {"S6_HERO_ANIM", "action1", 2},
                   {"S6_HERO_ANIM", "action2", 15},
                   {"S6_HERO_ANIM", "action3", 16},
                   {"S6_HERO_ANIM", "action4", 40},
                   {"S6_HERO_ANIM", "action5", 41},
                   {"S6_HERO_ANIM", "end", 67},
                   {"S6_HORSEGUARD_ANIM", "no_action", 1},
                   {"S6_HORSEGUARD_ANIM", "exclaim"},
                   {"S6_HORSEGUARD_ANIM", "action1"},
                   {"S6_HORSEGUARD_ANIM", "end", 23},
                   {"S6_HORSE_ANIM", "no_action", 1},
                   {"S6_HORSE_ANIM", "action1", 2},
                   {"S6_ARCHER", "no_action", 1},
                   {"S6_ARCHER", "action1", 2},
                   {"S6_KEY1_ANIM", "end"},
                   {"S6_ARROW_ANIM", "end"}},
        .state = {{"belldoor_status", "", StateField::Reset::never}, {kTicks, 0}},
        .timers = {kGuardTimer},
        .sounds = {"BELL", "WOOD_DOOR"},
        .texts = {.lose_causes = {"s6_door_guard_came_back", "s6_horse_guard_saw_you", "s6_window_guard_saw_you",
                                  "s6_seen_at_door", "s6_door_guard_heard_you", "s6_horse_startled",
                                  "s6_seen_at_closet"},
                  .dialogue = {"s6_something_under_the_stone", "s6_stone_not_yet", "s6_crates_locked",
                               "s6_bird_has_key", "nothing_more", "s6_vines_useful", "s6_archer_useful",
                               "s6_strange_design_on_door", "guard_will_see"},
                  .instructions = {"s6_polygon_lock_puzzle"},
                  .items = {"s6worm", "s6key", "s6crab", "s6dagger", "s6vine"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s6_puzzle_unit(s6_lock_solved())},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
