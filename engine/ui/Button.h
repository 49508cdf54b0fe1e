#pragma once

#include <functional>

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A tappable element: when interactable, a tap runs its click listeners in the order added.
class Button : public ComponentOf<Button, Selectable>, public TapHandler {
  public:
    using Listener = std::function<void()>;

    void addListener(Listener l) { listeners_.add(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners as a tap would (when interactable and live).
    void click();

    void onTap(const PointerEvent&) override { click(); }
    void describe(DumpFields& f) const override;

  private:
    Listeners<> listeners_;
};

}  // namespace engine::ui
