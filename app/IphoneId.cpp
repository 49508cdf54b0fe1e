/*
 * Reads the store id from the deployment settings on each call; while that setting is absent, the
 * app's own package id maps to an empty string on Apple platforms.
 */
#include "app/IphoneId.h"

#include "app/AppParams.h"
#include "app/Platform.h"
#include "engine/device/Device.h"

namespace app {

std::string IphoneId::gameIdStatic() {
    return AppParams::deployment().get("gameIdStatic");
}

std::string IphoneId::getIphoneId(const engine::Device& device, const std::string& pakage) {
    if (Platform::isIPhone(device) && pakage == device.packageId()) return gameIdStatic();
    return pakage;
}

}  // namespace app
