#include "engine/ui/Text.h"

#include "engine/DumpFields.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Text::describe(DumpFields& f) const {
    f.set("text", text_);
    // A picture's tint says more about the node than its text's colour.
    if (!node().getComponent<Image>()) f.set("tint", color_);
}

}  // namespace engine::ui
