// The shared score display: the rolling counter and the best score raised
// live, with each scene's steps and texts, and the floating "+points" label.
#include "engine/scene/Label.h"
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testsupport::FrameHost;

// Checks the score display by setting the score on a bare host and running its counter. start()
// shows a host with one scene's rules, and roll() calls updateFontsScore directly, so the number
// of counter steps is exact and no other frame work takes part. The floating label is different:
// it lives on the director's actions and is tested with step(), one frame of a 60th of a second at
// a time. The tables hold one row per scene, because step sizes, fonts, places and lifetimes
// differ between them.
class GameFrameScore : public testsupport::GameTestFixture {
protected:
    FrameHost* start(const FrameRules& rules, int best = 30) {
        auto scene = engine::Scene::create();
        host = scene->addChild(std::make_unique<FrameHost>(rules));
        host->initStart(4, best);
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
        return host;
    }
    void roll(int frames) {
        for (int i = 0; i < frames; ++i) {
            host->updateFontsScore(1.0f / 60.0f);
        }
    }

    FrameHost* host = nullptr;
};

TEST_F(GameFrameScore, CounterRollsWithEachScenesStepsAndNeverCountsDown) {
    struct Case {
        const char* name;
        const FrameRules* rules;
        int score;
        // (frames rolled so far, scoreShow then, labelScore then)
        std::vector<std::tuple<int, int, std::string>> marks;
    };
    const Case cases[] = {
        // 30 big steps of 50 up to 1500, then 200 small steps of 5.
        {"colour 2500",
         &FrameRules::colour,
         2500,
         {{1, 50, "000050"},
          {30, 1500, "001500"},
          {31, 1505, "001505"},
          {230, 2500, "002500"},
          {240, 2500, "002500"}}},
        // The small step stops at a score that is not a multiple of 5.
        {"colour 12",
         &FrameRules::colour,
         12,
         {{1, 5, "000005"}, {2, 10, "000010"}, {3, 12, "000012"}, {10, 12, "000012"}}},
        {"pop 12", &FrameRules::pop, 12, {{3, 12, "000012"}}},
        // A gap above 1000 takes one big step, then small ones.
        {"line 1001",
         &FrameRules::line,
         1001,
         {{1, 50, "000050"},
          {2, 55, "000055"},
          {191, 1000, "001000"},
          {192, 1001, "001001"},
          {200, 1001, "001001"}}},
        {"jewel 30",
         &FrameRules::jewel,
         30,
         {{1, 1, "000001"}, {29, 29, "000029"}, {30, 30, "000030"}, {31, 30, "000030"}}},
        {"jewel 1011",
         &FrameRules::jewel,
         1011,
         {{1, 10, "000010"}, {2, 20, "000020"}, {3, 21, "000021"}}},
        // The block-puzzle preset: +10 a frame, plain text.
        {"block 300",
         &FrameRules::block,
         300,
         {{29, 290, "290"}, {30, 300, "300"}, {35, 300, "300"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(*c.rules);
        host->score = c.score;
        int rolled = 0;
        for (const auto& [frames, shown, text] : c.marks) {
            // Marks count frames from the start, so only the difference is rolled: from 31 to 230
            // that is 199 more.
            roll(frames - rolled);
            rolled = frames;
            EXPECT_EQ(host->scoreShow, shown) << "after " << frames << " frames";
            EXPECT_EQ(host->labelScore->getString(), text) << "after " << frames << " frames";
        }
    }
}

TEST_F(GameFrameScore, BestFollowsTheScoreFromTheFirstFrameItPassesIt) {
    struct Case {
        const FrameRules* rules;
        std::string bestBefore;
        std::string bestAfter;
    };
    const Case cases[] = {
        {&FrameRules::colour, "HI-Score: 1000", "HI-Score: 2500"},
        {&FrameRules::line, "HI-Score: 1000", "HI-Score: 2500"},
        {&FrameRules::jewel, "001000", "002500"},
    };
    for (const Case& c : cases) {
        start(*c.rules, 1000);
        EXPECT_EQ(host->labelScoreMax->getString(), c.bestBefore);
        // Below the best of 1000, so the roll must leave it alone.
        host->score = 900;
        roll(1);
        EXPECT_EQ(host->scoreMax, 1000);
        host->score = 2500;
        roll(1);
        // Raised at once while the shown score is still far below.
        EXPECT_EQ(host->scoreMax, 2500);
        EXPECT_EQ(host->labelScoreMax->getString(), c.bestAfter);
        // After two rolls colour shows 55: 5 for the gap of 900, then 50 for the gap of 2445.
        EXPECT_LT(host->scoreShow, 200);
    }
}

TEST_F(GameFrameScore, LabelsStandWhereEachSceneShowsThem) {
    struct Case {
        const FrameRules* rules;
        float bestSize;
        engine::Vec2 bestAt;
        engine::Vec2 bestAnchor;
        float shownSize;
        engine::Vec2 shownAt;
    };
    // Jewel centres its best score at x 384 with a middle anchor; the others start theirs at x 50
    // from the lower left corner.
    const Case cases[] = {
        {&FrameRules::colour, 60, {50, 1180}, {0, 0}, 80, {384, 1100}},
        {&FrameRules::pop, 40, {50, 1140}, {0, 0}, 60, {384, 1050}},
        {&FrameRules::line, 40, {50, 1140}, {0, 0}, 60, {384, 1050}},
        {&FrameRules::jewel, 40, {384, 1220}, {0.5f, 0.5f}, 60, {384, 1140}},
    };
    for (const Case& c : cases) {
        start(*c.rules);
        EXPECT_EQ(host->labelScoreMax->getFontSize(), c.bestSize);
        EXPECT_EQ(host->labelScoreMax->getPosition(), c.bestAt);
        EXPECT_EQ(host->labelScoreMax->getAnchorPoint(), c.bestAnchor);
        EXPECT_EQ(host->labelScoreMax->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_EQ(host->labelScoreMax->getLocalZOrder(), 3);
        EXPECT_EQ(host->labelScore->getString(), "000000");
        EXPECT_EQ(host->labelScore->getFontSize(), c.shownSize);
        EXPECT_EQ(host->labelScore->getPosition(), c.shownAt);
    }
}

// The floating label adds its points, shows "+points" where they were won and
// is gone after its scene's lifetime.
TEST_F(GameFrameScore, FloatingLabelAddsThePointsAndRemovesItselfOnTime) {
    struct Case {
        const char* name;
        const FrameRules* rules;
        float size;
        int z;
        int lifeFrames; // 1.6 s, 1.2 s, 2.3 s
    };
    const Case cases[] = {
        {"colour", &FrameRules::colour, 30, 3, 96},
        {"pop", &FrameRules::pop, 30, 3, 96},
        {"jewel", &FrameRules::jewel, 40, 4, 72},
        {"line", &FrameRules::line, 40, 4, 138},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(*c.rules);
        host->score = 100;
        host->createItemsScore(7, 40, {300, 400});
        // The points count at once, without waiting for the label's movement to end.
        EXPECT_EQ(host->score, 140);

        // The label is expected as the newest child, at the end of the list. The pointer is
        // borrowed and must not be used once the label has removed itself.
        auto* label = dynamic_cast<engine::Label*>(host->getChildren().back().get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "+40");
        EXPECT_EQ(label->getFontSize(), c.size);
        EXPECT_EQ(label->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(label->getScale(), 0.01f);
        // Counted with the label in it, so its removal shows as one child fewer.
        size_t children = host->getChildrenCount();

        // Two frames before the end, for example frame 94 of 96 for 1.6 s, the label is still
        // there, at full size and above the place where it began.
        step(c.lifeFrames - 2);
        EXPECT_EQ(host->getChildrenCount(), children);
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        EXPECT_GT(label->getPositionY(), 400.0f);
        // Two frames past the lifetime; the margin on both sides allows for rounding in the summed
        // frame times.
        step(4);
        EXPECT_EQ(host->getChildrenCount(), children - 1);
    }
}

} // namespace
