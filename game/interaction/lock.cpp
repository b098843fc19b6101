/*
 * Turns a Lock description into the rows of a PuzzleUnit. Frame 1 places the parts and binds a
 * handler to those that are pressed; a press runs the part's own effects, then tests the combined
 * code, and once that holds the parts are unbound and the host's field is solved. Mistakes in the
 * description are collected as fault strings and do not stop the unit from being built.
 */
#include "game/interaction/lock.hpp"

#include <set>

namespace hrx::game {

namespace {

Value where(const Shows& s) { return s.label.empty() ? Value(s.frame) : Value(s.label); }

Condition shows(const Ref& clip, const Shows& s) {
    return s.label.empty() ? at_frame(clip, s.frame) : at(clip, s.label);
}

// The parts' code and the lock's own, in one condition.
Condition code_of(const Lock& l) {
    // Starts from the lock's own condition and narrows it with every part that has a code: two
    // such parts give opens && first && second. A part without one may stand anywhere.
    Condition code = l.opens;
    for (const LockPart& p : l.parts)
        if (p.code) code = code && shows(part(p.name), *p.code);
    return code;
}

// Touches only parts with `pressed` effects, the same ones set_up binds; with parts_stay_bound the
// solve is the sole effect.
Effects unbind_and_solve(const Lock& l) {
    Effects e;
    for (const LockPart& p : l.parts)
        if (!p.pressed.empty() && !l.parts_stay_bound) e.push_back(unbind(l.handler, part(p.name)));
    e.push_back(solve(l.host.field));
    return e;
}

Effect test_code(const Lock& l) { return first_of({{code_of(l), unbind_and_solve(l)}}); }

// Every press handler ends with the same test of the code; its names are said
// once, by the set-up, so that a fault in them is told once.
Handler press(const Lock& l, const LockPart& p) {
    Effect test = test_code(l);
    Effects e = p.pressed;
    // Comes last so that the test sees the result of the press: a dial turned from frame 2 to 3 is
    // tested at 3.
    e.push_back(Effect([test](Act& a) { test(a); }, {}, test.signature()));
    return handler(l.handler, std::move(e));
}

Effects set_up(const Lock& l) {
    // The second effect has an empty run and is there to carry the names used by the code test.
    Effects e = {stop(), Effect(Effect::Run{}, test_code(l).names())};
    e.insert(e.end(), l.set_up.begin(), l.set_up.end());
    // Runs after the lock's own set_up effects, so a part's start wins over a place they gave it.
    for (const LockPart& p : l.parts)
        if (p.start) e.push_back(to(own(p.name), where(*p.start)));
    for (const LockPart& p : l.parts)
        if (!p.pressed.empty()) e.push_back(bind(press(l, p), own(p.name)));
    return e;
}

std::vector<std::string> faults_of(const Lock& l) {
    std::vector<std::string> faults;
    std::set<std::string> named;
    bool pressed = false, code_read = !l.opens.names().empty();
    for (const LockPart& p : l.parts) {
        if (!named.insert(p.name).second) faults.push_back("lock part \"" + p.name + "\" is named twice");
        pressed = pressed || !p.pressed.empty();
        code_read = code_read || p.code.has_value();
    }
    if (l.host.kind != PuzzleKind::solved_button) faults.push_back("a lock is solved through its OK button");
    if (l.handler.empty()) faults.push_back("the lock's press handler has no name");
    if (!pressed) faults.push_back("no part of the lock is pressed");
    if (!code_read) faults.push_back("the lock's code reads no part");
    return faults;
}

}  // namespace

PuzzleUnit lock(Lock l) {
    std::vector<Child> children;
    for (const LockPart& p : l.parts) children.push_back({l.host.cls, p.name, p.cls});
    std::vector<FrameRow> frames = {{l.host.cls, 1, set_up(l)}, {l.host.cls, 2, {stop()}}};
    // Faults, children and frames all read l.host, so they are built before it is moved into the
    // result.
    std::vector<std::string> faults = faults_of(l);
    return {.host = std::move(l.host),
            .children = std::move(children),
            .labels = std::move(l.labels),
            .state = std::move(l.state),
            .frames = std::move(frames),
            .faults = std::move(faults)};
}

}  // namespace hrx::game
