#pragma once

namespace engine {
class Device;
}

namespace app {

// Tests of the running platform, as the device reports it.
class Platform {
  public:
    // Running on Android.
    static bool isAndroid(const engine::Device& device);
    // Running on iOS, or on macOS (the desktop build or the development tool there).
    static bool isIPhone(const engine::Device& device);
    // Running inside the development tool on macOS.
    static bool isOSEditor(const engine::Device& device);
    // Running inside the development tool on Windows.
    static bool isWINEditor(const engine::Device& device);
};

}  // namespace app
