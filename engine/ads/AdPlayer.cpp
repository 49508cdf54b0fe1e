/*
 * Runs an advertisement shown as a node tree, from its countdown to the report of how it ended.
 * created() finds the parts, frame() adds up real time, and refresh() derives from that time and
 * the format which parts show. Each ending goes through finish(), which reports at most one
 * result.
 */
#include "engine/ads/AdPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Null when either the node or the component is absent, so a layout may leave parts out.
template <class T>
T* componentAt(const Node& root, const char* path) {
    Node* n = root.find(path);
    return n ? n->getComponent<T>() : nullptr;
}
}  // namespace

void AdPlayer::created() {
    closeButton_ = componentAt<ui::Button>(node(), "ButtonClose");
    skipButton_ = componentAt<ui::Button>(node(), "ButtonSkip");
    countdown_ = componentAt<ui::Text>(node(), "Countdown");
    backdrop_ = node().find("Backdrop");
    if (closeButton_) closeButton_->addListener([this] { close(); });
    if (skipButton_) skipButton_->addListener([this] { finish(AdResult::Skipped); });
    refresh();
}

void AdPlayer::frame() {
    if (finished_) return;
    // Unscaled time keeps the countdown going while game time is slowed or stopped.
    elapsed_ += tree()->unscaledDeltaTime();
    if (format == AdFormat::Rewarded && elapsed_ >= timings.rewardedLength) {
        finish(AdResult::Finished);
        // finish() has destroyed the node, so refresh() must not follow.
        return;
    }
    refresh();
}

void AdPlayer::close() {
    if (format == AdFormat::Rewarded && elapsed_ < timings.rewardedLength)
        finish(AdResult::Skipped);
    else
        finish(AdResult::Finished);
}

// Ignored for a rewarded advertisement, and for an interstitial until its close button shows.
void AdPlayer::backKey() {
    if (format == AdFormat::Interstitial && elapsed_ >= timings.closeAfter) close();
}

void AdPlayer::refresh() {
    if (backdrop_) {
        // The window in world units, letterbox included, in the units of an advertisement
        // shown smaller in a wide world.
        const Camera& cam = tree()->camera();
        // For example, 1080 pixels at 100 per unit under a parent scale of 0.5 give a width of
        // 21.6.
        const float ppu = cam.pixelsPerUnit();
        const Vec3 scale = backdrop_->parent() ? backdrop_->parent()->worldScale() : Vec3{1, 1, 1};
        if (ppu > 0 && scale.x > 0 && scale.y > 0)
            backdrop_->setSize(
                {cam.screenWidth() / ppu / scale.x, cam.screenHeight() / ppu / scale.y});
    }
    const bool rewarded = format == AdFormat::Rewarded;
    const double until = rewarded ? timings.rewardedLength : timings.closeAfter;
    const double left = std::max(0.0, until - elapsed_);
    // An interstitial's close button takes the countdown's place once it may be used.
    const bool closable = !rewarded && left <= 0;
    if (closeButton_) closeButton_->node().setActive(closable);
    if (skipButton_) skipButton_->node().setActive(rewarded);
    if (countdown_) {
        countdown_->node().setActive(!closable);
        // Rounded up: 4.2 seconds left shows 5, and 0 means the time is over.
        countdown_->setText(std::to_string(static_cast<int>(std::ceil(left))));
    }
}

void AdPlayer::finish(AdResult result) {
    if (finished_) return;
    finished_ = true;
    // The callback is moved out first, so it no longer depends on this object once the node is
    // destroyed. With `finished_` already set, a call back into finish() does nothing.
    auto told = std::move(closed);
    node().destroy();
    if (told) told(result);
}

}  // namespace engine
