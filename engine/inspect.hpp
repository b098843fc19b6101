#pragma once

// What a movie's code lets the automation driver read beyond the display
// tree: the fields of its root timeline and its inventory.

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/geometry.hpp"
#include <string>

namespace hrx {

class Inspector {
  public:
    virtual ~Inspector() = default;
    // A field of the root timeline as JSON; nullopt when there is no such field.
    virtual std::optional<nlohmann::json> field(const std::string& name) const = 0;
    // {"items": [...], "selected": "..."}; null for a movie without one.
    virtual nlohmann::json inventory() const { return nullptr; }
};

}  // namespace hrx
