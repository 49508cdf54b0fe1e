#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace dialogs {

// The language chooser: a button showing the current language's flag opens a panel of one
// button per language; choosing one switches the whole app at once, re-initialises speech and
// marks the chosen button. The panel stays open until its own controls close it.
class DialogChangeLanguage : public engine::ComponentOf<DialogChangeLanguage> {
  public:
    struct Language {
        std::string idiomaID;    // the language code
        std::string idiomaText;  // the language's name, in that language
    };

    // Set in the screen's design.
    engine::ui::Button* ButtonLanguage = nullptr;
    // Holds the language buttons in the order of idiomes; the panel is its grandparent.
    engine::Node* gridLayout = nullptr;
    engine::Color colorActualLanguage = engine::Color::white();
    engine::ui::Text* textIdioma = nullptr;
    // Flag pictures in the order of idiomes.
    std::vector<std::string> banderas;

    // The buttons found in gridLayout, in display order; collected each time it is shown.
    std::vector<engine::ui::Button*> buttons;
    // The fourteen languages, in the order of the buttons.
    const std::vector<Language> idiomes = languages();

    static std::vector<Language> languages();

    // Shows the panel and marks the current language's button.
    void showDialog();
    // The name of the current language on textIdioma and its flag on ButtonLanguage; nothing
    // for a code the table lacks.
    void setFlag();
    // The current language's button in colorActualLanguage, the others white.
    void setButtonsColor();
    // What button i does: switch to language i, mark it, re-initialise speech, show its flag.
    void choose(std::size_t i);

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;

  private:
    // Buttons already given their listener, so that showing again adds no second one.
    std::vector<engine::ui::Button*> wired_;
};

}  // namespace dialogs
