// A platform that has nothing: no window, no files decoded, no sound. Used
// until a real backend is installed, and by tests that need no pictures.
#pragma once

#include "engine/core/GLView.h"
#include "engine/core/Platform.h"

namespace engine {

class NullPlatform : public Platform {
public:
    bool createWindow(const std::string&, const GLContextAttrs&, int& w, int& h) override {
        // A window just the size of the design frame.
        w = static_cast<int>(GLView::getDefaultDesignSize().width);
        h = static_cast<int>(GLView::getDefaultDesignSize().height);
        return true;
    }
    bool decodeImage(const std::string&, PixelImage&) override { return false; }
    TextureId createTexture(const PixelImage&) override { return 0; }
    void destroyTexture(TextureId) override {}
    bool renderText(const std::string&, int, const std::string&, PixelImage&) override {
        return false;
    }
    void present(const RenderQueue&, const GLView&) override {}
    bool saveScreenshot(const RenderQueue&, const GLView&, const std::string&) override {
        return false;
    }
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void playEffect(const std::string&, bool, float, float, float) override {}
    void stopAllEffects() override {}
    bool pollEvent(InputEvent&) override { return false; }
    double nowSeconds() override { return 0.0; }
    void sleepSeconds(double) override {}
    bool openURL(const std::string&) override { return false; }
    void writeLog(LogPriority, const std::string&, const std::string&) override {}
    std::string userDataDirectory() override { return "."; }
};

} // namespace engine
