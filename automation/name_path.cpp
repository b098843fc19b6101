#include "automation/name_path.hpp"

#include <vector>

#include "automation/script_words.hpp"

namespace hrx {

namespace {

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

DisplayObject* NamePaths::walk(const std::string& path, std::string* missing) const {
    auto parts = split_dots(path);
    DisplayObject* at = &root_;
    std::string where = root_.name();
    std::size_t i = 0;
    if (parts[0] == "stage") {
        at = &stage_;
        where = "stage";
        i = 1;
    } else if (parts[0] == root_.name() && !root_.find(parts[0])) {
        i = 1;
    }
    for (; i < parts.size(); ++i) {
        DisplayObject* next = nullptr;
        if (at->kind() == ObjectKind::Clip && !parts[i].empty()) next = static_cast<Clip*>(at)->find(parts[i]);
        if (!next) {
            if (missing) *missing = "no object '" + parts[i] + "' under '" + where + "'";
            return nullptr;
        }
        at = next;
        where = path_of(*at);
    }
    return at;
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
    for (; o && o != &root_ && o != &stage_; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "." + path;
    if (o == &stage_) return "stage." + path;
    return path;
}

}  // namespace hrx
