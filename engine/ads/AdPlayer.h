#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ads/AdStage.h"

namespace engine {

namespace ui {
class Button;
class Text;
}  // namespace ui

// Runs one full-screen advertisement on its root node: the countdown, the close button that
// appears after a while on an interstitial, the skip button and the end of a rewarded video.
// Its "Backdrop" child is kept the size of the window, so the advertisement covers it all and
// takes every press. Counts real time, so a paused game does not stretch an advertisement.
class AdPlayer : public ComponentOf<AdPlayer> {
  public:
    AdFormat format = AdFormat::Interstitial;
    AdTimings timings;
    // Told once how the advertisement ended, after its node has gone.
    std::function<void(AdResult)> closed;

    // Closes the advertisement: watched to the end when it was, skipped before.
    void close();
    // The back key, as a phone's advertisement answers it: it closes an interstitial once its
    // close button shows, and nothing else.
    void backKey();
    double elapsed() const { return elapsed_; }

  protected:
    void created() override;
    void frame() override;

  private:
    void finish(AdResult result);
    void refresh();

    double elapsed_ = 0;
    bool finished_ = false;
    ui::Button* closeButton_ = nullptr;
    ui::Button* skipButton_ = nullptr;
    ui::Text* countdown_ = nullptr;
    Node* backdrop_ = nullptr;
};

}  // namespace engine
