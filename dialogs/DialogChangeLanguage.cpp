/*
 * Ties three lists together by position: button i of the grid, entry i of idiomes and picture i of
 * banderas stand for the same language. Showing the component collects the grid's buttons afresh,
 * sets the flag and gives new buttons their listeners. A press on a language button leads to
 * choose, which changes the language before anything else, because the marks and the flag are
 * worked out from the code read back from the preferences.
 */
#include "dialogs/DialogChangeLanguage.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/Logs.h"
#include "app/TextToSpeechZarpo.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace dialogs {

using engine::ui::Button;
using i18n::Idioma;

namespace {
// Walks depth first, taking a child before that child's own descendants, so the position in the
// result follows the order of the tree. A button nested inside another takes an index of its own
// and moves the later ones along.
void collectButtons(const engine::Node& n, std::vector<Button*>& out) {
    for (engine::Node* child : n.children()) {
        if (auto* b = child->getComponent<Button>()) out.push_back(b);
        collectButtons(*child, out);
    }
}
}  // namespace

std::vector<DialogChangeLanguage::Language> DialogChangeLanguage::languages() {
    // The Russian name begins with a Latin P, and Portuguese has no accent, as stored designs
    // show them.
    return {
        {Idioma::SPANISH, "Español"}, {Idioma::ENGLISH, "English"},
        {Idioma::FRENCH, "Français"}, {Idioma::ITALIAN, "Italiano"},
        {Idioma::GERMAN, "Deutsch"},  {Idioma::PORTUGUESE, "Portugues"},
        {Idioma::RUSSIAN, "Pусский"}, {Idioma::HUNGARY, "Magyar"},
        {Idioma::CATALAN, "Català"},  {Idioma::ROMANES, "Românesc"},
        {Idioma::POLONES, "Polski"},  {Idioma::DUTCH, "Nederlands"},
        {Idioma::THAILANDES, "ไทย"},  {Idioma::NORUEG, "Norsk"},
    };
}

void DialogChangeLanguage::shown() {
    buttons.clear();
    if (gridLayout) collectButtons(*gridLayout, buttons);
    setFlag();
    auto wire = [this](Button* b, auto action) {
        if (!b || std::find(wired_.begin(), wired_.end(), b) != wired_.end()) return;
        b->addListener(action);
        wired_.push_back(b);
    };
    wire(ButtonLanguage, [this] { showDialog(); });
    // The shorter list sets the limit: with 12 buttons the last two of the 14 languages cannot be
    // chosen, and a fifteenth button would get no listener. The index is captured by value, as the
    // loop is long over when a press comes.
    for (std::size_t i = 0; i < buttons.size() && i < idiomes.size(); ++i)
        wire(buttons[i], [this, i] { choose(i); });
}

void DialogChangeLanguage::showDialog() {
    engine::Node* grid = gridLayout;
    if (grid && grid->parent() && grid->parent()->parent())
        grid->parent()->parent()->setActive(true);
    setButtonsColor();
}

void DialogChangeLanguage::setFlag() {
    if (!tree()) return;
    const std::string current = Idioma::getIdioma(tree()->services().prefs());
    for (std::size_t i = 0; i < idiomes.size(); ++i) {
        if (!Idioma::isSameIdioma(idiomes[i].idiomaID, current)) continue;
        if (textIdioma) textIdioma->setText(idiomes[i].idiomaText);
        // A language past the end of banderas still gets its name shown, while the button keeps
        // the picture it had.
        if (ButtonLanguage && i < banderas.size())
            if (auto* flag = ButtonLanguage->node().getComponent<engine::ui::Image>())
                flag->setPicture(banderas[i]);
        return;
    }
}

void DialogChangeLanguage::setButtonsColor() {
    if (!tree()) return;
    const std::string current = Idioma::getIdioma(tree()->services().prefs());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A button past the end of idiomes stands for no language, so it is painted white like the
        // unchosen ones.
        const bool chosen =
            i < idiomes.size() && Idioma::isSameIdioma(idiomes[i].idiomaID, current);
        app::ColorUtil::setColorToButton(chosen ? colorActualLanguage : engine::Color::white(),
                                         *buttons[i]);
    }
}

void DialogChangeLanguage::choose(std::size_t i) {
    engine::SceneTree* t = tree();
    if (!t || i >= idiomes.size()) return;
    Idioma::changeLanguageStatic(*t, idiomes[i].idiomaID);
    setButtonsColor();
    auto& speech = app::TextToSpeechZarpo::instance(*t);
    speech.inicializeSpeaker();
    app::Logs::info("changeIdioma() " + Idioma::getIdioma(t->services().prefs()));
    setFlag();
    // Heard in the new language's voice, when speech is on.
    speech.read(idiomes[i].idiomaText);
}

void DialogChangeLanguage::remapReferences(const engine::NodeMap& map) {
    ButtonLanguage = map.component(ButtonLanguage);
    gridLayout = map(gridLayout);
    textIdioma = map.component(textIdioma);
    for (Button*& b : buttons) b = map.component(b);
    // The list still names the buttons from before the remapping. Emptied, it lets the next shown
    // wire the mapped buttons with listeners that capture this component.
    wired_.clear();
}

}  // namespace dialogs
