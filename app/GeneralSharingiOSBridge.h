#pragma once

#include <string>

#include "engine/launcher/Launcher.h"

namespace app {

// The Apple build's bridge to the system share sheet; only Apple platforms call it.
class GeneralSharingiOSBridge {
  public:
    static void ShareSimpleText(engine::Launcher& launcher, const std::string& message) {
        launcher.share(message);
    }
};

}  // namespace app
