#pragma once

// The one check of the web addresses the settings file gives, shared by the
// game and the launcher.

#include <cstddef>
#include <string>

namespace hrx {

// Longer addresses than browsers take are refused.
inline constexpr std::size_t kMaxAddressLength = 2048;

// An https address of a host (with a port, if any, from 1 to 65535) and only
// the characters a web address may hold: no blanks, quotes or controls; at
// most kMaxAddressLength characters.
bool is_https_address(const std::string& text);

}  // namespace hrx
