#include "game/scenes/castle/scene05_puzzle.hpp"

#include <array>
#include <string>

#include "game/interaction/lock.hpp"
#include "game/interaction/message_lines.hpp"

namespace hrx::game {

namespace {

constexpr const char* kKey = "s5_puzzle_key";
constexpr const char* kKeyNo = "s5_puzzle_key_no";
constexpr const char* kMessage = "s5_puzzle_message";
constexpr int kOpen = 10;  // the frame of an open lock, and of the key clip after the ninth key

struct Keyhole {
    const char* name;
    int shape;  // its frame while shut; only key number `shape` opens it
};

const std::array<Keyhole, 9> kKeyholes = {{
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

// The door's message line, in the player's language.
Effect message(Value line) { return set_text(part(kMessage), std::move(line)); }

// The number of locks still shut once a lock opens: key `shape` opened it,
// so the keys from shape + 1 to 9 are still to come.
Effect locks_remain(const Keyhole& opened) {
    const int left = 9 - opened.shape;
    return message(message_line(left == 1 ? "s5_lock_remains" : "s5_locks_remain", left));
}

// Every lock shut and key 1 offered.
Effects shut_all() {
    Effects e;
    for (const Keyhole& k : kKeyholes) e.push_back(to(part(k.name), k.shape));
    e.push_back(message(message_line("s5_select_the_lock")));
    e.push_back(set_number(kKeyNo, 1));
    e.push_back(to(part(kKey), 1));
    return e;
}

// A pick: the lock of the key's shape opens; any other, or one already
// open, shuts them all again. (The set-up's unbinding and binding again of
// the locks leaves each with this one handler, so the reset keeps it.)
Effects select_lock(const Keyhole& keyhole) {
    Effects wrong = shut_all();
    wrong.push_back(message(message_line("s5_wrong_pick")));
    Effects right = {to(self(), kOpen), add_number(kKeyNo, 1), next_frame(part(kKey)), locks_remain(keyhole)};
    return {first_of({{at_frame(part(kKey), keyhole.shape), right}}, wrong)};
}

// The door opens with all nine locks open.
std::vector<LockPart> parts() {
    std::vector<LockPart> out = {{.name = kKey, .cls = "S5_PUZZLE_KEY"}};
    for (const Keyhole& k : kKeyholes)
        out.push_back({.name = k.name, .cls = "S5_PUZZLE_KEYHOLES", .code = kOpen, .pressed = select_lock(k)});
    return out;
}

}  // namespace

PuzzleUnit scene05_puzzle_unit(Effects solved, Effects closed) {
    return lock({.host = {.field = "s5_puzzle",
                          .cls = "S5_PUZZLE",
                          .instruction_key = "s5_9lock_puzzle",
                          .solved = std::move(solved),
                          .closed = std::move(closed)},
                 .handler = "s5keyhole_select",
                 .parts = parts(),
                 .set_up = shut_all(),
                 .state = {{kKeyNo, 1}}});
}

}  // namespace hrx::game
