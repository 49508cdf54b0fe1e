#pragma once

#include <functional>

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Node;
}

namespace engine::ui {

// An on/off element: a tap flips it; change listeners hear the new state. Its check mark node
// (if set) is shown exactly while it is on.
class Toggle : public ComponentOf<Toggle, Selectable>, public TapHandler {
  public:
    using Listener = std::function<void(bool)>;

    bool isOn() const { return on_; }
    // Sets the state; listeners run only when it changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void addListener(Listener l) { listeners_.add(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }
    Node* checkmark() const { return checkmark_; }
    void setCheckmark(Node* n);

    void remapReferences(const NodeMap& map) override;
    void onTap(const PointerEvent&) override;
    void describe(DumpFields& f) const override;

  private:
    void showCheckmark();

    bool on_ = false;
    Node* checkmark_ = nullptr;
    Listeners<bool> listeners_;
};

}  // namespace engine::ui
