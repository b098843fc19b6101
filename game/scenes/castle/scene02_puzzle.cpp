#include "game/scenes/castle/scene02_puzzle.hpp"

#include <array>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/verbs.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kClass = "SCENE02_PUZZLE";
constexpr const char* kButtonClass = "SCENE02_PUZZLE_COLOR_BTN";
constexpr const char* kChangeColor = "change_color";

const std::array<const char*, 4> kCycle = {"grey", "yellow", "red", "blue"};

struct CodeButton {
    const char* name;
    const char* colour;  // the colour it must show for the lock to open
};

const std::array<CodeButton, 8> kCode = {{
    {"s2p_11", "yellow"},
    {"s2p_12", "red"},
    {"s2p_13", "yellow"},
    {"s2p_21", "yellow"},
    {"s2p_22", "red"},
    {"s2p_23", "blue"},
    {"s2p_24", "red"},
    {"s2p_31", "blue"},
}};

Clip* button(const Clip& lock, const char* name) {
    Clip* b = lock.clip(name);
    if (!b) lock.runtime().report_fault(std::string(kClass) + " has no button \"" + name + "\"");
    return b;
}

void check_success_s2p(Clip& lock);

void change_color(DisplayObject& tapped) {
    auto& b = static_cast<Clip&>(tapped);
    b.goto_and_stop(next_color(b.current_label()));
    if (Clip* lock = b.parent()) check_success_s2p(*lock);
}

void initialise_puzzle(Clip& lock) {
    for (const CodeButton& c : kCode)
        if (Clip* b = button(lock, c.name)) {
            b->goto_and_stop("grey");
            b->bind_tap(kChangeColor, change_color);
        }
}

void check_success_s2p(Clip& lock) {
    if (!shows_code_s2p(lock)) return;
    for (const CodeButton& c : kCode)
        if (Clip* b = lock.clip(c.name)) b->unbind_tap(kChangeColor);
    if (DisplayObject* close = lock.find("close_btn")) unbind_close_puzzle(*close);
    lock.goto_and_stop(2);
}

}  // namespace

std::string next_color(const std::string& colour) {
    for (std::size_t i = 0; i < kCycle.size(); ++i)
        if (colour == kCycle[i]) return kCycle[(i + 1) % kCycle.size()];
    return kCycle[0];
}

bool shows_code_s2p(const Clip& lock) {
    for (const CodeButton& c : kCode) {
        const Clip* b = lock.clip(c.name);
        if (!b || b->current_label() != c.colour) return false;
    }
    return true;
}

void declare_scene02_puzzle(MovieCode& code, Game& g) {
    for (const char* colour : kCycle) code.need_label(kButtonClass, colour);
    for (const CodeButton& c : kCode) code.need_child(kClass, c.name, kButtonClass);
    code.frame_script(kClass, 1, [](Clip& lock) {
        lock.stop();
        initialise_puzzle(lock);
    });
    code.frame_script(kClass, 2, [&g](Clip& lock) {
        lock.stop();
        if (DisplayObject* ok = lock.find("solved_puzzle_btn")) bind_close_puzzle(g, *ok);
    });
    host_puzzle(code, {.field = "scene02_puzzle",
                       .cls = kClass,
                       .instruction_key = "s2_wall_closet_puzzle",
                       .solved = {unbind(open_puzzle, "wall_closet"), to("wall_closet", 2), show("key2")}});
}

}  // namespace hrx::game
