// One data directory, one running game: a second run on the same directory
// is refused with a message and status 1 and changes nothing, the first
// keeps every record, and a holder that is killed leaves no stale lock. A
// holder whose lock file is taken away writes nothing more, and a refused
// start with a window against a headless holder says so and goes at once.
#include "support/ProgramFixture.h"
#include "support/ProgramSession.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using testsupport::ProgramSession;
using testsupport::runScript;

using DataDirectoryLock = testsupport::ProgramFixture;

TEST_F(DataDirectoryLock, ASecondRunIsRefusedAndTheFirstLosesNothing) {
    ProgramSession first(dataDir);
    ASSERT_TRUE(first.isRunning());
    first.send("set aaa0 int 500");
    ASSERT_EQ(first.query("store aaa0")["value"], 500);

    // It would have written its own copy of the records over the first's.
    auto second = runScript("set bbb int 3\nset aaa0 int 1\n", dataDir);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("is in use by another tessellon (process " +
                              std::to_string(first.pid()) + ")"),
              std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty());

    first.send("set aaa1 int 90");
    EXPECT_EQ(first.finish(), 0) << first.error();
    auto after = runScript("store aaa0\nstore aaa1\nstore bbb\n", dataDir);
    ASSERT_EQ(after.status, 0) << after.err;
    auto stores = after.ofType("store");
    ASSERT_EQ(stores.size(), 3u);
    EXPECT_EQ(stores[0]["value"], 500);
    EXPECT_EQ(stores[1]["value"], 90);
    EXPECT_TRUE(stores[2]["value"].is_null()) << "the refused run wrote nothing";
}

TEST_F(DataDirectoryLock, AKilledHolderLeavesTheDirectoryFree) {
    {
        ProgramSession first(dataDir);
        first.send("set aaa2 int 64");
        ASSERT_EQ(first.query("store aaa2")["value"], 64);
        ::kill(first.pid(), SIGKILL);
    }
    auto next = runScript("store aaa2\n", dataDir);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.ofType("store")[0]["value"], 64);
}

TEST_F(DataDirectoryLock, AHolderWhoseLockFileWentWritesNothingMore) {
    ProgramSession first(dataDir);
    first.send("set aaa0 int 500");
    ASSERT_EQ(first.query("store aaa0")["value"], 500);
    std::filesystem::remove(std::filesystem::path(dataDir) / "tessellon.lock");

    // A second game can take the directory now; it is its records from then on.
    auto second = runScript("set aaa0 int 1\n", dataDir);
    ASSERT_EQ(second.status, 0) << second.err;
    first.send("set aaa1 int 90");
    nlohmann::json records = first.query("dump")["records"];
    EXPECT_EQ(records["kept"], false);
    EXPECT_NE(records["notice"].get<std::string>().find("removed or replaced"), std::string::npos);
    EXPECT_EQ(first.finish(), 0) << first.error();

    auto after = runScript("store aaa0\nstore aaa1\n", dataDir);
    auto stores = after.ofType("store");
    ASSERT_EQ(stores.size(), 2u) << after.err;
    EXPECT_EQ(stores[0]["value"], 1);
    EXPECT_TRUE(stores[1]["value"].is_null());
}

TEST_F(DataDirectoryLock, AWindowRefusedByAHeadlessHolderSaysSoAndGoes) {
    ProgramSession holder(dataDir);
    ASSERT_TRUE(holder.isRunning());
    holder.send("frames 1");
    ASSERT_FALSE(holder.query("dump").is_null());
    auto refused = testsupport::runProgram({"--data-dir", dataDir, "--window", "200x300"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("a headless run with no window"), std::string::npos) << refused.err;
    EXPECT_EQ(holder.finish(), 0);
}

} // namespace
