#pragma once

// Finding where a finger would tap an object: a stage point inside its
// tappable region (its hit area where one is set) at which hit-testing
// reaches the object or one of its descendants.

#include <string>

#include "automation/name_path.hpp"
#include "engine/runtime.hpp"

namespace hrx {

// Throws ScriptError saying why `obj` cannot be reached: not on the display,
// hidden, untappable, outside the stage, or covered (naming what covers it).
Point find_tap_point(Runtime& rt, const NamePaths& paths, DisplayObject& obj);

}  // namespace hrx
