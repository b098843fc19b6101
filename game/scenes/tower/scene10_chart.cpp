/*
 * Declares a picture close-up with one frame script, which just stops the clip there.
 */
#include "game/scenes/tower/scene10_chart.hpp"

namespace hrx::game {

PuzzleUnit s10_chart_cu_unit() {
    return {
        .host = {.field = "s10_chart_cu", .cls = "S10_CHART_CU", .kind = PuzzleKind::picture},
        .frames = {{"S10_CHART_CU", 1, {stop()}}},
    };
}

}  // namespace hrx::game
