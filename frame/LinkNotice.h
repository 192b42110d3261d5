// A short word drawn in the window when a page could not be opened (no
// browser, no opener): a dark strip above the menu's buttons with the
// reason and the address, which fades away by itself after a few seconds.
// It takes no touches. A node of the running scene beside its main layer,
// so it goes with the scene; a second notice replaces the first.
#pragma once

#include "engine/scene/Node.h"

#include <string>

class LinkNotice : public engine::Node {
public:
    static constexpr const char* kText = "No web browser could be started";
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // Null without a running scene.
    static LinkNotice* show(const std::string& url);
    static LinkNotice* current();
};
