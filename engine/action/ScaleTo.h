// Scales the target from its scale when the action starts to a fixed scale,
// the same on both axes (create(d, s)) or per axis (create(d, sx, sy)).
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static std::unique_ptr<ScaleTo> create(float duration, float scale);
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_;
    float endY_;
};

} // namespace engine
