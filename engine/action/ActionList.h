// The children of a composite action (a sequence or a spawn): owned, in the
// order given, nulls dropped, and copied fresh for a clone.
#pragma once

#include "engine/action/Action.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

using ActionList = std::vector<std::unique_ptr<FiniteTimeAction>>;

template <class... A> ActionList makeActionList(std::unique_ptr<A>... actions) {
    static_assert((std::is_base_of_v<FiniteTimeAction, A> && ...),
                  "a composite holds actions of finite time");
    ActionList list;
    list.reserve(sizeof...(A));
    (list.push_back(std::move(actions)), ...);
    std::erase(list, nullptr);
    return list;
}

inline ActionList cloneActionList(const ActionList& actions) {
    ActionList copies;
    copies.reserve(actions.size());
    for (const auto& a : actions) {
        copies.push_back(a->cloneFinite());
    }
    return copies;
}

} // namespace engine
