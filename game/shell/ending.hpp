#pragma once

// The credits frame: the ending movie with the three pages of the last message.

namespace hrx {
class MovieCode;
}

namespace hrx::game {

class Game;

// The ending's movie folder, loaded at the credits.
inline constexpr const char* kEndingMovie = "end_movie";

void declare_ending(MovieCode& code, Game& g);
void create_last_message(Game& g);
// Frame 32 ("credits").
void start_ending(Game& g);
void show_next_ending_dialogue(Game& g);

}  // namespace hrx::game
