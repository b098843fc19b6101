/*
 * Wires the test movie's clips to a caller-owned TestbedState: make_testbed_code registers the
 * frame scripts and declares the children, labels, texts and sound they count on. The root's frame
 * 1 script stops the movie, makes the card and binds the handlers; from then on taps, presses,
 * ticks and a timer change the state, which field and field_object expose by name. Scripts and
 * handlers hold the state by reference, so it must outlive the code that uses it. The probe
 * scripts only write what they find as trace lines.
 */
#include "tests/testbed/testbed.hpp"

#include "engine/runtime.hpp"

namespace hrx {

std::optional<nlohmann::json> TestbedState::field(const std::string& name) const {
    if (name == "taps") return taps;
    if (name == "ghost_taps") return ghost_taps;
    if (name == "dragging") return dragging;
    // The card is null until the root's frame 1 script has run, so it is tested first here and in
    // card_timer; both answer false until then.
    if (name == "card") return nlohmann::json{{"on_stage", card && card->on_stage()}};
    if (name == "card_timer") return nlohmann::json{{"timer", card && card->runtime().timer_running(card_timer)}};
    return std::nullopt;
}

DisplayObject* TestbedState::field_object(const std::string& name) const {
    return name == "card" ? card.get() : nullptr;
}

namespace {

void set_status(Clip& root, const std::string& text) {
    if (TextField* status = root.text("status")) status->set_text(text);
}

void make_card(Clip& root, TestbedState& s) {
    Runtime& rt = root.runtime();
    s.card = rt.create_clip(root.movie(), "CARD");
    s.card->set_name("card");
    s.card->set_position(400, 220);
    // Closing only takes the card off the display. s.card still owns it, so bring_card_later can
    // add the same instance again.
    s.card->clip("close_btn")->bind_tap("close_card", [&s, &root](DisplayObject&) { root.remove_child(*s.card); });
}

// The card comes up on top after its delay, once however often the ghost is tapped.
void bring_card_later(Clip& root, TestbedState& s) {
    Runtime& rt = root.runtime();
    if (s.card->on_stage() || rt.timer_running(s.card_timer)) return;
    s.card_timer = rt.start_timer(TestbedState::card_delay_ms, [&s, &root, &rt](TimerId self) {
        // Stopping itself makes the delay one-shot, and lets the guard above pass again once the
        // card has been closed.
        rt.stop_timer(self);
        root.add_child(s.card);
    });
}

void start_root(Clip& root, TestbedState& s) {
    root.stop();
    Clip* button = root.clip("button");
    button->bind_tap("count_tap", [&s, &root](DisplayObject& bound) {
        auto& b = static_cast<Clip&>(bound);
        ++s.taps;
        b.goto_and_stop(b.current_label() == "up" ? "down" : "up");
        set_status(root, "taps " + std::to_string(s.taps));
        root.runtime().play_sound("test_movie", "BEEP");
    });
    // Must come before the ghost can be tapped, since bring_card_later dereferences s.card.
    make_card(root, s);
    root.clip("ghost")->bind_tap("ghost_tap", [&s, &root](DisplayObject&) {
        ++s.ghost_taps;
        bring_card_later(root, s);
    });
    Clip* bell = root.clip("bell");
    bell->bind_tap("ring", [](DisplayObject& b) { static_cast<Clip&>(b).goto_and_play("ring"); });

    Clip* walker = root.clip("walker");
    walker->bind_press("start_drag", [&s](DisplayObject& w, Point local) {
        s.dragging = true;
        // The press point arrives in the walker's own units, while its position is in its
        // parent's, hence the scaling. At scale 2 a press at local (10, 5) gives the offset (20,
        // 10); with the pointer at (120, 55) in the parent, follow_pointer then puts the walker at
        // (100, 45), and the grabbed point stays under the pointer.
        s.drag_offset = {local.x * w.scale_x(), local.y * w.scale_y()};
    });
    walker->bind_tick("follow_pointer", [&s](DisplayObject& w) {
        if (!s.dragging) return;
        Point p = w.parent()->global_to_local(w.runtime().pointer());
        w.set_position(p.x - s.drag_offset.x, p.y - s.drag_offset.y);
    });
    root.bind_release("stop_drag", [&s](DisplayObject&, Point) { s.dragging = false; });
}

void note(Clip& clip, const std::string& line) { clip.runtime().emit_trace("  " + line); }

void report_kid(Clip& probe, TestbedState& s) {
    Clip* kid = probe.clip("kid");
    if (!kid) return note(probe, "probe sees no kid");
    auto serial = s.kid_serials.find(kid);
    note(probe,
         "probe sees kid #" + (serial == s.kid_serials.end() ? std::string("?") : std::to_string(serial->second)));
}

void register_probes(MovieCode& code, TestbedState& state) {
    for (int frame : {1, 2, 3, 5, 6, 7, 8})
        code.frame_script("PROBE", frame, [&state](Clip& probe) { report_kid(probe, state); });
    code.frame_script("KID", 1, [&state](Clip& kid) {
        int serial = ++state.kids_built;
        state.kid_serials[&kid] = serial;
        note(kid, "kid #" + std::to_string(serial) + " built");
    });
    code.frame_script("PULSE", 1, [](Clip&) {});
    code.frame_script("PULSE", 2, [](Clip&) {});
    code.frame_script("LOOPER", 2, [](Clip&) {});
    code.frame_script("LOOPER", 3, [](Clip& looper) {
        looper.goto_and_play("end");
        // The frame is read after the jump but still inside the frame 3 script, so the trace
        // records where the clip stands at that moment.
        note(looper, "looper back in its frame 3 script at frame " + std::to_string(looper.current_frame()));
    });
    code.frame_script("GATE", 3, [](Clip&) {});
    code.need_child("PROBE", "kid", "KID");
    code.need_child("PROBE", "pulse", "PULSE");
    code.need_text("PROBE", "caption");
    code.need_label("PROBE", "b", 4);
    code.need_label("LOOPER", "loop", 2);
    code.need_label("LOOPER", "end", 5);
    code.need_label("GATE", "open", 3);
}

}  // namespace

std::shared_ptr<MovieCode> make_testbed_code(TestbedState& state) {
    auto code = std::make_shared<MovieCode>("test_movie");
    code->frame_script("TestRoot", 1, [&state](Clip& root) { start_root(root, state); });
    code->frame_script("TestRoot", 5, [](Clip& root) { root.stop(); });
    code->need_label("TestRoot", "play", 5);
    code->need_child("TestRoot", "button", "BUTTON");
    code->need_child("TestRoot", "walker", "WALKER");
    code->need_child("TestRoot", "ghost", "BUTTON");
    code->need_child("TestRoot", "bell", "BELL");
    code->need_child("TestRoot", "ha_button", "HP_ZONE");
    code->need_text("TestRoot", "status");
    code->need_label("BUTTON", "up", 1);
    code->need_label("BUTTON", "down", 2);
    code->need_label("BELL", "ring");
    code->need_child("CARD", "close_btn", "BELL");
    code->need_sound("BEEP");
    register_probes(*code, state);
    return code;
}

}  // namespace hrx
