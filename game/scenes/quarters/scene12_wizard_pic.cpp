/*
 * Declares a picture-type close-up whose only frame script stops the clip on its first frame.
 */
#include "game/scenes/quarters/scene12_wizard_pic.hpp"

namespace hrx::game {

PuzzleUnit s12_wizard_pic_cu_unit() {
    return {
        .host = {.field = s12_wizard_pic_cu, .cls = "S12_WIZARD_PIC_CU", .kind = PuzzleKind::picture},
        .frames = {{"S12_WIZARD_PIC_CU", 1, {stop()}}},
    };
}

}  // namespace hrx::game
