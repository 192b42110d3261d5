#include "main/HeapSettings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessellon {

void HeapSettings::apply() {
#if defined(__GLIBC__)
    // Setting either threshold turns off glibc's moving of both; the top of
    // the heap is trimmed past the same size.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnMappingBytes);
#endif
}

} // namespace tessellon
