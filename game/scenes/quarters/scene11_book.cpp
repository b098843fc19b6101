/*
 * Describes a picture close-up with nothing to solve; both frames stop, so the page chosen through
 * book_status stays put.
 */
#include "game/scenes/quarters/scene11_book.hpp"

namespace hrx::game {

PuzzleUnit s11_book_cu_unit() {
    return {
        .host = {.field = "s11_book_cu",
                 .cls = "S11_BOOK_CU",
                 .kind = PuzzleKind::picture,
                 .opens_at = OpensAt::label_of_field,
                 .label_field = "book_status"},
        .labels = {{"S11_BOOK_CU", "torn"}, {"S11_BOOK_CU", "not_torn"}},
        .frames = {{"S11_BOOK_CU", 1, {stop()}}, {"S11_BOOK_CU", 2, {stop()}}},
    };
}

}  // namespace hrx::game
