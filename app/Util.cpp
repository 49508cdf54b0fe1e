#include "app/Util.h"

#include "engine/Device.h"

namespace app {

void Util::screenOn(engine::Device& device) {
    device.setSleepTimeout(-1);
}

void Util::screenOff(engine::Device& device) {
    device.setSleepTimeout(1);
}

}  // namespace app
