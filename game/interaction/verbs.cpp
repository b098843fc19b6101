/*
 * Turns verbs into tap handlers and attaches handlers to display objects. A tap on a bound object
 * runs the verb, which finds the rule for the current scene and object and applies it. Binding
 * goes through one clash check, so the first handler under a name is kept.
 */
#include "game/interaction/verbs.hpp"

#include "engine/display.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/rule_paths.hpp"
#include "game/shell/game.hpp"
#include "game/shell/hero_signs.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

void run_verb(Game& g, const Verb& verb, DisplayObject& tapped) {
    g.play_select();
    bool answered = false;
    if (const Rule* rule = rule_for(g, g.scene_name.value_or(""), verb, tapped)) {
        Act a{g, tapped, verb.name};
        answered = apply_rule(*rule, a);
    }
    // Heard, though nothing came of it; another handler of the object may answer.
    if (!answered && tapped.taps().entries().size() == 1) hero_wonders(g);
    // Runs whether or not a rule answered, and after it, so the rule still sees the loaded item.
    if (verb.ends_selection) {
        g.item_loaded = "empty";
        show_inv_icon(g);
    }
}

Handler handler_of(const Verb& verb) {
    // The verb is copied into the closure, so the handler does not depend on the caller's copy.
    return {verb.name, [verb](Game& g, DisplayObject& tapped) { run_verb(g, verb, tapped); }, {}, verb.name};
}

Handler hint_tap() {
    return {"show_hint_screen", [](Game& g, DisplayObject&) { show_hint_screen(g); }, {}, "show_hint_screen"};
}

namespace {

template <class List>
bool clashes(Game& g, const List& list, DisplayObject& obj, const Handler& h, const std::string& sig) {
    const std::string* bound = list.tag_of(h.name);
    // The same name with the same signature is no clash, so binding a handler again goes ahead.
    if (!bound || *bound == sig) return false;
    g.rt.report_fault("\"" + obj.name() + "\" already has a different handler named " + h.name + "; it is kept");
    return true;
}

}  // namespace

void bind_tap(Game& g, DisplayObject& obj, const Handler& h) {
    const std::string& sig = h.signature.empty() ? h.name : h.signature;
    if (clashes(g, obj.taps(), obj, h, sig)) return;
    // The closure copies `run` but refers to the Game, which must outlive the binding.
    obj.taps().bind(
        h.name, [&g, run = h.run](DisplayObject& bound_to) { run(g, bound_to); }, sig);
}

void bind_tick(Game& g, DisplayObject& obj, const Handler& h) {
    const std::string& sig = h.signature.empty() ? h.name : h.signature;
    if (clashes(g, obj.ticks(), obj, h, sig)) return;
    obj.bind_tick(
        h.name, [&g, run = h.run](DisplayObject& bound_to) { run(g, bound_to); }, sig);
}

}  // namespace hrx::game
