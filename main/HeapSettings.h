// How the C library's allocator hands memory back. By default glibc raises
// its threshold for giving a large block a mapping of its own each time such
// a block is freed, so after the first scene change every decoded picture
// comes from the heap, where the holes it leaves are seldom returned: a run
// that goes through the modes again and again grows by megabytes that no
// one uses. A fixed threshold keeps every large picture (a board, a
// backdrop) in a mapping of its own, returned whole when it goes; smaller
// blocks, which a frame may ask for again and again, stay in the heap.
// Elsewhere this does nothing.
#pragma once

namespace tessellon {

class HeapSettings {
public:
    HeapSettings() = delete;

    // Blocks of at least this many bytes get a mapping of their own.
    static constexpr int kOwnMappingBytes = 1024 * 1024;

    // Before the game's first picture; called once, at the start.
    static void apply();
};

} // namespace tessellon
