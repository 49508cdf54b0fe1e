#pragma once

namespace engine {
class Node;
class SceneTree;
}  // namespace engine

namespace design {

// "AdsDemo": a try-out screen of the advertising until the menus and the store ask for it: a
// banner, the coin counter and three buttons making the requests of showInterstitial,
// showInterstitialOneTime and showRewardedVideo.
void buildAdsDemoScreen(engine::SceneTree& tree, engine::Node& root);

}  // namespace design
