// A fresh world for action tests: a new Director running an empty scene,
// nodes added to it, frames of 1/60 s counted from 1, and a log of strings
// that call-backs append to ("name@frame"), owned by the test.
#pragma once

#include "engine/action/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tests {

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->applyPendingScene();
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    template <class T = engine::Node> T* addNode(std::unique_ptr<T> node = T::create()) {
        return scene()->addChild(std::move(node));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    // Steps until `node` runs no action, at most `limit` frames; returns the
    // frame that ended the last one (0 if none ended in time).
    int framesUntilIdle(const engine::Node* node, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            frames(1);
            if (node->getNumberOfRunningActions() == 0) {
                return frame_;
            }
        }
        return 0;
    }

    // A call-back that logs "name@frame" when it runs.
    std::unique_ptr<engine::CallFunc> mark(const std::string& name) {
        return engine::CallFunc::create(
            [this, name] { log_.push_back(name + "@" + std::to_string(frame_)); });
    }

    int frame_ = 0;
    std::vector<std::string> log_;
};

} // namespace tests
