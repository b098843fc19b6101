#pragma once

// Scaling by a step per tick: a cabinet's doors narrowing until they stand
// open.
//
//   scale_x_to(own("s10_dp_door_left"), 1),
//   tick(scale_x_step("open_s10_cabinet_doors", -0.1, 0), own("s10_dp_door_left")),

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx::game {

Effect scale_x_to(Ref obj, double scale);

// A tick handler: each tick the horizontal scale of the object it is bound
// to moves by `step`, never past `end`; the tick that finds it at `end` sets
// it there exactly, unbinds itself and applies `then` (self is the object).
Handler scale_x_step(std::string name, double step, double end, Effects then = {});

}  // namespace hrx::game
