#pragma once

#include "engine/Camera.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace dialogs {
class DialogChangeLanguage;
}

namespace design {

// The language chooser "DialogChangeLanguage", laid over the whole screen as the last child of
// `parent`: its panel "Body" (hidden until opened) holds the title, the fourteen language
// buttons in "ImageBackground/GridLanguages" (flag and name, "Button_es" and so on) and a close
// button. `opener` (may be null) shows the current flag and opens it; `name` (may be null)
// shows the current language's name. A menu opens it with showDialog().
dialogs::DialogChangeLanguage& buildLanguageChooser(engine::Node& parent,
                                                    engine::ui::Button* opener,
                                                    engine::ui::Text* name);
// Places the chooser built by buildLanguageChooser for `layout` in a world area of `world`:
// two columns of languages upright, three in a wide window, whose height the upright panel
// would overflow.
void layLanguageChooser(engine::Node& dialog, engine::Layout layout, engine::Vec2 world);

}  // namespace design
