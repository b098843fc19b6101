#pragma once

#include <string>

namespace hrx {

// The game's assets folder: the installed one beside an installed program
// (`installed` is relative to the program's folder), else the source tree's
// one the program was built from.
std::string game_assets_dir(const std::string& installed, const std::string& build_tree);

}  // namespace hrx
