#include "engine/ui/Image.h"

#include "engine/DumpFields.h"

namespace engine::ui {

void Image::describe(DumpFields& f) const {
    // A switched-off image shows no picture, but its tint is still what it would draw with.
    if (enabled() && !picture_.empty())
        f.set("picture", picture_);
    else
        f.setNull("picture");
    f.set("tint", tint_);
}

}  // namespace engine::ui
