// The stored records: defaults, key names, no comparison on write, and a
// flush after every write so the value is on disk at once.
#include "app/ControlData.h"

#include "engine/core/UserDefault.h"
#include "support/JournalCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::UserDefault;
using nlohmann::json;

class ControlDataTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefault::setDirectory(dir.str()); }
    void TearDown() override {
        UserDefault::destroyInstance();
        UserDefault::setDirectory("");
    }
    // A new store instance that reads the file back, as the next run would.
    void reopen() {
        UserDefault::destroyInstance();
        UserDefault::setDirectory(dir.str());
    }

    testsupport::TempDir dir;
};

TEST_F(ControlDataTest, AFreshInstallReadsBest30ForEveryModeAndMode0) {
    for (int mode = 0; mode <= 6; ++mode) {
        EXPECT_EQ(ControlData::getValueScoreMax(mode), 30) << mode;
    }
    EXPECT_EQ(ControlData::getValueMode(), 0);
}

TEST_F(ControlDataTest, EachWriteGoesUnderItsKeyAndIsFlushedAtOnce) {
    testsupport::JournalCapture journal;
    ControlData::setValueScoreMax(5, 40);
    ControlData::setValueScoreMax(5, 12); // lower: stored all the same
    ControlData::setValueMode(3);
    auto store = journal.take({"store"});
    ASSERT_EQ(store.size(), 6u);
    EXPECT_EQ(store[0]["key"], "aaa5");
    EXPECT_EQ(store[1]["action"], "flush");
    EXPECT_EQ(store[2]["value"], 12);
    EXPECT_EQ(store[3]["action"], "flush");
    EXPECT_EQ(store[4]["key"], "bbb");
    EXPECT_EQ(store[4]["valueType"], "int");
    EXPECT_EQ(store[5]["action"], "flush");

    reopen();
    EXPECT_EQ(ControlData::getValueScoreMax(5), 12);
    EXPECT_EQ(ControlData::getValueScoreMax(4), 30) << "other modes keep their default";
    EXPECT_EQ(ControlData::getValueMode(), 3);
}

} // namespace
