#pragma once

// Name paths of display objects as scripts write them: dot-separated child
// names from the root movie clip's children ("inventory_panel.close_btn").
// A path may also start with the root clip's own name ("GameTimeline.x"), or
// with "stage." to reach other children of the stage.

#include <string>

#include "engine/clip.hpp"

namespace hrx {

class NamePaths {
  public:
    NamePaths(Clip& stage, Clip& root) : stage_(stage), root_(root) {}

    // The object at `path`; throws ScriptError naming the first missing step.
    DisplayObject& resolve(const std::string& path) const;
    // Like resolve, but nullptr when some step is missing.
    DisplayObject* find(const std::string& path) const;
    // The path a script would use for `obj`.
    std::string path_of(const DisplayObject& obj) const;

  private:
    DisplayObject* walk(const std::string& path, std::string* missing) const;
    Clip& stage_;
    Clip& root_;
};

}  // namespace hrx
