// Skeletons: keyframe sampling, posing bones and slots over the set-up pose,
// the readers' strictness, tracks and their completion, the shipped bomb
// explosion, and files that are missing or malformed.
#include "engine/scene/SkeletonAnimation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/skeleton/SkeletonData.h"
#include "engine/scene/skeleton/SkeletonPose.h"
#include "engine/scene/skeleton/TextureAtlas.h"
#include "engine/scene/skeleton/Timeline.h"
#include "support/SkeletonTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Builds one key; a timeline with a single value, such as rotation or alpha, uses only `a`.
Keyframe key(float time, float a, float b = 0, bool stepped = false) {
    Keyframe k;
    k.time = time;
    k.a = a;
    k.b = b;
    k.stepped = stepped;
    return k;
}

TEST(TimelineTest, SamplesInStraightLinesHoldsSteppedKeysAndClampsAtTheEnds) {
    // The middle key is stepped: from 0 to 1 the values slide, so 0.25 gives 2.5 and 12.5, but
    // from 1 to 2 they stay at 10 and 20. That is why 1.75 still reads the middle key and 2.0
    // jumps straight to 30. Times before the first key or after the last read that key's value.
    Timeline t{TimelineKind::Translate, 0, {key(0, 0, 10), key(1, 10, 20, true), key(2, 30, 20)}};
    struct Case {
        float time;
        Vec2 value;
    };
    const Case cases[] = {
        {-1.0f, {0, 10}}, {0.0f, {0, 10}},   {0.25f, {2.5f, 12.5f}}, {0.5f, {5, 15}},
        {1.0f, {10, 20}}, {1.75f, {10, 20}}, {2.0f, {30, 20}},       {9.0f, {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Vec2 v = t.sample(c.time);
        EXPECT_FLOAT_EQ(v.x, c.value.x);
        EXPECT_FLOAT_EQ(v.y, c.value.y);
    }
    // The index is that of the last key at or before the time, so a time ahead of the first key
    // has none and gives -1. A time exactly on a key already belongs to it.
    EXPECT_EQ(t.keyIndexAt(-0.1f), -1);
    EXPECT_EQ(t.keyIndexAt(0.0f), 0);
    EXPECT_EQ(t.keyIndexAt(1.5f), 1);
    EXPECT_EQ(t.keyIndexAt(3.0f), 2);

    // Two keys at one time make a jump: the later one holds from then on.
    Timeline jump{TimelineKind::Alpha, 0, {key(0, 0), key(1, 0), key(1, 1), key(2, 1)}};
    // Just before 1 the sample lies between the keys at 0 and the first key at 1, both 0, so no
    // trace of the jump shows early.
    EXPECT_FLOAT_EQ(jump.sample(0.999f).x, 0.0f);
    EXPECT_FLOAT_EQ(jump.sample(1.0f).x, 1.0f);
    // With one key there is nothing to slide between, so its value holds both before and after its
    // time.
    Timeline single{TimelineKind::Rotate, 0, {key(0.5f, 45)}};
    EXPECT_FLOAT_EQ(single.sample(0.0f).x, 45.0f);
    EXPECT_FLOAT_EQ(single.sample(3.0f).x, 45.0f);
}

// Each region line gives a name, then left, top, width and height in pixels of the page above it.
// Text after a # is ignored, both on a line of its own and behind a statement.
const char* const kAtlas = "# two regions\n"
                           "page parts.png\n"
                           "region box 0 0 20 10\n"
                           "region dot 20 0 8 8  # beside it\n";

// An arm on a body: the arm sits 10 to the right of the body, the body 100
// to the right of the root; "wave" moves, turns and grows them and fades and
// then hides the arm.
const char* const kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 100, "rotation": 90},
    {"name": "arm", "parent": "body", "x": 10, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "box"},
    {"name": "arm", "bone": "arm", "attachment": "dot", "color": [1, 0.5, 0, 0.5],
     "blend": "additive"}
  ],
  "skins": {
    "default": {"body": {"box": {}}, "arm": {"dot": {"width": 16, "height": 4}}},
    "big": {"arm": {"dot": {"region": "box", "width": 40, "height": 20}}}
  },
  "animations": {
    "wave": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 20, "y": 40}],
                         "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -90}]},
                "arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 2}]}},
      "slots": {"arm": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}],
                        "attachment": [{"time": 0.75, "name": null}]}}
    },
    "still": {"duration": 2}
  }
})";

// Only the first match is replaced, so `from` must be long enough to pick the intended place. Text
// that is not found fails the test, so a change to the skeleton cannot quietly turn a case into a
// parse of the unedited file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A failed parse is recorded but does not stop the caller, which then works on whatever the data
// holds.
SkeletonData parseOrFail(const std::string& json, float scale = 1.0f) {
    TextureAtlas atlas;
    SkeletonData data;
    std::string error;
    EXPECT_TRUE(TextureAtlas::parse(kAtlas, atlas, error)) << error;
    EXPECT_TRUE(SkeletonData::parse(json, atlas, scale, data, error)) << error;
    return data;
}

// Turning by 90 degrees goes through sines and cosines, so world positions are compared with a
// small tolerance instead of exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(SkeletonPoseTest, AnimationsAddToTranslationAndRotationAndMultiplyScaleAndAlpha) {
    auto data = std::make_shared<SkeletonData>(parseOrFail(kSkeleton));
    const SkeletonAnimationData& wave = data->animations.at("wave");
    // "wave" states no duration and takes it from its keys, while "still" has no keys and must
    // state its own.
    EXPECT_FLOAT_EQ(wave.duration, 1.0f) << "the last key's time";
    EXPECT_FLOAT_EQ(data->animations.at("still").duration, 2.0f);
    SkeletonPose pose(data);
    // Indices follow the order of the file's bone list: 0 is the root, 1 the body, 2 the arm. The
    // references stay in use through the later calls, so the pose has to change its bones in
    // place.
    const BonePose& body = pose.bones()[1];
    const BonePose& arm = pose.bones()[2];

    // Set-up pose: the body turned a quarter counter-clockwise, so the arm's
    // 10 to the right of it points up.
    expectNear(body.world.apply({0, 0}), {100, 0});
    // The body's quarter turn takes the arm's offset (10, 0) to (0, 10), which is added to the
    // body's own (100, 0).
    expectNear(arm.world.apply({0, 0}), {100, 10});
    // Scaled 2 along the arm.
    expectNear(arm.world.apply({1, 0}), {100, 12});
    // The set-up alpha is the fourth number of the slot's colour.
    EXPECT_FLOAT_EQ(pose.slots()[1].alpha, 0.5f);
    EXPECT_EQ(pose.slots()[1].attachment, "dot");

    // Halfway through, the translation is (10, 20) on top of (100, 0), and the rotation is -45 on
    // top of 90. Scale works by multiplying: the arm's keys give 2 and 1.5, against 2 and 1 in the
    // set-up pose.
    pose.apply(wave, 0.5f);
    pose.updateWorldTransforms();
    EXPECT_FLOAT_EQ(body.local.x, 110.0f);
    EXPECT_FLOAT_EQ(body.local.y, 20.0f);
    EXPECT_FLOAT_EQ(body.local.rotation, 45.0f);
    EXPECT_FLOAT_EQ(arm.local.scaleX, 4.0f) << "2 in the set-up pose times 2";
    EXPECT_FLOAT_EQ(arm.local.scaleY, 1.5f);
    EXPECT_FLOAT_EQ(pose.slots()[1].alpha, 0.25f) << "half of the colour's 0.5";
    // The only attachment key is at 0.75, so before that the set-up attachment stays.
    EXPECT_EQ(pose.slots()[1].attachment, "dot");

    // Starting again from the set-up pose keeps the values from half a second out of the sums
    // below.
    pose.setToSetupPose();
    pose.apply(wave, 1.0f);
    pose.updateWorldTransforms();
    // At the last key the body has moved by the full (20, 40). Its rotation is 90 - 90 = 0, so the
    // arm's offset of 10 points right again and the arm lands at (130, 40).
    expectNear(body.world.apply({0, 0}), {120, 40});
    // The body straight again.
    expectNear(arm.world.apply({0, 0}), {130, 40});
    // A null name in the key reads back as an empty attachment name.
    EXPECT_EQ(pose.slots()[1].attachment, "") << "hidden from 0.75 s";

    // The reset must undo the attachment as well as the movement, or a slot hidden by one
    // animation would stay hidden in the next.
    pose.setToSetupPose();
    pose.updateWorldTransforms();
    expectNear(arm.world.apply({0, 0}), {100, 10});
    EXPECT_EQ(pose.slots()[1].attachment, "dot");

    // Scale multiplies every length the file gives.
    SkeletonData half = parseOrFail(kSkeleton, 0.5f);
    EXPECT_FLOAT_EQ(half.bones[1].setup.x, 50.0f);
    // The timelines of all bones and slots share one list, so the loop looks for the kind. "wave"
    // has a single translate timeline, whose second key moves y by 40, halved to 20.
    for (const Timeline& t : half.animations.at("wave").timelines) {
        if (t.kind == TimelineKind::Translate) {
            EXPECT_FLOAT_EQ(t.keys[1].b, 20.0f);
        }
    }
    EXPECT_FLOAT_EQ(half.findAttachment("default", 1, "dot")->width, 8.0f);
    // The default skin gives the box no size, so it takes the region's height of 10, and that is
    // scaled too.
    EXPECT_FLOAT_EQ(half.findAttachment("default", 0, "box")->height, 5.0f) << "region's size";
    EXPECT_FLOAT_EQ(half.bones[1].setup.rotation, 90.0f) << "angles are not lengths";
}

TEST(SkeletonDataTest, OneFaultMakesTheWholeFileMalformed) {
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each row makes one edit to the good skeleton and names a piece of the error it must cause.
    // The parser is strict on purpose here: a misspelt key, a bone listed before its parent, or
    // keys out of time order reject the file instead of being skipped.
    const Case cases[] = {
        {"\"bones\": [", "\"bones\": [}", "not JSON"},
        {"{\"name\": \"root\"},", "{\"name\": \"root\"}, {\"name\": \"root\"},", "repeated bone"},
        {"\"parent\": \"body\"", "\"parent\": \"hand\"", "parent not listed before it"},
        {"\"x\": 100,", "\"x\": \"100\",", "is not a number"},
        {"\"x\": 100,", "\"x\": 1e30,", "is not a number within"},
        {"\"rotation\": 90", "\"rotaion\": 90", "unknown key rotaion"},
        {"\"bone\": \"arm\"", "\"bone\": \"leg\"", "unknown bone leg"},
        {"\"color\": [1, 0.5, 0, 0.5]", "\"color\": [1, 0.5, 0]", "four numbers"},
        {"\"color\": [1, 0.5, 0, 0.5]", "\"color\": [1, 2, 0, 0.5]", "outside 0..1"},
        {"\"blend\": \"additive\"", "\"blend\": \"screen\"", "neither alpha nor additive"},
        {"\"region\": \"box\"", "\"region\": \"cube\"", "region the atlas lacks"},
        {"\"width\": 16", "\"width\": 0", "empty size"},
        {"\"arm\": {\"dot\": {\"region\"", "\"leg\": {\"dot\": {\"region\"", "is not a slot"},
        {"{\"time\": 1, \"x\": 20, \"y\": 40}", "{\"time\": -1, \"x\": 20, \"y\": 40}",
         "out of time order"},
        {"{\"time\": 0, \"angle\": 0}, {\"time\": 1,", "{\"time\": 2, \"angle\": 0}, {\"time\": 1,",
         "out of time order"},
        {"{\"time\": 0, \"angle\": 0}, ", "{\"angle\": 0}, ", "has no time"},
        {"\"rotate\": [", "\"spin\": [", "unknown timeline spin"},
        {"\"name\": null", "\"name\": 3", "neither a name nor null"},
        {"\"value\": 0}", "\"value\": \"none\"}", "is not a number"},
        {"{\"time\": 0, \"value\": 1}", "{\"time\": 0, \"value\": 1, \"stepped\": 1}",
         "is not true or false"},
        {"\"still\": {\"duration\": 2}",
         "\"still\": {\"duration\": 0.5, \"bones\": {\"arm\": "
         "{\"scale\": [{\"time\": 1}]}}}",
         "ends before its last key"},
        {"\"slots\": {\"arm\"", "\"slots\": {\"tail\"", "is unknown"},
        {"\"scale\": [{\"time\": 0, \"x\": 1, \"y\": 1}, {\"time\": 1, \"x\": 3, \"y\": 2}]",
         "\"scale\": []", "at least one key"},
    };
    // One good atlas serves all rows, so a failure can come only from the edited skeleton text.
    TextureAtlas atlas;
    std::string error;
    ASSERT_TRUE(TextureAtlas::parse(kAtlas, atlas, error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        SkeletonData data;
        EXPECT_FALSE(
            SkeletonData::parse(replaced(kSkeleton, c.from, c.to), atlas, 1.0f, data, error));
        // Checking the reason makes sure the edit was refused for its own fault and not for some
        // other one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    SkeletonData data;
    // These two are valid JSON but no skeleton: one has an empty bone list, the other is not an
    // object at the top.
    EXPECT_FALSE(SkeletonData::parse("{\"bones\": []}", atlas, 1.0f, data, error));
    EXPECT_FALSE(SkeletonData::parse("[1, 2]", atlas, 1.0f, data, error));
}

TEST(TextureAtlasTest, ReadsPagesAndRegionsAndRejectsAnythingElse) {
    TextureAtlas atlas;
    std::string error;
    // A region belongs to the page named last above it, so "far" must land on the second page
    // although "box" and "dot" stay on the first.
    ASSERT_TRUE(TextureAtlas::parse(std::string(kAtlas) + "page more.png\nregion far 1 2 3 4\n",
                                    atlas, error))
        << error;
    ASSERT_EQ(atlas.pages, (std::vector<std::string>{"parts.png", "more.png"}));
    EXPECT_EQ(atlas.regions.at("dot").page, 0);
    EXPECT_EQ(atlas.regions.at("dot").rect, Rect(20, 0, 8, 8));
    EXPECT_EQ(atlas.regions.at("far").page, 1);
    EXPECT_EQ(atlas.regions.at("far").rect, Rect(1, 2, 3, 4));

    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"region a 0 0 1 1\npage p.png\n", "line 1: region before any page"},
        {"page p.png\nregion a 0 0 1 1\nregion a 1 1 1 1\n", "line 3: repeated region a"},
        {"page p.png\nregion a 0 -1 1 1\n", "line 2: region needs"},
        {"page p.png\nregion a 0 0 1.5 1\n", "region needs"},
        {"page p.png\nregion a 0 0 0 1\n", "region needs"},
        {"page p.png\nregion a 0 0 1\n", "region needs"},
        {"page p.png\nregion a 0 0 1 1 1\n", "region needs"},
        {"page\n", "page needs one file name"},
        {"page p.png\nframe a 0 0 1 1\n", "unknown statement frame"},
        {"# nothing\n", "no page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The atlas passed in was already filled by the good parse above. The first row therefore
        // also shows that pages from an earlier call do not count for a new text.
        EXPECT_FALSE(TextureAtlas::parse(c.text, atlas, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// --- the node ---

class SkeletonAnimationTest : public fxtest::World {
protected:
    // The node is added without an animation, so each test chooses its track and whether it loops.
    SkeletonAnimation* addExplosion() {
        auto* bomb = scene()->addChild(
            SkeletonAnimation::createWithJsonFile("newimg/skeleton.json", "newimg/skeleton.atlas"),
            5);
        bomb->setPosition(285, 872);
        return bomb;
    }
};

TEST_F(SkeletonAnimationTest, TheBombExplodesForAboutASecondAndThenSaysSo) {
    SkeletonAnimation* bomb = addExplosion();
    ASSERT_TRUE(bomb->isValid());
    EXPECT_TRUE(bomb->setSkin("default"));
    std::vector<std::pair<int, std::string>> ended;
    bomb->setCompleteListener(
        [&](int track, const std::string& name) { ended.emplace_back(track, name); });
    // A node with no track counts as complete, so only the check after setAnimation shows that
    // something is playing.
    EXPECT_TRUE(bomb->isComplete()) << "nothing plays yet";
    ASSERT_TRUE(bomb->setAnimation(0, "explode", false));
    EXPECT_FALSE(bomb->isComplete());
    EXPECT_EQ(warnings(""), 0u) << "every picture found";

    // A step is one sixtieth of a second, so this stops at half a second, when the explosion is at
    // its fullest.
    step(30);
    const RenderQueue& mid = draw();
    EXPECT_GT(mid.quadCount(), 5u) << "smoke, ring and shards at mid-explosion";
    // This covers every corner of every quad, so a single shard thrown too far from the cell fails
    // the test.
    for (const Vertex& v : mid.vertices()) {
        EXPECT_LT(v.position.distance({285, 872}), 300.0f);
    }
    // 59 frames in all are about 0.98 seconds, just short of the end. The next two reach 61, and
    // frame 60 itself is not checked because summed float steps may fall on either side of 1.
    step(29);
    EXPECT_FALSE(bomb->isComplete());
    EXPECT_TRUE(ended.empty());
    step(2);
    EXPECT_TRUE(bomb->isComplete());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], std::make_pair(0, std::string("explode")));
    EXPECT_EQ(draw().quadCount(), 0u) << "everything has faded by the end";
    // Another second passes with the finished track still in place, and the listener must not hear
    // of it again.
    step(60);
    EXPECT_EQ(ended.size(), 1u) << "reported once";
    EXPECT_FLOAT_EQ(bomb->getPose()->data().animations.at("explode").duration, 1.0f);

    // The finished track is still listed with its animation name, now marked complete.
    nlohmann::json tree = bomb->describeTree();
    EXPECT_EQ(tree["class"], "SkeletonAnimation");
    EXPECT_EQ(tree["skin"], "default");
    EXPECT_EQ(tree["tracks"][0]["animation"], "explode");
    EXPECT_EQ(tree["tracks"][0]["complete"], true);
}

TEST_F(SkeletonAnimationTest, ALoopComesRoundAndAListenerMayRemoveTheNode) {
    SkeletonAnimation* bomb = addExplosion();
    ASSERT_TRUE(bomb->setAnimation(0, "explode", true));
    int rounds = 0;
    bomb->setCompleteListener([&](int, const std::string&) {
        // The listener removes the node while that node is calling it, so the node's update must
        // cope with losing its parent partway. After this the test asks only the scene and the
        // counter, because `bomb` may be gone.
        if (++rounds == 2) {
            bomb->removeFromParent();
        }
    });
    // 61 frames are about 1.017 seconds and pass the end of the one-second animation once.
    step(61);
    EXPECT_EQ(rounds, 1);
    EXPECT_FALSE(bomb->isComplete()) << "a loop never completes";
    // Track time keeps growing across rounds and is not wrapped back to the start.
    EXPECT_NEAR(bomb->getTrackTime(), 61.0f / 60.0f, 1e-4f);
    EXPECT_GT(draw().quadCount(), 0u) << "the second round shows the start again";
    // 121 frames in all pass the two-second mark, which ends the second round and triggers the
    // removal.
    step(60);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Long enough for a third round, which must not be reported once the node has left the scene.
    step(60);
    EXPECT_EQ(rounds, 2);
}

TEST_F(SkeletonAnimationTest, UnknownNamesChangeNothing) {
    SkeletonAnimation* bomb = addExplosion();
    EXPECT_FALSE(bomb->setSkin("gold"));
    EXPECT_EQ(bomb->getSkin(), "default");
    // A refused name leaves a track that was never started without an animation.
    EXPECT_FALSE(bomb->setAnimation(0, "implode", false));
    EXPECT_EQ(bomb->getAnimationName(0), "");
    ASSERT_TRUE(bomb->setAnimation(1, "explode", false));
    // A refused name must also leave a playing track alone, so "explode" goes on in track 1.
    EXPECT_FALSE(bomb->setAnimation(1, "implode", true));
    EXPECT_EQ(bomb->getAnimationName(1), "explode");
    // Completion is asked for each track: track 0 is empty and so complete, even while track 1
    // plays.
    EXPECT_TRUE(bomb->isComplete(0));
    bomb->clearTracks();
    EXPECT_TRUE(bomb->isComplete(1));
}

TEST_F(SkeletonAnimationTest, MissingOrMalformedFilesLogOnceAndShowNothing) {
    struct Case {
        std::string json;
        std::string atlas;
        std::string logged;
    };
    const std::string json = "newimg/skeleton.json", atlas = "newimg/skeleton.atlas";
    const Case cases[] = {
        {"newimg/none.json", atlas, "asset not found: newimg/none.json"},
        {json, "newimg/none.atlas", "asset not found: newimg/none.atlas"},
        {fxtest::fixture("malformed_skeleton.json"), atlas,
         "asset is malformed: " + fxtest::fixture("malformed_skeleton.json")},
        {json, fxtest::fixture("malformed.atlas"),
         "asset is malformed: " + fxtest::fixture("malformed.atlas")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Drops what earlier rows logged, so the counts below belong to this row alone.
        fakePlatform.clear();
        // Two nodes are made from the same files, yet only one warning may come of it, so a failed
        // load must be remembered and not reported afresh.
        for (int i = 0; i < 2; ++i) {
            auto* node =
                scene()->addChild(SkeletonAnimation::createWithJsonFile(c.json, c.atlas, 1.0f));
            EXPECT_FALSE(node->isValid());
            EXPECT_FALSE(node->setSkin("default"));
            EXPECT_FALSE(node->setAnimation(0, "explode", false));
            // A node that could not load reports itself complete, so code waiting for the end of
            // the effect is not held up.
            EXPECT_TRUE(node->isComplete());
        }
        // Updating and drawing the broken nodes must neither add a warning nor produce a quad.
        step(5);
        EXPECT_EQ(draw().quadCount(), 0u);
        EXPECT_EQ(warnings(""), 1u);
        EXPECT_EQ(warnings(c.logged), 1u);
        scene()->removeAllChildren();
    }
}

} // namespace
