/*
 * Gives an overlay class its frame scripts and the effect that plays it. The clip waits stopped at
 * frame 1, play_overlay puts it on top and starts it at frame 2, and the script at leaves_at stops
 * it and takes it off the display, ready to be played again. The field name links the two halves:
 * declare_overlay lists it in hosted_clips, and play_overlay looks the clip up by it in puzzles.
 */
#include "game/interaction/overlay.hpp"

#include "engine/clip.hpp"
#include "engine/movie.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

std::vector<std::string> check_last_frame(const Movie& movie, const OverlayClip& o, const std::string& who) {
    const ClipClass* cls = movie.find_class(o.cls);
    // An unknown class is passed over here because need_class already asks for it.
    if (!cls || cls->frames == o.leaves_at) return {};
    return {who + ": overlay " + o.field + " (" + o.cls + ") leaves at frame " + std::to_string(o.leaves_at) +
            ", but its last frame is " + std::to_string(cls->frames)};
}

}  // namespace

void declare_overlay(MovieCode& code, Game& g, const OverlayClip& overlay, const std::string& who) {
    code.need_class(overlay.cls);
    if (overlay.leaves_at < 2)
        return code.fault(who + ": overlay " + overlay.field + " must leave after its frame 2, not at " +
                          std::to_string(overlay.leaves_at));
    code.frame_script(overlay.cls, 1, [](Clip& c) { c.stop(); });
    Game* game = &g;
    code.frame_script(overlay.cls, overlay.leaves_at, [game](Clip& c) {
        c.stop();
        // Only a clip placed directly on the game's timeline is removed; one with another parent
        // just stops.
        if (c.parent() == game->timeline.get()) game->remove_from_display(c);
    });
    code.add_check([overlay, who](const Movie& movie) { return check_last_frame(movie, overlay, who); });
    g.hosted_clips.push_back({overlay.field, overlay.cls, ""});
}

Effect play_overlay(std::string field) {
    return Effect(
        [field](Act& a) {
            auto it = a.g.puzzles.find(field);
            // A missing entry and an empty pointer are reported alike, before the clip is used.
            if (it == a.g.puzzles.end() || !it->second) {
                a.g.rt.report_fault("play_overlay: GameTimeline has no overlay \"" + field + "\"");
                return;
            }
            a.g.show_on_top(it->second);
            // Starting at 2 passes over the stop on frame 1.
            it->second->goto_and_play(2);
        },
        {object_name(Ref(field))});
}

}  // namespace hrx::game
