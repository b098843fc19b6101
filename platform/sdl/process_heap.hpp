#pragma once

namespace hrx {

// Made first by the platform, before any thread of the game starts: every
// thread allocates from one heap. glibc otherwise gives each thread that
// allocates (the picture workers, the mixer, the rasteriser's) a heap of its
// own, and each keeps the pages of its busiest moment.
struct OneHeap {
    OneHeap();
};

}  // namespace hrx
