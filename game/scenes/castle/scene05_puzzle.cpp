#include "game/scenes/castle/scene05_puzzle.hpp"

#include <array>
#include <functional>

#include "engine/clip.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s5_puzzle";
constexpr const char* kClass = "S5_PUZZLE";
constexpr const char* kKey = "s5_puzzle_key";
constexpr const char* kKeyNo = "s5_puzzle_key_no";
constexpr const char* kMessage = "s5_puzzle_message";
constexpr const char* kSelect = "s5keyhole_select";
constexpr int kOpen = 10;  // the frame of an open lock, and of the key clip after the ninth key

struct Lock {
    const char* name;
    int shape;  // its frame while shut; only key number `shape` opens it
};

const std::array<Lock, 9> kLocks = {{
    {"s5_keyhole1", 3},
    {"s5_keyhole2", 1},
    {"s5_keyhole3", 6},
    {"s5_keyhole4", 5},
    {"s5_keyhole5", 9},
    {"s5_keyhole6", 2},
    {"s5_keyhole7", 4},
    {"s5_keyhole8", 8},
    {"s5_keyhole9", 7},
}};

// A part of the door: from the door's own frame script, or from a tap on
// one of its locks, through the field that holds the door.
using Part = std::function<Ref(const std::string&)>;
Ref from_door(const std::string& name) { return own(name); }
Ref from_field(const std::string& name) { return std::string(kField) + "." + name; }

Clip* door_of(const Act& a) {
    for (DisplayObject* at = &a.self; at; at = at->parent())
        if (at->kind() == ObjectKind::Clip && static_cast<Clip*>(at)->class_name() == kClass)
            return static_cast<Clip*>(at);
    a.g.rt.report_fault(std::string(kClass) + ": \"" + a.self.name() + "\" is not on the door");
    return nullptr;
}

// The message line has no key of the text tables: it is the door's own.
Effect message(std::string text) {
    return [text](Act& a) {
        if (Clip* door = door_of(a)) a.g.set_text(*door, kMessage, text);
    };
}

// The number of locks still shut, from the key now offered.
Effect locks_remain() {
    return [](Act& a) {
        if (Clip* door = door_of(a))
            a.g.set_text(*door, kMessage, std::to_string(kOpen - a.g.numbers[kKeyNo]) + " locks remain");
    };
}

Effects remove_s5_keyhole_listeners() {
    Effects e;
    for (const Lock& l : kLocks) e.push_back(unbind(kSelect, from_field(l.name)));
    return e;
}

// Every lock shut and key 1 offered.
Effects shut_all(const Part& part) {
    Effects e;
    for (const Lock& l : kLocks) e.push_back(to(part(l.name), l.shape));
    e.push_back(message("Select the lock that can be opened by the key"));
    e.push_back(set_number(kKeyNo, 1));
    e.push_back(to(part(kKey), 1));
    return e;
}

Condition all_open() {
    Condition c = always();
    for (const Lock& l : kLocks) c = c && at_frame(from_field(l.name), kOpen);
    return c;
}

Effects check_success_s5p() {
    Effects solved = remove_s5_keyhole_listeners();
    solved.push_back(solve(kField));
    return {first_of({{all_open(), solved}})};
}

// A pick: the lock of the key's shape opens; any other, or one already
// open, shuts them all again. (The set-up's unbinding and binding again of
// the locks leaves each with this one handler, so the reset keeps it.)
Handler select_lock(const Lock& lock) {
    Effects wrong = shut_all(from_field);
    wrong.push_back(message("Wrong pick. All locks reset"));
    Effects right = {to(self(), kOpen), add_number(kKeyNo, 1), next_frame(from_field(kKey)), locks_remain()};
    Effects pick = {first_of({{at_frame(from_field(kKey), lock.shape), right}}, wrong)};
    for (const Effect& e : check_success_s5p()) pick.push_back(e);
    return handler(kSelect, pick);
}

// initialise_s5p, as the door enters frame 1: shut, listening, key 1.
Effects initialise_s5p() {
    Effects e = shut_all(from_door);
    for (const Lock& l : kLocks) e.push_back(bind(select_lock(l), from_door(l.name)));
    return e;
}

std::vector<Child> parts() {
    std::vector<Child> out = {{kClass, kKey, "S5_PUZZLE_KEY"}};
    for (const Lock& l : kLocks) out.push_back({kClass, l.name, "S5_PUZZLE_KEYHOLES"});
    return out;
}

}  // namespace

PuzzleUnit scene05_puzzle_unit() {
    Effects set_up = {stop()};
    for (const Effect& e : initialise_s5p()) set_up.push_back(e);
    return {
        .host = {.field = kField,
                 .cls = kClass,
                 .instruction_key = "s5_9lock_puzzle",
                 .solved = {to("s5_jail_door", "open"), plays_from("s5_hero_anim", "action10")},
                 // The ring stays in the half-open lock, so the door can take it up again.
                 .closed = {to("s5_jail_door", "closed")}},
        .children = parts(),
        .state = {{kKeyNo, 1}},
        .frames = {{kClass, 1, set_up}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
