#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace dialogs {

// The about box: the app's icon, name, version and maker, and an OK button that hides it. It
// sits on the dialog's "Body", beside DialogDefault.
class DialogAbout : public engine::ComponentOf<DialogAbout> {
  public:
    engine::ui::Image* imageAppLogo = nullptr;
    engine::ui::Text* textAppName = nullptr;
    engine::ui::Text* textVersion = nullptr;
    engine::ui::Text* textDeveloped = nullptr;
    engine::ui::Button* buttonOK = nullptr;

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void created() override;
    void shown() override;
};

}  // namespace dialogs
