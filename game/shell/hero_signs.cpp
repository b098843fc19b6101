#include "game/shell/hero_signs.hpp"

#include "engine/movie_code.hpp"
#include "engine/reach.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kHmClass = "HERO_HM";
constexpr const char* kBusyClass = "HERO_BUSY";
constexpr double kHmMs = 900;
// The hero's pictures leave room above his head for his climbing poses.
constexpr double kHeadRoom = 0.2;

// The scene's hero clip while its frame is shown.
Clip* hero_clip(const Game& g) {
    if (!g.timeline) return nullptr;
    const SceneEntry* scene = g.current_scene();
    if (!scene || scene->hero.empty() || g.timeline->current_label() != scene->id) return nullptr;
    Clip* hero = g.clip(scene->hero);
    return hero && hero->on_stage() && hero->visible() ? hero : nullptr;
}

// Over the middle of the drawn figure (the pose clip "hero" where there is one).
bool place_over_head(Clip& sign, const Clip& hero) {
    const Clip* figure = hero.clip("hero");
    std::optional<StageBox> box = tappable_bounds(figure ? *figure : hero);
    if (!box) return false;
    Point over{box->x + box->width / 2, box->y + box->height * kHeadRoom};
    Point at = sign.parent() ? sign.parent()->global_to_local(over) : over;
    if (sign.x() != at.x || sign.y() != at.y) sign.set_position(at.x, at.y);
    return true;
}

void take_off(Clip& sign) {
    if (Clip* parent = sign.parent()) parent->remove_child(sign);
}

void put_up(Game& g, const std::shared_ptr<Clip>& sign, const Clip& hero) {
    if (sign->parent() != g.timeline.get()) g.timeline->add_child(sign);
    if (!place_over_head(*sign, hero)) take_off(*sign);
}

// Each frame while it is up: over the hero while he is busy, and hidden
// under a panel or close-up, where it would lie over the panel.
void follow_hero(Game& g) {
    Clip* hero = hero_clip(g);
    if (!hero || !hero_busy(g)) return take_off(*g.hero_busy_mark);
    g.hero_busy_mark->set_visible(!g.panel_up());
    place_over_head(*g.hero_busy_mark, *hero);
}

void fade_hm(Game& g) {
    if (!hero_clip(g) || g.rt.now_ms() >= g.hero_hm_until) take_off(*g.hero_hm);
}

}  // namespace

void declare_hero_signs(MovieCode& code) {
    code.need_class(kHmClass);
    code.need_class(kBusyClass);
}

void set_up_hero_signs(Game& g) {
    g.hero_hm = g.create_clip(kHmClass, "hero_hm");
    g.hero_busy_mark = g.create_clip(kBusyClass, "hero_busy");
    for (auto& sign : {g.hero_hm, g.hero_busy_mark}) sign->set_tappable(false);
    // Off the display they take no ticks, so a hero at rest keeps the game idle.
    g.hero_busy_mark->bind_tick("follow_hero", [&g](DisplayObject&) { follow_hero(g); });
    g.hero_hm->bind_tick("fade_hm", [&g](DisplayObject&) { fade_hm(g); });
}

bool hero_busy(const Game& g) {
    Clip* hero = hero_clip(g);
    return hero && hero->playing() && !hero->held();
}

void hero_may_be_busy(Game& g) {
    Clip* hero = hero_clip(g);
    if (!hero || !hero_busy(g)) return;
    take_off(*g.hero_hm);
    put_up(g, g.hero_busy_mark, *hero);
    g.hero_busy_mark->set_visible(!g.panel_up());
}

void hero_wonders(Game& g) {
    Clip* hero = hero_clip(g);
    if (!hero || hero_busy(g) || g.panel_up()) return;
    put_up(g, g.hero_hm, *hero);
    g.hero_hm_until = g.rt.now_ms() + kHmMs;
}

}  // namespace hrx::game
