/*
 * Keeps the typed number as a string of digits and the chosen mode as an index, and hands both to
 * play once the number passes the range check. open resets that state before it switches the node
 * on, so that shown paints the entry and the mode marks from fresh values. submit then either
 * closes the dialog and plays, or leaves a reason in the message text and the dialog open.
 */
#include "dialogs/DialogDealNumber.h"

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/ButtonFocus.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"

namespace dialogs {

namespace {
constexpr engine::Color kRefusedInk = engine::Color::rgb(0xb3261e);

// Only the first occurrence is replaced, and a text without it comes back unchanged: "1 to {n}"
// with "500" gives "1 to 500".
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

void DialogDealNumber::remapReferences(const engine::NodeMap& map) {
    textNumber = map.component(textNumber);
    textRange = map.component(textRange);
    textNote = map.component(textNote);
    textMessage = map.component(textMessage);
    textMode = map.component(textMode);
    for (auto*& n : modeMarks) n = map(n);
}

void DialogDealNumber::open(int mode) {
    digits_.clear();
    mode_ = mode;
    node().setActive(true);
}

void DialogDealNumber::close() {
    node().setActive(false);
}

void DialogDealNumber::shown() {
    const auto& prefs = tree()->services().prefs();
    if (textRange)
        textRange->setText(
            replaced(i18n::Idioma::getText(prefs, "deal_range"), "{n}", std::to_string(maxNumber)));
    if (textNote && classicDeals > 0)
        textNote->setText(replaced(i18n::Idioma::getText(prefs, "deal_classic"), "{n}",
                                   std::to_string(classicDeals)));
    if (textMessage) textMessage->setText("");
    showDigits();
    choose(mode_);
}

void DialogDealNumber::typeDigit(char digit) {
    // The length limit also keeps the conversion in submit within range: ten digits reach
    // 9999999999 at most, which fits its 64-bit number.
    if (digit < '0' || digit > '9' || digits_.size() >= kMaxDigits) return;
    digits_ += digit;
    if (textMessage) textMessage->setText("");
    showDigits();
}

void DialogDealNumber::erase() {
    if (!digits_.empty()) digits_.pop_back();
    showDigits();
}

void DialogDealNumber::choose(int mode) {
    // Without marks there are no modes to pick from, and mode_ keeps what open gave it. Otherwise
    // an index out of range falls back to 0: with three marks, both 3 and -1 choose mode 0.
    if (modeMarks.empty()) return;
    if (mode < 0 || mode >= static_cast<int>(modeMarks.size())) mode = 0;
    mode_ = mode;
    for (std::size_t i = 0; i < modeMarks.size(); ++i)
        if (modeMarks[i]) modeMarks[i]->setActive(static_cast<int>(i) == mode_);
    if (textMode && static_cast<std::size_t>(mode_) < modeTags.size())
        textMode->setText(i18n::Idioma::getText(tree()->services().prefs(),
                                                modeTags[static_cast<std::size_t>(mode_)]));
}

void DialogDealNumber::submit() {
    const auto& prefs = tree()->services().prefs();
    if (digits_.empty()) {
        refuse(i18n::Idioma::getText(prefs, "deal_type_number"));
        return;
    }
    // Read into a wider type than play takes, so the range is tested before the cast: 4294967297
    // would otherwise wrap to 1. Leading zeros drop out, so "007" is 7, and "000" is refused as
    // below 1.
    const unsigned long long number = std::stoull(digits_);
    if (number < 1 || number > maxNumber) {
        refuse(i18n::Idioma::getText(prefs, "deal_no_such"));
        return;
    }
    close();
    if (play) play(static_cast<std::uint32_t>(number), mode_);
}

void DialogDealNumber::refuse(const std::string& why) {
    if (!textMessage) return;
    textMessage->setText(why);
    textMessage->setColor(kRefusedInk);
}

void DialogDealNumber::showDigits() {
    if (textNumber) textNumber->setText(digits_);
}

// The result tells whether the key was taken, not whether it changed something: an eleventh digit
// or Backspace on an empty entry still gives true.
bool DialogDealNumber::onKey(const engine::KeyPress& key) {
    if (key.key == engine::Key::Digit && key.plain()) {
        typeDigit(key.letter);
        return true;
    }
    if (key.is(engine::Key::Backspace) || key.is(engine::Key::Delete)) {
        erase();
        return true;
    }
    if (key.is(engine::Key::Enter)) {
        // A button the focus stands on is pressed; otherwise Enter plays.
        if (!tree()->input().buttonFocus().onKey(*tree(), key)) submit();
        return true;
    }
    return false;
}

}  // namespace dialogs
