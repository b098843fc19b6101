#include "game/interaction/rules.hpp"

#include <algorithm>
#include <cmath>

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using Kind = Name::Kind;

Effect set_field(std::string field, std::string value) {
    return Effect([field, value](Act& a) { a.g.status[field] = value; }, {value_name(Kind::status, field)});
}

Effect set_hint_possible(std::string value) {
    return Effect([value](Act& a) { a.g.hint_possible = value; });
}

Effect set_number(std::string field, long long value) {
    return Effect([field, value](Act& a) { a.g.numbers[field] = value; }, {value_name(Kind::number, field)});
}

Effect add_number(std::string field, long long delta) {
    return Effect([field, delta](Act& a) { a.g.numbers[field] += delta; }, {value_name(Kind::number, field)});
}

Effect set_list(std::string field, std::vector<std::string> values) {
    return Effect([field, values](Act& a) { a.g.text_lists[field] = values; }, {value_name(Kind::list, field)});
}

Effect shuffle(std::string list_field) {
    return Effect(
        [list_field](Act& a) {
            std::vector<std::string>& list = a.g.text_lists[list_field];
            std::vector<std::string> out;
            while (!list.empty()) {
                auto at = static_cast<std::size_t>(std::floor(a.g.rt.random() * static_cast<double>(list.size())));
                at = std::min(at, list.size() - 1);
                out.push_back(list[at]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            }
            list = std::move(out);
        },
        {value_name(Kind::list, list_field)});
}

Effect pick(std::string number_field, long long n) {
    return Effect(
        [number_field, n](Act& a) {
            auto k = static_cast<long long>(std::floor(a.g.rt.random() * static_cast<double>(n))) + 1;
            a.g.numbers[number_field] = std::min(k, n);
        },
        {value_name(Kind::number, number_field)});
}

}  // namespace hrx::game
