// Once the heap settings are in force, a large block still gets a mapping of
// its own after a larger one was freed, which by glibc's default would have
// raised the threshold and put it in the heap, where its hole may stay.
#include "main/HeapSettings.h"

#include <cstdlib>
#include <gtest/gtest.h>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

TEST(HeapSettingsTest, ALargeBlockKeepsAMappingOfItsOwnAfterALargerOneIsFreed) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "glibc's own allocator only";
#else
    tessellon::HeapSettings::apply();
    // Volatile, so that the compiler keeps each allocation it could see through.
    void* volatile larger = std::malloc(16u << 20);
    std::free(larger);
    const size_t before = mallinfo2().hblks;
    // Larger than any hole the heap has, so it does not come from one.
    void* volatile block = std::malloc(8u << 20);
    const size_t during = mallinfo2().hblks;
    std::free(block);
    EXPECT_EQ(during, before + 1);
#endif
}

} // namespace
