#pragma once

// Finding where a finger would tap an object: a stage point inside its
// tappable region (its hit area where one is set) at which hit-testing
// reaches the object or one of its descendants.

#include <optional>
#include <string>

#include "automation/name_path.hpp"
#include "engine/runtime.hpp"

namespace hrx {

// Throws ScriptError saying why `obj` cannot be reached: not on the display,
// hidden, untappable, outside the stage, or covered (naming what covers it).
Point find_tap_point(Runtime& rt, const NamePaths& paths, DisplayObject& obj);

// The stage box, unclipped, around the object's tappable region: its hit
// area where one is set, else its drawn shape with its visible children.
// Nothing when that region has no drawn shape.
struct StageBox {
    double x, y, width, height;
};
std::optional<StageBox> tappable_bounds(const DisplayObject& obj);

}  // namespace hrx
