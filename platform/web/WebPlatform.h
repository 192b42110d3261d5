// The SDL platform as a browser page runs it: SDL draws into the page's
// canvas through WebGL, plays through WebAudio and hears the canvas's mouse,
// touch and keys. What differs from the desktop is what SDL cannot do for a
// page: links open in a new tab, a message is a dialog of the page, the log
// goes to the browser's console by level. While a script drives the page
// (window.tessellon.drive) it behaves as a headless run: URLs and messages
// are only journalled.
#pragma once

#include "platform/sdl/SdlPlatform.h"

namespace web {

class WebPlatform : public backend::SdlPlatform {
public:
    explicit WebPlatform(backend::SdlPlatformConfig config) : SdlPlatform(std::move(config)) {}

    void setDriven(bool driven) { driven_ = driven; }

    bool openURL(const std::string& url) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void writeLog(engine::LogPriority priority, const std::string& tag,
                  const std::string& text) override;

private:
    bool driven_ = false;
};

} // namespace web
