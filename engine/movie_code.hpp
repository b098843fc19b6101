#pragma once

// What the code of a movie brings to its art: frame scripts per clip class and
// frame, and the declarations of what it relies on, checked against the art
// when the movie loads.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hrx {

class Clip;
struct Movie;
using FrameScript = std::function<void(Clip&)>;

class MovieCode {
  public:
    explicit MovieCode(std::string movie_name) : movie_name_(std::move(movie_name)) {}
    const std::string& movie_name() const { return movie_name_; }

    // Registers a script and declares that the class must have that frame.
    void frame_script(const std::string& cls, int frame, FrameScript fn);
    void need_class(const std::string& cls);
    void need_label(const std::string& cls, const std::string& label, int frame);
    // A label whose frame the code does not rely on.
    void need_label(const std::string& cls, const std::string& label);
    void need_child(const std::string& cls, const std::string& child, const std::string& child_class);
    void need_text(const std::string& cls, const std::string& field);
    void need_sound(const std::string& sound, const std::string& who = "");
    // An object reached from `root_cls` through named children ("a.b"), with
    // a label or a frame it must have when those are given; `who` heads the
    // line reported when the art lacks it.
    struct PathNeed {
        std::string root_cls;
        std::string path;
        std::string label;                       // "" for none
        int frame = 0;                           // 0 for none
        std::shared_ptr<const std::string> who;  // shared by the needs of one row
    };
    void need_path(PathNeed need);
    // A check of files beside the art (texts, say), run with the art's checks.
    using ExtraCheck = std::function<std::vector<std::string>(const Movie&)>;
    void add_check(ExtraCheck check);
    // A check only the art check runs, beside the loader's: one that a
    // player's start should not wait for or be stopped by (texts measured in
    // their fields).
    void add_art_check(ExtraCheck check) { art_checks_.push_back(std::move(check)); }
    std::vector<std::string> art_checks(const Movie& movie) const;
    // A fault the code found in itself while declaring its needs.
    void fault(std::string line);
    // The first text of the art's text fields, when the code gives one in
    // place of the art's own (the player's language): asked with the class
    // and the field's name, nullptr keeps the art's text.
    using ArtText = std::function<const std::string*(const std::string& cls, const std::string& field)>;
    void art_text(ArtText fn) { art_text_ = std::move(fn); }
    const std::string* art_text(const std::string& cls, const std::string& field) const {
        return art_text_ ? art_text_(cls, field) : nullptr;
    }

    const FrameScript* script(const std::string& cls, int frame) const;
    // Every mismatch between the art and these declarations, one line each.
    std::vector<std::string> check(const Movie& movie) const;

  private:
    struct Needs {
        std::map<std::string, int> labels;  // 0: any frame
        std::set<int> scripted_frames;
        std::map<std::string, std::string> children;  // name -> class ("" for text)
    };
    std::string movie_name_;
    std::map<std::string, Needs> needs_;
    std::map<std::pair<std::string, int>, FrameScript> scripts_;
    std::map<std::string, std::string> sounds_;  // sound -> who needs it
    std::deque<PathNeed> paths_;                 // tens of thousands, kept where they are made
    std::vector<ExtraCheck> extra_checks_;
    std::vector<std::string> faults_;
    ArtText art_text_;
    std::vector<ExtraCheck> art_checks_;
};

}  // namespace hrx
