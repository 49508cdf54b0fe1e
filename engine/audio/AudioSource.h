#pragma once

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

// A sound player on a node: plays clips once through the platform's audio.
class AudioSource : public ComponentOf<AudioSource> {
  public:
    void playOneShot(const Sound& clip);
};

}  // namespace engine
