#include "frame/FrameRules.h"

namespace {

constexpr engine::Vec2 kBottomLeft{0.0f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

constexpr ScoreStyle kScorePop{
    .bigStep = 50,
    .smallStep = 5,
    .shownFormat = ScoreFormat::SixDigit,
    .bestFormat = ScoreFormat::HiScore,
    .bestFontSize = 40.0f,
    .bestAnchor = kBottomLeft,
    .bestPosition = {50.0f, 1140.0f},
    .shownFontSize = 60.0f,
    .shownPosition = {384.0f, 1050.0f},
    .floating =
        {
            .fontSize = 30.0f,
            .z = 3,
            .fades = true,
            .startScale = 0.01f,
            .growTime = 0.3f,
            .growEase = ScoreGrowEase::BackOut,
            .holdTime = 0.3f,
            .rise = 100.0f,
            .riseTime = 1.0f,
        },
};

// The pop scene's, with larger labels placed higher.
constexpr ScoreStyle kScoreColour = [] {
    ScoreStyle style = kScorePop;
    style.bestFontSize = 60.0f;
    style.bestPosition = {50.0f, 1180.0f};
    style.shownFontSize = 80.0f;
    style.shownPosition = {384.0f, 1100.0f};
    return style;
}();

// The pop scene's labels and counter, with a floating label that bounces
// up, holds a second and rises twice as far.
constexpr ScoreStyle kScoreLine = [] {
    ScoreStyle style = kScorePop;
    style.floating = {
        .fontSize = 40.0f,
        .z = 4,
        .fades = false,
        .startScale = 0.01f,
        .growTime = 0.5f,
        .growEase = ScoreGrowEase::BounceOut,
        .holdTime = 1.0f,
        .rise = 200.0f,
        .riseTime = 0.8f,
    };
    return style;
}();

// Counts in ones and tens with six-digit texts centred at the top; the line
// scene's floating label, held and risen faster.
constexpr ScoreStyle kScoreJewel = [] {
    ScoreStyle style = kScoreLine;
    style.bigStep = 10;
    style.smallStep = 1;
    style.bestFormat = ScoreFormat::SixDigit;
    style.bestAnchor = kCentre;
    style.bestPosition = {384.0f, 1220.0f};
    style.shownPosition = {384.0f, 1140.0f};
    style.floating.holdTime = 0.3f;
    style.floating.riseTime = 0.4f;
    return style;
}();

// Two labels of one size either side of the cup, the best in front: the
// counter rolls +10 a frame while below the score, with plain texts, and
// shows "00" until it first moves. Its floating label starts at a tenth of
// its size, pops up at once and moves to its end point.
constexpr ScoreStyle kScoreBlock = [] {
    ScoreStyle style = kScorePop;
    style.bigStep = 10;
    style.smallStep = 10;
    style.shownFormat = ScoreFormat::Plain;
    style.bestFormat = ScoreFormat::Plain;
    style.bestFontSize = 60.0f;
    style.bestAnchor = {1.0f, 0.0f};
    style.bestPosition = {324.0f, 1080.0f};
    style.shownFontSize = 60.0f;
    style.shownAnchor = kBottomLeft;
    style.shownPosition = {444.0f, 1080.0f};
    style.shownStart = "00";
    style.floating = {
        .fontSize = 50.0f,
        .z = 3,
        .fades = false,
        .startScale = 0.1f,
        .growTime = 0.3f,
        .growEase = ScoreGrowEase::BounceOut,
        .holdTime = 0.0f,
        .rise = 100.0f,
        .riseTime = 0.5f,
        .riseTo = true,
    };
    return style;
}();

} // namespace

const FrameRules FrameRules::block{
    .pauseButton = PauseButtonRule::ToggleWithClick,
    .backKey = BackKeyRule::CloseSilentlyOrOpenWithClick,
    .dimZ = 6,
    .storeBestOnPause = false,
    .score = kScoreBlock,
    .look = {.greyBackdrop = true,
             .board = {{{"newimg/net.png", {384.0f, 706.0f}},
                        {"newimg/map.png", {384.0f, 706.0f}}}},
             .pauseAt = {698.0f, 1210.0f}},
};

const FrameRules FrameRules::pop{
    .pauseButton = PauseButtonRule::OpenWithClick,
    .backKey = BackKeyRule::Ignore,
    .dimZ = 6,
    .storeBestOnPause = false,
    .score = kScorePop,
    .look = {.board = {{{"pop/map2.png", {384.0f, 534.0f}}}},
             .pauseAt = {690.0f, 1230.0f},
             .pauseScale = 0.8f},
};

const FrameRules FrameRules::colour{
    .pauseButton = PauseButtonRule::OpenWithClick,
    .backKey = BackKeyRule::Ignore,
    .dimZ = 6,
    .storeBestOnPause = false,
    .score = kScoreColour,
    .look = {.board = {{{"color/map.png", {384.0f, 586.0f}}}},
             .pauseAt = {690.0f, 1230.0f},
             .pauseScale = 0.8f},
};

const FrameRules FrameRules::line{
    .pauseButton = PauseButtonRule::OpenSilently,
    .backKey = BackKeyRule::ToggleSilently,
    .dimZ = 8,
    .storeBestOnPause = false,
    .score = kScoreLine,
    .look = {.board = {{{"line/map3.png", {384.0f, 500.0f}}}},
             .pauseAt = {690.0f, 1210.0f},
             .pauseScale = 0.8f},
};

const FrameRules FrameRules::jewel{
    .pauseButton = PauseButtonRule::OpenSilently,
    .backKey = BackKeyRule::ToggleSilently,
    .dimZ = 6,
    .storeBestOnPause = true,
    .score = kScoreJewel,
    .look = {.board = {{{"jewelry/m_j.png", {384.0f, 520.0f}}}}, .pauseAt = {698.0f, 1210.0f}},
};
