/*
 * Builds a 25-piece swap puzzle from one recipe, with each painting's names passed in as a table.
 * On frame 1 the clip shuffles its pieces and binds their taps, and a tap ends with a check of the
 * whole picture. Once tile i shows frame i for all 25, the taps come off, the status becomes
 * "solved" and the clip moves to frame 2, which deals with the gem and plays the slider. Order and
 * selection live in fields named after the painting, so the two puzzles do not share them.
 */
#include "game/scenes/quarters/scene12_paintings.hpp"

#include <string>
#include <vector>

namespace hrx::game {

namespace {

constexpr int kPieces = 25;
constexpr const char* kSwap = "position_s12pp";

// What tells the two paintings apart.
struct Painting {
    // Has to end in "_puzzle", because own_field cuts that many characters off.
    const char* field;
    const char* cls;
    const char* tile_cls;
    const char* slider;
    const char* slider_cls;
    const char* gem;
    const char* gem_cls;
    const char* gem_item;
    const char* status;
    // Tested for "available" and "taken"; pickup_gem sets the second.
    const char* gem_status;
    const char* instructions;
};

// Both paintings use the same tile names, so a tile is reached through in(), or through own() from
// inside its clip.
std::string tile(int i) { return "s12pp" + std::to_string(i); }
std::string in(const Painting& p, const std::string& child) { return std::string(p.field) + "." + child; }

// Each painting keeps its own order and selection, as fields named after it
// ("s12_painting1_active_tile").
std::string own_field(const Painting& p, const char* what) {
    // "s12_painting1_puzzle" loses its last seven characters and becomes "s12_painting1" plus the
    // suffix.
    return std::string(p.field).substr(0, std::string(p.field).size() - std::string("_puzzle").size()) + what;
}
std::string order(const Painting& p) { return own_field(p, "_basic_array"); }
std::string selection(const Painting& p) { return own_field(p, "_active_tile"); }        // "" for none
std::string selected_frame(const Painting& p) { return own_field(p, "_active_frame"); }  // its frame then

Effects s12_remove_tile_listeners(const Painting& p) {
    Effects e;
    for (int i = 1; i <= kPieces; ++i) e.push_back(unbind(kSwap, in(p, tile(i))));
    return e;
}

// Folds 25 frame tests into one condition; while a single piece is wrong no case matches and
// nothing happens.
Effect check_success_s12pp(const Painting& p) {
    Condition whole = always();
    for (int i = 1; i <= kPieces; ++i) whole = whole && at_frame(in(p, tile(i)), i);
    Effects solved = s12_remove_tile_listeners(p);
    solved.push_back(set_field(p.status, "solved"));
    solved.push_back(to(p.field, 2));
    return first_of({{whole, solved}});
}

// A first tap selects a tile, half transparent; the next swaps the two
// pieces (the same tile again only clears the selection).
Handler position_s12pp(const Painting& p) {
    const std::string sel = selection(p);
    // The frame is stored now because the swap overwrites it first: with tile 3 showing 7 and tile
    // 9 showing 12, tile 3 goes to 12 and tile 9 then takes the stored 7.
    Effects select_it = {alpha(self(), 0.5), select(sel), set_number(selected_frame(p), frame_of(self()))};
    Effects swap = {to(selected(sel), frame_of(self())), to(self(), number(selected_frame(p))), alpha(selected(sel), 1),
                    deselect(sel)};
    // The check comes after the swap, so it sees the new frames.
    return handler(kSwap, {first_of({{nothing_selected(sel), select_it}}, swap), check_success_s12pp(p)});
}

Effects s12_position_tiles_randomly(const Painting& p) {
    Effects e = {shuffle(order(p))};
    // Tile i takes entry i of the shuffled order: if that starts 9, 4, tile 1 shows frame 9 and
    // tile 2 frame 4. Later swaps move frames only and leave the order field alone.
    for (int i = 1; i <= kPieces; ++i) e.push_back(to(own(tile(i)), entry(order(p), i)));
    e.push_back(deselect(selection(p)));
    for (int i = 1; i <= kPieces; ++i) e.push_back(bind(position_s12pp(p), own(tile(i))));
    return e;
}

Handler pickup_gem(const Painting& p) {
    // Unbinding first keeps a second tap from taking the gem twice.
    return handler("pickup_gem", {unbind(), pick_up_panel(p.gem_item), hide(self()), set_field(p.gem_status, "taken")});
}

Effects solved_frame(const Painting& p) {
    // The host has bound the close button on opening; it stays bound here.
    return {stop(),
            first_of({{field_is(p.gem_status, "available"), {show(own(p.gem)), bind(pickup_gem(p), own(p.gem))}},
                      {field_is(p.gem_status, "taken"), {hide(own(p.gem))}}}),
            plays_from(own(p.slider), 2)};
}

PuzzleUnit painting_unit(const Painting& p) {
    std::vector<Child> children;
    for (int i = 1; i <= kPieces; ++i) children.push_back({p.cls, tile(i), p.tile_cls});
    children.push_back({p.cls, p.slider, p.slider_cls});
    children.push_back({p.cls, p.gem, p.gem_cls});
    // Holds each frame number once; shuffling and swapping keep it so, and without that the
    // picture could not be completed.
    std::vector<long long> in_order;
    for (int i = 1; i <= kPieces; ++i) in_order.push_back(i);
    Effects frame1 = {stop()};
    for (const Effect& f : s12_position_tiles_randomly(p)) frame1.push_back(f);
    return {
        .host = {.field = p.field,
                 .cls = p.cls,
                 .kind = PuzzleKind::status_field,
                 .instruction_key = p.instructions,
                 .status_field = p.status},
        .children = children,
        .state = {{order(p), NumberList(in_order)}, {selection(p), ""}, {selected_frame(p), 0}},
        .frames = {{p.cls, 1, frame1}, {p.cls, 2, solved_frame(p)}},
    };
}

}  // namespace

PuzzleUnit s12_painting1_puzzle_unit() {
    return painting_unit({.field = s12_painting1_puzzle,
                          .cls = "S12_PAINTING1_PUZZLE",
                          .tile_cls = "S12_PAINTING1_PUZZLE_TILE",
                          .slider = "s12_painting1_slider",
                          .slider_cls = "S12_PAINTING1_SLIDER",
                          .gem = "s12_green_gem",
                          .gem_cls = "S12_GREEN_GEM",
                          .gem_item = "s12greengem",
                          .status = "painting1_status",
                          .gem_status = "green_gem_status",
                          .instructions = "s12_painting1_puzzle"});
}

PuzzleUnit s12_painting2_puzzle_unit() {
    return painting_unit({.field = s12_painting2_puzzle,
                          .cls = "S12_PAINTING2_PUZZLE",
                          .tile_cls = "S12_PAINTING2_PUZZLE_TILE",
                          .slider = "s12_painting2_slider",
                          .slider_cls = "S12_PAINTING2_SLIDER",
                          .gem = "s12_red_gem",
                          .gem_cls = "S12_RED_GEM",
                          .gem_item = "s12redgem",
                          .status = "painting2_status",
                          .gem_status = "red_gem_status",
                          .instructions = "s12_painting2_puzzle"});
}

}  // namespace hrx::game
