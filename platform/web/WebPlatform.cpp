#include "platform/web/WebPlatform.h"

#include <emscripten.h>

namespace web {

namespace {

// window.open with noopener: the store page gets no handle on the game's tab.
EM_JS(void, openInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

EM_JS(void, showPageDialog, (const char* title, const char* text), {
    if (Module.tessellonPage) {
        Module.tessellonPage.showMessage(UTF8ToString(title), UTF8ToString(text));
    }
});

EM_JS(void, showAssetProblem, (const char* line), {
    if (Module.tessellonPage) {
        Module.tessellonPage.assetProblem(UTF8ToString(line));
    }
});

EM_JS(void, consoleLine, (int level, const char* line), {
    const text = UTF8ToString(line);
    if (level >= 6) {
        console.error(text);
    } else if (level == 5) {
        console.warn(text);
    } else {
        console.log(text);
    }
});

} // namespace

bool WebPlatform::openURL(const std::string& url) {
    if (!driven_) {
        openInNewTab(url.c_str());
    }
    return true;
}

void WebPlatform::showMessage(const std::string& title, const std::string& text) {
    if (!driven_) {
        showPageDialog(title.c_str(), text.c_str());
    }
}

void WebPlatform::writeLog(engine::LogPriority priority, const std::string& tag,
                           const std::string& text) {
    const std::string line = logLine(priority, tag, text);
    consoleLine(static_cast<int>(priority), line.c_str());
    // The engine's one line for a file of the game that cannot be used
    // ("asset not found: ...", "asset is malformed: ..."): the player sees it.
    if (tag == "engine" && text.rfind("asset ", 0) == 0) {
        showAssetProblem(line.c_str());
    }
}

} // namespace web
