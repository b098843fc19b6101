#pragma once

// The driver's tap point of an object, or the reason it has none as a
// script error naming the objects by their paths.

#include "automation/name_path.hpp"
#include "engine/reach.hpp"

namespace hrx {

// Throws ScriptError saying why `obj` cannot be reached: not on the display,
// hidden, untappable, outside the stage, or covered (naming what covers it).
Point find_tap_point(Runtime& rt, const NamePaths& paths, DisplayObject& obj);

}  // namespace hrx
