// A recording ends where the game ends: what arrives in the frame after the
// event that ended it (a second key in the frame of the back key that quit)
// is never written, so every recording replays.
#include "main/ReplayRecorder.h"

#include "engine/core/Director.h"
#include "engine/core/Platform.h"
#include "main/ReplayFile.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using ReplayRecorderTest = testsupport::EngineFixture;

TEST_F(ReplayRecorderTest, NothingIsRecordedAfterTheGameEnded) {
    testsupport::TempDir dir;
    const std::string path = (dir / "session.replay").string();
    tessellon::ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, "test", std::nullopt, error)) << error;

    engine::InputEvent back;
    back.kind = engine::InputEvent::Kind::BackKey;
    recorder.observe(back, {});
    director()->end();
    engine::InputEvent press;
    press.kind = engine::InputEvent::Kind::KeyPress;
    press.key = {engine::KeyCode::Enter, 0};
    recorder.observe(press, {});
    ASSERT_TRUE(recorder.finish());

    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    tessellon::ReplayParse parsed = tessellon::parseReplay(text.str());
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.file.inputs.size(), 1u) << text.str();
    EXPECT_EQ(parsed.file.inputs[0].input.kind, tessellon::SessionInput::Kind::Key);
    EXPECT_TRUE(parsed.file.hasEnd);
}

} // namespace
