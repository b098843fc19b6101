/*
 * Builds a picture close-up without children, whose only script stops it on frame 1.
 */
#include "game/scenes/tower/scene07_notice.hpp"

namespace hrx::game {

PuzzleUnit s7_notice_cu_unit() {
    return {
        .host = {.field = "s7_notice_cu", .cls = "S7_NOTICE_CU", .kind = PuzzleKind::picture},
        .frames = {{"S7_NOTICE_CU", 1, {stop()}}},
    };
}

}  // namespace hrx::game
