#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;
class SceneTree;
class AdStageHost;

// The kinds of advertisement a network shows.
enum class AdFormat { Banner, Interstitial, Rewarded };
// How a shown advertisement ended.
enum class AdResult { Failed, Skipped, Finished };
// Where the video network's banner sits.
enum class BannerPlace { BottomCenter, TopCenter };

// Builds what a person sees of one advertisement under `parent` and returns its root: a banner
// centred on its node, or a full-screen advertisement whose root carries the children
// "Backdrop" (sized to the window while it shows), "ButtonClose" and "Countdown" and, for a
// rewarded video, "ButtonSkip". `sequence` counts the
// advertisements shown in the run, so a design can vary them. The screens' design supplies it.
using AdLayout = std::function<Node&(Node& parent, AdFormat format, int sequence)>;

// How long a full-screen advertisement runs.
struct AdTimings {
    // An interstitial's close button appears after this many seconds.
    double closeAfter = 3;
    // A rewarded video lasts this long; closing it earlier skips it.
    double rewardedLength = 15;
};

// An advertising network's place in the running program: a node above every screen where its
// advertisements show, and the frame loop's thread, where its events are delivered. Until it
// joins a tree, events wait and nothing shows.
class AdStage {
  public:
    explicit AdStage(std::string name, AdLayout layout = {});
    ~AdStage();
    AdStage(const AdStage&) = delete;
    AdStage& operator=(const AdStage&) = delete;

    // Joins the tree: a node named after the stage under its persistent root.
    void attach(SceneTree& tree);

    // Runs `f` on the frame loop's thread: in the next frame, or `delay` seconds of game time
    // later. Dropped when the tree goes away first.
    void post(std::function<void()> f, double delay = 0);

    // Shows the banner at `place`: the one showing stays, a hidden one is replaced by a new one.
    // False when there is no layout or tree.
    bool showBanner(BannerPlace place);
    void hideBanner();
    bool bannerShown() const;

    // Shows a full-screen advertisement over everything, taking all input, the back key too,
    // until it closes; `closed` is told how it ended. False when one is already showing or
    // nothing can show.
    bool showFullScreen(AdFormat format, const AdTimings& timings,
                        std::function<void(AdResult)> closed);

  private:
    friend class AdStageHost;
    void hostGone();
    // Sizes the stage to the world area the camera shows and places what shows on it there.
    void fitWorld();

    std::string name_;
    AdLayout layout_;
    SceneTree* tree_ = nullptr;
    AdStageHost* host_ = nullptr;
    Node* banner_ = nullptr;
    Node* fullScreen_ = nullptr;
    // Where the banner shows, so that a turn of the world can place it again.
    BannerPlace place_ = BannerPlace::BottomCenter;
    std::vector<std::pair<std::function<void()>, double>> waiting_;
    int sequence_ = 0;
};

}  // namespace engine
