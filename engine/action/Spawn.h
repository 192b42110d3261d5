// Runs its actions at the same time, all started with the spawn; each child
// ends at its own time and the spawn ends with the longest, its duration.
// A spawn owns its children; null ones are dropped.
#pragma once

#include "engine/action/ActionInterval.h"

#include <type_traits>
#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        static_assert((std::is_base_of_v<FiniteTimeAction, A> && ...),
                      "a spawn holds actions of finite time");
        std::vector<std::unique_ptr<FiniteTimeAction>> list;
        list.reserve(sizeof...(A));
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    float stepAndCarry(float dt) override;
    void update(float t) override { advanceTo(t); }

protected:
    void onStop() override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> actions_;
};

} // namespace engine
