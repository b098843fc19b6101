#pragma once

// Whether SDL_image will find a size in an SVG file. Its SVG reader leaks
// the picture it parsed when it finds none (a width or height of 0 after the
// viewBox is taken into account), so such a file is refused before it gets
// there. The tags are read as that reader reads them: the text ends at the
// first NUL byte, an element runs from "<" to the next ">" and is not read
// without one, its name runs to the first blank, only its first 127
// attributes count, comments, declarations and what stands in <defs> are
// skipped, and every <svg> element sets the size anew.

#include <string>

namespace hrx {

bool svg_has_size(const std::string& text);

}  // namespace hrx
