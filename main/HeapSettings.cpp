#include "main/HeapSettings.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tessellon {

void HeapSettings::apply() {
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    // Setting either threshold turns off glibc's moving of both; the top of
    // the heap is trimmed past the same size.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnMappingBytes);
#endif
}

} // namespace tessellon
