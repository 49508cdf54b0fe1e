#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"

namespace cards {

// The record of one mode on a menu's mode button: best score and games won, read each time the
// menu is shown and again whenever `Base` is told the language changed. `Self` is the game's
// component class, `Pref` its preference class, `Words` the translation table.
template <class Self, class Pref, class Words, class Base>
class ModeRecordText : public engine::ComponentOf<Self, Base> {
  public:
    int mode = 0;
    engine::ui::Text* text = nullptr;

    void remapReferences(const engine::NodeMap& map) override { text = map.component(text); }
    void languageChanged() override { show(); }

  protected:
    void shown() override { show(); }

  private:
    void show() {
        if (!text || !this->tree()) return;
        const engine::Prefs& prefs = this->tree()->services().prefs();
        text->setText(Words::getText(prefs, "best_score") + ": " +
                      std::to_string(Pref::getMaxPoints(prefs, mode)) + "    " +
                      Words::getText(prefs, "games_won") + ": " +
                      std::to_string(Pref::getWinMatches(prefs, mode)));
    }
};

}  // namespace cards
