// The desktop's opener is started with the address as its one argument;
// a missing opener, or one that fails at once, is a page not opened, and
// one still running after a moment is a browser on its way.
#include "platform/sdl/UrlOpener.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(UrlOpener, TellsWhetherThePageIsOnItsWay) {
    struct Case {
        const char* name;
        const char* script; // the opener's body, or null for none on the PATH
        bool opened;
    };
    const Case cases[] = {
        {"an opener that succeeds", "printf '%s' \"$*\" > \"$(dirname \"$0\")/asked\"\nexit 0\n",
         true},
        {"no browser to open it with", "exit 3\n", false},
        {"the opener still running", "exec /bin/sleep 2\n", true},
        {"no opener at all", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir bin;
        if (c.script) {
            const fs::path opener = bin / backend::UrlOpener::kOpener;
            std::ofstream(opener) << "#!/bin/sh\n" << c.script;
            fs::permissions(opener, fs::perms::owner_all);
        }
        testsupport::ScopedEnv path("PATH", bin.str());
        backend::UrlOpener urls;
        const std::string url = "https://example.org/a page?b=1;c=$(x)";
        EXPECT_EQ(urls.open(url), c.opened);
        if (fs::exists(bin / "asked")) {
            std::ifstream in(bin / "asked");
            std::stringstream asked;
            asked << in.rdbuf();
            EXPECT_EQ(asked.str(), url) << "one argument, as given";
        }
    }
}

} // namespace
