#pragma once

// The wall clock's close-up of scene 7 (s7_clock_cu, S7_CLOCK_CU): two knobs
// turn the hour and the minute hand one of twelve places on. Every turn
// records in clock_time whether the clock shows the guard's tea time;
// closing the close-up reads it (the scene chimes when it is right).

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

// `closed`: what closing the close-up does in the scene.
PuzzleUnit s7_clock_cu_unit(Effects closed);

}  // namespace hrx::game
