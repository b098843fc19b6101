#include "game/interaction/release_over.hpp"

#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

void bind_release(Game& g, DisplayObject& clip, const Handler& h) {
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
    Names names = rebased(h.names, clip);
    names.push_back({Name::Kind::object, clip});
    return Effect(
        [clip, h](Act& a) {
            if (DisplayObject* c = resolve(a, clip)) bind_release(a.g, *c, h);
        },
        names);
}

Effect no_release_over(std::string handler_name, Ref clip) {
    return Effect(
        [clip, handler_name](Act& a) {
            if (DisplayObject* c = resolve(a, clip)) c->unbind_release(handler_name);
        },
        {{Name::Kind::object, clip}});
}

}  // namespace hrx::game
