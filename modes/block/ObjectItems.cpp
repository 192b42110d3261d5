/*
 * Implements one cell of the board: what it shows, how it empties and how a bomb on it counts
 * down. The scene fills a cell through setIndexColor and empties it through runActionEat or
 * setIndexColorNull, while statusEatting and statusNornal swap only the picture and leave the
 * colour index alone. For a bomb, repeated subBomb calls lower numBomb until explode hides the
 * cell and puts an effect on the parent. Visibility and indexColor have to change together,
 * because runActionEat and subBomb test visibility before they act. The static helpers convert
 * between board cells and design pixels, and the tables of pictures and shapes also serve the tray
 * pieces.
 */
#include "modes/block/ObjectItems.h"

#include "app/ControlAudio.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/SkeletonAnimation.h"

#include <cmath>
#include <cstdio>

// Used as a row number into arrFileItems, so it has to stay within 0..7.
int ObjectItems::varScreen = 0;

// clang-format off
const char* const ObjectItems::arrFileItems[8 * 7] = {
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
    "newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png", "newimg/5.png", "newimg/6.png", "newimg/1.png",
};
// clang-format on

// Each shape is five grid columns x = 0..4, each listing y = 0 (bottom) to
// 4 (top): the picture on screen is this block turned a quarter to the left.
// Shapes 46 and 47 are empty; some shapes repeat under other indices, and
// stay, because the rest of the game stores indices.
// clang-format off
const unsigned char ObjectItems::arrShape[48][5][5] = {
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 0
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 1
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 2
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 3
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 4
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 5
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 6
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 7
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 8
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 9
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}}, // 10
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 11
    {{0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 12
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 13
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 14
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 15
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 16
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 17
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}, // 18
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 19
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}, // 20
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 21
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 22
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 23
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 24
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 25
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 26
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}, // 27
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 28
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 29
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 30
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 31
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 32
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 33
    {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}}, // 34
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 35
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 36
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 37
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}, // 38
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 39
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 40
    {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 41
    {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // 42
    {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 43
    {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}, // 44
    {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}, // 45
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 46
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, // 47
};
// clang-format on
static_assert(sizeof ObjectItems::arrShape == 1200);

namespace {

// Distance between neighbouring cell centres, so the ten columns span 660 pixels.
constexpr float kPitch = 66.0f;
constexpr engine::Vec2 kCentreOfFirstCell{87.0f, 410.0f};
// Lower-left corner of cell (0, 0) for hit testing. It lies 23 pixels left of that cell's centre
// and 32 below it, so in x the centre is not the middle of the 64..130 range that reads as column
// 0.
constexpr engine::Vec2 kHitOrigin{64.0f, 378.0f};
constexpr int kBoardSize = 10;
// Above the cells at z-order 2 and the tray pieces at 4, so neither covers the blast.
constexpr int kZExplosion = 5;
// One past the last block colour. The bomb has its own picture and never goes through
// imageOfColour.
constexpr int kColourBomb = 5;
constexpr int kBombSteps = 10;
constexpr float kExplosionSeconds = 1.0f;
const char* const kBombImage = "newimg/bomb.png";
const char* const kFont = "fonts/fonts_game.ttf";
const char* const kExplosionSkeleton = "newimg/skeleton.json";
const char* const kExplosionAtlas = "newimg/skeleton.atlas";

// The first theme's pictures; the cell asks imageOfColour for the theme in use.
constexpr CellSprite::Look kLook{.pictures = ObjectItems::arrFileItems, .colours = 7, .z = 2};

} // namespace

// Linear in both axes: cell (2, 3) gives x = 66 * 2 + 87 = 219 and y = 66 * 3 + 410 = 608.
engine::Vec2 ObjectItems::convertToPointGame(engine::Vec2 cell) {
    return {kPitch * cell.x + kCentreOfFirstCell.x, kPitch * cell.y + kCentreOfFirstCell.y};
}

// Measures from the hit corner, not from the centre, and divides by the pitch. Point (219, 608)
// gives 155 / 66 = 2.3 and 230 / 66 = 3.5, so cell (2, 3), which undoes convertToPointGame.
// Truncation widens column 0 to the left: x = 30 gives -0.5 and still reads as 0, and -1 is first
// reached at x = -2.
engine::Vec2 ObjectItems::referenceToMatrixPoint(engine::Vec2 point) {
    // Adding 0 turns the -0 that trunc gives for small negative quotients
    // into 0, so the dump never shows a column of -0.
    return {std::trunc((point.x - kHitOrigin.x) / kPitch) + 0.0f,
            std::trunc((point.y - kHitOrigin.y) / kPitch) + 0.0f};
}

// The upper bounds are exclusive, so 9 is the last column and row. Test a cell here before using
// it as an array index, since referenceToMatrixPoint can return values on either side of the
// range.
bool ObjectItems::isInMatrix(engine::Vec2 cell) {
    return cell.x >= 0 && cell.x < kBoardSize && cell.y >= 0 && cell.y < kBoardSize;
}

// Rows are seven pictures long: theme 2 with colour 3 reads entry 7 * 2 + 3 = 17. Nothing is
// checked here, so callers must not pass -1 for an empty cell; that would read the previous row,
// or before the table in theme 0.
const char* ObjectItems::imageOfColour(int colour) {
    return arrFileItems[7 * varScreen + colour];
}

// Colour 0 is only a starting picture for the hidden sprite; setIndexColor sets the right one
// whenever it fills the cell.
ObjectItems* ObjectItems::create(engine::Node* parent) {
    return addHidden<ObjectItems>(parent, -1, imageOfColour(0));
}

ObjectItems::ObjectItems() : CellSprite(kLook) {}

ObjectItems::~ObjectItems() = default;

void ObjectItems::setIndexColor(int colour) {
    // This destroys the countdown label of an earlier bomb, so the pointer to it must be cleared
    // at once. Both happen before the colour is examined, hence also for a value that is neither
    // block nor bomb, which leaves index, picture and visibility as they were.
    removeAllChildren();
    labelBomb = nullptr;
    if (colour >= 0 && colour <= 4) {
        indexColor = colour;
        setVisible(true);
        setTexture(imageOfColour(colour));
    } else if (colour == kColourBomb) {
        setVisible(true);
        indexColor = kColourBomb;
        setTexture(kBombImage);
        // The count starts at 10 while the label already reads 9. The first subBomb lowers the
        // count to 9 and writes the same text again; from then on the two agree.
        numBomb = kBombSteps;
        ControlAudio::runSoundBombAppear();
        auto label = engine::Label::createWithTTF("9", kFont, 30);
        label->setPosition(45, 15);
        label->setTextColor({255, 255, 255, 255});
        // The child list takes ownership; labelBomb only refers to the label and is valid until
        // the next removeAllChildren.
        labelBomb = addChild(std::move(label));
        runParDead();
    }
}

// Leaves numBomb and the label as they are. A cleared bomb cannot be stepped by its leftover
// count, because subBomb wants a visible cell of colour 5, and the next setIndexColor removes the
// label.
void ObjectItems::setIndexColorNull() {
    indexColor = -1;
    setVisible(false);
}

// Changes the picture but not indexColor, which is what lets statusNornal restore it. A bomb keeps
// its own picture. An empty cell, index -1, passes the test too, but setIndexColor replaces the
// picture when the cell is next filled.
void ObjectItems::statusEatting(int colour) {
    if (indexColor <= 4) {
        setTexture(imageOfColour(colour));
    }
}

void ObjectItems::statusNornal() {
    // An empty cell has no colour of its own to go back to.
    if (indexColor >= 0 && indexColor <= 4) {
        setTexture(imageOfColour(indexColor));
    }
}

void ObjectItems::runActionEat(int, float delay) {
    // A cell that lies in both a full row and a full column may be asked twice. The first call
    // hides it, so the second returns here and the effect keeps the first delay.
    if (!isVisible()) {
        return;
    }
    // The callback captures this, which relies on the cell living as long as the scene. The effect
    // plays even though the cell is hidden by then, because the break-up sprite belongs to the
    // scene and not to the cell.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { runParDead(); })));
    // Emptied at once, not after the delay, so the place can be filled again while the effect is
    // still waiting.
    setIndexColorNull();
}

bool ObjectItems::subBomb() {
    if (!isVisible() || indexColor != kColourBomb) {
        return false;
    }
    // Counts 10 down to 0: nine calls return false, leaving 9 to 1 on the label, and the tenth
    // explodes. The explosion hides the cell, so a later call stops at the visibility test.
    numBomb -= 1;
    if (numBomb <= 0) {
        explode();
        return true;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", numBomb);
    if (labelBomb) {
        labelBomb->setString(text);
    }
    return false;
}

std::unique_ptr<engine::Node> ObjectItems::makeExplosion() {
    auto blast =
        engine::SkeletonAnimation::createWithJsonFile(kExplosionSkeleton, kExplosionAtlas, 1.0f);
    blast->setSkin("default");
    // The last argument turns looping off, so the animation plays once on track 0.
    blast->setAnimation(0, "explode", false);
    return blast;
}

void ObjectItems::explode() {
    ControlAudio::runSoundBomb();
    // Removes the countdown label, so labelBomb has to be cleared with it or it would point at a
    // destroyed node.
    removeAllChildren();
    labelBomb = nullptr;
    // Still colour 5: the exploded bomb is the one hidden cell that is not
    // empty, and the game is lost from here on.
    setVisible(false);
    auto blast = makeExplosion();
    // The blast becomes a sibling of the cell, so the cell's own position can be used unchanged.
    // As a child it would belong to a cell that has just been hidden.
    blast->setPosition(getPosition());
    engine::Node* shown = nodeParent->addChild(std::move(blast), kZExplosion);
    // Ownership has moved to the parent, so the node is reached through the returned pointer. It
    // removes itself after one second, whatever the length of the animation.
    shown->runAction(engine::Sequence::create(engine::DelayTime::create(kExplosionSeconds),
                                              engine::RemoveSelf::create()));
}
