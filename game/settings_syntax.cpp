/*
 * Builds the message from the exception's dynamic type, adding a byte position only for a
 * parse_error.
 */
#include "game/settings_syntax.hpp"

namespace hrx {

std::string settings_syntax_fault(const nlohmann::json::exception& e) {
    const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&e);
    return "not valid JSON" + (syntax ? " (at byte " + std::to_string(syntax->byte) + ")" : std::string());
}

}  // namespace hrx
