#pragma once

namespace engine {
class Device;
}

namespace app {

// Phone services shared by the screens.
class Util {
  public:
    // The screen never goes to sleep (timeout -1) until screenOff.
    static void screenOn(engine::Device& device);
    // The screen may sleep again after one second without input.
    static void screenOff(engine::Device& device);
};

}  // namespace app
