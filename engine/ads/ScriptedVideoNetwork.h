#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ads/VideoNetwork.h"

namespace engine {

// The video network of tests and scripted runs. Each placement is set to what it serves:
//   Ready - ready once the network is initialised; shown at once and watched to the end;
//   Never - never ready (the state of every placement at first);
//   Fail  - ready, but showing it fails;
//   Skip  - ready, shown and skipped.
// Banners show through the design's layout, as in the window, so a screenshot shows where they
// sit; full-screen advertisements show nothing and end in the next frame.
class ScriptedVideoNetwork final : public VideoNetwork {
  public:
    enum class Fill { Ready, Never, Fail, Skip };

    explicit ScriptedVideoNetwork(AdLayout layout = {}) : VideoNetwork(std::move(layout)) {}

    void set(const std::string& placement, Fill fill) { fills_[placement] = fill; }
    Fill fill(const std::string& placement) const;
    // "ready", "never", "fail", "skip".
    static std::optional<Fill> fillNamed(const std::string& name);

    using VideoNetwork::isReady;
    using VideoNetwork::show;
    bool isReady(const std::string& placement) override;
    void show(const std::string& placement) override;

    // Show requests made of a placement, whether anything showed or not.
    int requested(const std::string& placement) const;
    // Advertisements of a placement that were shown (started), and how they ended.
    int shown(const std::string& placement) const;
    int ended(const std::string& placement, AdResult result) const;

  protected:
    bool bannerReady(const std::string& placement) override;

  private:
    std::map<std::string, Fill> fills_;
    std::map<std::string, int> requested_;
    std::map<std::string, int> shown_;
    std::map<std::pair<std::string, AdResult>, int> ended_;
};

}  // namespace engine
