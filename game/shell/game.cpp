/*
 * Carries out the shared operations on one game's state: finding scenes and clips, running scene
 * timers, queueing message panels and answering an inspector's questions by field name. Scene
 * order is read from the frame labels of the root class, so the timeline decides which scene
 * follows which. Clips on display are reached through the timeline, which is null until frame 1
 * has run; lookups then give null, while the calls that change the display need it set. Closing a
 * panel is what moves the queue of waiting panels on.
 */
#include "game/shell/game.hpp"

#include "game/shell/hotspots.hpp"

#include <algorithm>
#include <cstdio>

namespace hrx::game {

using nlohmann::json;

// The new clip is only named here, not put on the timeline; show_on_top does that.
std::shared_ptr<Clip> Game::create_clip(const std::string& cls, const std::string& name) {
    auto c = rt.create_clip(movie(), cls);
    c->set_name(name);
    return c;
}

DisplayObject* Game::object(const std::string& name) const { return timeline ? timeline->find(name) : nullptr; }

Clip* Game::clip(const std::string& name) const { return timeline ? timeline->clip(name) : nullptr; }

Game::~Game() = default;

// The pointer goes into the scenes vector, so it must not be kept across a change to that vector.
// Null means no entry has this id, which can happen for a frame that scene_frames lists.
const SceneEntry* Game::scene_entry(const std::string& id) const {
    for (const SceneEntry& s : scenes)
        if (s.id == id) return &s;
    return nullptr;
}

// Both border labels are excluded: with "gui_stuff" on frame 4 and "credits" on 9, labels on 5 and
// 8 are returned and those on 4 and 9 are not. A missing root class or border label gives an empty
// list.
std::vector<std::string> Game::scene_frames() const {
    std::vector<std::string> out;
    const ClipClass* root = movie().movie().find_class(kRootClass);
    if (!root) return out;
    auto from = root->frame_of("gui_stuff"), to = root->frame_of("credits");
    if (!from || !to) return out;
    // Keyed by frame number so that the labels come out in timeline order. Where two labels share
    // a frame, the one visited last replaces the other.
    std::map<int, std::string> by_frame;
    for (auto& [label, frame] : root->labels)
        if (frame > *from && frame < *to) by_frame[frame] = label;
    for (auto& [frame, label] : by_frame) out.push_back(label);
    return out;
}

bool Game::is_scene_frame(const std::string& label) const {
    auto frames = scene_frames();
    return std::find(frames.begin(), frames.end(), label) != frames.end();
}

// An id that is no scene frame gives "" just as the last scene does, so callers can't tell the two
// apart by the result. The end test must come first, since at + 1 is not valid on the end
// iterator.
std::string Game::scene_after(const std::string& id) const {
    auto frames = scene_frames();
    auto at = std::find(frames.begin(), frames.end(), id);
    return at == frames.end() || at + 1 == frames.end() ? "" : *(at + 1);
}

std::string Game::first_scene() const {
    auto frames = scene_frames();
    return frames.empty() ? "" : frames.front();
}

void Game::start_scene_timer(const std::string& name, double ms, std::function<void()> on_tick) {
    // A timer already kept under this name is stopped first; otherwise the new id would overwrite
    // the old one and nothing could stop that timer by name any more.
    stop_scene_timer(name);
    // The owner is the scene at the moment of starting, copied into the callback. Each tick
    // compares it with the frame label shown, so scene_name has to match that label already when
    // the timer is started.
    std::string owner = scene_name.value_or("");
    timers[name] = rt.start_timer(ms, [this, name, owner, on_tick](TimerId) {
        if (!timeline || timeline->current_label() != owner) return stop_scene_timer(name);
        on_tick();
    });
}

void Game::stop_scene_timer(const std::string& name) {
    auto it = timers.find(name);
    if (it == timers.end()) return;
    rt.stop_timer(it->second);
    timers.erase(it);
}

// An entry in the map is not enough: the runtime must also report that timer as running.
bool Game::scene_timer_running(const std::string& name) const {
    auto it = timers.find(name);
    return it != timers.end() && rt.timer_running(it->second);
}

// Clears the map after the loop, because stop_scene_timer would erase entries while they are being
// walked.
void Game::stop_scene_timers() {
    for (auto& [name, id] : timers) rt.stop_timer(id);
    timers.clear();
}

std::string Game::status_of(const std::string& f) const {
    auto it = status.find(f);
    return it == status.end() ? "" : it->second;
}

Clip* Game::puzzle(const std::string& f) const {
    auto it = puzzles.find(f);
    return it == puzzles.end() ? nullptr : it->second.get();
}

namespace {

// Ties a field's name to the Game member holding its clip, through a pointer to member, so that
// one table serves lookup by name, the class query and the inspector. The name may differ from the
// member's, as "hero_busy" does from hero_busy_mark.
struct ShellField {
    const char* name;
    const char* cls;
    std::shared_ptr<Clip> Game::*clip;
};

const ShellField kShellFields[] = {
    {"inventory_panel", "INVENTORY_PANEL", &Game::inventory_panel},
    {"pick_up_panel", "PICKUP_PANEL", &Game::pick_up_panel},
    {"dialogue_panel", "DIALOGUE_PANEL", &Game::dialogue_panel},
    {"lose_panel", "LOSE_PANEL", &Game::lose_panel},
    {"win_panel", "WIN_PANEL", &Game::win_panel},
    {"scene_connection_screen", "SCENE_CONNECTION_SCREEN", &Game::scene_connection_screen},
    {"hint_screen", "HINT_SCREEN", &Game::hint_screen},
    {"last_message", "LAST_MESSAGE", &Game::last_message},
    {"instructions_screen", "INSTRUCTIONS_SCREEN", &Game::instructions_screen},
    {"inside_movie", "", &Game::inside_movie},
    {"reveal_btn", "REVEAL_BTN", &Game::reveal_btn},
    {"hero_hm", "HERO_HM", &Game::hero_hm},
    {"link_panel", "LINK_PANEL", &Game::link_panel},
    {"hero_busy", "HERO_BUSY", &Game::hero_busy_mark},
};

}  // namespace

// Shell fields come before puzzles: a shell field whose clip is not made yet gives null without a
// look at the puzzles.
Clip* Game::field_clip(const std::string& f) const {
    for (const ShellField& s : kShellFields)
        if (f == s.name) return (this->*s.clip).get();
    return puzzle(f);
}

std::string Game::shell_field_class(const std::string& f) const {
    for (const ShellField& s : kShellFields)
        if (f == s.name) return s.cls;
    return "";
}

// A missing key is reported but doesn't stop the caller, who still receives whatever the table
// returns for it.
const std::string& Game::text(const TextTable& table, const char* table_name, const std::string& key) const {
    if (!table.has(key)) rt.report_fault(std::string(table_name) + " has no text \"" + key + "\"");
    return table.get(key);
}

void Game::goto_label(const std::string& label) { timeline->goto_and_stop(label); }

void Game::show_on_top(const std::shared_ptr<Clip>& obj) {
    if (obj) timeline->add_child(obj);
}

// The object leaves the timeline before panel_up is asked, so it no longer counts as up. At most
// one waiting panel is run per call: with A and B waiting, closing the inventory runs A, and B
// stays queued until a later removal finds no panel up.
void Game::remove_from_display(const DisplayObject& obj) {
    timeline->remove_child(obj);
    if (waiting_panels.empty() || panel_up()) return;
    auto show = std::move(waiting_panels.front());
    // The entry is taken out before it runs, since show may itself queue another panel or remove
    // one and so change this vector.
    waiting_panels.erase(waiting_panels.begin());
    show();
}

// A clip counts only while it is a direct child of the timeline and visible, so one that exists
// but is off the display holds nothing back. Besides the three shared panels only hosted clips are
// checked; the lose and win panels and the hint screen don't count.
bool Game::panel_up(std::initializer_list<const Clip*> besides) const {
    auto up = [&](const std::shared_ptr<Clip>& c) {
        return c && c->parent() == timeline.get() && c->visible() &&
               std::find(besides.begin(), besides.end(), c.get()) == besides.end();
    };
    if (up(inventory_panel) || up(pick_up_panel) || up(dialogue_panel)) return true;
    for (const HostedEntry& h : hosted_clips)
        if (auto it = puzzles.find(h.field); it != puzzles.end() && up(it->second)) return true;
    return false;
}

// The exceptions in besides apply to this first test only. Once queued, the panel waits until
// remove_from_display finds no panel up at all.
void Game::show_when_free(std::initializer_list<const Clip*> besides, std::function<void()> show) {
    if (panel_up(besides)) waiting_panels.push_back(std::move(show));
    else show();
}

void Game::play_sound(const char* sound) { rt.play_sound(kMovie, sound); }

void Game::set_text(Clip& owner, const std::string& name, const std::string& text) const {
    if (TextField* t = owner.text(name)) t->set_text(text);
    else rt.report_fault("clip " + owner.name() + " (" + owner.class_name() + ") has no text field \"" + name + "\"");
}

namespace {

json table_json(const TextTable& t) {
    json out = json::object();
    for (auto& k : t.keys()) out[k] = t.get(k);
    return out;
}

json optional_text(const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); }

json clip_json(const std::shared_ptr<Clip>& c) {
    if (!c) return nullptr;
    return {{"class", c->class_name()}, {"label", c->current_label()}, {"on_stage", c->on_stage()}};
}

}  // namespace

// The first match wins, so a status or number named like a shell field or puzzle would be hidden
// by it. JSON null means the field is known but unset; nullopt means that no field has this name.
std::optional<json> Game::field(const std::string& name) const {
    if (name == "scene_name") return optional_text(scene_name);
    if (name == "game_state") return optional_text(game_state);
    if (name == "newvol") return newvol;
    if (name == "gameloop_soundchannel") return gameloop_soundchannel;
    if (name == "item_loaded") return item_loaded;
    if (name == "inventory_items_array") return inventory_items_array;
    if (name == "inventory_item_count") return inventory_item_count ? json(*inventory_item_count) : json(nullptr);
    if (name == "hint_possible") return hint_possible;
    if (name == "gameloop") return "GAMELOOP";
    if (name == "select_sound") return "SELECT";
    if (name == "tada_sound") return "TADA";
    if (name == "dialogue_sound") return "HIGHLIGHT";
    if (name == "so") return "HRX";
    const std::map<std::string, const TextTable*> tables = {{"dialogue_array", &dialogue_array},
                                                            {"inventory_item_info", &inventory_item_info},
                                                            {"scene_title_array", &scene_title_array},
                                                            {"scene_objectives_array", &scene_objectives_array},
                                                            {"hints_array", &hints_array},
                                                            {"instructions_array", &instructions_array},
                                                            {"lose_cause_array", &lose_cause_array}};
    if (auto t = tables.find(name); t != tables.end()) return table_json(*t->second);
    for (const ShellField& s : kShellFields)
        if (name == s.name) return clip_json(this->*s.clip);
    if (auto p = puzzles.find(name); p != puzzles.end()) return clip_json(p->second);
    if (auto s = status.find(name); s != status.end()) return s->second;
    if (auto n = numbers.find(name); n != numbers.end()) return n->second;
    if (auto l = text_lists.find(name); l != text_lists.end()) return l->second;
    if (auto l = number_lists.find(name); l != number_lists.end()) return l->second;
    // Reports whether the timer runs rather than its id; once stop_scene_timer has erased it, the
    // name falls through to the fields declared by scenes.
    if (auto t = timers.find(name); t != timers.end()) return json{{"timer", rt.timer_running(t->second)}};
    // A field a scene declares reads as null while unset.
    for (const SceneEntry& scene : scenes)
        if (std::find(scene.fields.begin(), scene.fields.end(), name) != scene.fields.end()) return json(nullptr);
    return std::nullopt;
}

DisplayObject* Game::field_object(const std::string& name) const { return field_clip(name); }

std::vector<Mark> Game::marks() const { return shown_hotspots(*this); }

json Game::inventory() const { return {{"items", inventory_items_array}, {"selected", item_loaded}}; }

}  // namespace hrx::game
