// Where the game's window was and how large, kept by the desktop host in its
// own small file beside the stored records (never in the game's store), so
// the next run opens the window the same way:
//   <data dir>/window.json
//   {"version": 1, "x": 120, "y": 80, "width": 540, "height": 900, "maximized": false}
// Sizes and places are the window's points (SDL's window coordinates) of
// its client area, without the window manager's frame, when it was last
// neither maximised nor fullscreen. A missing
// file means the default window; a damaged one is ignored (with a warning)
// and replaced when the window closes.
#pragma once

#include <optional>
#include <string>

namespace backend {

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const WindowGeometry&) const = default;
};

// A display's usable area, in the same points.
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class WindowState {
public:
    WindowState() = delete;

    static constexpr const char* fileName = "window.json";
    static constexpr int kMaxSide = 16384;
    // The smallest window the player can make: the design frame at three
    // eighths, where its smallest text is still legible and its buttons
    // still take a pointer.
    static constexpr int kMinWidth = 288;
    static constexpr int kMinHeight = 480;

    // Nullopt for anything but the file's own shape with sides 1..kMaxSide.
    static std::optional<WindowGeometry> parse(const std::string& text);
    static std::string format(const WindowGeometry& geometry);

    // The geometry moved and shrunk as little as it takes to lie inside
    // `area` (a window larger than the display is cut to it); an area of no
    // size leaves it as it is.
    static WindowGeometry fit(WindowGeometry geometry, const DisplayArea& area);

    // Reads <directory>/window.json: nullopt when it is missing or damaged,
    // `warning` saying which when damaged.
    static std::optional<WindowGeometry> load(const std::string& directory, std::string& warning);
    // Replaces the file atomically; "" on success, else what went wrong.
    static std::string save(const std::string& directory, const WindowGeometry& geometry);
    // Removes the temporaries of saves that a kill cut short; for the holder
    // of the directory's lock only.
    static void removeLeftovers(const std::string& directory);
};

} // namespace backend
