/*
 * Keeps the table of hosted clips in the interaction state and carries each one from opening to
 * closing. An opening looks up the description by field, puts the clip on top, picks its frame and
 * binds the close button. A solve moves the clip to frame 2 and hands the closing over to its OK
 * button. Both buttons end in close_puzzle, which finds the clip again from the button and applies
 * the effects for the way it was closed. A clip must be registered with host_puzzle before it can
 * be opened or closed here.
 */
#include "game/interaction/puzzle_host.hpp"

#include <map>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/interaction_state.hpp"
#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

namespace {

// The one name under which close_puzzle is bound, unbound and reported as the running handler; a
// differing name would leave the old binding on the button.
constexpr const char* kCloseHandler = "close_puzzle";

const HostedClip* described(Game& g, const std::string& field) {
    const HostedClip* c = hosted_clip(g, field);
    if (!c) g.rt.report_fault("puzzle host: no hosted clip \"" + field + "\"");
    return c;
}

// Covers both a field that is not in the map and one that holds no clip; either way the fault is
// reported here, so callers only test for null.
std::shared_ptr<Clip> clip_of(Game& g, const std::string& field) {
    auto it = g.puzzles.find(field);
    if (it == g.puzzles.end() || !it->second) {
        g.rt.report_fault("puzzle host: GameTimeline has no clip \"" + field + "\"");
        return nullptr;
    }
    return it->second;
}

bool recorded_solved(const Game& g, const HostedClip& c) {
    return c.kind == PuzzleKind::status_field && g.status_of(c.status_field) == "solved";
}

// A label in `where` wins over a frame, and either wins over the description. A solved
// status-field clip opened with no target goes to frame 2, but with frame 1 given it goes to frame
// 1.
void send_to_opening_frame(Game& g, Clip& clip, const HostedClip& c, const ClipTarget& where) {
    if (!where.label.empty()) return clip.goto_and_stop(where.label);
    if (where.frame != 0) return clip.goto_and_stop(where.frame);
    switch (c.opens_at) {
        case OpensAt::frame_one: return clip.goto_and_stop(recorded_solved(g, c) ? 2 : 1);
        case OpensAt::label_of_field: return clip.goto_and_stop(g.status_of(c.label_field));
        case OpensAt::where_it_stands: return;
    }
}

bool wants_instructions(const Game& g, const HostedClip& c) {
    if (c.instruction_key.empty()) return false;
    return c.instructions_when == InstructionsWhen::always || g.status_of(c.status_field) != "solved";
}

// The close button is unbound before the move, and the OK button is looked up after it because
// frame 2 is what shows it.
void solve_clip(Game& g, Clip& clip) {
    if (DisplayObject* close = clip.find("close_btn")) unbind_close_puzzle(*close);
    clip.goto_and_stop(2);
    if (DisplayObject* ok = clip.find("solved_puzzle_btn")) bind_close_puzzle(g, *ok);
}

}  // namespace

// Walks up from obj and compares each clip by identity with those in the registered fields, so the
// nearest hosted clip wins. An object that is no clip starts at its parent.
std::pair<Clip*, const HostedClip*> owner_of(Game& g, DisplayObject& obj) {
    DisplayObject* from = &obj;
    for (Clip* at = obj.kind() == ObjectKind::Clip ? static_cast<Clip*>(from) : obj.parent(); at; at = at->parent())
        for (auto& [field, c] : interaction(g).hosted)
            if (g.puzzle(field) == at) return {at, &c};
    return {nullptr, nullptr};
}

void host_puzzle(MovieCode& code, Game& g, HostedClip clip) {
    code.need_class(clip.cls);
    code.need_child(clip.cls, "close_btn", "CLOSE_BTN");
    if (clip.kind == PuzzleKind::solved_button) code.need_child(clip.cls, "solved_puzzle_btn", "OK_BTN");
    // Copied out first, because the same call moves `clip` into the table.
    std::string field = clip.field;
    interaction(g).hosted.insert_or_assign(field, std::move(clip));
}

const HostedClip* hosted_clip(const Game& g, const std::string& field) {
    const auto& hosted = interaction(g).hosted;
    auto it = hosted.find(field);
    return it == hosted.end() ? nullptr : &it->second;
}

void open_hosted_clip(Game& g, const std::string& field, const ClipTarget& where) {
    const HostedClip* c = described(g, field);
    std::shared_ptr<Clip> clip = c ? clip_of(g, field) : nullptr;
    if (!clip) return;
    g.show_on_top(clip);
    send_to_opening_frame(g, *clip, *c, where);
    // Bound at each opening, since closing and solving both take the handler off; looked up after
    // the frame is chosen, so it is the button of that frame.
    if (DisplayObject* close = clip->find("close_btn")) bind_close_puzzle(g, *close);
    else g.rt.report_fault("puzzle host: " + field + " has no close_btn");
}

Effect open_puzzle_clip(std::string field) {
    return Effect(
        [field](Act& a) {
            const HostedClip* c = described(a.g, field);
            if (!c) return;
            // Decided before the opening, so a status that the opening itself changes has no say
            // in it.
            bool instructions = wants_instructions(a.g, *c);
            open_hosted_clip(a.g, field);
            if (instructions) show_instructions_screen(a.g, c->instruction_key);
        },
        {{Name::Kind::puzzle, "", field}});
}

Effect solve() {
    return [](Act& a) {
        if (Clip* clip = owner_of(a.g, a.self).first) solve_clip(a.g, *clip);
        else a.g.rt.report_fault("solve: \"" + a.self.name() + "\" belongs to no hosted clip");
    };
}

Effect solve(std::string field) {
    return Effect(
        [field](Act& a) {
            if (std::shared_ptr<Clip> clip = clip_of(a.g, field)) solve_clip(a.g, *clip);
        },
        {{Name::Kind::puzzle, "", field}});
}

void close_puzzle(Game& g, DisplayObject& button) {
    g.play_select();
    auto [clip, c] = owner_of(g, button);
    if (!clip) {
        g.rt.report_fault("puzzle host: \"" + button.name() + "\" belongs to no hosted clip");
        return;
    }
    // The owner is found before this, while the button's parents still lead to the clip. The
    // effects come last, so they act on a scene the clip has already left.
    unbind_close_puzzle(button);
    remove_hosted_clip(g, *clip);
    apply(g, button, button.name() == "solved_puzzle_btn" ? c->solved : c->closed, kCloseHandler);
}

Handler close_puzzle_handler() {
    return {kCloseHandler, [](Game& g, DisplayObject& button) { close_puzzle(g, button); }, {}};
}

void bind_close_puzzle(Game& g, DisplayObject& button) {
    button.bind_tap(kCloseHandler, [&g](DisplayObject& b) { close_puzzle(g, b); });
}

void unbind_close_puzzle(DisplayObject& button) { button.unbind_tap(kCloseHandler); }

void remove_hosted_clip(Game& g, Clip& clip) {
    // A clip whose parent is not GameTimeline is left where it is.
    if (clip.parent() == g.timeline.get()) g.remove_from_display(clip);
}

}  // namespace hrx::game
