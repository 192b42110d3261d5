/*
 * Turns the two build-time URLs into strings and passes the chosen one to the running application,
 * with both open calls sharing one helper.
 */
#include "app/StorePages.h"

#include "engine/core/Application.h"

// Both come from the build settings (cmake/HostSettings.cmake).
#if !defined(TESSELLON_STORE_URL) || !defined(TESSELLON_DEVELOPER_URL)
#error "the build defines TESSELLON_STORE_URL and TESSELLON_DEVELOPER_URL"
#endif

namespace {

void open(const std::string& url) {
    // With no application instance yet, the request is dropped silently.
    if (engine::Application* app = engine::Application::getInstance()) {
        app->openURL(url);
    }
}

} // namespace

std::string StorePages::getGameURL() {
    return TESSELLON_STORE_URL;
}

std::string StorePages::getDeveloperURL() {
    return TESSELLON_DEVELOPER_URL;
}

void StorePages::openGamePage() {
    open(getGameURL());
}

void StorePages::openDeveloperPage() {
    open(getDeveloperURL());
}
