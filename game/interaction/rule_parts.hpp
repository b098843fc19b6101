#pragma once

// What the files of the rule vocabulary share: the names a piece records and
// the effects that act on one object of the display. Scenes include rules.hpp.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip.hpp"
#include "game/interaction/rules.hpp"

namespace hrx::game {

inline Name object_name(Ref r) { return {Name::Kind::object, std::move(r)}; }
inline Name label_name(Ref r, std::string label) { return {Name::Kind::label, std::move(r), std::move(label)}; }
inline Name frame_name(Ref r, int frame) { return {Name::Kind::frame, std::move(r), "", frame}; }
inline Name value_name(Name::Kind k, std::string value) { return {k, "", std::move(value)}; }

// Everything the branches and the otherwise effects read and do.
Names names_of(const std::vector<Branch>& branches, const Effects& otherwise);
// Applies the first branch whose condition holds, else `otherwise`; false
// when that left nothing to do.
bool apply_first_branch(const std::vector<Branch>& branches, const Effects& otherwise, Act& a);

// The path by which resolve() finds `obj` from GameTimeline (through the
// field of the puzzle that holds it), or none for an object off the display.
std::optional<std::string> path_from_timeline(const Game& g, const DisplayObject& obj);

// An effect on one object of the display, done only when it is there.
template <class Fn>
Effect on_object(Ref r, Fn fn, Names names = {}, std::string detail = "") {
    names.push_back(object_name(r));
    return Effect(
        [r, fn](Act& a) {
            if (DisplayObject* o = resolve(a, r)) fn(a, *o);
        },
        names, std::move(detail));
}

template <class Fn>
Effect on_clip(Ref r, Fn fn, Names names = {}, std::string detail = "") {
    names.push_back(object_name(r));
    return Effect(
        [r, fn](Act& a) {
            if (Clip* c = resolve_clip(a, r)) fn(a, *c);
        },
        names, std::move(detail));
}

}  // namespace hrx::game
