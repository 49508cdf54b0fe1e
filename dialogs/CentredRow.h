#pragma once

#include "engine/ui/LayoutGroup.h"

namespace dialogs {

// Lays the active children of its node side by side, each at its own width, the row centred:
// a title panel whose picture may be missing keeps its title in the middle.
class CentredRow : public engine::ComponentOf<CentredRow, engine::ui::LayoutGroup> {
  public:
    float spacing = 0;
    void layout() override;
};

}  // namespace dialogs
