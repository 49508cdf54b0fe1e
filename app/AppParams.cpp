/*
 * Looks up this deployment's service identifiers by key in one settings object that the whole
 * program shares; a key that is not set comes back as an empty string.
 */
#include "app/AppParams.h"

namespace app {

const DeploymentSettings& AppParams::deployment() {
    // The function-local static is loaded on the first call only, so a later change to the file or
    // the environment has no effect on this run.
    static const DeploymentSettings settings =
        DeploymentSettings::load(DeploymentSettings::defaultPath());
    return settings;
}

std::string AppParams::appPackage() {
    return deployment().get("appPackage");
}
std::string AppParams::admobAndroidIdentifier() {
    return deployment().get("admobAndroidIdentifier");
}
std::string AppParams::admobAndroidSmallid() {
    return deployment().get("admobAndroidSmallid");
}
std::string AppParams::admobAndroidFullid() {
    return deployment().get("admobAndroidFullid");
}
std::string AppParams::admobIphoneSmallid() {
    return deployment().get("admobIphoneSmallid");
}
std::string AppParams::admobIphoneFullid() {
    return deployment().get("admobIphoneFullid");
}
std::string AppParams::gameId() {
    return deployment().get("gameId");
}

}  // namespace app
