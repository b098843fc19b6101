#pragma once

// How the game and the launcher tell a settings file that is not valid JSON.

#include <nlohmann/json.hpp>
#include <string>

namespace hrx {

// The fault told by position only: the parser's own words quote the text
// around the fault, ad ids and all.
std::string settings_syntax_fault(const nlohmann::json::exception& e);

}  // namespace hrx
