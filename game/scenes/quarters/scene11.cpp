/*
 * Defines the scene as data: scene_11_unit gathers objects, labels, opening effects, frame scripts
 * and rules into one SceneUnit. The rules test where the hero's clip rests, an inventory item and
 * the frames of other clips; their effects start clips, and the frame scripts carry the action on
 * from there. Clip frames are therefore most of the shared state, beside book_status and the
 * mixer's own fields. Progress is also kept in which verbs are bound to which objects, so
 * start_state has to put back both the frames and the bindings that play changes.
 */
#include "game/scenes/quarters/scene11.hpp"

#include "game/interaction/verbs.hpp"
#include "game/scenes/quarters/scene11_book.hpp"
#include "game/scenes/quarters/scene11_circuit.hpp"
#include "game/scenes/quarters/scene11_mixer.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s11_hero_anim";
const char* const kDog = "s11_dog";
const char* const kDoor = "s11_door";
const char* const kExit = "s11_exit";
const char* const kLamp = "s11_lamp";
const char* const kStand = "s11_book_stand";
const char* const kFlasks = "s11_flasks";
const char* const kCandles = "s11_candle_stand";
const char* const kCabinet = "s11_cabinet";
const char* const kCircuit = "s11_circuit";
const char* const kWhiteFlask = "s11_white_flask";
const char* const kPaper = "s11_paper";
const char* const kBone = "s11_bone_anim";
const char* const kPotion = "s11_potion";

Condition hero_at(const char* label) { return at(kHero, label); }
// These name the frames where his clip stops to wait: 1 on the floor, 41 on the ladder and 125 in
// the back room. They are objects built during static initialisation, so scene_11_unit must not be
// called from another file's static initialiser, which could run before them.
const Condition on_the_floor = hero_at("no_action");
const Condition on_the_ladder = hero_at("action2");
const Condition in_the_back_room = hero_at("action5");

Effects too_far() { return {dialogue("out_of_reach")}; }

// Bound to the door beside its activate verb. Unless the dog rests at "end", a tap sends it to
// "exclaim" and starts the delayed loss; unbind() keeps further taps from starting it again. With
// the dog at "end" no branch matches, and the door's rule alone answers the tap.
Handler s11_enemy_clicked() {
    return handler("s11_enemy_clicked",
                   {first_of({{not_at(kDog, "end"),
                               {to(kDog, "exclaim"), lose_after(enemy_lose_delay_ms, "s11_dog_barked"), unbind()}}})});
}

// Taking a potion: the purple one also takes the four flasks and lets the
// hero drink it; any tap that reaches the output clears the mixer.
Effects potion_taken() {
    // Purple needs the white flask for its pink and skyblue bowls, and that flask lies behind both
    // the sleeping dog and the opened cabinet. By then the green and orange potions are spent, so
    // no later brew needs the flasks. The hero takes items only from here on, as start_state
    // leaves that verb unbound.
    Effects purple = {pick_up_panel("s11purplepotion"), remove_item("s11redflask"),   remove_item("s11blueflask"),
                      remove_item("s11yellowflask"),    remove_item("s11whiteflask"), bind(use_inventory_item, kHero)};
    // Reads the potion's label, so it has to run before the mixer effects below, which set that
    // clip to "none"; the other way round no branch would match and the potion would be lost. The
    // unbind lasts until the next recipe binds the pickup again.
    Effects e = {first_of({{at(kPotion, "green"), {pick_up_panel("s11greenpotion")}},
                           {at(kPotion, "orange"), {pick_up_panel("s11orangepotion")}},
                           {at(kPotion, "purple"), purple}}),
                 unbind()};
    for (const Effect& m : s11_set_potion_mixer()) e.push_back(m);
    return e;
}

// initialise_scene_11, step by step.
Effects start_state() {
    // Written to serve a retry as well as a first entry, so it states even values that a fresh
    // scene may already have. book_status is set here by hand because its field is declared with
    // Reset::never. Anything new that a rule moves, hides or binds needs its opposite in this
    // function.
    Effects e = {
        empty_inventory(),
        show(kHero),
        to("s11_hero_anim.hero", "stand"),
        to(kHero, "no_action"),
        to(kDog, "no_action"),
        to(kExit, "closed"),
        to(kDoor, "unlocked"),
        to("s11_ladder", 2),
        to(kStand, "no_book"),
        set_field("book_status", ""),
        to(kCandles, "candles_2"),
        to(kLamp, "off"),
        tappable(kLamp),
        // The lit lamp took taps off its light too.
        tappable("s11_lamp.s11_light"),
        to(kFlasks, "red"),
        hide(kWhiteFlask),
        to(kCabinet, "closed"),
        to(kCircuit, "closed"),
        hide(kBone),
        to(kBone, "no_action"),
        show(kPaper),
    };
    // Empties the containers and bowls and binds them for pouring. It does not take pickup_item
    // off the potion, which a brewed but untaken potion would still carry, so the list below does
    // that.
    for (const Effect& m : s11_set_potion_mixer()) e.push_back(m);
    Effects rest = {
        hit_zone("ha_s11_paper", kPaper),
        hit_zone("ha_s11_candle_stand", kCandles),
        hit_zone("ha_s11_flasks", kFlasks),
        hit_zone("ha_s11_white_flask", kWhiteFlask),
        hit_zone("ha_s11_potion", kPotion),
        hit_zone("ha_s11_lamp", kLamp),
        // What play binds beyond the start, so that a retry starts as the first attempt did.
        unbind(open_puzzle, kStand),
        unbind(open_puzzle, kCircuit),
        unbind(use_inventory_item, kHero),
        unbind(pickup_item, kPotion),

        bind(pickup_item, kFlasks),
        bind(pickup_item, "s11_books"),
        bind(pickup_item, kCandles),
        bind(pickup_item, kWhiteFlask),
        bind(pickup_item, kPaper),
        bind(use_inventory_item, kStand),
        bind(use_inventory_item, kLamp),
        bind(use_inventory_item, kDog),
        bind(use_inventory_item, kCabinet),
        bind(use_inventory_item, "s11_bones"),
        bind(use_inventory_item, kCircuit),
        bind(activate_interactive_item, "s11_ladder"),
        bind(activate_interactive_item, kDoor),
        bind(activate_interactive_item, kExit),
        bind(s11_enemy_clicked(), kDoor),
        bind(hint_tap(), kHero),
    };
    e.insert(e.end(), rest.begin(), rest.end());
    return e;
}

// Frame numbers here must agree with labels(). Going up, "action1" enters at 2, climbs from 16 and
// stops at 41; coming down, "action3" enters at 42 and frame 90 jumps back to "no_action". The way
// to the back room runs from 91 to 125 and back from 126 to 160, swinging the door open on the
// way. The bone clip's frame 30 starts the dog, whose frame 10 hides the bone and whose frame 47
// is the "end" that the door waits for. Frame 48 stops too, so that "exclaim" holds.
std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S11_HERO_ANIM";
    return {
        {hero, 1, {stop(), to(own("hero"), "stand")}},
        {hero, 2, {plays_from(own("hero"), "walk")}},
        {hero, 16, {plays_from(own("hero"), "climb")}},
        {hero, 41, {stop(), to(own("hero"), "stand")}},
        {hero, 42, {plays_from(own("hero"), "climb")}},
        {hero, 71, {plays_from(own("hero"), "walk")}},
        {hero, 90, {to(self(), "no_action")}},
        {hero, 91, {plays_from(own("hero"), "walk")}},
        {hero, 113, {to(kDoor, "open"), play_sound("WOOD_DOOR")}},
        {hero, 125, {stop(), to(kDoor, "unlocked"), to(own("hero"), "stand")}},
        {hero, 126, {plays_from(own("hero"), "walk")}},
        {hero, 133, {to(kDoor, "open"), play_sound("WOOD_DOOR")}},
        {hero, 147, {to(kDoor, "unlocked")}},
        {hero, 160, {to(self(), "no_action")}},
        {hero, 161, {to(own("hero"), "hang")}},
        {hero, 201, {stop(), win_after(200)}},
        {"S11_BONE_ANIM", 1, {stop()}},
        {"S11_BONE_ANIM", 30, {stop(), plays_from(kDog, "action1")}},
        {"S11_DOG", 10, {hide(kBone)}},
        {"S11_DOG", 47, {stop()}},
        {"S11_DOG", 48, {stop()}},
    };
}

// Cases for one object and verb stand with the narrower first: the green potion used on the bones
// from the ladder comes before the plain refusal from there. An empty unbind() closes a one-time
// action; the flasks keep their binding through red and blue and drop it with yellow. Some places
// have no case, such as the paper tapped from the ladder. Verbs change as objects do: placing the
// book swaps use_inventory_item for open_puzzle on the stand, and opening the cabinet does so for
// the circuit board.
RuleTable rules() {
    // The same test, inverted, guards s11_enemy_clicked, so a tap on the door either loses the
    // scene or lets the hero through, not both. Change the two together.
    const Condition dog_asleep = at(kDog, "end");
    // Shared by both reading cases, which differ by the lamp. With it lit, the loose paper is used
    // up and book_status becomes "not_torn" before the clip opens, because the clip chooses its
    // page by that field. Later openings find the stored value and need no paper.
    const Condition book_on_stand = on_the_floor && at(kStand, "book");
    return {
        // activate
        {"s11_ladder",
         activate_interactive_item,
         {{on_the_floor, {plays_from(kHero, "action1")}}, {on_the_ladder, {plays_from(kHero, "action3")}}}},
        {kDoor,
         activate_interactive_item,
         {{dog_asleep && on_the_floor, {plays_from(kHero, "action4")}},
          {dog_asleep && in_the_back_room, {plays_from(kHero, "action6")}}}},
        {kExit, activate_interactive_item, always(), too_far()},
        // pick up
        {kFlasks,
         pickup_item,
         {{on_the_ladder && at(kFlasks, "red"), {pick_up_panel("s11redflask"), to(kFlasks, "blue")}},
          {on_the_ladder && at(kFlasks, "blue"), {pick_up_panel("s11blueflask"), to(kFlasks, "yellow")}},
          {on_the_ladder && at(kFlasks, "yellow"), {pick_up_panel("s11yellowflask"), to(kFlasks, "none"), unbind()}},
          {on_the_floor, too_far()}}},
        {"s11_books", pickup_item, {{on_the_ladder, {pick_up_panel("s11book"), unbind()}}, {on_the_floor, too_far()}}},
        {kPotion, pickup_item, {{on_the_floor, potion_taken()}, {on_the_ladder, too_far()}}},
        {kCandles,
         pickup_item,
         on_the_ladder,
         {to(kCandles, "candles_1"), pick_up_panel("s11candle"), unbind()},
         {dialogue("s9_stuff_too_high")}},
        {kPaper,
         pickup_item,
         {{in_the_back_room, {pick_up_panel("s11paper"), hide(kPaper), unbind()}}, {on_the_floor, too_far()}}},
        {kWhiteFlask,
         pickup_item,
         {{in_the_back_room && shown(kWhiteFlask), {pick_up_panel("s11whiteflask"), hide(kWhiteFlask), unbind()}},
          {on_the_floor, too_far()}}},
        // use
        {kLamp,
         use_inventory_item,
         {{item("s11candle") && on_the_ladder,
           {remove_item("s11candle"), unbind(), to(kLamp, "on"), not_tappable(kLamp),
            not_tappable("s11_lamp.s11_light")}},
          {on_the_floor, too_far()},
          {on_the_ladder && at(kLamp, "off"), {dialogue("s11_blue_lamp")}}}},
        {kStand,
         use_inventory_item,
         {{item("s11book") && on_the_floor,
           {remove_item("s11book"), unbind(), to(kStand, "book"), bind(open_puzzle, kStand),
            set_field("book_status", "torn")}},
          {on_the_ladder, too_far()},
          {on_the_floor && at(kStand, "no_book"), {dialogue("s11_book_stand")}}}},
        {"s11_bones",
         use_inventory_item,
         {{item("s11greenpotion") && on_the_ladder,
           {remove_item("s11greenpotion"), unbind(), pick_up_panel("s11bone")}},
          {on_the_floor, too_far()},
          {on_the_ladder, {dialogue("s11_not_interested_in_bones")}}}},
        {kDog,
         use_inventory_item,
         {{item("s11bone") && on_the_ladder,
           {remove_item("s11bone"), unbind(), show(kBone), plays_from(kBone, "action1")}},
          {on_the_floor, {dialogue("door_is_closed")}}}},
        {kCabinet,
         use_inventory_item,
         {{item("s11orangepotion") && in_the_back_room,
           {remove_item("s11orangepotion"), unbind(use_inventory_item, kCabinet), unbind(use_inventory_item, kCircuit),
            to(kCabinet, "open"), play_sound("WOOD_DOOR"), to(kCircuit, "open"), show(kWhiteFlask),
            bind(open_puzzle, kCircuit)}},
          {on_the_floor, too_far()}}},
        {kHero,
         use_inventory_item,
         {{item("s11purplepotion") && in_the_back_room && at(kExit, "open"),
           {set_hint_possible("no"), remove_item("s11purplepotion"), unbind(), plays_from(kHero, "action7")}},
          {item("s11purplepotion") && on_the_floor && at(kExit, "open"),
           {set_hint_possible("no"), dialogue("s11_try_potion")}}}},
        // the close-ups
        {kStand,
         open_puzzle,
         {{book_on_stand && at(kLamp, "on"),
           {first_of({{item("s11paper"), {remove_item("s11paper"), set_field("book_status", "not_torn")}}}),
            open_puzzle_clip("s11_book_cu")}},
          {book_on_stand && at(kLamp, "off"), {dialogue("s11_book_is_blank")}}}},
        {kCircuit, open_puzzle, in_the_back_room && at(kExit, "closed"), {open_puzzle_clip("s11_circuit_puzzle")}},
    };
}

std::vector<Object> objects() {
    std::vector<Object> out = {
        {kHero, "S11_HERO_ANIM"},
        {kDog, "S11_DOG"},
        {kBone, "S11_BONE_ANIM"},
        {kDoor, "S03_DOOR1"},
        {kExit, "S11_EXIT"},
        {"s11_ladder", "LADDER"},
        {kFlasks, "S11_FLASKS"},
        {"s11_books", "S11_BOOKS"},
        {kCandles, "S9_CANDLE_STAND"},
        {kLamp, "S11_LAMP"},
        {"s11_bones", "S11_BONES"},
        {kStand, "S11_BOOK_STAND"},
        {kPaper, "S11_PAPER"},
        {kCabinet, "S11_CABINET"},
        {kCircuit, "S11_CIRCUIT_BOARD"},
        {kWhiteFlask, "S11_WHITE_FLASK"},
    };
    // Each zone is tied to its clip by a hit_zone effect in start_state, so a new zone has to be
    // added in both places.
    for (const char* zone :
         {"ha_s11_paper", "ha_s11_candle_stand", "ha_s11_flasks", "ha_s11_white_flask", "ha_s11_potion", "ha_s11_lamp"})
        out.push_back({zone, "HP_ZONE"});
    // The potion clip comes from this list, although the rules and start_state here use it by
    // name.
    for (const Object& m : s11_mixer_objects()) out.push_back(m);
    return out;
}

// The rules and plays_from reach the clips through these names. A resting label must fall on a
// frame that stops: "action5" is 125, where the hero's script halts him, so the back-room test can
// hold while he waits.
std::vector<Label> labels() {
    std::vector<Label> out = {
        {"S11_HERO_ANIM", "no_action", 1},
        {"S11_HERO_ANIM", "action1", 2},
        {"S11_HERO_ANIM", "action2", 41},
        {"S11_HERO_ANIM", "action3", 42},
        {"S11_HERO_ANIM", "action4", 91},
        {"S11_HERO_ANIM", "action5", 125},
        {"S11_HERO_ANIM", "action6", 126},
        {"S11_HERO_ANIM", "action7", 161},
        {"S11_DOG", "no_action", 1},
        {"S11_DOG", "action1", 2},
        {"S11_DOG", "end", 47},
        {"S11_DOG", "exclaim", 48},
        {"S11_BONE_ANIM", "no_action", 1},
        {"S11_BONE_ANIM", "action1", 2},
    };
    for (const Label& m : s11_mixer_labels()) out.push_back(m);
    return out;
}

std::vector<StateField> state() {
    std::vector<StateField> out = {{"book_status", "", StateField::Reset::never}};
    for (const StateField& m : s11_mixer_state()) out.push_back(m);
    return out;
}

}  // namespace

// Completing the circuit is the one thing that sets the exit to "open". That enables the purple
// potion's rule on the hero and, since the board opens only while the exit is "closed", also keeps
// a finished circuit from being opened again. The texts include "s11_not_mixing_yet", which the
// mixer speaks rather than the rules here.
SceneUnit scene_11_unit() {
    return {
        .id = "scene_11",
        .objects = objects(),
        .children = {{"S11_HERO_ANIM", "hero", "HERO"}, {"S11_LAMP", "s11_light", "S11_LIGHT"}},
        .labels = labels(),
        .state = state(),
        .sounds = {"WOOD_DOOR"},
        .texts = {.lose_causes = {"s11_dog_barked"},
                  .dialogue = {"out_of_reach", "s9_stuff_too_high", "door_is_closed", "s11_blue_lamp", "s11_book_stand",
                               "s11_book_is_blank", "s11_not_mixing_yet", "s11_not_interested_in_bones",
                               "s11_try_potion"},
                  .items = {"s11redflask", "s11blueflask", "s11yellowflask", "s11whiteflask", "s11book", "s11candle",
                            "s11paper", "s11greenpotion", "s11orangepotion", "s11purplepotion", "s11bone"},
                  .objective_lines = 2,
                  .hint_lines = 2},
        .puzzles = {s11_book_cu_unit(), s11_circuit_puzzle_unit({to(kExit, "open")})},
        .rules = rules(),
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
