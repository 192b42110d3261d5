// Sets (or, given no value, unsets) an environment variable for one test;
// the programs it starts inherit it, and the old value comes back after.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// For a test that sets DISPLAY: with no session bus named, libdbus (which SDL
// asks for one) tries to start a bus on that display and keeps an allocation
// the leak check reports. A bus that is not there is simply not used.
inline constexpr const char* kNoSessionBus = "unix:path=/nonexistent/tessellon-test-bus";

} // namespace testsupport
