/*
 * Turns the dotted paths of a script into display objects and display objects back into paths. A
 * lookup checks the length, splits the path and walks down by child name from the stage or the
 * root clip; where that fails it tries the fields of the root timeline. Each object found through
 * a field is remembered by weak reference, so the reverse direction can name it by that field
 * while it has no parent.
 */
#include "automation/name_path.hpp"

#include <algorithm>

#include "automation/script_words.hpp"

namespace hrx {

namespace {

// Yields at least one part, so callers may read `parts[0]` even for an empty path. Neighbouring
// dots give an empty part, which matches no child later.
std::vector<std::string> split_dots(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '.') {
            parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(std::move(part));
    return parts;
}

}  // namespace

namespace {

// Steps are one more than dots, hence `<`: 63 dots make 64 steps and pass, 64 dots fail.
bool within_bounds(const std::string& path) {
    return path.size() <= kMaxPathBytes && std::count(path.begin(), path.end(), '.') < kMaxPathSteps;
}

}  // namespace

void NamePaths::check_bounds(const std::string& path) {
    if (!within_bounds(path))
        throw ScriptError("a path may have at most " + std::to_string(kMaxPathSteps) + " steps and " +
                          std::to_string(kMaxPathBytes) + " bytes");
}

// `missing` also selects how an overlong path fails: by exception when it is given, by nullptr
// when it is not.
DisplayObject* NamePaths::walk(const std::string& path, std::string* missing) const {
    if (!within_bounds(path)) {
        if (missing) check_bounds(path);
        return nullptr;
    }
    auto parts = split_dots(path);
    if (parts[0] == "stage") return walk_below(stage_, parts, 1, missing);
    // The root's own name is skipped only when no child bears it too; that name alone leaves no
    // parts, and the walk returns the root itself.
    std::size_t first = parts[0] == root_.name() && !root_.find(parts[0]) ? 1 : 0;
    if (DisplayObject* child = walk_below(root_, parts, first, missing)) return child;
    std::size_t end = 0;
    // When no field matches either, `missing` keeps the message of the child walk above.
    DisplayObject* held = field_object(parts, first, end);
    return held ? walk_below(*held, parts, end, missing) : nullptr;
}

DisplayObject* NamePaths::walk_below(DisplayObject& from, const std::vector<std::string>& parts, std::size_t i,
                                     std::string* missing) const {
    DisplayObject* at = &from;
    for (; i < parts.size(); ++i) {
        DisplayObject* next = nullptr;
        if (at->kind() == ObjectKind::Clip && !parts[i].empty()) next = static_cast<Clip*>(at)->find(parts[i]);
        if (!next) {
            if (missing) *missing = "no object '" + parts[i] + "' under '" + path_of(*at) + "'";
            return nullptr;
        }
        at = next;
    }
    return at;
}

// The object held by the field that the path starts with; `end` is set to
// the first part after the field's name, which may itself hold dots
// ("GameTimeline.lose_panel" under the launcher).
DisplayObject* NamePaths::field_object(const std::vector<std::string>& parts, std::size_t first,
                                       std::size_t& end) const {
    if (!fields_) return nullptr;
    std::string name;
    // The shortest matching name wins. For "GameTimeline.lose_panel.ok" with `first` 0, a match on
    // the first two parts leaves `end` at 2, the index of "ok".
    for (end = first + 1; end <= parts.size(); ++end) {
        name += (end == first + 1 ? "" : ".") + parts[end - 1];
        DisplayObject* held = fields_->field_object(name);
        if (!held) continue;
        auto known = std::find_if(field_objects_.begin(), field_objects_.end(),
                                  [&](const auto& entry) { return entry.first == name; });
        if (known == field_objects_.end()) known = field_objects_.insert(field_objects_.end(), {name, {}});
        // Refreshed on every lookup, since the field may hold another object by now.
        known->second = held->weak_from_this();
        return held;
    }
    return nullptr;
}

const std::string* NamePaths::field_name_of(const DisplayObject& obj) const {
    for (const auto& [name, held] : field_objects_)
        if (held.lock().get() == &obj) return &name;
    return nullptr;
}

DisplayObject& NamePaths::resolve(const std::string& path) const {
    std::string missing;
    DisplayObject* obj = walk(path, &missing);
    if (!obj) throw ScriptError(missing);
    return *obj;
}

DisplayObject* NamePaths::find(const std::string& path) const { return walk(path, nullptr); }

std::string NamePaths::path_of(const DisplayObject& obj) const {
    if (&obj == &stage_) return "stage";
    if (&obj == &root_) return root_.name();
    std::string path;
    const DisplayObject* o = &obj;
    // Climbs until the root, the stage or an object without a parent. Only that last kind can take
    // a field's name; the root's name is left out.
    for (; o && o != &root_ && o != &stage_; o = o->parent()) {
        const std::string* field = o->parent() ? nullptr : field_name_of(*o);
        const std::string& name = field ? *field : o->name();
        path = path.empty() ? name : name + "." + path;
    }
    if (o == &stage_) return "stage." + path;
    return path;
}

}  // namespace hrx
