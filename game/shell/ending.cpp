/*
 * Runs the credits: start_ending asks for the ending movie, and its callback either shows the
 * movie with the message pages above it or falls back to a notice and a back button. Taps then
 * step through the pages, and the last one clears both clips and returns to the main menu.
 * create_last_message must have run before the load comes back, since the pages are drawn in that
 * shared clip.
 */
#include "game/shell/ending.hpp"

#include <iostream>

#include "engine/movie_code.hpp"
#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

namespace {

struct Page {
    const char* label;
    const char* text;  // ui key
};

// The labels here must match the strings that show_next_ending_dialogue compares.
const Page kPages[] = {{"one", "last_message_1"}, {"two", "last_message_2"}, {"three", "last_message_3"}};

void show_page(Game& g, const Page& page) {
    g.last_message->goto_and_stop(page.label);
    g.set_text(*g.last_message, "message", g.ui(page.text));
}

void show_ending_missing(Game& g) {
    Clip& root = *g.timeline;
    g.set_text(root, "ending_status", g.ui("ending_missing"));
    if (DisplayObject* status = root.find("ending_status")) status->set_visible(true);
    if (Clip* back = root.clip("ending_back_btn")) {
        g.set_text(*back, "label", g.ui("back_to_menu"));
        back->set_visible(true);
        back->bind_tap("back_to_main_menu", [&g](DisplayObject&) {
            g.play_select();
            g.goto_label("main_screen");
        });
    }
}

void show_ending(Game& g, std::shared_ptr<Clip> movie_root) {
    g.inside_movie = std::move(movie_root);
    g.show_on_top(g.inside_movie);
    // Shown after the movie, so the message lies over it.
    g.show_on_top(g.last_message);
    // The clip is reused, so a second ending would otherwise open on page three, where the last
    // one left it.
    show_page(g, kPages[0]);
    if (Clip* next = g.last_message->clip("ending_next_btn"))
        next->bind_tap("show_next_ending_dialogue", [&g](DisplayObject&) { show_next_ending_dialogue(g); });
}

}  // namespace

void declare_ending(MovieCode& code, Game&) {
    for (const Page& p : kPages) code.need_label("LAST_MESSAGE", p.label);
    code.need_child("LAST_MESSAGE", "ending_next_btn", "ARROW_BTN");
    code.need_text("LAST_MESSAGE", "message");
    code.need_text(kRootClass, "ending_status");
    code.need_child(kRootClass, "ending_back_btn", "TEXT_BTN");
}

void create_last_message(Game& g) { g.last_message = g.create_clip("LAST_MESSAGE", "last_message"); }

void start_ending(Game& g) {
    g.timeline->stop();
    leave_scene(g);
    Clip& root = *g.timeline;
    // Both fallback controls start hidden; show_ending_missing reveals them if the load fails.
    if (DisplayObject* status = root.find("ending_status")) status->set_visible(false);
    if (DisplayObject* back = root.find("ending_back_btn")) back->set_visible(false);
    g.rt.load_movie(kEndingMovie, [&g](std::shared_ptr<Clip> movie_root, const std::string& error) {
        // The player may have left the credits before the load came back.
        if (g.timeline->current_label() != "credits") return;
        if (!movie_root) {
            // The player is told on the credits frame; the cause goes to the log.
            std::cerr << "hrx: the ending movie could not be loaded: " << error << '\n';
            return show_ending_missing(g);
        }
        show_ending(g, std::move(movie_root));
    });
}

void show_next_ending_dialogue(Game& g) {
    // The clip's label is the page counter: "one" leads to kPages[1], "two" to kPages[2], and
    // "three" ends the credits.
    std::string label = g.last_message->current_label();
    if (label == "one") return show_page(g, kPages[1]);
    if (label == "two") return show_page(g, kPages[2]);
    if (label != "three") return;
    if (Clip* next = g.last_message->clip("ending_next_btn")) next->unbind_tap("show_next_ending_dialogue");
    if (g.inside_movie) g.remove_from_display(*g.inside_movie);
    g.remove_from_display(*g.last_message);
    // Cleared only after the removal above, which still needs the clip.
    g.inside_movie = nullptr;
    g.goto_label("main_screen");
}

}  // namespace hrx::game
