/*
 * Keeps one pointer to the current platform, which falls back to a static NullPlatform.
 */
#include "engine/core/Platform.h"

#include "engine/core/NullPlatform.h"

namespace engine {

namespace {
NullPlatform nullPlatform;
Platform* current = &nullPlatform;
} // namespace

Platform& platform() {
    return *current;
}

void setPlatform(Platform* p) {
    current = p ? p : &nullPlatform;
}

} // namespace engine
