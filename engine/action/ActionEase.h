// The base of easings: wraps an interval action, takes its duration, and
// hands it update(ease(t)) instead of update(t). Every easing maps 0 to 0 and
// 1 to 1 exactly, so the inner action starts and ends where it would alone.
// The easing owns the inner action.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The eased progress for t in 0..1.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(std::unique_ptr<ActionInterval> inner);
    void onStop() override;

    std::unique_ptr<ActionInterval> inner_;
};

} // namespace engine
