#pragma once

namespace engine {

class Prefs;
class Audio;
class Device;
class WallClock;
class PictureBank;

// The platform services a running tree hands to its components. Not owned.
struct Services {
    Prefs* prefs = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    WallClock* clock = nullptr;
    PictureBank* pictures = nullptr;
};

}  // namespace engine
