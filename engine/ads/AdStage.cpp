/*
 * Puts advertisements into a scene tree and runs posted callbacks on its frame loop, both through
 * one host component on a persistent node. Until attach() makes that host, posted events queue up
 * and nothing can show. The layout builds an advertisement under the host's node, fitWorld()
 * places or scales it, and an AdPlayer attached to a full-screen one reports its end. Host and
 * stage point at each other, so whichever goes first clears the other's pointer.
 */
#include "engine/ads/AdStage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ads/AdPlayer.h"

namespace engine {

// The stage's component in the tree: runs its posted events as timed tasks and tells the
// stage when the tree takes it away.
class AdStageHost : public ComponentOf<AdStageHost> {
  public:
    AdStage* stage = nullptr;

    void deliver(std::function<void()> f, double delay) { startTask(run(std::move(f), delay)); }

  protected:
    void turned() override {
        if (stage) stage->fitWorld();
    }
    void destroyed() override {
        if (stage) stage->hostGone();
        stage = nullptr;
    }

  private:
    // The parameters are taken by value because the coroutine outlives the call to deliver(); a
    // reference would dangle after the first suspension. Without a delay it still waits a frame,
    // so f does not run inside post().
    static Task run(std::function<void()> f, double delay) {
        if (delay > 0)
            co_await wait(delay);
        else
            co_await nextFrame();
        f();
    }
};

AdStage::AdStage(std::string name, AdLayout layout)
    : name_(std::move(name)), layout_(std::move(layout)) {}

AdStage::~AdStage() {
    if (!host_) return;
    if (fullScreen_ && tree_) tree_->input().releaseBackKey(this);
    // Cleared before the node goes, so that destroyed() does not call hostGone() on a stage being
    // destructed.
    host_->stage = nullptr;
    host_->node().destroy();
}

void AdStage::attach(SceneTree& tree) {
    if (host_) return;
    Node& n = tree.persistentRoot().createChild(name_);
    n.setSize(tree.camera().worldSize());
    tree_ = &tree;
    host_ = &n.addComponent<AdStageHost>();
    host_->stage = this;
    // The queue is emptied before the hand-over, and each delay counts from here, not from post().
    for (auto& [f, delay] : std::exchange(waiting_, {})) host_->deliver(std::move(f), delay);
}

void AdStage::hostGone() {
    if (fullScreen_ && tree_) tree_->input().releaseBackKey(this);
    tree_ = nullptr;
    host_ = nullptr;
    banner_ = nullptr;
    fullScreen_ = nullptr;
}

void AdStage::post(std::function<void()> f, double delay) {
    if (host_)
        host_->deliver(std::move(f), delay);
    else
        waiting_.emplace_back(std::move(f), delay);
}

bool AdStage::showBanner(BannerPlace place) {
    if (!host_ || !layout_) return false;
    // A hidden banner shows again as a new advertisement, as a network's refreshed banner does.
    if (banner_ && !banner_->activeSelf()) {
        banner_->destroy();
        banner_ = nullptr;
    }
    if (!banner_) {
        banner_ = &layout_(host_->node(), AdFormat::Banner, sequence_++);
        // Drawn under any full-screen advertisement.
        banner_->setSiblingIndex(0);
    }
    place_ = place;
    fitWorld();
    banner_->setActive(true);
    return true;
}

void AdStage::fitWorld() {
    if (!host_ || !tree_) return;
    Node& stage = host_->node();
    const Vec2 world = tree_->camera().worldSize();
    stage.setSize(world);
    if (banner_) {
        // With the origin at the centre, a world 10 high and a banner 2 high give 4, so the
        // banner's outer edge lies on the world's edge at 5.
        const float half = (world.y - banner_->size().y) / 2;
        banner_->setLocalPosition({0, place_ == BannerPlace::TopCenter ? half : -half, 0});
    }
    // A full-screen advertisement is designed upright: a wide world shows it whole, smaller.
    if (fullScreen_ && fullScreen_->size().x > 0 && fullScreen_->size().y > 0) {
        // The smaller ratio fits both sides and 1 caps it: a 9 by 16 design in a 16 by 9 world
        // gets min(1, 1.78, 0.56) = 0.56.
        const float s =
            std::min({1.0f, world.x / fullScreen_->size().x, world.y / fullScreen_->size().y});
        fullScreen_->setLocalScale({s, s, 1});
    }
}

void AdStage::hideBanner() {
    if (banner_) banner_->setActive(false);
}

bool AdStage::bannerShown() const {
    return banner_ && banner_->activeSelf();
}

bool AdStage::showFullScreen(AdFormat format, const AdTimings& timings,
                             std::function<void(AdResult)> closed) {
    // A refusal returns false without calling closed, so the caller has to act on the result.
    if (!host_ || !layout_ || fullScreen_ || format == AdFormat::Banner) return false;
    Node& stageNode = host_->node();
    // Above whatever else survives screen changes, so nothing else can be touched meanwhile.
    stageNode.setAsLastSibling();
    Node& root = layout_(stageNode, format, sequence_++);
    fullScreen_ = &root;
    fitWorld();
    auto player = std::make_unique<AdPlayer>();
    player->format = format;
    player->timings = timings;
    player->closed = [this, closed = std::move(closed)](AdResult r) {
        // Cleared before the caller hears, so its callback may start the next full-screen
        // advertisement at once.
        fullScreen_ = nullptr;
        if (tree_) tree_->input().releaseBackKey(this);
        if (closed) closed(r);
    };
    AdPlayer& running = static_cast<AdPlayer&>(root.attachComponent(std::move(player)));
    tree_->input().takeBackKey(this, [&running] { running.backKey(); });
    return true;
}

}  // namespace engine
