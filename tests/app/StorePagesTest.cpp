// The two store pages open through the application's open-URL service, one
// URL each, exactly as the build set them.
#include "app/StorePages.h"

#include "app/GameApp.h"
#include "support/JournalCapture.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

namespace {

TEST(StorePages, EachPageOpensItsOwnURLThroughTheOpenURLService) {
    testsupport::RecordingPlatform platform;
    platform.install();
    platform.openURLResult = false; // a platform that cannot open it: nothing more happens
    testsupport::JournalCapture journal;
    GameApp app;

    StorePages::openGamePage();
    StorePages::openDeveloperPage();
    EXPECT_EQ(platform.urls,
              (std::vector<std::string>{StorePages::getGameURL(), StorePages::getDeveloperURL()}));
    EXPECT_EQ(StorePages::getGameURL().rfind("https://", 0), 0u);
    EXPECT_EQ(StorePages::getDeveloperURL().rfind("https://", 0), 0u);
    EXPECT_NE(StorePages::getGameURL(), StorePages::getDeveloperURL());
    EXPECT_EQ(journal.take({"url"}).size(), 2u);
}

} // namespace
