/*
 * Passes each page's URL to the application object, reading it through the same getters that
 * callers can use.
 */
#include "frame/StoreLinks.h"

#include "engine/core/Application.h"

#ifndef TESSELLON_STORE_URL
// Applies only when the build defines no URL; a build's own value must be a quoted string literal,
// as it initialises a std::string.
#define TESSELLON_STORE_URL "https://play.google.com/store/apps/details?id=org.tessellon.game"
#endif
#ifndef TESSELLON_DEVELOPER_URL
#define TESSELLON_DEVELOPER_URL "https://play.google.com/store/apps/developer?id=Tessellon"
#endif

namespace {

void open(const std::string& url) {
    // Without an application object (a bare engine) there is no one to ask.
    if (engine::Application* app = engine::Application::getInstance()) {
        app->openURL(url);
    }
}

} // namespace

const std::string& StoreLinks::getStoreUrl() {
    // Built on the first call and kept until exit, so the returned reference stays valid between
    // calls.
    static const std::string url = TESSELLON_STORE_URL;
    return url;
}

const std::string& StoreLinks::getDeveloperUrl() {
    static const std::string url = TESSELLON_DEVELOPER_URL;
    return url;
}

void StoreLinks::openStorePage() {
    open(getStoreUrl());
}

void StoreLinks::openDeveloperPage() {
    open(getDeveloperUrl());
}
