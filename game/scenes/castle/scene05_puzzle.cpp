#include "game/scenes/castle/scene05_puzzle.hpp"

#include <array>
#include <string>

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

// The message line has no key of the text tables: it is the door's own.
Effect message(std::string text) { return set_text(part(kMessage), std::move(text)); }

// The number of locks still shut once a lock opens: key `shape` opened it,
// so the keys from shape + 1 to 9 are still to come.
Effect locks_remain(const Lock& opened) { return message(std::to_string(9 - opened.shape) + " locks remain"); }

Effects remove_s5_keyhole_listeners() {
    Effects e;
    for (const Lock& l : kLocks) e.push_back(unbind(kSelect, part(l.name)));
    return e;
}

// Every lock shut and key 1 offered.
Effects shut_all() {
    Effects e;
    for (const Lock& l : kLocks) e.push_back(to(part(l.name), l.shape));
    e.push_back(message("Select the lock that can be opened by the key"));
    e.push_back(set_number(kKeyNo, 1));
    e.push_back(to(part(kKey), 1));
    return e;
}

Condition all_open() {
    Condition c = always();
    for (const Lock& l : kLocks) c = c && at_frame(part(l.name), kOpen);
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
    Effects wrong = shut_all();
    wrong.push_back(message("Wrong pick. All locks reset"));
    Effects right = {to(self(), kOpen), add_number(kKeyNo, 1), next_frame(part(kKey)), locks_remain(lock)};
    Effects pick = {first_of({{at_frame(part(kKey), lock.shape), right}}, wrong)};
    for (const Effect& e : check_success_s5p()) pick.push_back(e);
    return handler(kSelect, pick);
}

// initialise_s5p, as the door enters frame 1: shut, listening, key 1.
Effects initialise_s5p() {
    Effects e = shut_all();
    for (const Lock& l : kLocks) e.push_back(bind(select_lock(l), part(l.name)));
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
