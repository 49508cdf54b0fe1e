#pragma once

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

// The language chooser "DialogChangeLanguage", a dialog of the dialogs' library `library` (the
// object with their palette, see addDialogs), over the whole screen: its content "Body" (hidden
// until opened, on the dialog frame) holds the title, the fourteen language buttons in
// "ImageBackground/GridLanguages" (flag and name, "Button_es" and so on) and a close button.
// `opener` (may be null) shows the current flag and opens it; `name` (may be null) shows the
// current language's name. A menu opens it with showDialog().
dialogs::DialogChangeLanguage& buildLanguageChooser(engine::Node& library,
                                                    engine::ui::Button* opener,
                                                    engine::ui::Text* name);

}  // namespace design
