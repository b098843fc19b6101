#pragma once

// The puzzle and close-up host: shows a hosted clip over the scene, drops the
// instructions screen over it, and takes it away again through its close
// button or its solved button, applying the scene's consequences of a solve.
//
// Every hosted clip is made once at start-up and keeps its frame and the
// state of its elements between openings and across retries. A puzzle unit
// (game/interaction/scene_unit.hpp) describes its clip once:
//
//   .host = {.field = "scene02_puzzle", .cls = "SCENE02_PUZZLE",
//            .instruction_key = "s2_wall_closet_puzzle", .solved = {...}},
//
// and the scene's rules open it: `open_puzzle` rows with open_puzzle_clip()
// (the instructions screen as the table below says), verb rules with
// open_clip() of the rule vocabulary (no instructions screen).

#include <string>
#include <utility>

#include "game/interaction/rules.hpp"

namespace hrx {
class Clip;
class DisplayObject;
class MovieCode;
}  // namespace hrx

namespace hrx::game {

class Game;

// The tap verb of the scene objects that open a puzzle: plays the select
// sound, then applies the object's opening rule (also when nothing opens).
inline constexpr Verb open_puzzle{"open_puzzle"};

enum class PuzzleKind {
    solved_button,        // frame 2 shows solved_puzzle_btn; its tap applies `solved`
    status_field,         // the clip records "solved" in `status_field` itself
    closes_itself,        // the clip takes itself away when solved
    state_read_on_close,  // the clip sets a field as it is played; `closed` reads it
    picture,              // a close-up with only its close button
};

// Where an opening sends the clip, unless the rule names a frame or label.
enum class OpensAt {
    frame_one,        // frame 1; a solved status-field clip at frame 2
    label_of_field,   // the label held in `label_field` (a book's page)
    where_it_stands,  // not moved at all
};

// When an open_puzzle opening drops the instructions screen over the clip.
enum class InstructionsWhen {
    always,
    while_unsolved,  // only while `status_field` is not "solved"
};

struct HostedClip {
    std::string field;  // the field of GameTimeline holding the clip
    std::string cls;    // its class, which must have the buttons of its kind
    PuzzleKind kind = PuzzleKind::solved_button;
    std::string instruction_key;  // "" for a clip without instructions
    InstructionsWhen instructions_when = InstructionsWhen::always;
    std::string status_field;  // for status-field clips
    OpensAt opens_at = OpensAt::frame_one;
    std::string label_field;  // for OpensAt::label_of_field
    // Applied after the clip has left the display: through its solved button
    // (the scene's consequences of a solve), or through its close button.
    Effects solved;
    Effects closed;
};

// Registers a hosted clip (once per field; a later call replaces it).
void host_puzzle(MovieCode& code, Game& g, HostedClip clip);
const HostedClip* hosted_clip(const Game& g, const std::string& field);

// Opening a clip: on top of everything, at frame 1 or where `where` or its
// description says, with close_puzzle bound to its close button.
void open_hosted_clip(Game& g, const std::string& field, const ClipTarget& where = {});
// An open_puzzle opening: open_hosted_clip, then the instructions screen
// where the clip has a key and its description asks for it.
Effect open_puzzle_clip(std::string field);

// The solve of a solved-button clip in one step: its close button unbound,
// the clip at its solved frame 2, and its OK button bound to close it. The
// clip is the hosted clip holding self, or the one named.
Effect solve();
Effect solve(std::string field);

// The tap handler of every hosted clip's close_btn and solved_puzzle_btn.
void close_puzzle(Game& g, DisplayObject& button);
Handler close_puzzle_handler();

// For the clips' own frame scripts: bind close_puzzle to one of their
// buttons, take it off again, or take the clip away itself.
void bind_close_puzzle(Game& g, DisplayObject& button);
void unbind_close_puzzle(DisplayObject& button);
void remove_hosted_clip(Game& g, Clip& clip);

// The hosted clip that holds `obj` (or is it), and its description; nulls
// when obj belongs to none.
std::pair<Clip*, const HostedClip*> owner_of(Game& g, DisplayObject& obj);

}  // namespace hrx::game
