/*
 * Collects what a movie's code says it relies on, then compares it with the loaded art and answers
 * with lines of text, an empty list meaning that the two agree. The declaring calls only fill
 * containers; nothing is verified until check runs. It takes the needs class by class (labels,
 * scripted frames, children), then sounds, object paths, the faults the code found in itself and
 * the extra checks. Two caches that live for one check, of named children and of walked paths,
 * hold pointers into the movie, which must stay unchanged meanwhile.
 */
#include "engine/movie_code.hpp"

#include <unordered_map>

#include "engine/movie.hpp"

namespace hrx {

// A second script for the same class and frame replaces the first, since the map holds one per
// pair.
void MovieCode::frame_script(const std::string& cls, int frame, FrameScript fn) {
    needs_[cls].scripted_frames.insert(frame);
    scripts_[{cls, frame}] = std::move(fn);
}

// Indexing alone creates the entry: a class with empty needs is still visited by check, which
// reports it when the art lacks it.
void MovieCode::need_class(const std::string& cls) { needs_[cls]; }

void MovieCode::need_label(const std::string& cls, const std::string& label, int frame) {
    needs_[cls].labels[label] = frame;
}

void MovieCode::need_label(const std::string& cls, const std::string& label) { need_label(cls, label, 0); }

// The child's class becomes a need of its own, so when the art lacks it check gives it a separate
// line besides the one about the child.
void MovieCode::need_child(const std::string& cls, const std::string& child, const std::string& child_class) {
    needs_[cls].children[child] = child_class;
    need_class(child_class);
}

// The empty class name marks a text field; check tells the two kinds of children apart by that
// alone.
void MovieCode::need_text(const std::string& cls, const std::string& field) { needs_[cls].children[field] = ""; }

// Keeps the first name that is not empty: a sound needed first without `who` and later by "door"
// is reported for "door", and a further caller does not replace it.
void MovieCode::need_sound(const std::string& sound, const std::string& who) {
    auto& known = sounds_[sound];
    if (known.empty()) known = who;
}

void MovieCode::need_path(PathNeed need) { paths_.push_back(std::move(need)); }

void MovieCode::add_check(ExtraCheck check) { extra_checks_.push_back(std::move(check)); }

std::vector<std::string> MovieCode::art_checks(const Movie& movie) const {
    std::vector<std::string> faults;
    for (auto& check : art_checks_)
        for (auto& f : check(movie)) faults.push_back(std::move(f));
    return faults;
}

void MovieCode::fault(std::string line) { faults_.push_back(std::move(line)); }

// The pointer leads into the map's own node, so it survives the registering of other scripts; null
// means that nothing is scripted at that frame.
const FrameScript* MovieCode::script(const std::string& cls, int frame) const {
    auto it = scripts_.find({cls, frame});
    return it == scripts_.end() ? nullptr : &it->second;
}

namespace {

// The named children anywhere on each class's timeline, the first placement
// of each name, indexed as a class is first asked about: the code's needs
// ask of the same few classes thousands of times.
class NamedChildren {
  public:
    // Layers are walked in their stored order and try_emplace keeps the earliest find, so a name
    // used twice is judged by its placement in the lowest layer.
    const Placement* find(const ClipClass& cls, const std::string& name) {
        auto [at, made] = by_class_.try_emplace(&cls);
        if (made)
            for (auto& layer : cls.layers)
                for (auto& key : layer.keys)
                    if (key.placement.kind == Placement::Kind::Instance || key.placement.kind == Placement::Kind::Text)
                        at->second.try_emplace(key.placement.name, &key.placement);
        auto found = at->second.find(name);
        return found == at->second.end() ? nullptr : found->second;
    }

  private:
    // Keyed by address and holding addresses of placements, so the movie must neither move nor
    // change while this lives.
    std::unordered_map<const ClipClass*, std::unordered_map<std::string, const Placement*>> by_class_;
};

// The class of the object at `path` below `root`, or a reason it has none;
// a path that ends in a text field has no class and no reason.
const ClipClass* walk_path(const Movie& movie, NamedChildren& named, const std::string& root, const std::string& path,
                           std::string& why) {
    const ClipClass* at = movie.find_class(root);
    if (!at) {
        why = "no class " + root;
        return nullptr;
    }
    std::size_t start = 0;
    // With an empty path the loop does not run and the root itself is the answer. For "menu.play"
    // the first turn looks up "menu" (dot at 4), the second starts at 5, finds no dot and ends the
    // walk at "play". The <= gives "menu." a turn with an empty name, which is reported instead of
    // passing as "menu".
    while (start <= path.size() && !path.empty()) {
        std::size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const Placement* p = named.find(*at, name);
        // A text field is accepted only as the last step; with more names after it, the next test
        // reports that it is no clip.
        if (p && p->kind == Placement::Kind::Text && dot == std::string::npos) return nullptr;
        if (!p || p->kind != Placement::Kind::Instance) {
            why = "class " + at->name + " has no child clip \"" + name + "\"";
            return nullptr;
        }
        at = movie.find_class(p->ref);
        if (!at) {
            why = "no class " + p->ref + " for \"" + name + "\"";
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

// Where each path leads, walked once: the rows of a scene name the same
// objects again and again.
class WalkedPaths {
  public:
    WalkedPaths(const Movie& movie, NamedChildren& named) : movie_(movie), named_(named) {}
    const ClipClass* walk(const std::string& root, const std::string& path, std::string& why) {
        // The line break keeps root and path apart: without it "ab" with "c" and "a" with "bc"
        // would share one entry. The key is a member so that repeated lookups reuse its memory.
        key_.assign(root).append(1, '\n').append(path);
        auto found = walked_.find(key_);
        if (found == walked_.end()) {
            Walked w;
            w.cls = walk_path(movie_, named_, root, path, w.why);
            found = walked_.emplace(key_, std::move(w)).first;
        }
        why = found->second.why;
        return found->second.cls;
    }

  private:
    struct Walked {
        const ClipClass* cls = nullptr;
        std::string why;
    };
    const Movie& movie_;
    NamedChildren& named_;
    std::string key_;
    std::unordered_map<std::string, Walked> walked_;
};

std::string path_fault(WalkedPaths& paths, const MovieCode::PathNeed& need) {
    std::string why;
    const ClipClass* cls = paths.walk(need.root_cls, need.path, why);
    auto what = [&] { return need.path.empty() ? need.root_cls : "\"" + need.path + "\""; };
    // Null without a reason is the sign for a text field. That satisfies a need that names just
    // the object, but a text field has no labels or frames to offer.
    if (!cls && why.empty() && (!need.label.empty() || need.frame)) return what() + " is a text field";
    if (!cls) return why;
    if (!need.label.empty() && !cls->frame_of(need.label))
        return what() + " (" + cls->name + ") has no label \"" + need.label + "\"";
    // A frame of 0 passes, being within any count; frame 30 in a clip of 24 is reported.
    if (need.frame > cls->frames)
        return what() + " (" + cls->name + ") has " + std::to_string(cls->frames) + " frames, not frame " +
               std::to_string(need.frame);
    return "";
}

}  // namespace

std::vector<std::string> MovieCode::check(const Movie& movie) const {
    std::vector<std::string> out;
    const std::string file = movie.dir + "/library.json";
    NamedChildren named;
    for (auto& [cls_name, needs] : needs_) {
        const ClipClass* cls = movie.find_class(cls_name);
        // Faults are pinned to the file that defines the class, or to library.json when the class
        // is missing or names no file.
        const std::string& cls_file = cls && !cls->file.empty() ? cls->file : file;
        // Named again for the lambda: clang before 16 captures no structured binding.
        auto fault = [&, &name = cls_name](const std::string& what) {
            out.push_back(cls_file + ": class " + name + ": " + what);
        };
        // Nothing more can be asked of a missing class; going on would use a null pointer.
        if (!cls) {
            fault("missing");
            continue;
        }
        // A wanted frame of 0 asks for the label alone. Wanted at 5 and found at 7, the label is a
        // fault, since the code relies on the number.
        for (auto& [label, frame] : needs.labels) {
            auto at = cls->frame_of(label);
            if (!at)
                fault("no label \"" + label + "\"" + (frame ? " (wanted at frame " + std::to_string(frame) + ")" : ""));
            else if (frame && *at != frame)
                fault("label \"" + label + "\" is at frame " + std::to_string(*at) + ", the code needs it at frame " +
                      std::to_string(frame));
        }
        for (int frame : needs.scripted_frames)
            if (frame < 1 || frame > cls->frames)
                fault("has " + std::to_string(cls->frames) + " frames; the code scripts frame " +
                      std::to_string(frame));
        for (auto& [child, child_class] : needs.children) {
            // The ref of a text field is empty, hence the word "text" in the line about a child of
            // the wrong kind.
            const Placement* p = named.find(*cls, child);
            if (!p)
                fault("no child \"" + child + "\"" +
                      (child_class.empty() ? " (a text field)" : " of class " + child_class));
            else if (child_class.empty() && p->kind != Placement::Kind::Text)
                fault("child \"" + child + "\" must be a text field");
            else if (!child_class.empty() && (p->kind != Placement::Kind::Instance || p->ref != child_class))
                fault("child \"" + child + "\" is of class " + (p->ref.empty() ? "text" : p->ref) +
                      ", the code needs " + child_class);
        }
    }
    for (auto& [sound, who] : sounds_)
        if (!movie.sounds.count(sound))
            out.push_back(file + ": " + (who.empty() ? "" : who + ": ") + "sound " + sound + ": missing");
    // Shares the index of children built for the classes above, so a class already looked through
    // is not walked again.
    WalkedPaths walked(movie, named);
    for (auto& need : paths_)
        if (std::string why = path_fault(walked, need); !why.empty())
            out.push_back(file + ": " + (need.who ? *need.who : "") + ": " + why);
    for (auto& line : faults_) out.push_back(line);
    for (auto& extra : extra_checks_)
        for (auto& line : extra(movie)) out.push_back(line);
    return out;
}

}  // namespace hrx
