/*
 * Makes handlers out of effects and keeps each scene's rules in the rule book. declare_rules
 * stores a table, find_rule picks a row by object and verb, and apply_rule runs its first matching
 * branch. Names and signatures are gathered from the full effects when a handler is made, while
 * the closure keeps only the bare ones.
 */
#include "game/interaction/rules.hpp"

#include "game/interaction/interaction_state.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

Names names_of(const std::vector<Branch>& branches, const Effects& otherwise) {
    Names out = names_of(otherwise);
    for (const Branch& b : branches) {
        add_names(out, b.when.names());
        add_names(out, names_of(b.then));
    }
    return out;
}

bool apply_first_branch(const std::vector<Branch>& branches, const Effects& otherwise, Act& a) {
    for (const Branch& b : branches)
        if (b.when.holds(a)) {
            apply(b.then, a);
            // A matching branch with no effects still ends the search: `otherwise` is not applied
            // and the result is false.
            return !b.then.empty();
        }
    apply(otherwise, a);
    return !otherwise.empty();
}

// Handlers --------------------------------------------------------------------

Handler handler(std::string name, Effects effects) {
    Names names = names_of(effects);
    return {name,
            [name, effects = bare(effects)](Game& g, DisplayObject& bound_to) { apply(g, bound_to, effects, name); },
            names, name + "=" + signature_of(effects)};
}

Handler wait_for_label(std::string name, std::string label, Effects then) {
    Names names = names_of(then);
    // The awaited label is recorded as a name of self, so a misspelt one can be found at load
    // instead of waiting forever.
    names.push_back(label_name(self(), label));
    return {name,
            [name, label, then = bare(then)](Game& g, DisplayObject& bound_to) {
                auto* clip = bound_to.kind() == ObjectKind::Clip ? static_cast<Clip*>(&bound_to) : nullptr;
                if (!clip || clip->current_label() != label) return;
                // Unbound before `then` applies, so the effects run once and may bind a tick of
                // the same name again.
                bound_to.unbind_tick(name);
                apply(g, bound_to, then, name);
            },
            names, name + "@" + label + "=" + signature_of(then)};
}

Handler enemy(std::string name, Effects alarm) {
    // Appended last, so the alarm effects apply before the lose timer starts.
    alarm.push_back(lose_after(enemy_lose_delay_ms));
    return handler(std::move(name), std::move(alarm));
}

Handler enemy(std::string name, std::string cause, Effects alarm) {
    alarm.push_back(lose_after(enemy_lose_delay_ms, std::move(cause)));
    return handler(std::move(name), std::move(alarm));
}

// Rules -----------------------------------------------------------------------

Names Rule::names() const { return names_of(branches, otherwise); }

void declare_rules(Game& g, const std::string& scene, RuleTable rules) {
    // Compares each row with all earlier ones, so three equal rows give three faults. The repeats
    // stay in the table, but find_rule stops at the first.
    for (std::size_t i = 0; i < rules.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (rules[i].object == rules[j].object && std::string(rules[i].verb.name) == rules[j].verb.name)
                g.rt.report_fault(scene + ": a second " + rules[i].verb.name + " rule for \"" + rules[i].object +
                                  "\"; the first one holds");
    interaction(g).rule_book[scene] = std::move(rules);
}

// The pointer leads into the rule book and is good only until the scene's rules are declared
// again.
const Rule* find_rule(const Game& g, const std::string& scene, const std::string& verb, const std::string& object) {
    const auto& book = interaction(g).rule_book;
    auto rules = book.find(scene);
    if (rules == book.end()) return nullptr;
    for (const Rule& r : rules->second)
        if (r.object == object && verb == r.verb.name) return &r;
    return nullptr;
}

bool apply_rule(const Rule& rule, Act& a) { return apply_first_branch(rule.branches, rule.otherwise, a); }

}  // namespace hrx::game
