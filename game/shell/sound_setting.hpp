#pragma once

// The player's sound on or off, kept across launches in a small store of its
// own, apart from the saved game's store.

#include "game/languages.hpp"

namespace hrx::game {

class Game;

inline constexpr const char* kSoundKey = "sound";

// Start-up: a sound the player turned off stays off.
void restore_sound_setting(Game& g);
// After the mute button: the choice outlives the run.
void remember_sound_setting(Game& g);

}  // namespace hrx::game
