/*
 * Hands an address to the browser and falls back to a panel showing it when open_url returns
 * false. The panel is made once and reused, with its texts and close tap set at each showing, so
 * create_link_panel has to run before open_link.
 */
#include "game/shell/link_panel.hpp"

#include "engine/movie_code.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kClass = "LINK_PANEL";

void show_link_panel(Game& g, const std::string& url) {
    Clip& panel = *g.link_panel;
    g.show_on_top(g.link_panel);
    g.set_text(panel, "link_note", g.ui("no_browser"));
    g.set_text(panel, "link_address", url);
    if (Clip* close = panel.clip("close_btn"))
        close->bind_tap("close_link_panel", [&g](DisplayObject&) { close_link_panel(g); });
}

}  // namespace

void declare_link_panel(MovieCode& code) {
    code.need_child(kClass, "close_btn", "CLOSE_BTN");
    code.need_text(kClass, "link_note");
    code.need_text(kClass, "link_address");
}

void create_link_panel(Game& g) { g.link_panel = g.create_clip(kClass, "link_panel"); }

void open_link(Game& g, const std::string& url) {
    if (!g.rt.open_url(url)) show_link_panel(g, url);
}

void close_link_panel(Game& g) {
    g.play_select();
    // Removed only while the timeline holds it, so closing a panel already gone just plays the
    // sound.
    if (g.link_panel->parent() == g.timeline.get()) g.remove_from_display(*g.link_panel);
}

}  // namespace hrx::game
