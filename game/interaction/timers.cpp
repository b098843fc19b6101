/*
 * Builds the effects that start and stop named scene timers, with one shared starter behind both
 * the one-shot and the repeating form.
 */
#include "game/interaction/rules.hpp"

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

namespace {

Effect start_scene_timer(std::string timer, double ms, Effects effects, bool once) {
    // The effects run later on the timeline, not on the object whose rule started the timer, so
    // their names are rebased to match.
    Names names = rebased(names_of(effects), "");
    names.push_back(value_name(Kind::timer, timer));
    return Effect(
        [timer, ms, effects, once](Act& a) {
            Game& g = a.g;
            g.start_scene_timer(timer, ms, [&g, timer, effects, once] {
                // Stopped before its effects run, so an effect that starts the same timer again is
                // not cancelled by this stop.
                if (once) g.stop_scene_timer(timer);
                apply(g, *g.timeline, effects, timer);
            });
        },
        names);
}

}  // namespace

Effect after(std::string timer, double ms, Effects then) {
    return start_scene_timer(std::move(timer), ms, std::move(then), true);
}

Effect every(std::string timer, double ms, Effects each) {
    return start_scene_timer(std::move(timer), ms, std::move(each), false);
}

Effect stop_timer(std::string timer) {
    return Effect([timer](Act& a) { a.g.stop_scene_timer(timer); }, {value_name(Kind::timer, timer)});
}

}  // namespace hrx::game
