/*
 * Closes a hosted clip from inside: the effect looks up the clip holding the acting object,
 * removes it and then applies the scene's own effects.
 */
#include "game/interaction/closes_itself.hpp"

#include "engine/clip.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

Effect close_itself() {
    return [](Act& a) {
        auto [clip, hosted] = owner_of(a.g, a.self);
        if (!clip) {
            a.g.rt.report_fault("close_itself: \"" + a.self.name() + "\" belongs to no hosted clip");
            return;
        }
        // A clip of another kind is reported, and closing goes on all the same.
        if (hosted->kind != PuzzleKind::closes_itself)
            a.g.rt.report_fault("close_itself: " + hosted->field + " is not a clip that closes itself");
        if (DisplayObject* close = clip->find("close_btn")) unbind_close_puzzle(*close);
        remove_hosted_clip(a.g, *clip);
        apply(a.g, *clip, hosted->solved, a.running);
    };
}

}  // namespace hrx::game
