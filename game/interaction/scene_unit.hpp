#pragma once

// A scene unit: everything one scene brings, in one value. The shell builds
// its tables and its scene list from the units app/ hands it, so a new scene
// is one folder under game/scenes/ and one line in that list.
//
//   SceneUnit scene_03_unit() {
//       return {
//           .id = "scene_03",
//           .objects = {{"s3_hero_anim", "S3_HERO_ANIM"}, {"ha_ladder", "HP_ZONE"}},
//           .children = {{"S3_HERO_ANIM", "hero", "HERO"}},
//           .labels = {{"S3_HERO_ANIM", "action1", 2}, {"HERO", "walk"}},
//           .state = {{"torch_status", "not_available"}},
//           .texts = {.dialogue = {"s3axe_not_used"}, .items = {"s3key1"}},
//           .puzzles = {s3_puzzle_unit()},
//           .rules = rules(),
//           .frames = frame_scripts(),
//           .initialise = start_state(),
//       };
//   }
//
// Declaring a unit checks every name its rules, frame scripts, handlers and
// effects rely on (game/interaction/rules.hpp) against the art and against
// the unit's own declarations, and reports each fault at load with the unit
// and the row, whether or not any play reaches that branch.

#include <string>
#include <vector>

#include "game/interaction/overlay.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/rules.hpp"
#include "game/interaction/values.hpp"
#include "game/scene_entry.hpp"

namespace hrx {
class MovieCode;
}

namespace hrx::game {

// A child of GameTimeline on the scene's frame, and its class.
struct Object {
    std::string name;
    std::string cls;
};

// A named child clip of a class.
struct Child {
    std::string cls;
    std::string name;
    std::string child_cls;
};

// A label a class must have, at `frame` (0: at any frame).
struct Label {
    std::string cls;
    std::string label;
    int frame = 0;
};

// A piece of scene or puzzle state and the value it starts from.
struct StateField {
    enum class Kind { status, number, list, number_list };
    // When the start value is set: by the initialiser (so on every retry),
    // only on entering the scene's frame, once when the game starts (kept
    // from then on across entries and retries), or never (the field is only
    // set in play, and an unset field counts as none of its values).
    enum class Reset { initialise, enter, game_start, never };

    std::string name;
    Kind kind = Kind::status;
    std::string text;  // a status field's start; "" leaves it unset
    long long number = 0;
    std::vector<std::string> list;
    std::vector<long long> numbers;
    Reset reset = Reset::initialise;

    StateField(std::string n, const char* start, Reset r = Reset::initialise)
        : name(std::move(n)), text(start), reset(r) {}
    StateField(std::string n, int start, Reset r = Reset::initialise)
        : name(std::move(n)), kind(Kind::number), number(start), reset(r) {}
    StateField(std::string n, std::vector<std::string> start, Reset r = Reset::initialise)
        : name(std::move(n)), kind(Kind::list), list(std::move(start)), reset(r) {}
    StateField(std::string n, NumberList start, Reset r = Reset::initialise)
        : name(std::move(n)), kind(Kind::number_list), numbers(std::move(start.values)), reset(r) {}
};

// A puzzle or close-up clip, made once at start-up and hosted over the scene.
struct PuzzleUnit {
    HostedClip host;
    std::vector<Child> children;
    std::vector<Label> labels;
    // The clip's own state, set to its start each time the clip enters frame 1
    // (when it is made, and when it is opened afresh after a solve).
    std::vector<StateField> state;
    std::vector<FrameRow> frames;
    // What the word that made the unit found wrong in what it was handed
    // (game/interaction/lock.hpp), reported at load with the unit.
    std::vector<std::string> faults = {};
};

struct SceneUnit {
    std::string id;  // the label of the scene's frame of GameTimeline
    std::vector<Object> objects;
    std::vector<Child> children;
    std::vector<Label> labels;
    std::vector<StateField> state;
    std::vector<std::string> timers;  // the timers it owns, by name
    std::vector<std::string> sounds;  // sounds of the movie it plays
    SceneTexts texts;
    std::vector<PuzzleUnit> puzzles;
    std::vector<OverlayClip> overlays;  // made at start-up, played over everything
    RuleTable rules;
    std::vector<FrameRow> frames;
    // initialise_scene_NN: on entering the frame and on every retry.
    Effects initialise;
    // Extras of the scene frame, run only on entering it (not on a retry).
    Effects on_enter;
    Effects after_enter;
    // Run when the instructions screen starts rolling up in this scene.
    Effects instructions_closed;
};

// Declares the units to the game's code: their art needs, frame scripts,
// rules and hosted clips, every name they rely on, and what the shell runs.
void declare_units(MovieCode& code, Game& g, const std::vector<SceneUnit>& units);

}  // namespace hrx::game
