#pragma once

// The book of potions of scene 11 (s11_book_cu, S11_BOOK_CU): its two pages
// open at the label `book_status` holds, "torn" without the purple potion's
// page, "not_torn" once the loose page is back in.

#include "game/interaction/scene_unit.hpp"

namespace hrx::game {

PuzzleUnit s11_book_cu_unit();

}  // namespace hrx::game
