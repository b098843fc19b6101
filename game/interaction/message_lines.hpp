#pragma once

// A line a puzzle panel shows as it is played ("Wrong Order"), from the
// text table message_array in the player's language, so that the scene's
// code holds no words of its own. The unit declares each key in
// .texts.messages; a key it does not declare is a load fault.
//   set_text(part("s4_message"), message_line("s4_wrong_order"))
//   set_text(part("s4_message"), message_line("s4_blades_remain", 11))   // "{n} blades remain"

#include <string>

#include "game/interaction/rules.hpp"

namespace hrx::game {

Value message_line(std::string key);
// The line with `n` where its text says {n}.
Value message_line(std::string key, long long n);

}  // namespace hrx::game
