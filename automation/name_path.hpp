#pragma once

// Name paths of display objects as scripts write them: dot-separated child
// names from the root movie clip's children ("inventory_panel.close_btn").
// A path may also start with the root clip's own name ("GameTimeline.x"), or
// with "stage." to reach other children of the stage. Where no child has the
// name, a path may start with a field of the root timeline that holds a
// display object ("lose_panel"): it names that object whether it is on the
// display or not, and its children keep their names below it.

#include <memory>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/inspect.hpp"

namespace hrx {

// Longer paths are refused: no display is that deep, and a bound keeps every
// lookup, and so every command, quick.
inline constexpr long kMaxPathSteps = 64;
inline constexpr std::size_t kMaxPathBytes = 1024;

class NamePaths {
  public:
    NamePaths(Clip& stage, Clip& root, const Inspector* fields = nullptr)
        : stage_(stage), root_(root), fields_(fields) {}

    // The object at `path`; throws ScriptError naming the first missing step.
    DisplayObject& resolve(const std::string& path) const;
    // Like resolve, but nullptr when some step is missing.
    DisplayObject* find(const std::string& path) const;
    // Throws ScriptError when `path` is longer than any display is deep.
    static void check_bounds(const std::string& path);
    // The path a script would use for `obj`.
    std::string path_of(const DisplayObject& obj) const;

  private:
    DisplayObject* walk(const std::string& path, std::string* missing) const;
    DisplayObject* walk_below(DisplayObject& from, const std::vector<std::string>& parts, std::size_t i,
                              std::string* missing) const;
    DisplayObject* field_object(const std::vector<std::string>& parts, std::size_t first, std::size_t& end) const;
    const std::string* field_name_of(const DisplayObject& obj) const;

    Clip& stage_;
    Clip& root_;
    const Inspector* fields_;
    // The objects reached through fields, for naming them back off the display.
    mutable std::vector<std::pair<std::string, std::weak_ptr<const DisplayObject>>> field_objects_;
};

}  // namespace hrx
