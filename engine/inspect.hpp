#pragma once

// What a movie's code lets the automation driver reach beyond the display
// tree: the fields of its root timeline, the display objects they hold (on
// the display or not), its inventory, and the status codes of the device's
// ad networks, handed in as their clients would report them.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace hrx {

class DisplayObject;

// An object the movie marks as one a tap reaches, and where.
struct Mark {
    const DisplayObject* object;
    Point at;
};

class Inspector {
  public:
    virtual ~Inspector() = default;
    // A field of the root timeline as JSON; nullopt when there is no such field.
    virtual std::optional<nlohmann::json> field(const std::string& name) const = 0;
    // The display object a field of the root timeline holds, whether it is on
    // the display or not; nullptr when the field holds none.
    virtual DisplayObject* field_object(const std::string&) const { return nullptr; }
    // {"items": [...], "selected": "..."}; null for a movie without one.
    virtual nlohmann::json inventory() const { return nullptr; }
    // Reports `code` as the status the ad network `network` ("banner",
    // "zone", "popup") would report; false when the movie has no such network.
    virtual bool ad_status(const std::string& /*network*/, const std::string& /*code*/) { return false; }
    // The objects the movie shows marked as tappable now; none for a movie
    // that marks nothing.
    virtual std::vector<Mark> marks() const { return {}; }
};

}  // namespace hrx
