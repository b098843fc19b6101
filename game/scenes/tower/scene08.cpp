#include "game/scenes/tower/scene08.hpp"

#include <array>

#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

const char* const kHero = "s8_hero_anim";
const char* const kBackground = "s8_bg_part1";
const char* const kExitDoor = "s8_main_door";
const char* const kBackDoor = "s8_back_door";
const char* const kTravel = "maze_travel";
const char* const kRoom = "maze_room_number";
const char* const kBackRoom = "back_room_number";
const char* const kMaze = "maze_array";
const char* const kFrames = "s8_frames_array";
const char* const kSwitches = "s8_switch_position_array";
constexpr int kRooms = 11;  // 0, the entry room, to 10
constexpr int kExitRoom = 11;
constexpr int kPictures = 10;

// A room's three places, left to right: its door, the walk to it, its switch.
struct Place {
    const char* door;
    const char* walk;
    const char* switch_;
};
const std::array<Place, 3> kPlaces = {{
    {"s8_l_door", "action_left", "s8_l_switch"},
    {"s8_m_door", "action_mid", "s8_m_switch"},
    {"s8_r_door", "action_right", "s8_r_switch"},
}};

// The maze: the rooms behind the left, middle and right door of each room.
const int kMazeTable[kRooms][3] = {
    {0, 1, 0},    // 0
    {0, 2, 11},   // 1
    {3, 0, 11},   // 2
    {11, 0, 4},   // 3
    {5, 0, 11},   // 4
    {0, 11, 6},   // 5
    {11, 7, 0},   // 6
    {11, 0, 8},   // 7
    {9, 11, 0},   // 8
    {11, 10, 0},  // 9
    {0, 11, 0},   // 10
};

// The picture frames shown in each room.
const std::vector<int> kFramesShown[kRooms] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // 0
    {1, 10},                          // 1
    {2, 4, 8},                        // 2
    {5},                              // 3
    {2, 8},                           // 4
    {5, 7},                           // 5
    {1, 10, 6},                       // 6
    {3, 5, 7},                        // 7
    {2},                              // 8
    {1},                              // 9
    {1, 9, 6},                        // 10
};

// Lamp k lights when room k's switches, left, middle, right, stand so.
const char* const kTargets[kRooms] = {
    "",
    "closed,open,closed",  // 1
    "closed,closed,open",  // 2
    "open,closed,closed",  // 3
    "closed,open,closed",  // 4
    "closed,open,closed",  // 5
    "closed,closed,open",  // 6
    "closed,closed,open",  // 7
    "open,closed,closed",  // 8
    "open,closed,closed",  // 9
    "closed,closed,open",  // 10
};

std::string picture(int k) { return "s8_f" + std::to_string(k); }
std::string lamp(int k) { return "s8_di_" + std::to_string(k); }

// The tables as the kit's lists: a room's row at 3 * room + place (from 1),
// its pictures at 10 * room + k, 1 for a picture shown.
NumberList maze_list() {
    std::vector<long long> out;
    for (const auto& row : kMazeTable) out.insert(out.end(), std::begin(row), std::end(row));
    return NumberList(out);
}

NumberList frames_list() {
    std::vector<long long> out(kRooms * kPictures, 0);
    for (int room = 0; room < kRooms; ++room)
        for (int k : kFramesShown[room]) out[room * kPictures + k - 1] = 1;
    return NumberList(out);
}

std::vector<std::string> switches_closed() { return std::vector<std::string>(kRooms * 3, "closed"); }

Value in_row(Value room, int place) { return entry(kSwitches, 3 * room + place); }
Value room_now() { return number(kRoom); }

// Room k's switches as "left,middle,right".
Value row_of(int room) { return concat({in_row(room, 1), ",", in_row(room, 2), ",", in_row(room, 3)}); }

Effects reset_frames_and_switches() {
    Effects e;
    for (int k = 1; k <= kPictures; ++k) e.push_back(hide(picture(k)));
    for (const Place& p : kPlaces) e.push_back(to(p.switch_, "closed"));
    return e;
}

Effects hide_exit_room() {
    Effects e = {hide(kExitDoor), hide(kBackDoor)};
    for (int k = 1; k <= kRooms - 1; ++k) e.push_back(hide(lamp(k)));
    return e;
}

Effects maze_room() {
    Effects e = hide_exit_room();
    e.push_back(to(kBackground, 1));
    // The entry room: only its middle door, no switches. Rooms 1 to 10: three
    // doors, and the switches where the room's row has them.
    Effects entry_room = {show("s8_m_door"), hide("s8_l_door"), hide("s8_r_door")};
    Effects inner_room;
    for (int place = 1; place <= 3; ++place) {
        const Place& p = kPlaces[place - 1];
        entry_room.push_back(hide(p.switch_));
        inner_room.push_back(show(p.door));
        inner_room.push_back(show(p.switch_));
        inner_room.push_back(to(p.switch_, in_row(room_now(), place)));
    }
    e.push_back(first_of({{room_now() == 0, entry_room}}, inner_room));
    for (int k = 1; k <= kPictures; ++k)
        e.push_back(first_of({{entry(kFrames, kPictures * room_now() + k) == 1, {show(picture(k))}}}));
    return e;
}

Condition all_lamps_on() {
    std::vector<std::pair<Ref, std::string>> lamps;
    for (int k = 1; k <= kRooms - 1; ++k) lamps.push_back({lamp(k), "on"});
    return all_at(lamps);
}

Handler s8_complete() {
    return handler("s8_complete", {first_of({{all_lamps_on(), {unbind(), play_sound("WOOD_DOOR"), win_after(200)}}},
                                            {dialogue("s8_maze_door_closed")})});
}

// s8_enter_room: the overlay over everything, the hero at rest, then the room.
Effects enter(Effects room) {
    Effects e = {play_overlay(kTravel), show(kHero), to("s8_hero_anim.hero", "stand"), to(kHero, "no_action")};
    e.insert(e.end(), room.begin(), room.end());
    return e;
}

// The room left by a door choice is a maze room: no door is chosen in the
// exit room, so the way back never leads into it.
Handler s8_go_back() {
    Effects e = {unbind("s8_complete", kExitDoor), unbind(), play_sound("WOOD_DOOR")};
    for (const Effect& f : reset_frames_and_switches()) e.push_back(f);
    e.push_back(set_number(kRoom, number(kBackRoom)));
    for (const Effect& f : enter(maze_room())) e.push_back(f);
    return handler("s8_go_back", e);
}

Effects exit_room() {
    Effects e = {bind(s8_complete(), kExitDoor), bind(s8_go_back(), kBackDoor), show(kExitDoor), show(kBackDoor)};
    for (int k = 1; k <= kRooms - 1; ++k) {
        e.push_back(show(lamp(k)));
        e.push_back(first_of({{row_of(k) == kTargets[k], {to(lamp(k), "on")}}}, {to(lamp(k), "off")}));
    }
    for (const Place& p : kPlaces) {
        e.push_back(hide(p.door));
        e.push_back(hide(p.switch_));
    }
    e.push_back(to(kBackground, 2));
    return e;
}

Effects s8_enter_room() { return enter({first_of({{room_now() == kExitRoom, exit_room()}}, maze_room())}); }

// A door tap, also during a walk: on from the room walked to, the walk
// started afresh from the door's label. On the walk into the exit room the
// tap does nothing, for the exit room has no row in the maze.
Handler select_maze_door() {
    std::vector<Branch> doors;
    for (int place = 1; place <= 3; ++place) {
        const Place& p = kPlaces[place - 1];
        doors.push_back({name_of(self()) == p.door,
                         {set_number(kRoom, entry(kMaze, 3 * room_now() + place)), plays_from(kHero, p.walk)}});
    }
    return handler("select_maze_door",
                   {first_of({{room_now() != kExitRoom, {set_number(kBackRoom, room_now()), first_of(doors)}}})});
}

// A switch tap flips it and stores it in the room's row. Only while the hero
// stands: during a walk the room number already names the room walked to.
Handler maze_switch_action() {
    std::vector<Branch> places;
    for (int place = 1; place <= 3; ++place)
        places.push_back({name_of(self()) == kPlaces[place - 1].switch_,
                          {set_entry(kSwitches, 3 * room_now() + place, label_of(self()))}});
    return handler("maze_switch_action",
                   {first_of({{at(kHero, "no_action"), {cycle(self(), {"open", "closed"}), first_of(places)}}})});
}

Effects s8_add_listeners() {
    Effects e;
    for (const Place& p : kPlaces) e.push_back(bind(select_maze_door(), p.door));
    for (const Place& p : kPlaces) e.push_back(bind(maze_switch_action(), p.switch_));
    e.push_back(bind(hint_tap(), kHero));
    return e;
}

// initialise_scene_08.
Effects start_state() {
    Effects e = {empty_inventory()};
    for (const Effects& step : {s8_add_listeners(), reset_frames_and_switches(), s8_enter_room()})
        e.insert(e.end(), step.begin(), step.end());
    return e;
}

// Each walk ends at its door, where the room walked to is entered.
Effects walk_ends() {
    Effects e = {to(own("hero"), "stand"), stop(), play_sound("WOOD_DOOR")};
    for (const Effects& step : {reset_frames_and_switches(), s8_enter_room()})
        e.insert(e.end(), step.begin(), step.end());
    return e;
}

std::vector<FrameRow> frame_scripts() {
    const char* const hero = "S8_HERO_ANIM";
    return {
        {hero, 1, {stop(), to(own("hero"), "stand")}},
        {hero, 2, {plays_from(own("hero"), "walk")}},
        {hero, 9, walk_ends()},
        {hero, 10, {plays_from(own("hero"), "walk")}},
        {hero, 18, walk_ends()},
        {hero, 19, {plays_from(own("hero"), "walk")}},
        {hero, 30, walk_ends()},
    };
}

std::vector<Object> objects() {
    std::vector<Object> out = {{kHero, "S8_HERO_ANIM"},     {"s8_l_door", "S8_L_DOOR"},  {"s8_m_door", "S8_M_DOOR"},
                               {"s8_r_door", "S8_R_DOOR"},  {kExitDoor, "S8_MAIN_DOOR"}, {kBackDoor, "S8_BACK_DOOR"},
                               {kBackground, "S8_BG_PART1"}};
    for (const Place& p : kPlaces) out.push_back({p.switch_, "S3_SWITCH"});
    for (int k = 1; k <= kPictures; ++k) out.push_back({picture(k), "S8_F" + std::to_string(k)});
    for (int k = 1; k <= kRooms - 1; ++k) out.push_back({lamp(k), "S8_DOOR_INDICATOR"});
    return out;
}

}  // namespace

SceneUnit scene_08_unit() {
    using Reset = StateField::Reset;
    return {
        .id = "scene_08",
        .objects = objects(),
        .children = {{"S8_HERO_ANIM", "hero", "HERO"}},
        .labels = {{"S8_HERO_ANIM", "no_action", 1},
                   {"S8_HERO_ANIM", "action_left", 2},
                   {"S8_HERO_ANIM", "action_mid", 10},
                   {"S8_HERO_ANIM", "action_right", 19},
                   {"S8_DOOR_INDICATOR", "on"},
                   {"S8_DOOR_INDICATOR", "off"}},
        // The tables and the room are built afresh on every entry into the frame.
        .state = {{kMaze, maze_list(), Reset::enter},
                  {kFrames, frames_list(), Reset::enter},
                  {kSwitches, switches_closed(), Reset::enter},
                  {kRoom, 0, Reset::enter},
                  {kBackRoom, 0, Reset::never}},
        .sounds = {"WOOD_DOOR"},
        .texts = {.dialogue = {"s8_maze_door_closed"}, .objective_lines = 2, .hint_lines = 2},
        .overlays = {{.field = kTravel, .cls = "MAZE_TRAVEL", .leaves_at = 22}},
        .frames = frame_scripts(),
        .initialise = start_state(),
    };
}

}  // namespace hrx::game
