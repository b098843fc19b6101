/*
 * Builds values that look up their message line when they are evaluated, so the text comes from
 * the table the game holds at that moment.
 */
#include "game/interaction/message_lines.hpp"

#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

std::string with_count(std::string text, const std::string& n) {
    // The search goes on behind the inserted text: in "{n} blades remain" with 11, three
    // characters are replaced at 0 and the search resumes at 2.
    for (std::size_t at = 0; (at = text.find("{n}", at)) != std::string::npos; at += n.size()) text.replace(at, 3, n);
    return text;
}

Value line_of(std::string key, std::string n) {
    return Value(
        [key, n](const Act& a) -> std::optional<Datum> {
            return Datum(with_count(a.g.text(a.g.texts.message_array, "message_array", key), n));
        },
        {value_name(Name::Kind::message, key)}, "message " + key);
}

}  // namespace

Value message_line(std::string key) { return line_of(std::move(key), ""); }

Value message_line(std::string key, long long n) { return line_of(std::move(key), std::to_string(n)); }

}  // namespace hrx::game
