/*
 * Declares a picture close-up whose frame 1 only stops, with no solved effects or state.
 */
#include "game/scenes/tower/scene09_notice.hpp"

namespace hrx::game {

PuzzleUnit s9_notice_cu_unit() {
    return {
        .host = {.field = "s9_notice_cu", .cls = "S9_NOTICE_CU", .kind = PuzzleKind::picture},
        .frames = {{"S9_NOTICE_CU", 1, {stop()}}},
    };
}

}  // namespace hrx::game
