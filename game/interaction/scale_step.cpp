/*
 * Sets an object's horizontal scale at once, or walks it tick by tick to an end value.
 */
#include "game/interaction/scale_step.hpp"

#include "engine/display.hpp"
#include "game/interaction/rule_parts.hpp"

namespace hrx::game {

namespace {

// Steps that add up to the end within rounding land on it.
constexpr double kRounding = 1e-9;

bool reached(double scale, double step, double end) {
    return step < 0 ? scale <= end + kRounding : scale >= end - kRounding;
}

}  // namespace

Effect scale_x_to(Ref obj, double scale) {
    return on_object(obj, [scale](Act&, DisplayObject& o) { o.set_scale_x(scale); });
}

Handler scale_x_step(std::string name, double step, double end, Effects then) {
    Names names = names_of(then);
    return {name,
            [name, step, end, then](Game& g, DisplayObject& o) {
                // A zero step would get no nearer the end, so it finishes on its first tick.
                if (step == 0 || reached(o.scale_x(), step, end)) {
                    o.set_scale_x(end);
                    o.unbind_tick(name);
                    apply(g, o, then, name);
                    return;
                }
                double next = o.scale_x() + step;
                // From 1 by -0.1 to 0, the tenth tick lands on 0 and the eleventh applies `then`.
                o.set_scale_x(reached(next, step, end) ? end : next);
            },
            names, name + "~" + std::to_string(step) + ">" + std::to_string(end) + "=" + signature_of(then)};
}

}  // namespace hrx::game
