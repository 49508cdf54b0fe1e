#pragma once

#include <string>

namespace engine {
class Device;
}

namespace app {

// The App Store id of this app, for store links on Apple platforms.
class IphoneId {
  public:
    // The app's App Store id: the deployment setting "gameIdStatic".
    static std::string gameIdStatic();
    // On Apple platforms, the App Store id when `pakage` is this app's own package id;
    // otherwise `pakage` unchanged.
    static std::string getIphoneId(const engine::Device& device, const std::string& pakage);
};

}  // namespace app
