#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(WindowSize, WindowSize) = default;
};

// What a desktop knows about the display a window opens on.
struct DisplayFacts {
    // Dots per inch; zero (or nonsense) when the display does not say.
    float dpi = 0;
    // Drawable pixels per window unit: above 1 where the system scales windows itself.
    float pixelsPerUnit = 1;
    // The area free of panels and docks, in window units; zero when unknown.
    WindowSize usable;
};

// The size, in window units, of a window that measures `base` on a 96-dpi display: grown by the
// display's scale, then shrunk (keeping its shape) to fit the usable area with its title bar.
WindowSize desktopWindowSize(WindowSize base, const DisplayFacts& display);

// The factor `dpi` stands for relative to 96 dpi, in quarter steps and never below 1; 1 when
// the value is unknown or implausible.
float displayScale(float dpi);

}  // namespace engine
