/*
 * Checks that the platform questions follow the kind set on the device, and that the app's own
 * package name is exchanged for its App Store id on an iPhone but not on Android.
 */
#include "app/Platform.h"

#include <gtest/gtest.h>

#include "app/IphoneId.h"
#include "engine/device/Device.h"

namespace app {
namespace {

using engine::PlatformKind;

#if !defined(__APPLE__) && !defined(_WIN32)
// The editor answers depend on the system the test is built for, so this table is compiled only
// where neither the Apple nor the Windows macro is defined.
TEST(Platform, AnswersFromTheDevicesPlatformKind) {
    const struct {
        PlatformKind kind;
        bool android, iphone, osEditor, winEditor;
    } cases[] = {
        {PlatformKind::Desktop, false, false, false, false},
        {PlatformKind::Android, true, false, false, false},
        {PlatformKind::IPhone, false, true, false, false},
        {PlatformKind::Editor, false, false, false, false},  // a Linux build is neither editor
    };
    for (const auto& c : cases) {
        engine::Device device;
        device.setPlatform(c.kind);
        EXPECT_EQ(Platform::isAndroid(device), c.android);
        EXPECT_EQ(Platform::isIPhone(device), c.iphone);
        EXPECT_EQ(Platform::isOSEditor(device), c.osEditor);
        EXPECT_EQ(Platform::isWINEditor(device), c.winEditor);
    }
}
#endif

TEST(IphoneId, OnlyTheAppsOwnIdOnApplePlatformsBecomesTheAppStoreId) {
    engine::Device device;
    const std::string own = device.packageId();
    // An empty id, or one equal to the package name, would let the checks below pass without any
    // exchange, so both are ruled out first.
    ASSERT_FALSE(IphoneId::gameIdStatic().empty());
    ASSERT_NE(IphoneId::gameIdStatic(), own);

    device.setPlatform(PlatformKind::IPhone);
    EXPECT_EQ(IphoneId::getIphoneId(device, own), IphoneId::gameIdStatic());
    EXPECT_EQ(IphoneId::getIphoneId(device, "com.other.app"), "com.other.app");

    device.setPlatform(PlatformKind::Android);
    EXPECT_EQ(IphoneId::getIphoneId(device, own), own);
    EXPECT_EQ(IphoneId::getIphoneId(device, "com.other.app"), "com.other.app");
}

}  // namespace
}  // namespace app
