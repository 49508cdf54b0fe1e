/*
 * Combines the platform kind the device reports at run time with constants fixed at compile time,
 * because the Desktop and Editor kinds alone do not tell which operating system is underneath.
 */
#include "app/Platform.h"

#include "engine/device/Device.h"

namespace app {

namespace {
// The desktop and the development tool share the build's operating system.
#if defined(__APPLE__)
constexpr bool kBuiltForMac = true;
#else
constexpr bool kBuiltForMac = false;
#endif
#if defined(_WIN32)
constexpr bool kBuiltForWindows = true;
#else
constexpr bool kBuiltForWindows = false;
#endif
}  // namespace

bool Platform::isAndroid(const engine::Device& device) {
    return device.platform() == engine::PlatformKind::Android;
}

bool Platform::isIPhone(const engine::Device& device) {
    switch (device.platform()) {
        case engine::PlatformKind::IPhone:
            return true;
        // In a macOS build both kinds count as Apple, so callers that test isIPhone take the Apple
        // path there.
        case engine::PlatformKind::Desktop:
        case engine::PlatformKind::Editor:
            return kBuiltForMac;
        case engine::PlatformKind::Android:
            return false;
    }
    return false;
}

bool Platform::isOSEditor(const engine::Device& device) {
    return kBuiltForMac && device.platform() == engine::PlatformKind::Editor;
}

bool Platform::isWINEditor(const engine::Device& device) {
    return kBuiltForWindows && device.platform() == engine::PlatformKind::Editor;
}

}  // namespace app
