/*
 * Appends each platform call to a public list instead of carrying it out, so a test can run engine
 * code and then inspect the lists. Calls of one kind keep their order, but the order between
 * audio, logs, URLs and messages is not recorded. install() registers the object with the engine
 * and the destructor takes it out again.
 */
#include "support/RecordingPlatform.h"

namespace testsupport {

RecordingPlatform::~RecordingPlatform() {
    // An object that was never installed must leave whichever platform the engine has in place.
    if (installed_) {
        engine::setPlatform(nullptr);
    }
}

void RecordingPlatform::install() {
    // The engine is handed this object's own address, one reason copying is deleted in the class.
    engine::setPlatform(this);
    installed_ = true;
}

size_t RecordingPlatform::countLogs(engine::LogPriority priority,
                                    const std::string& containing) const {
    size_t n = 0;
    for (const LogLine& line : logs) {
        // An empty `containing` is found at position 0 of every text, so the default counts all
        // lines of the priority.
        if (line.priority == priority && line.text.find(containing) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

std::vector<std::string> RecordingPlatform::audioActions() const {
    std::vector<std::string> out;
    for (const AudioCall& call : audio) {
        out.push_back(call.action);
    }
    return out;
}

// Empties the records only; the installation, openURLResult and dataDirectory stay as the test set
// them.
void RecordingPlatform::clear() {
    audio.clear();
    logs.clear();
    urls.clear();
    messages.clear();
}

void RecordingPlatform::playMusic(const std::string& path, bool loop) {
    // The values follow the field order of AudioCall: action, path, loop, pitch, pan, gain. Music
    // calls take none of the last three, so they get the struct's defaults.
    audio.push_back({"playMusic", path, loop, 1.0f, 0.0f, 1.0f});
}

void RecordingPlatform::pauseMusic() {
    audio.push_back({"pauseMusic", "", false, 1.0f, 0.0f, 1.0f});
}

void RecordingPlatform::resumeMusic() {
    audio.push_back({"resumeMusic", "", false, 1.0f, 0.0f, 1.0f});
}

void RecordingPlatform::stopMusic() {
    audio.push_back({"stopMusic", "", false, 1.0f, 0.0f, 1.0f});
}

void RecordingPlatform::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                   float gain) {
    audio.push_back({"playEffect", path, loop, pitch, pan, gain});
}

void RecordingPlatform::stopAllEffects() {
    audio.push_back({"stopAllEffects", "", false, 1.0f, 0.0f, 1.0f});
}

void RecordingPlatform::showMessage(const std::string& title, const std::string& text) {
    messages.emplace_back(title, text);
}

bool RecordingPlatform::openURL(const std::string& url) {
    urls.push_back(url);
    // The test chooses this answer beforehand, so it can also play out a URL that fails to open;
    // the attempt is recorded either way.
    return openURLResult;
}

void RecordingPlatform::writeLog(engine::LogPriority priority, const std::string& tag,
                                 const std::string& text) {
    logs.push_back({priority, tag, text});
}

} // namespace testsupport
