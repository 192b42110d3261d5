// A test of the built program whose runs keep one store between them: a
// fresh data directory `dataDir` for each test, removed with everything the
// program wrote there when the test ends. Pass it to runScript or a
// ProgramSession.
#pragma once

#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

class ProgramFixture : public ::testing::Test {
protected:
    TempDir store;
    const std::string dataDir = store.str();
};

} // namespace testsupport
