/*
 * Turns a window's geometry into one line of JSON and back, and fits it to a display. load() goes
 * through parse(), which accepts the whole geometry or nothing, and save() writes what format()
 * gives. parse(), format() and fit() touch no files. load() does not call fit(), so fitting the
 * result to a display is left to the caller.
 */
#include "platform/sdl/WindowState.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/DataFile.h"
#include "engine/core/RecordKeeping.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace backend {

namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
// Further off than any desktop reaches; beyond it a place is nonsense.
constexpr int kMaxOffset = 100000;

bool readInt(const json& doc, const char* key, int low, int high, int& out) {
    auto it = doc.find(key);
    // A number written as 540.0 is a float to the parser and is refused.
    if (it == doc.end() || !it->is_number_integer()) {
        return false;
    }
    const auto value = it->get<int64_t>();
    // Checked before narrowing: 4294967297 would become 1 as a 32-bit int and pass as a width.
    if (value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

std::string path(const std::string& directory) {
    return (std::filesystem::path(directory) / WindowState::fileName).string();
}

} // namespace

std::optional<WindowGeometry> WindowState::parse(const std::string& text) {
    std::string error;
    const json doc = engine::parseBoundedJson(text, engine::JsonLimits::window, error);
    // value() throws on anything but an object, so that is tested first; a missing version gives
    // null, which differs from 1.
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", json()) != kFormatVersion) {
        return std::nullopt;
    }
    WindowGeometry g;
    auto maximized = doc.find("maximized");
    if (!readInt(doc, "x", -kMaxOffset, kMaxOffset, g.x) ||
        !readInt(doc, "y", -kMaxOffset, kMaxOffset, g.y) ||
        !readInt(doc, "width", 1, kMaxSide, g.width) ||
        !readInt(doc, "height", 1, kMaxSide, g.height) || maximized == doc.end() ||
        !maximized->is_boolean()) {
        return std::nullopt;
    }
    g.maximized = maximized->get<bool>();
    return g;
}

std::string WindowState::format(const WindowGeometry& g) {
    const json doc = {
        {"version", kFormatVersion}, {"x", g.x},           {"y", g.y},
        {"width", g.width},          {"height", g.height}, {"maximized", g.maximized}};
    return doc.dump() + "\n";
}

WindowGeometry WindowState::fit(WindowGeometry g, const DisplayArea& area) {
    if (area.width <= 0 || area.height <= 0) {
        return g;
    }
    // Sizes are cut first, so the upper bounds below cannot fall under the lower ones, which
    // std::clamp requires. In an area 1920 wide starting at 0, a window 540 wide at 1800 moves to
    // 1380.
    g.width = std::min(g.width, area.width);
    g.height = std::min(g.height, area.height);
    g.x = std::clamp(g.x, area.x, area.x + area.width - g.width);
    g.y = std::clamp(g.y, area.y, area.y + area.height - g.height);
    return g;
}

std::optional<WindowGeometry> WindowState::load(const std::string& directory,
                                                std::string& warning) {
    warning.clear();
    const std::string file = path(directory);
    std::string text;
    std::string why;
    std::optional<WindowGeometry> g;
    switch (engine::DataFile::read(file, engine::JsonLimits::window, text, why)) {
    case engine::DataFile::Read::Missing:
        // Returns ahead of the check below, so a missing file gives no warning.
        return std::nullopt;
    case engine::DataFile::Read::Done:
        g = parse(text);
        break;
    default:
        break;
    }
    if (!g) {
        warning = "ignoring the damaged " + file + "; the window opens at its default size";
    }
    return g;
}

std::string WindowState::save(const std::string& directory, const WindowGeometry& g) {
    // A refusal ends the save before anything is written, and its text goes back as the error.
    if (std::string refused = engine::RecordKeeping::refusal(); !refused.empty()) {
        return refused;
    }
    return engine::AtomicFile::write(path(directory), format(g));
}

void WindowState::removeLeftovers(const std::string& directory) {
    engine::AtomicFile::removeStaleTemporaries(path(directory));
}

} // namespace backend
