/*
 * Builds the tests that scene rules ask. A condition pairs a function run against the current act
 * with the names it relies on, so a rule's names can be listed without running it. Objects and
 * clips are looked up when the test runs, not when the rule is built, and one that is not found
 * makes its test fail. The operators join two conditions into one that carries the names of both.
 */
#include "game/interaction/rules.hpp"

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

namespace {

Names both(const Condition& a, const Condition& b) {
    Names out = a.names();
    add_names(out, b.names());
    return out;
}

}  // namespace

// A condition without a body still has to return a reference, so it gets one shared empty list.
const Names& Condition::names() const {
    static const Names none;
    return body_ ? body_->names : none;
}

// Used on the operands of a joined condition: the outer condition already holds their names, so
// nested copies would only repeat them. The test itself is kept.
Condition Condition::bare() const {
    if (!body_ || body_->names.empty()) return *this;
    return Condition(body_->test, {});
}

// The right side is not tested when the left fails.
Condition operator&&(Condition a, Condition b) {
    Names n = both(a, b);
    return Condition([a = a.bare(), b = b.bare()](const Act& act) { return a.holds(act) && b.holds(act); }, n);
}

Condition operator||(Condition a, Condition b) {
    Names n = both(a, b);
    return Condition([a = a.bare(), b = b.bare()](const Act& act) { return a.holds(act) || b.holds(act); }, n);
}

// Negating also turns a failed lookup into success: !at(clip, label) holds when the clip is not
// found, while not_at(clip, label) does not.
Condition operator!(Condition a) {
    Names n = a.names();
    return Condition([a = a.bare()](const Act& act) { return !a.holds(act); }, n);
}

Condition always() { return Condition(); }

Condition item(std::string id) {
    return Condition([id](const Act& a) { return a.g.item_loaded == id; }, {value_name(Kind::item, id)});
}

Condition at(Ref clip, std::string label) {
    return Condition(
        [clip, label](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            return c && c->current_label() == label;
        },
        {label_name(clip, label)});
}

Condition not_at(Ref clip, std::string label) {
    return Condition(
        [clip, label](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            return c && c->current_label() != label;
        },
        {label_name(clip, label)});
}

// Starts from the same empty condition that always() returns and joins one at() for each pair, so
// an empty list gives always(). Two pairs become (always && first) && second, tested in list
// order.
Condition all_at(std::vector<std::pair<Ref, std::string>> clips_at) {
    Condition all;
    for (auto& [clip, label] : clips_at) all = all && at(clip, label);
    return all;
}

Condition at_frame(Ref clip, int frame) {
    return Condition(
        [clip, frame](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            return c && c->current_frame() == frame;
        },
        {frame_name(clip, frame)});
}

Condition shown(Ref obj) {
    return Condition(
        [obj](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            return o && o->visible();
        },
        {object_name(obj)});
}

// Not the opposite of shown(): for an object that is not found, both fail.
Condition hidden(Ref obj) {
    return Condition(
        [obj](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            return o && !o->visible();
        },
        {object_name(obj)});
}

// The comparison is exact, so it suits places set outright by a rule rather than ones reached by
// summing fractions.
Condition x_is(Ref obj, double x) {
    return Condition(
        [obj, x](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            return o && o->x() == x;
        },
        {object_name(obj)});
}

// A field with no entry fails whatever value is asked for, and the lookup adds no entry to the
// map.
Condition field_is(std::string field, std::string value) {
    return Condition(
        [field, value](const Act& a) {
            auto it = a.g.status.find(field);
            return it != a.g.status.end() && it->second == value;
        },
        {value_name(Kind::status, field)});
}

Condition hint_possible_is(std::string value) {
    return Condition([value](const Act& a) { return a.g.hint_possible == value; }, {});
}

Condition number_is(std::string field, long long value) {
    return Condition(
        [field, value](const Act& a) {
            auto it = a.g.numbers.find(field);
            return it != a.g.numbers.end() && it->second == value;
        },
        {value_name(Kind::number, field)});
}

Condition list_is(std::string field, std::vector<std::string> values) {
    return Condition(
        [field, values](const Act& a) {
            auto it = a.g.text_lists.find(field);
            return it != a.g.text_lists.end() && it->second == values;
        },
        {value_name(Kind::list, field)});
}

Condition timer_running(std::string timer) {
    return Condition([timer](const Act& a) { return a.g.scene_timer_running(timer); },
                     {value_name(Kind::timer, timer)});
}

}  // namespace hrx::game
