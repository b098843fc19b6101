#pragma once

// The one check of the web addresses the settings file gives, shared by the
// game and the launcher.

#include <string>

namespace hrx {

// An https address of a host (with a port, if any, from 0 to 65535) and only
// the characters a web address may hold: no blanks, quotes or controls.
bool is_https_address(const std::string& text);

}  // namespace hrx
