/*
 * Works out a page's address afresh on each call, taking the stored string if it passes
 * isWebAddress and the built-in one otherwise, then hands it to the application and shows a
 * LinkNotice if that reports failure.
 */
#include "frame/StoreLinks.h"

#include "engine/core/Application.h"
#include "engine/core/UserDefault.h"
#include "frame/LinkNotice.h"

#include <algorithm>

#ifndef TESSELLON_STORE_URL
#define TESSELLON_STORE_URL "https://tessellon.org"
#endif
#ifndef TESSELLON_DEVELOPER_URL
#define TESSELLON_DEVELOPER_URL "https://tessellon.org"
#endif

namespace {

std::string setting(const char* key, const char* builtIn) {
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(key, "");
    return StoreLinks::isWebAddress(stored) ? stored : builtIn;
}

void open(const std::string& url) {
    // Without an application object (a bare engine) there is no one to ask.
    engine::Application* app = engine::Application::getInstance();
    if (app && !app->openURL(url)) {
        LinkNotice::show(url);
    }
}

} // namespace

bool StoreLinks::isWebAddress(const std::string& url) {
    // Searching back from position 0 can match only at the start, so this is a prefix test; it is
    // case-sensitive and refuses an upper-case scheme.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Read as unsigned, bytes from 0x80 up pass; as negative signed chars they would count as
    // control characters.
    return web && std::none_of(url.begin(), url.end(),
                               [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string StoreLinks::getStoreUrl() {
    return setting(kStoreKey, TESSELLON_STORE_URL);
}

std::string StoreLinks::getDeveloperUrl() {
    return setting(kDeveloperKey, TESSELLON_DEVELOPER_URL);
}

void StoreLinks::openStorePage() {
    open(getStoreUrl());
}

void StoreLinks::openDeveloperPage() {
    open(getDeveloperUrl());
}
