#pragma once

// GameTimeline's frames: start-up, the main menu, the intro, how-to-play, the
// passage into play, the scene frames, saving and loading, sound and the
// application's activation.

#include <string>
#include <vector>

namespace hrx {
class MovieCode;
class DisplayObject;
}  // namespace hrx

namespace hrx::game {

class Game;

// Registers the timeline's frame scripts and the needs of its own art.
void declare_flow(MovieCode& code, Game& g);
// The class of each intro page's caption, page 1 first: it tells ui
// "intro<N>" a line a field ("line1" ...).
std::vector<std::string> intro_caption_classes();

void navigate(Game& g, DisplayObject& tapped);
void next_intro(Game& g);
// False, with a fault reported, when the store could not be written.
bool save_game(Game& g);
void load_game_variables_populate(Game& g);
void new_game_variables_populate(Game& g);
void mutestatus(Game& g);
void setVol(Game& g, int level);
void handleActivate(Game& g);
void handleDeactivate(Game& g);
// Runs the current scene's initialiser (initialise_scene_NN) when its unit is built.
void initialise_scene(Game& g);

}  // namespace hrx::game
