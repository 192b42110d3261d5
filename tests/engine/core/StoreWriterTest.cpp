// The store's worker: writes carried out in the order given, none lost when
// the writer goes, and failures kept for the game thread to report.
#include "engine/core/StoreWriter.h"

#include "support/FileText.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::StoreWriter;
using testsupport::readText;
using testsupport::TempDir;

TEST(StoreWriterTest, QueuedWritesLandInOrderAndNoneIsLostWhenTheWriterGoes) {
    TempDir dir;
    {
        StoreWriter writer;
        writer.setBackground(true);
        for (int i = 0; i < 200; ++i) {
            // One file rewritten again and again, and a file of its own for each.
            EXPECT_TRUE(writer.write((dir / "records").string(), std::to_string(i)));
            EXPECT_TRUE(writer.write((dir / ("f" + std::to_string(i))).string(), "x"));
        }
    }
    EXPECT_EQ(readText(dir / "records"), "199");
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(fs::exists(dir / ("f" + std::to_string(i)))) << i;
    }
}

TEST(StoreWriterTest, AFailedBackgroundWriteIsReportedOnceAfterWait) {
    if (!StoreWriter::hasWorker()) {
        GTEST_SKIP() << "a build without the worker writes before write() returns";
    }
    TempDir dir;
    StoreWriter writer;
    writer.setBackground(true);
    EXPECT_TRUE(writer.write((dir / "missing" / "records").string(), "lost"));
    writer.write((dir / "records").string(), "kept");
    writer.wait();
    std::vector<StoreWriter::Report> reports = writer.takeReports();
    ASSERT_EQ(reports.size(), 2u) << "one a write, in order";
    EXPECT_EQ(reports[0].path, (dir / "missing" / "records").string());
    EXPECT_FALSE(reports[0].error.empty());
    EXPECT_EQ(reports[1].error, "");
    EXPECT_TRUE(writer.takeReports().empty());
    EXPECT_EQ(readText(dir / "records"), "kept");
    // Back in step: the next write is done, or refused, before it returns.
    writer.setBackground(false);
    EXPECT_FALSE(writer.write((dir / "missing" / "records").string(), "lost"));
    EXPECT_TRUE(writer.write((dir / "records").string(), "again"));
    EXPECT_EQ(readText(dir / "records"), "again");
}

} // namespace
