#include "engine/movie_code.hpp"

#include "engine/movie.hpp"

namespace hrx {

void MovieCode::frame_script(const std::string& cls, int frame, FrameScript fn) {
    needs_[cls].scripted_frames.insert(frame);
    scripts_[{cls, frame}] = std::move(fn);
}

void MovieCode::need_class(const std::string& cls) { needs_[cls]; }

void MovieCode::need_label(const std::string& cls, const std::string& label, int frame) {
    needs_[cls].labels[label] = frame;
}

void MovieCode::need_label(const std::string& cls, const std::string& label) { need_label(cls, label, 0); }

void MovieCode::need_child(const std::string& cls, const std::string& child, const std::string& child_class) {
    needs_[cls].children[child] = child_class;
    need_class(child_class);
}

void MovieCode::need_text(const std::string& cls, const std::string& field) { needs_[cls].children[field] = ""; }

void MovieCode::need_sound(const std::string& sound) { sounds_.insert(sound); }

const FrameScript* MovieCode::script(const std::string& cls, int frame) const {
    auto it = scripts_.find({cls, frame});
    return it == scripts_.end() ? nullptr : &it->second;
}

namespace {

// Kind and class of the named child anywhere on the class's timeline.
const Placement* find_named(const ClipClass& cls, const std::string& name) {
    for (auto& layer : cls.layers)
        for (auto& key : layer.keys)
            if (key.placement.name == name &&
                (key.placement.kind == Placement::Kind::Instance || key.placement.kind == Placement::Kind::Text))
                return &key.placement;
    return nullptr;
}

}  // namespace

std::vector<std::string> MovieCode::check(const Movie& movie) const {
    std::vector<std::string> out;
    const std::string file = movie.dir + "/library.json";
    for (auto& [cls_name, needs] : needs_) {
        const ClipClass* cls = movie.find_class(cls_name);
        const std::string& cls_file = cls && !cls->file.empty() ? cls->file : file;
        auto fault = [&](const std::string& what) { out.push_back(cls_file + ": class " + cls_name + ": " + what); };
        if (!cls) {
            fault("missing");
            continue;
        }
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
                fault("has " + std::to_string(cls->frames) + " frames; the code scripts frame " + std::to_string(frame));
        for (auto& [child, child_class] : needs.children) {
            const Placement* p = find_named(*cls, child);
            if (!p)
                fault("no child \"" + child + "\"" + (child_class.empty() ? " (a text field)" : " of class " + child_class));
            else if (child_class.empty() && p->kind != Placement::Kind::Text)
                fault("child \"" + child + "\" must be a text field");
            else if (!child_class.empty() && (p->kind != Placement::Kind::Instance || p->ref != child_class))
                fault("child \"" + child + "\" is of class " + (p->ref.empty() ? "text" : p->ref) + ", the code needs " +
                      child_class);
        }
    }
    for (auto& sound : sounds_)
        if (!movie.sounds.count(sound)) out.push_back(file + ": sound " + sound + ": missing");
    return out;
}

}  // namespace hrx
