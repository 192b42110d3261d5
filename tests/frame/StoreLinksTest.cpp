// The pages the store buttons open: the build's addresses unless the store
// names web addresses of its own, and a word in the window when no browser
// could be started, which goes away by itself.
#include "frame/StoreLinks.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "frame/LinkNotice.h"
#include "menu/SceneMenu.h"
#include "support/GameTestFixture.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kRateButton{288.0f, 175.0f};
constexpr engine::Vec2 kMoreGamesButton{480.0f, 175.0f};

// Runs the real menu against a recording platform: the tests tap its buttons, then read which
// addresses reached the platform and what the notice says.
class StoreLinksTest : public testsupport::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        platform.install();
    }
    // Label strings of the current notice in child order. An empty list means no notice is up, or
    // one without labels.
    static std::vector<std::string> noticeTexts() {
        std::vector<std::string> texts;
        if (LinkNotice* notice = LinkNotice::current()) {
            for (const auto& child : notice->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                    texts.push_back(label->getString());
                }
            }
        }
        return texts;
    }

    testsupport::RecordingPlatform platform;
};

TEST_F(StoreLinksTest, APageNoBrowserOpensIsSaidSoInTheWindowForAWhile) {
    startMenu();
    tap(kRateButton);
    // Comparing the whole list also proves that one tap opens exactly one page.
    EXPECT_EQ(platform.urls, std::vector<std::string>{StoreLinks::getStoreUrl()});
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{}) << "opened: nothing to say";

    // From here the platform reports that no browser started, so each tap should end in a notice.
    platform.openURLResult = false;
    tap(kMoreGamesButton);
    EXPECT_EQ(noticeTexts(),
              (std::vector<std::string>{LinkNotice::kText, StoreLinks::getDeveloperUrl()}));
    tap(kRateButton);
    EXPECT_EQ(noticeTexts(),
              (std::vector<std::string>{LinkNotice::kText, StoreLinks::getStoreUrl()}))
        << "one notice, the latest";
    // Steps are counted at 60 frames a second. The checks fall ten frames before and ten after
    // this count, which leaves room for rounding.
    const int shownFrames =
        static_cast<int>((LinkNotice::kShownSeconds + LinkNotice::kFadeSeconds) * 60);
    step(shownFrames - 10);
    EXPECT_NE(LinkNotice::current(), nullptr);
    step(20);
    EXPECT_EQ(LinkNotice::current(), nullptr);
    EXPECT_EQ(scene()->getMainLayerClassName(), "SceneMenu");
}

TEST_F(StoreLinksTest, TheStoreMayNameOtherWebAddresses) {
    // Read before either key is written, so it is the fallback that refused values are compared
    // with.
    const std::string builtIn = StoreLinks::getStoreUrl();
    struct Case {
        const char* stored;
        bool taken;
    };
    // Only http and https addresses without spaces or line breaks are taken; empty text counts as
    // no address.
    const Case cases[] = {
        {"https://example.org/tessellon", true},
        {"http://games.example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each round overwrites both keys, so a refused value must lead back to the built-in
        // address, not to the one accepted a round earlier.
        store->setStringForKey(StoreLinks::kStoreKey, c.stored);
        store->setStringForKey(StoreLinks::kDeveloperKey, c.stored);
        EXPECT_EQ(StoreLinks::getStoreUrl(), c.taken ? c.stored : builtIn);
        // The developer page has a different built-in address, so this only checks whether the
        // stored text is returned.
        EXPECT_EQ(StoreLinks::getDeveloperUrl() == c.stored, c.taken);
    }
    store->setIntegerForKey(StoreLinks::kStoreKey, 5);
    EXPECT_EQ(StoreLinks::getStoreUrl(), builtIn) << "a value of another type is none";
}

} // namespace
