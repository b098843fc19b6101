#pragma once

// A lock: a puzzle clip whose parts are pressed until they show its code.
// Every lock takes the same steps, which this word takes once: it names its
// parts as children of the clip, sets them up and binds the pressed ones as
// the clip enters frame 1, tests the code after every press and, once the
// parts show it, unbinds them and solves the clip. The lock hands in what a
// solve does to its scene (`host.solved`); it names no object of the scene.
//
//   PuzzleUnit scene07_puzzle_unit(Effects solved) {
//       std::vector<LockPart> dials;
//       for (const Dial& d : kDials)
//           dials.push_back({.name = d.name, .cls = "S7_PUZZLE_DIAL", .start = d.start, .code = d.code,
//                            .pressed = {next_frame(self())}});
//       return lock({.host = {.field = "s7_puzzle", .cls = "S7_PUZZLE", .instruction_key = "s7_exit_puzzle",
//                             .solved = std::move(solved)},
//                    .handler = "s7_dial_select",
//                    .parts = std::move(dials)});
//   }
//
// Its parts are named from the lock's clip (part("s7_dial1") in `pressed`,
// `set_up` and `opens`), and every name is checked at load with the other
// rows of the unit; a lock that cannot work (a part named twice, no part to
// press, a code that reads nothing, a clip of another kind than
// PuzzleKind::solved_button) is a fault reported at load too.

#include <optional>
#include <string>
#include <vector>

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// A frame or a label of a part's clip.
struct Shows {
    std::string label;  // "" for `frame`
    int frame = 1;

    Shows(int f) : frame(f) {}
    Shows(const char* l) : label(l) {}
    Shows(std::string l) : label(std::move(l)) {}
};

struct LockPart {
    std::string name;  // a child of the lock's clip
    std::string cls;   // its class
    // Where it stands when the lock is set up; none: where `set_up` puts it.
    std::optional<Shows> start = std::nullopt;
    // What it shows in the code; none: the code does not read it.
    std::optional<Shows> code = std::nullopt;
    // A press on it (self is the part); none: it is not pressed.
    Effects pressed = {};
};

struct Lock {
    // The clip, its instructions and what a solve does to the scene: a
    // solved-button clip (its kind left as it is), solved by the word.
    HostedClip host;
    std::string handler;  // the name of the pressed parts' tap handler
    std::vector<LockPart> parts;
    // More of the code than the parts' own (a count, a field); with theirs,
    // tested after every press.
    Condition opens = always();
    Effects set_up = {};  // as the clip enters frame 1, before the parts take their starts
    // The pressed parts keep their handler once solved: a press still turns
    // one, and its test solves the lock again where the code still holds.
    bool parts_stay_bound = false;
    std::vector<Label> labels = {};
    std::vector<StateField> state = {};
};

PuzzleUnit lock(Lock description);

}  // namespace hrx::game
