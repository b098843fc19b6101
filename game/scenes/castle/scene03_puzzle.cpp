#include "game/scenes/castle/scene03_puzzle.hpp"

#include <array>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/scenes/castle/scene03.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kClass = "S3_PUZZLE";
constexpr const char* kButtonClass = "S3_PUZZLE_PART";
constexpr const char* kBoltClass = "S3_PUZZLE_LOCK";
constexpr const char* kChangeColour = "changeSP3color";

const std::array<const char*, 3> kCycle = {"grey", "red", "green"};
const std::array<const char*, 9> kButtons = {"s3p11", "s3p21", "s3p31", "s3p12", "s3p22",
                                             "s3p32", "s3p13", "s3p23", "s3p33"};

struct Bolt {
    const char* name;
    std::array<const char*, 9> pattern;  // the colour of each button, in kButtons' order
};

const std::array<Bolt, 3> kBolts = {{
    {"s3p_lock1", {"green", "green", "red", "red", "red", "red", "red", "red", "green"}},
    {"s3p_lock2", {"red", "green", "red", "green", "red", "green", "red", "red", "red"}},
    {"s3p_lock3", {"green", "red", "red", "red", "green", "red", "red", "red", "green"}},
}};

constexpr int kShut = 1;
constexpr int kOpen = 2;

Clip* part(const Clip& lock, const char* name) {
    Clip* c = lock.clip(name);
    if (!c) lock.runtime().report_fault(std::string(kClass) + " has no part \"" + name + "\"");
    return c;
}

bool shows(const Clip& lock, const Bolt& bolt) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const Clip* b = lock.clip(kButtons[i]);
        if (!b || b->current_label() != bolt.pattern[i]) return false;
    }
    return true;
}

void check_all_locks_open_s3p(Clip& lock) {
    for (const Bolt& bolt : kBolts) {
        const Clip* b = lock.clip(bolt.name);
        if (!b || b->current_frame() != kOpen) return;
    }
    if (DisplayObject* close = lock.find("close_btn")) unbind_close_puzzle(*close);
    lock.goto_and_stop(2);
}

// Opens the first shut bolt whose pattern the buttons show, if any.
void check_success_s3p(Clip& lock) {
    for (const Bolt& bolt : kBolts) {
        Clip* b = lock.clip(bolt.name);
        if (!b || b->current_frame() != kShut || !shows(lock, bolt)) continue;
        b->goto_and_stop(kOpen);
        check_all_locks_open_s3p(lock);
        return;
    }
}

void change_colour(DisplayObject& tapped) {
    auto& b = static_cast<Clip&>(tapped);
    b.goto_and_stop(next_colour_s3p(b.current_label()));
    if (Clip* lock = b.parent()) check_success_s3p(*lock);
}

void initialise_s3p(Clip& lock) {
    for (const char* name : kButtons)
        if (Clip* b = part(lock, name)) {
            b->goto_and_stop("grey");
            b->bind_tap(kChangeColour, change_colour);
        }
    for (const Bolt& bolt : kBolts)
        if (Clip* b = part(lock, bolt.name)) b->goto_and_stop(kShut);
}

}  // namespace

std::string next_colour_s3p(const std::string& colour) {
    for (std::size_t i = 0; i < kCycle.size(); ++i)
        if (colour == kCycle[i]) return kCycle[(i + 1) % kCycle.size()];
    return kCycle[0];
}

void declare_s3_puzzle(MovieCode& code, Game& g) {
    for (const char* colour : kCycle) code.need_label(kButtonClass, colour);
    for (const char* name : kButtons) code.need_child(kClass, name, kButtonClass);
    for (const Bolt& bolt : kBolts) code.need_child(kClass, bolt.name, kBoltClass);
    code.frame_script(kClass, 1, [](Clip& lock) {
        lock.stop();
        initialise_s3p(lock);
    });
    code.frame_script(kClass, 2, [&g](Clip& lock) {
        lock.stop();
        if (DisplayObject* ok = lock.find("solved_puzzle_btn")) bind_close_puzzle(g, *ok);
    });
    host_puzzle(code, {.field = "s3_puzzle",
                       .cls = kClass,
                       .instruction_key = "s3_exit_puzzle",
                       .solved = s3_lock_solved()});
}

}  // namespace hrx::game
