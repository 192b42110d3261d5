// Runs its actions at the same time, all started with the spawn; each child
// ends at its own time and the spawn ends with the longest, its duration.
// A spawn owns its children; null ones are dropped.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionList.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        return create(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Spawn> create(ActionList actions);
    explicit Spawn(ActionList actions);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    float stepAndCarry(float dt) override;
    void update(float t) override { advanceTo(t); }

protected:
    void onStop() override;

private:
    ActionList actions_;
};

} // namespace engine
