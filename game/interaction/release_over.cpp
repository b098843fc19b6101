/*
 * Binds and unbinds named release handlers on a clip, using a signature kept as the binding's tag
 * to tell a repeat from a clash.
 */
#include "game/interaction/release_over.hpp"

#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

void bind_release(Game& g, DisplayObject& clip, const Handler& h) {
    // A handler without a signature is known by its name alone, so two such handlers of one name
    // count as the same.
    const std::string& sig = h.signature.empty() ? h.name : h.signature;
    if (const std::string* bound = clip.releases().tag_of(h.name)) {
        if (*bound != sig)
            g.rt.report_fault("\"" + clip.name() + "\" already has a different release handler named " + h.name +
                              "; it is kept");
        return;
    }
    clip.releases().bind(
        h.name, [&g, run = h.run](DisplayObject& bound_to, Point) { run(g, bound_to); }, sig);
}

}  // namespace

Effect release_over(Ref clip, Handler h) {
    // The handler's self will be the clip, so its names are rebased onto it for the load check.
    return on_object(
        clip, [h = bare(h)](Act& a, DisplayObject& c) { bind_release(a.g, c, h); }, rebased(h.names, clip));
}

Effect no_release_over(std::string handler_name, Ref clip) {
    return on_object(clip, [handler_name](Act&, DisplayObject& c) { c.unbind_release(handler_name); });
}

}  // namespace hrx::game
