#include "main/ReplayRecorder.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/UserDefault.h"
#include "main/ReplayFile.h"
#include "main/StateDigest.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tessellon {

ReplayRecorder::~ReplayRecorder() {
    if (!temporary_.empty()) {
        file_.close();
        ::unlink(temporary_.c_str());
    }
}

bool ReplayRecorder::open(const std::string& path, const std::string& program,
                          std::optional<uint32_t> seed, std::string& error, bool replacing) {
    path_ = path;
    std::string target = path;
    if (replacing) {
        // Created exclusively, so nothing planted on the name is opened.
        std::string name = path + ".tmp-XXXXXX";
        int fd = ::mkstemp(name.data());
        if (fd < 0) {
            error = "cannot write a replay beside " + path + ": " + std::strerror(errno);
            return false;
        }
        // The file it replaces keeps its mode.
        struct stat old {};
        ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? old.st_mode & 0777 : 0644);
        ::close(fd);
        temporary_ = target = name;
    }
    file_.open(target, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = "cannot write the replay " + path;
        return false;
    }
    write(ReplayFile::headerText(program, seed, engine::UserDefault::getInstance()->getRecords()));
    if (failed_) {
        error = "cannot write the replay " + path;
    }
    return !failed_;
}

void ReplayRecorder::record(SessionInput input) {
    // Whatever comes in the frame after the game ended never reaches it (a
    // second key in the frame of the back key that quit): recorded, it
    // would be an input the replay can never deliver.
    if (engine::Director::getInstance()->isEnded()) {
        return;
    }
    input.frame = engine::Director::getInstance()->getTotalFrames();
    write(ReplayFile::inputLine(input, stateDigest()));
}

void ReplayRecorder::observe(const engine::InputEvent& event, engine::Vec2 design) {
    using Kind = engine::InputEvent::Kind;
    SessionInput input;
    input.touchId = event.touchId;
    input.mouse = event.mouse && event.kind == Kind::TouchDown;
    input.at = design;
    switch (event.kind) {
    case Kind::TouchDown:
        input.kind = SessionInput::Kind::Down;
        break;
    case Kind::TouchMove:
        input.kind = SessionInput::Kind::Move;
        break;
    case Kind::TouchUp:
        input.kind = SessionInput::Kind::Up;
        break;
    case Kind::BackKey:
        input.kind = SessionInput::Kind::Key;
        break;
    case Kind::KeyPress:
        input.kind = SessionInput::Kind::Press;
        input.key = event.key;
        break;
    case Kind::Background:
        input.kind = SessionInput::Kind::Background;
        break;
    case Kind::Foreground:
        input.kind = SessionInput::Kind::Foreground;
        break;
    default:
        // The window's size, its closing and the replay keys change nothing
        // in the game's state.
        return;
    }
    record(input);
}

bool ReplayRecorder::finish() {
    if (!file_.is_open()) {
        return !failed_;
    }
    write(ReplayFile::endLine(engine::Director::getInstance()->getTotalFrames(), stateDigest()));
    file_.close();
    if (temporary_.empty()) {
        return !failed_;
    }
    const bool renamed = !failed_ && ::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!renamed) {
        ::unlink(temporary_.c_str());
    }
    temporary_.clear();
    return renamed;
}

void ReplayRecorder::write(const std::string& line) {
    if (failed_) {
        return;
    }
    // One write a line, flushed to the system at once: a killed process
    // leaves whole lines (and at worst a torn last one).
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    file_.flush();
    if (!file_) {
        failed_ = true;
        engine::log(engine::LogPriority::Warn, "replay",
                    "cannot write to " + path_ + "; the recording stops here");
    }
}

} // namespace tessellon
