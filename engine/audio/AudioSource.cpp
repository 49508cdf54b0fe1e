/*
 * Plays the clip through the tree's audio service; outside a tree nothing happens.
 */
#include "engine/audio/AudioSource.h"

#include "engine/SceneTree.h"

namespace engine {

void AudioSource::playOneShot(const Sound& clip) {
    if (SceneTree* t = tree()) t->services().audio().play(clip);
}

}  // namespace engine
