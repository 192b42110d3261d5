// A silent platform for tests that remembers what the engine asked of it:
// audio calls, log lines and opened URLs, in order. install() makes it the
// engine's platform until it is destroyed, so a test fixture owning one
// leaves no platform behind.
#pragma once

#include "engine/core/NullPlatform.h"

#include <string>
#include <vector>

namespace testsupport {

class RecordingPlatform : public engine::NullPlatform {
public:
    // One call to the audio interface; fields the call does not take keep
    // their defaults.
    struct AudioCall {
        std::string action; // playMusic, pauseMusic, resumeMusic, stopMusic, playEffect,
                            // stopAllEffects
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };
    struct LogLine {
        engine::LogPriority priority;
        std::string tag;
        std::string text;
    };

    RecordingPlatform() = default;
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;
    ~RecordingPlatform() override;

    void install();

    std::vector<AudioCall> audio;
    std::vector<LogLine> logs;
    std::vector<std::string> urls;
    // Title and text of each message box shown.
    std::vector<std::pair<std::string, std::string>> messages;
    // What openURL answers and userDataDirectory returns.
    bool openURLResult = true;
    std::string dataDirectory = ".";

    // The log lines at `priority`, optionally only those whose text holds
    // `containing`.
    size_t countLogs(engine::LogPriority priority, const std::string& containing = "") const;
    // The actions of `audio`, in order, for compact comparisons.
    std::vector<std::string> audioActions() const;
    void clear();

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;
    bool openURL(const std::string& url) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void writeLog(engine::LogPriority priority, const std::string& tag,
                  const std::string& text) override;
    std::string userDataDirectory() override { return dataDirectory; }

private:
    bool installed_ = false;
};

} // namespace testsupport
