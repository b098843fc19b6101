/*
 * Builds the effects that write the game's fields and lists. The builders run when a rule is
 * declared: they gather the names of the fields and values involved for the load check and return
 * a closure. The closure runs when the rule acts, reads its values against that moment's Act, and
 * writes to the Game's maps only after the reads have succeeded. A value that cannot be read
 * therefore leaves the field or list as it was.
 */
#include "game/interaction/rules.hpp"

#include <algorithm>
#include <cmath>

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

Effect set_field(std::string field, Value value) {
    std::string detail = value.what();
    Names names = value.names();
    names.push_back(value_name(Kind::status, field));
    return Effect(
        [field, value](Act& a) {
            if (std::optional<std::string> t = value.text(a)) a.g.status[field] = *t;
        },
        names, detail);
}

// Takes a plain text fixed at declaration, not a Value, so it has no names to check and nothing
// that can fail to read.
Effect set_hint_possible(std::string value) {
    return Effect([value](Act& a) { a.g.hint_possible = value; }, {}, value);
}

namespace {

// An effect that writes a whole number read from `value` into the field.
template <class Write>
Effect write_number(std::string field, Value value, Write write) {
    std::string detail = value.what();
    Names names = value.names();
    names.push_back(value_name(Kind::number, field));
    return Effect(
        [field, value, write](Act& a) {
            // The number is read before `numbers[field]` is touched. That lookup creates a missing
            // field at 0, so adding 2 to a field not yet set gives 2, while reading the same field
            // through number() would be a fault.
            if (std::optional<long long> n = value.whole(a, "number " + field)) write(a.g.numbers[field], *n);
        },
        names, detail);
}

// Each value as a text, or none when one cannot be read.
std::optional<std::vector<std::string>> texts_of(const Act& a, const std::vector<Value>& values) {
    // Collected apart from the game's own list, so a set_list that reads its target sees the old
    // entries throughout: on a list a, b, setting it to entry 2 then entry 1 gives b, a.
    std::vector<std::string> out;
    for (const Value& v : values) {
        std::optional<std::string> t = v.text(a);
        if (!t) return std::nullopt;
        out.push_back(*t);
    }
    return out;
}

// Stricter than texts_of: an entry such as 2.5 is a fault, and it drops the whole new list, not
// just that entry.
std::optional<std::vector<long long>> numbers_of(const Act& a, const std::vector<Value>& values,
                                                 const std::string& field) {
    std::vector<long long> out;
    for (const Value& v : values) {
        std::optional<long long> n = v.whole(a, "an entry of " + field);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::string details_of(const std::vector<Value>& values) {
    std::string s;
    for (const Value& v : values) s += v.what() + ",";
    return s;
}

// Draws the entries one by one from those left: floor(r * left).
template <class T>
void shuffled(Game& g, std::vector<T>& list) {
    std::vector<T> out;
    while (!list.empty()) {
        // With 4 entries left, a draw of 0.5 takes place 2, counted from 0. The cap below matters
        // if a draw comes out as 1, which would point one past the end.
        auto at = static_cast<std::size_t>(std::floor(g.rt.random() * static_cast<double>(list.size())));
        at = std::min(at, list.size() - 1);
        out.push_back(list[at]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    }
    list = std::move(out);
}

}  // namespace

Effect set_number(std::string field, Value value) {
    return write_number(std::move(field), std::move(value), [](long long& to, long long n) { to = n; });
}

Effect add_number(std::string field, Value delta) {
    return write_number(std::move(field), std::move(delta), [](long long& to, long long n) { to += n; });
}

Effect set_list(std::string field, std::vector<Value> values) {
    Names names = names_of(values);
    names.push_back(value_name(Kind::list, field));
    return Effect(
        [field, values](Act& a) {
            if (auto texts = texts_of(a, values)) a.g.text_lists[field] = std::move(*texts);
        },
        names, details_of(values));
}

Effect set_numbers(std::string field, std::vector<Value> values) {
    Names names = names_of(values);
    names.push_back(value_name(Kind::number_list, field));
    return Effect(
        [field, values](Act& a) {
            if (auto numbers = numbers_of(a, values, field)) a.g.number_lists[field] = std::move(*numbers);
        },
        names, details_of(values));
}

Effect shuffle(std::string list_field) {
    return Effect(
        [list_field](Act& a) {
            if (auto n = a.g.number_lists.find(list_field); n != a.g.number_lists.end()) shuffled(a.g, n->second);
            else if (auto t = a.g.text_lists.find(list_field); t != a.g.text_lists.end()) shuffled(a.g, t->second);
            else a.g.rt.report_fault("scene rule: no list \"" + list_field + "\" is set to shuffle");
        },
        {value_name(Kind::any_list, list_field)});
}

Effect pick(std::string number_field, Value n) {
    std::string detail = n.what();
    Names names = n.names();
    names.push_back(value_name(Kind::number, number_field));
    return Effect(
        [number_field, n](Act& a) {
            std::optional<long long> count = n.whole(a, "a draw into " + number_field);
            if (!count) return;
            // A draw of 0.5 from 6 gives floor(3.0) + 1 = 4. Results start at 1, as entry()
            // counts, and the cap keeps a draw of exactly 1 from giving 7.
            auto k = static_cast<long long>(std::floor(a.g.rt.random() * static_cast<double>(*count))) + 1;
            a.g.numbers[number_field] = std::min(k, *count);
        },
        names, detail);
}

}  // namespace hrx::game
