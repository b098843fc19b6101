#include "platform/sdl/process_heap.hpp"

#include <cstdlib>  // defines __GLIBC__ on glibc

// Under AddressSanitizer the heap is the sanitizer's, not glibc's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define HRX_GLIBC_HEAP 1
#endif

namespace hrx {

OneHeap::OneHeap() {
#ifdef HRX_GLIBC_HEAP
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace hrx
