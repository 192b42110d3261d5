// The floating "+points" label every mode shows where points are won: a
// TrueType label that grows, holds, rises and removes itself, as a
// FloatStyle gives. The parent's child list owns it.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ScoreStyle.h"

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

class FloatingLabel {
public:
    FloatingLabel() = delete;

    // Adds the label to `parent` at `at` and starts its moves.
    static engine::Label* show(engine::Node& parent, const std::string& text, engine::Vec2 at,
                               const FloatStyle& style);
    // "+points".
    static std::string plus(int points);
};
