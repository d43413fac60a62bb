#include "platform/ReturnFreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace voskel {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  // Trims the free pages of every arena, not only the top of the heap.
  malloc_trim(0);
#endif
}

}  // namespace voskel
