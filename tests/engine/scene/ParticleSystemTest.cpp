// Particle effects: the emitter's clock, lives, motion and colour ramps, the
// .plist reader's strictness, the shipped effects, and the node that shows
// them (quads, auto-removal, bad files, its own generator).
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/particle/ParticleConfig.h"
#include "engine/scene/particle/ParticleEmitter.h"
#include "support/SkeletonTestWorld.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace engine;

// One step of a 60 Hz clock. The emitter tests convert with it: 30 frames are half a second, 600
// are ten. Expected births and ages below rest on this value.
constexpr float kFrame = 1.0f / 60.0f;

// A life of ten seconds and room for 1000 outlast the runs that use them, so a test sees a
// particle die or a birth dropped only where it sets a shorter life or a lower cap itself.
ParticleConfig longLived() {
    ParticleConfig c;
    c.texture = "par/fx_spark.png";
    c.life = 10.0f;
    c.maxParticles = 1000;
    return c;
}

// Many small steps, not one long one, since births, ages and motion are summed frame by frame.
// Calls add up: 1, 29 and then 2 frames leave the emitter at frame 32.
void run(ParticleEmitter& emitter, int frames) {
    for (int i = 0; i < frames; ++i) {
        emitter.update(kFrame);
    }
}

TEST(ParticleEmitterTest, BirthsFollowTheClockWithBurstDurationAndCap) {
    // A duration of -1 keeps emission open for the whole run, and 0 leaves only the burst. `born`
    // counts births the cap has dropped too, `alive` only the particles held.
    struct Case {
        const char* what;
        int burst;
        float rate;
        float duration;
        int max;
        int frames;
        uint64_t born;
        size_t alive;
        bool emitting;
    };
    // At 30 a second a frame adds half a birth, so the remainder must carry over: none after frame
    // 1, one after frame 2, 300 after 600. Half a second gives 15, and a burst of 5 plus one
    // second at 10 gives 15 as well. In the last row 100 births are counted but 10 kept, as nobody
    // dies within the second to free a place.
    const Case cases[] = {
        {"half a birth is none yet", 0, 30, -1, 1000, 1, 0, 0, true},
        {"the first whole birth", 0, 30, -1, 1000, 2, 1, 1, true},
        {"one second at 30 a second", 0, 30, -1, 1000, 60, 30, 30, true},
        {"ten seconds, no drift", 0, 30, -1, 1000, 600, 300, 300, true},
        {"emission stops with its duration", 0, 30, 0.5f, 1000, 60, 15, 15, false},
        {"a burst comes in the first frame", 5, 0, 0, 1000, 1, 5, 5, false},
        {"a burst comes once", 5, 0, 0, 1000, 60, 5, 5, false},
        {"burst and rate add up", 5, 10, 1, 1000, 120, 15, 15, false},
        {"the cap drops births, it does not postpone them", 0, 100, -1, 10, 60, 100, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleConfig config = longLived();
        config.burst = c.burst;
        config.emissionRate = c.rate;
        config.duration = c.duration;
        config.maxParticles = c.max;
        Random random;
        ParticleEmitter emitter(config, random);
        run(emitter, c.frames);
        EXPECT_EQ(emitter.emittedCount(), c.born);
        EXPECT_EQ(emitter.particles().size(), c.alive);
        EXPECT_EQ(emitter.isEmitting(), c.emitting);
    }
}

TEST(ParticleEmitterTest, AParticleLivesItsLifeAndTheEffectThenFinishes) {
    ParticleConfig config = longLived();
    config.burst = 1;
    config.duration = 0;
    config.life = 0.5f;
    Random random;
    ParticleEmitter emitter(config, random);
    run(emitter, 1);
    ASSERT_EQ(emitter.particles().size(), 1u);
    EXPECT_EQ(emitter.particles()[0].age, 0.0f) << "born at age 0 in its first frame";
    // Emission is already over here, as the duration is 0. The effect still counts as unfinished
    // while its one particle lives.
    EXPECT_FALSE(emitter.isFinished());
    run(emitter, 29);
    EXPECT_EQ(emitter.particles().size(), 1u) << "29 frames is under half a second";
    // The birth frame adds no age, so frame 30 left it at 29/60 s and frame 32 takes it to 31/60.
    // Two frames step past the exact half second, where rounding of the summed age could tip the
    // result either way.
    run(emitter, 2);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_TRUE(emitter.isFinished());

    // With a spread, every life stays within it.
    config.burst = 500;
    // The default cap of these tests would do too, but a cap below the burst would drop some of
    // the 500 lives to be checked.
    config.maxParticles = 500;
    // Half a second give or take 0.2 gives the bounds 0.3 and 0.7 below. One frame is run, so even
    // the shortest life is still there to be looked at.
    config.lifeVariance = 0.2f;
    ParticleEmitter spread(config, random);
    run(spread, 1);
    for (const Particle& p : spread.particles()) {
        EXPECT_GE(p.life, 0.3f);
        EXPECT_LE(p.life, 0.7f);
    }
}

TEST(ParticleEmitterTest, ColourAndSizeRunStraightFromBirthToDeath) {
    ParticleConfig config = longLived();
    config.burst = 1;
    config.duration = 0;
    config.life = 0.5f;
    config.startColor = {1.0f, 0.0f, 0.2f, 1.0f};
    config.endColor = {0.0f, 1.0f, 0.6f, 0.0f};
    config.startSize = 40;
    config.endSize = 10;
    Random random;
    ParticleEmitter emitter(config, random);

    // `want` is in the order r, g, b, a. A tolerance of 0 asks for exact equality, which holds
    // only at birth, before any blending.
    auto expectColour = [](const ParticleColor& c, std::array<float, 4> want, float tolerance) {
        EXPECT_NEAR(c.r, want[0], tolerance);
        EXPECT_NEAR(c.g, want[1], tolerance);
        EXPECT_NEAR(c.b, want[2], tolerance);
        EXPECT_NEAR(c.a, want[3], tolerance);
    };
    run(emitter, 1);
    // This reference is good until the next update, which may move or remove particles. The later
    // checks therefore ask the emitter again.
    const Particle& p = emitter.particles().at(0);
    expectColour(p.color(), {1.0f, 0.0f, 0.2f, 1.0f}, 0.0f);
    EXPECT_EQ(p.size(), 40.0f);

    run(emitter, 15); // a quarter of a second: halfway
    // Fifteen steps after birth the age is 0.25 of 0.5 s. Blue goes from 0.2 to 0.2 + 0.4 * 0.5 =
    // 0.4, size from 40 to 40 - 30 * 0.5 = 25.
    expectColour(emitter.particles().at(0).color(), {0.5f, 0.5f, 0.4f, 0.5f}, 1e-4f);
    EXPECT_NEAR(emitter.particles().at(0).size(), 25.0f, 1e-3f);

    run(emitter, 14); // the last frame it lives: one frame short of the end colour
    // Frame 30 means age 29/60 s, or 29/30 of the life. Red still has 1/30 to fall, which is the
    // tolerance here; size is 40 - 30 * 29/30 = 11, hence the tolerance of 1 below.
    expectColour(emitter.particles().at(0).color(), {0.0f, 1.0f, 0.6f, 0.0f}, 1.0f / 30 + 1e-4f);
    EXPECT_NEAR(emitter.particles().at(0).size(), 10.0f, 1.0f);
}

TEST(ParticleEmitterTest, SpeedAngleAndGravityMoveTheParticle) {
    struct Case {
        float angle;
        Vec2 direction;
    };
    // Angles are in degrees from the positive x axis, turning towards positive y, so 90 points up
    // and a negative gravity pulls against it.
    for (const Case& c : {Case{0, {1, 0}}, Case{90, {0, 1}}, Case{180, {-1, 0}}}) {
        SCOPED_TRACE(c.angle);
        ParticleConfig config = longLived();
        config.burst = 1;
        config.duration = 0;
        config.speed = 60;
        config.angle = c.angle;
        config.gravity = {0, -120};
        Random random;
        ParticleEmitter emitter(config, random);
        // The birth frame does not move the particle, so 61 frames give 60 steps of motion. With
        // 60 frames each expected value would be one step off.
        run(emitter, 61); // born, then one second of flight
        const Particle& p = emitter.particles().at(0);
        EXPECT_NEAR(p.velocity.x, c.direction.x * 60, 1e-3f);
        EXPECT_NEAR(p.velocity.y, c.direction.y * 60 - 120, 1e-3f);
        // Velocity first, then position: a sum over the frames' new velocities.
        EXPECT_NEAR(p.position.x, c.direction.x * 60, 1e-3f);
        // Step k has gained a velocity of -2k, and each step moves by velocity / 60. Over k = 1 to
        // 60 that sums to -2 * 1830 / 60 = -61, where the exact integral would give -60. Moving
        // before accelerating would give -59. At 90 degrees the particle ends at 60 - 61 = -1.
        EXPECT_NEAR(p.position.y, c.direction.y * 60 - 120 * (61.0f / 120.0f), 1e-2f);
    }
}

TEST(ParticleEmitterTest, SpreadsStayInRangeAndOneSeedRepeatsItsPicture) {
    ParticleConfig config = longLived();
    config.burst = 400;
    config.duration = 0;
    config.maxParticles = 400;
    config.speed = 100;
    config.speedVariance = 20;
    config.angle = 90;
    config.angleVariance = 30;
    config.positionVariance = {50, 10};
    config.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
    // Red may span the whole range 0 to 1, blue has no spread and must stay exact, and alpha could
    // reach 1.8 without the clamp.
    config.startColorVariance = {0.5f, 0.1f, 0.0f, 0.8f};
    config.startSize = 10;
    // The spread is wider than the size itself: 10 - 20 would be -10, so some of the 400 draws
    // have to land on the floor of 0.
    config.startSizeVariance = 20;
    // A single update leaves the particles as they were born, before motion or ageing blurs the
    // spreads. The list is returned as a copy, because the emitter ends with the lambda.
    auto births = [&](uint64_t seed) {
        Random random(seed);
        ParticleEmitter emitter(config, random);
        emitter.update(kFrame);
        return emitter.particles();
    };
    std::vector<Particle> a = births(7), b = births(7), c = births(8);
    ASSERT_EQ(a.size(), 400u);
    // Turns false at the first position that differs and stays so; one difference in 400 is enough
    // to tell the seeds apart.
    bool sameAsOtherSeed = true;
    // Starts above the largest possible size, 10 + 20 = 30, so the first particle already replaces
    // it.
    float smallestSize = 100;
    for (size_t i = 0; i < a.size(); ++i) {
        const Particle& p = a[i];
        // Compared exactly, not nearly: one seed must give the same draws in the same order, down
        // to the last bit.
        EXPECT_EQ(p.position, b[i].position);
        EXPECT_EQ(p.velocity, b[i].velocity);
        sameAsOtherSeed = sameAsOtherSeed && p.position == c[i].position;
        EXPECT_LE(std::abs(p.position.x), 50.0f);
        EXPECT_LE(std::abs(p.position.y), 10.0f);
        float speed = p.velocity.length();
        EXPECT_GE(speed, 80.0f - 1e-3f);
        EXPECT_LE(speed, 120.0f + 1e-3f);
        // The allowed range of 60 to 120 lies far from the jump of atan2 at 180, so no wrapping is
        // needed. The small slack covers the trip through the velocity's components and back.
        float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / 3.14159265f;
        EXPECT_GE(degrees, 60.0f - 1e-3f);
        EXPECT_LE(degrees, 120.0f + 1e-3f);
        EXPECT_GE(p.startColor.r, 0.0f);
        EXPECT_LE(p.startColor.r, 1.0f);
        EXPECT_NEAR(p.startColor.b, 0.5f, 0.0f);
        EXPECT_LE(p.startColor.a, 1.0f) << "clamped";
        EXPECT_GE(p.startSize, 0.0f) << "a size never goes below 0";
        smallestSize = std::min(smallestSize, p.startSize);
    }
    EXPECT_FALSE(sameAsOtherSeed);
    EXPECT_EQ(smallestSize, 0.0f) << "a spread of 20 around 10 reaches the floor";
}

// --- the file format ---

const char* const kValid = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>texture</key><string>par/fx_spark.png</string>
    <key>duration</key><real>0.5</real>
    <key>emissionRate</key><integer>20</integer>
    <key>maxParticles</key><integer>30</integer>
    <key>life</key><real>1.25</real>
    <key>speed</key><real>100</real>
    <key>angle</key><real>90</real>
    <key>gravity</key><array><real>0</real><integer>-50</integer></array>
    <key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>
    <key>endColor</key><array><real>1</real><real>0</real><real>0</real><real>0</real></array>
    <key>startSize</key><real>24</real>
    <key>blend</key><string>additive</string>
</dict>
</plist>
)";

// Changes the first match only, so `from` must be long enough to hit the intended key. A text that
// is not found fails the test here, rather than letting an unchanged file pass for an edited one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ParticleConfigTest, ReadsTheKeysAndFillsTheDefaults) {
    ParticleConfig c;
    std::string error;
    ASSERT_TRUE(ParticleConfig::parse(kValid, c, error)) << error;
    EXPECT_EQ(c.texture, "par/fx_spark.png");
    EXPECT_EQ(c.duration, 0.5f);
    // Written as an integer in the file but read into a float; gravity even mixes both kinds in
    // one array.
    EXPECT_EQ(c.emissionRate, 20.0f);
    EXPECT_EQ(c.maxParticles, 30);
    EXPECT_EQ(c.life, 1.25f);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.startColor.g, 0.5f);
    EXPECT_EQ(c.endColor.a, 0.0f);
    EXPECT_EQ(c.blend, BlendMode::Additive);
    // Left out: no spreads, no burst, and the end size is the start size.
    EXPECT_EQ(c.burst, 0);
    EXPECT_EQ(c.lifeVariance, 0.0f);
    EXPECT_EQ(c.positionVariance, Vec2(0, 0));
    EXPECT_EQ(c.endSize, 24.0f);
}

TEST(ParticleConfigTest, OneFaultMakesTheWholeFileMalformed) {
    // `reason` needs to be only a part of the error, so the message may say more around it.
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // Each row makes one edit to the valid text. Some edits cause two faults, and the row fixes
    // which one is named: renaming life also leaves life missing, yet the unknown key must be
    // reported. Numbers must be finite, whole where a count is meant, and within the key's limits,
    // so 1e30 is refused although a float can hold it.
    const Case cases[] = {
        {"</plist>", "", "not XML"},
        {"<plist version=\"1.0\">", "<list>", "not XML"},
        {"<key>life</key><real>1.25</real>", "", "missing key life"},
        {"<key>life</key>", "<key>lifetime</key>", "unknown key lifetime"},
        {"<key>angle</key><real>90</real>", "<key>speed</key><real>9</real>", "repeated key speed"},
        {"<key>angle</key><real>90</real>", "<key>angle</key>", "expected <key>"},
        {"<real>1.25</real>", "<string>1.25</string>", "bad value for life"},
        {"<real>1.25</real>", "<real>1.25s</real>", "bad value for life"},
        {"<real>1.25</real>", "<real>nan</real>", "bad value for life"},
        {"<real>1.25</real>", "<real>0</real>", "bad value for life"},
        {"<integer>30</integer>", "<real>30.5</real>", "bad value for maxParticles"},
        {"<integer>30</integer>", "<integer>0</integer>", "bad value for maxParticles"},
        {"<integer>20</integer>", "<integer>-20</integer>", "bad value for emissionRate"},
        {"<integer>20</integer>", "<integer>200000</integer>", "bad value for emissionRate"},
        {"<real>100</real>", "<real>1e30</real>", "bad value for speed"},
        {"<real>0</real><real>1</real></array>", "<real>0</real></array>",
         "bad value for startColor"},
        {"<real>0.5</real><real>0</real>", "<real>1.5</real><real>0</real>",
         "bad value for startColor"},
        {"<integer>-50</integer></array>", "<integer>-50</integer><real>1</real></array>",
         "bad value for gravity"},
        {"<string>additive</string>", "<string>glow</string>", "bad value for blend"},
        {"<string>par/fx_spark.png</string>", "<string></string>", "bad value for texture"},
        {"<dict>", "<dict><key>startSizeVariance</key><real>-1</real>",
         "bad value for startSizeVariance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        ParticleConfig config;
        std::string error;
        EXPECT_FALSE(ParticleConfig::parse(replaced(kValid, c.from, c.to), config, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// --- the shipped effects and the node ---

class ParticleSystemTest : public fxtest::World {};

TEST_F(ParticleSystemTest, ShippedEffectsReadAndFireworksAreOverWithinThreeSeconds) {
    const char* files[] = {"par/i0.plist", "par/i1.plist", "par/i2.plist",
                           "par/i3.plist", "par/i4.plist", "par/i5.plist"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ParticleConfig config;
        std::string error;
        ASSERT_TRUE(ParticleConfig::parse(assetText(file), config, error)) << error;
        EXPECT_TRUE(FileUtils::getInstance()->isFileExist(config.texture));
        // A negative duration would emit without end, and the effect could never finish.
        EXPECT_GE(config.duration, 0.0f);
        // The last birth comes at the end of the duration and lives at most life plus its
        // variance, so this sum bounds the whole effect whatever the generator draws.
        EXPECT_LT(config.duration + config.life + config.lifeVariance, 3.0f);
        ParticleEmitter emitter(config, Random::shared());
        int frames = 0;
        // The limit of 600 frames ends the loop for an effect that never finishes; the check on
        // 180 frames then reports it instead of a hang.
        for (; !emitter.isFinished() && frames < 600; ++frames) {
            emitter.update(kFrame);
        }
        EXPECT_LT(frames, 180) << "over in under 3 s";
        EXPECT_GE(emitter.emittedCount(), 40u) << "a burst worth seeing";
    }

    ParticleConfig logo;
    std::string error;
    ASSERT_TRUE(ParticleConfig::parse(assetText("menu/particle_logo_menu.plist"), logo, error))
        << error;
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(logo.texture));
    ParticleEmitter sparkles(logo, Random::shared());
    run(sparkles, 600);
    EXPECT_TRUE(sparkles.isEmitting()) << "keeps playing for as long as the menu shows";
    EXPECT_GT(sparkles.particles().size(), 5u);
}

TEST_F(ParticleSystemTest, DrawsOneTintedQuadPerParticleInTheNodesSpace) {
    auto* effect = scene()->addChild(ParticleSystem::create("par/i3.plist"), 10);
    ASSERT_TRUE(effect->isValid());
    effect->setPosition(300, 700);
    effect->setScale(0.5f);
    // Opacity runs from 0 to 255, so 128 is the half that the vertices' alpha must show.
    effect->setOpacity(128);
    // The burst is born in the update, not in create, so without a step there would be nothing to
    // draw.
    step(1);
    const RenderQueue& q = draw();
    ASSERT_EQ(q.quadCount(), effect->getParticleCount());
    ASSERT_EQ(q.quadCount(), 80u);
    ASSERT_EQ(q.batches().size(), 1u) << "one texture, one blend: one batch";
    EXPECT_EQ(q.batches()[0].blend, BlendMode::Additive);
    EXPECT_NE(q.batches()[0].texture, 0u);
    const ParticleConfig& config = effect->getEmitter()->config();
    // Born this frame: within the birth spread plus half the largest size,
    // halved by the node's scale, at start colour and half opacity.
    float reach =
        (config.positionVariance.x + (config.startSize + config.startSizeVariance) / 2) * 0.5f;
    for (const Vertex& v : q.vertices()) {
        EXPECT_LE(std::abs(v.position.x - 300), reach + 1e-3f);
        EXPECT_LE(std::abs(v.position.y - 700), reach + 1e-3f);
        EXPECT_EQ(v.color.a, 128);
        EXPECT_GT(v.color.b, v.color.r) << "the cyan burst";
    }
}

TEST_F(ParticleSystemTest, AutoRemoveTakesAFinishedEffectOffItsParent) {
    auto* kept = scene()->addChild(ParticleSystem::create("par/i0.plist"));
    auto* removed = scene()->addChild(ParticleSystem::create("par/i1.plist"));
    removed->setAutoRemoveOnFinish(true);
    step(1);
    EXPECT_FALSE(kept->isActive()) << "a burst emits once";
    EXPECT_FALSE(removed->isFinished());
    // Brings the total to 180 frames, the three seconds within which the shipped fireworks end.
    // From here on `removed` must not be used: the scene has dropped it, and this is a plain
    // pointer that does not keep it alive.
    step(179);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    EXPECT_EQ(scene()->getChildren()[0].get(), kept);
    EXPECT_TRUE(kept->isFinished());
    EXPECT_EQ(draw().quadCount(), 0u);

    kept->resetSystem();
    // The reset only rewinds the effect; the births come with the next update, so the count is
    // taken after one step.
    step(1);
    EXPECT_EQ(kept->getParticleCount(), 80u) << "a reset plays the burst again";

    nlohmann::json tree = kept->describeTree();
    EXPECT_EQ(tree["class"], "ParticleSystem");
    EXPECT_EQ(tree["file"], "par/i0.plist");
    EXPECT_EQ(tree["particles"], 80);
}

TEST_F(ParticleSystemTest, MissingOrMalformedFileLogsOnceAndShowsNothing) {
    // Two different failures: one file is there but cannot be parsed, the other does not exist.
    for (const std::string& file :
         {fxtest::fixture("malformed.plist"), std::string("par/none.plist")}) {
        SCOPED_TRACE(file);
        // Three effects per file show that the warning is given once for the file, not once for
        // each node. The nodes stay in the scene and are counted at the end.
        for (int i = 0; i < 3; ++i) {
            auto* effect = scene()->addChild(ParticleSystem::create(file));
            EXPECT_FALSE(effect->isValid());
            EXPECT_TRUE(effect->isFinished());
            // Reset and stop must do no harm on a node that never got an effect to play.
            effect->resetSystem();
            effect->stopSystem();
        }
        step(10);
        EXPECT_EQ(draw().quadCount(), 0u);
        EXPECT_EQ(warnings(file), 1u);
    }
    EXPECT_EQ(warnings("asset is malformed: " + fxtest::fixture("malformed.plist")), 1u);
    EXPECT_EQ(warnings("asset not found: par/none.plist"), 1u);

    auto* gone = scene()->addChild(ParticleSystem::create("par/none.plist"));
    gone->setAutoRemoveOnFinish(true);
    step(1);
    // The two files left three nodes each, none set to remove itself. The seventh is gone after
    // its first step, which leaves 6.
    EXPECT_EQ(scene()->getChildrenCount(), 6u) << "an empty effect set to go goes at once";
}

// The C library generator's state, read without changing it.
std::array<unsigned short, 3> lrand48State() {
    unsigned short probe[3] = {1, 2, 3};
    // seed48 can only hand out the old state by installing a new one, so the values in the probe
    // do not matter; they are replaced again below.
    unsigned short* previous = seed48(probe);
    // Copied before the second call, as seed48 returns a pointer to its own buffer and the next
    // call overwrites it.
    std::array<unsigned short, 3> state{previous[0], previous[1], previous[2]};
    seed48(state.data());
    return state;
}

TEST_F(ParticleSystemTest, EffectsDrawOnTheEnginesGeneratorNeverOnLrand48) {
    auto positions = [&] {
        auto* effect = scene()->addChild(ParticleSystem::create("menu/particle_logo_menu.plist"));
        // Half a second of play, so the positions depend on many draws spread over many frames.
        step(30);
        std::vector<Vec2> out;
        for (const Particle& p : effect->getEmitter()->particles()) {
            out.push_back(p.position);
        }
        // Taken off the scene after its positions are copied, so that it draws nothing from the
        // shared generator during the next run.
        scene()->removeChild(effect);
        return out;
    };
    std::array<unsigned short, 3> before = lrand48State();
    Random::shared().reset();
    std::vector<Vec2> first = positions();
    Random::shared().reset();
    std::vector<Vec2> second = positions();
    std::vector<Vec2> third = positions();
    // A single lrand48 call during the three runs would have advanced this state.
    EXPECT_EQ(lrand48State(), before);
    // Two empty lists would be equal too, and the comparison below would prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second) << "a reset replays the same effect";
    EXPECT_NE(first, third) << "without one the generator goes on";
}

} // namespace
