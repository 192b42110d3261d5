// The native entry hook: one debug line under "main", then the one GameApp.
#include "app/EntryHook.h"

#include "app/GameApp.h"
#include "support/JournalCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryHook, LogsOneDebugLineAndCreatesTheOneApplication) {
    testsupport::JournalCapture journal;
    tessellonEntryHook(nullptr);
    auto* app = dynamic_cast<GameApp*>(engine::Application::getInstance());
    ASSERT_NE(app, nullptr);

    auto logs = journal.take({"log"});
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["priority"], 3);
    EXPECT_EQ(logs[0]["tag"], "main");

    // A host that loads the library twice still gets the same application.
    tessellonEntryHook(nullptr);
    EXPECT_EQ(engine::Application::getInstance(), app);
}

} // namespace
