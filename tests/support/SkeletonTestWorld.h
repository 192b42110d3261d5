// The world the particle and skeleton tests run in: a fresh engine whose
// files come from the built asset roots and tests/data/fx, the engine's
// generator at its start state, and a platform that records log lines and
// "decodes" every PNG that exists as a blank picture of its real size (read
// from the file's header), so nodes draw real quads without a renderer.
#pragma once

#include "engine/base/Random.h"
#include "engine/core/FileUtils.h"
#include "main/AssetRoots.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"

#include <fstream>
#include <string>
#include <vector>

namespace fxtest {

class HeaderSizePlatform : public testsupport::RecordingPlatform {
public:
    bool decodeImage(const std::string& path, engine::PixelImage& out) override {
        std::ifstream in(path, std::ios::binary);
        unsigned char header[24] = {};
        if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P') {
            return false;
        }
        auto big = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                   header[at + 3];
        };
        out.width = big(16);
        out.height = big(20);
        out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
        return true;
    }
    engine::TextureId createTexture(const engine::PixelImage&) override { return ++lastId; }

    engine::TextureId lastId = 0;
};

// tests/data/fx/<name>, as an absolute path the file lookup takes as it is.
inline std::string fixture(const std::string& name) {
    return std::string(TESSELLON_TEST_DATA) + "/fx/" + name;
}

class World : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        fakePlatform.install();
        savedRoots_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
        engine::Random::shared().reset();
        EngineFixture::SetUp();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedRoots_);
    }

    size_t warnings(const std::string& containing) const {
        return fakePlatform.countLogs(engine::LogPriority::Warn, containing);
    }

    // The text of a file under the asset roots ("" when it is missing).
    static std::string assetText(const std::string& name) {
        std::string text;
        engine::FileUtils::getInstance()->getContents(name, text);
        return text;
    }

    HeaderSizePlatform fakePlatform;

private:
    std::vector<std::string> savedRoots_;
};

} // namespace fxtest
