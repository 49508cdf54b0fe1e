#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Keys.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace dialogs {

// "Play deal number...": a number typed on the keyboard or on the dialog's own digit buttons,
// checked against the range before anything is dealt. Enter or Play plays it, Escape or Cancel
// closes. A game with modes chooses the mode here too, so that the number always names one
// table. It sits on the dialog's "Body", beside DialogDefault, whose `keys` the design points
// at onKey.
class DialogDealNumber : public engine::ComponentOf<DialogDealNumber> {
  public:
    // The longest number the entry takes (one digit past the highest deal, so that a number
    // too high is refused in words rather than by a key that does nothing).
    static constexpr std::size_t kMaxDigits = 10;

    // Set in the design.
    std::uint32_t maxNumber = 999999999;
    engine::ui::Text* textNumber = nullptr;   // the digits typed
    engine::ui::Text* textRange = nullptr;    // the numbers a deal may have
    engine::ui::Text* textNote = nullptr;     // which of them are the classic deals
    std::uint32_t classicDeals = 0;           // none when 0
    engine::ui::Text* textMessage = nullptr;  // why a number was refused
    engine::ui::Text* textMode = nullptr;     // the chosen mode's name
    std::vector<engine::Node*> modeMarks;     // shown under the chosen mode's button
    std::vector<std::string> modeTags;        // the modes' names, by index
    // Deals `number` in `mode`; the dialog is closed first.
    std::function<void(std::uint32_t number, int mode)> play;

    // Opens the dialog empty, with `mode` chosen.
    void open(int mode = 0);
    void close();
    void typeDigit(char digit);
    void erase();
    void choose(int mode);
    // Plays the number typed, or says why it cannot.
    void submit();

    const std::string& digits() const { return digits_; }
    int mode() const { return mode_; }
    bool onKey(const engine::KeyPress& key);

    void remapReferences(const engine::NodeMap& map) override;

  protected:
    void shown() override;

  private:
    void refuse(const std::string& why);
    void showDigits();

    std::string digits_;
    int mode_ = 0;
};

}  // namespace dialogs
