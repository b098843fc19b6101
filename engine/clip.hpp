#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace hrx {

class MovieInstance;

class Clip : public DisplayObject {
  public:
    Clip(Runtime& rt, const MovieInstance& movie, const ClipClass& cls);
    ~Clip() override;

    const ClipClass& clip_class() const { return *cls_; }
    const std::string& class_name() const { return cls_->name; }
    const MovieInstance& movie() const { return *movie_; }

    int current_frame() const { return frame_; }
    int total_frames() const { return cls_->frames; }
    std::string current_label() const { return cls_->label_at(frame_); }
    bool playing() const { return playing_; }

    // Going to the frame the clip stands on runs no script but still sets
    // playing or stopped. An unknown label or a frame out of range is a
    // fault of the art or the code: it is reported and the clip stays put.
    void goto_and_stop(int frame);
    void goto_and_stop(const std::string& label);
    void goto_and_play(int frame);
    void goto_and_play(const std::string& label);
    void stop();
    void play();

    // Children. Adding one that is already a child only brings it to the top;
    // adding the clip itself or one of its ancestors is a fault and does nothing.
    void add_child(const std::shared_ptr<DisplayObject>& child);
    void remove_child(const DisplayObject& child);
    bool contains(const DisplayObject& obj) const { return obj.is_under(*this); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Named child lookup, direct children only.
    DisplayObject* find(const std::string& name) const;
    Clip* clip(const std::string& name) const;
    TextField* text(const std::string& name) const;
    std::shared_ptr<DisplayObject> find_shared(const std::string& name) const;

  protected:
    bool own_shape_contains(Point) const override { return false; }

  private:
    friend class Runtime;
    struct Slot {
        int span = -1;
        std::shared_ptr<DisplayObject> obj;
    };

    void resolve_and_goto(int frame, bool play);
    int resolve(const std::string& label) const;
    void enter_frame(int frame);  // sets frame, removes leaving children
    void construct_children();    // builds children entering the frame
    void update_tweens();         // timeline transforms for this frame
    void run_frame_scripts();     // actions of the art, then the code's script
    void place(std::shared_ptr<DisplayObject> obj, int layer);

    const MovieInstance* movie_;
    const ClipClass* cls_;
    int frame_ = 1;
    bool playing_ = true;
    std::vector<Slot> slots_;  // one per layer
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace hrx
