#pragma once

#include <string>

#include "engine/Component.h"

namespace services {

// Leaves a page of the game service for the screen it was opened from, on the back key or
// through back() (the page's back button).
class PageBack : public engine::ComponentOf<PageBack> {
  public:
    // Where back leads when the page was not opened from a screen (loaded by name).
    std::string fallbackScreen;

    void back();

  protected:
    void started() override;
    void frame() override;

  private:
    bool leaving_ = false;  // one page left per screen, however many presses
};

}  // namespace services
