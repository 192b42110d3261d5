/*
 * Reads and writes the best scores and the chosen mode through the engine's store, keeping no copy
 * of its own. Getters pass their default along with the key, so a mode without a stored score
 * reports 30. Setters change the value first and flush afterwards, since a flush before the change
 * would not cover it.
 */
#include "app/ControlData.h"

#include "engine/core/UserDefault.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kDefaultScoreMax = ControlData::defaultScoreMax;
constexpr int kDefaultMode = 0;
constexpr const char* kKeyMode = "bbb";

// "aaa0" ... "aaa6": the prefix and the mode number with no separator.
std::string keyScoreMax(int mode) {
    // Mode 3 gives "aaa3". Stored scores are found by this exact text, so another form would
    // orphan them.
    char key[32];
    std::snprintf(key, sizeof key, "%s%d", "aaa", mode);
    return key;
}

} // namespace

int ControlData::getValueScoreMax(int mode) {
    return engine::UserDefault::getInstance()->getIntegerForKey(keyScoreMax(mode),
                                                                kDefaultScoreMax);
}

void ControlData::setValueScoreMax(int mode, int score) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(keyScoreMax(mode), score);
    store->flush();
}

int ControlData::getValueMode() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kKeyMode, kDefaultMode);
}

void ControlData::setValueMode(int mode) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kKeyMode, mode);
    store->flush();
}
