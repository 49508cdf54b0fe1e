/*
 * Builds the hidden dialog in which a deal number is typed and a mode chosen, and places its parts
 * for an upright or a wide window. Building creates the nodes, hands the texts, marks and button
 * actions to the DialogDealNumber component and fixes the sizes inside the keypad and the mode
 * row. The panel and its columns get their places only in layDealNumberDialog, which has to run
 * after building and again when the layout or the set of active parts changes. Node names tie the
 * two steps together, so a renamed node must change in both.
 */
#include "design/DealNumberDialog.h"

#include <algorithm>
#include <utility>

#include "design/Placement.h"
#include "dialogs/DialogDealNumber.h"
#include "dialogs/DialogDefault.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "i18n/TextScript.h"

namespace design {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {
constexpr Vec2 kKey{4.6f, 2.3f};
constexpr float kKeyGap = 0.35f;
// Three keys and two gaps: 3 * 4.6 + 2 * 0.35 = 14.5 units.
constexpr float kKeypadWidth = 3 * kKey.x + 2 * kKeyGap;
constexpr float kModeSide = 2.8f;
constexpr float kModeGap = 0.8f;
constexpr float kGap = 0.45f;
constexpr float kPadding = 1.2f;
// Clear of the banner at the foot of the menus.
constexpr float kRaise = 1.2f;
constexpr Color kMark = Color::rgb(0x2e7d32);

Text& text(Node& parent, const std::string& name, float fontSize) {
    auto& t = made(parent, name).addComponent<Text>("", fontSize);
    t.setWrap(false);
    return t;
}

Button& keyButton(Node& parent, const std::string& name, const std::string& label) {
    Node& b = made(parent, name);
    b.addComponent<Image>("dialog_button");
    auto& button = b.addComponent<Button>();
    Text& t = text(b, "Text", 1.1f);
    t.setText(label);
    t.setBold(true);
    return button;
}

// The parts of one column, top to bottom, with their heights; those a game lacks are skipped.
struct Part {
    const char* name;
    float height;
};
constexpr Part kEntry[] = {{"TextTitle", 1.8f}, {"FieldNumber", 2.6f}, {"TextRange", 1.0f},
                           {"TextNote", 1.0f},  {"TextMessage", 1.0f}, {"GridModes", 3.3f},
                           {"TextMode", 1.0f}};
constexpr Part kKeys[] = {{"Keypad", 4 * kKey.y + 3 * kKeyGap}, {"Buttons", 2.5f}};

template <std::size_t N>
float columnHeight(const Node& panel, const Part (&parts)[N]) {
    // Starts one gap short because each active part adds a gap of its own: five active parts count
    // four gaps. Inactive parts add nothing, just as column() skips them, so the measured height
    // matches what is placed.
    float h = -kGap;
    for (const Part& p : parts)
        if (const Node* n = panel.find(p.name); n && n->activeSelf()) h += p.height + kGap;
    return h;
}

// Places the column's parts down from `top`, centred on x.
template <std::size_t N>
void column(Node& panel, const Part (&parts)[N], float x, float top, float width) {
    // y is the top edge of the next part, while put takes a centre, hence the half height.
    float y = top;
    for (const Part& p : parts) {
        Node* n = panel.find(p.name);
        if (!n || !n->activeSelf()) continue;
        put(n, {x, y - p.height / 2, 0}, {width, p.height});
        y -= p.height + kGap;
    }
}

void layInner(Node& panel) {
    // The keypad: three digits a row, then 0 across two columns and the erase key.
    Node& keypad = *panel.find("Keypad");
    // Rows and columns count from 0 around the keypad's centre, with 1.5 putting the middle of
    // four rows at y 0. Digit 5 is row 1, column 1, so it lies at x 0 and y 0.5 * 2.65 = 1.325.
    for (int d = 1; d <= 9; ++d) {
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        put(keypad.find("ButtonDigit" + std::to_string(d)),
            {(col - 1) * (kKey.x + kKeyGap), (1.5f - static_cast<float>(row)) * (kKey.y + kKeyGap),
             0},
            kKey);
    }
    const float bottom = -1.5f * (kKey.y + kKeyGap);
    // Centred between the first two columns: 9.55 wide around x -2.475, its left edge at -7.25
    // lines up with the digits above.
    put(keypad.find("ButtonDigit0"), {-(kKey.x + kKeyGap) / 2, bottom, 0},
        {2 * kKey.x + kKeyGap, kKey.y});
    put(keypad.find("ButtonErase"), {kKey.x + kKeyGap, bottom, 0}, kKey);
    // Runs after the keys are placed, since each label takes its size from its key.
    for (Node* key : keypad.children())
        if (Node* label = key->find("Text")) label->setSize(key->size() - Vec2{0.4f, 0.3f});

    for (const char* name : {"ButtonClose", "ButtonDeal"}) {
        Node& b = *panel.find(name);
        b.setSize({(kKeypadWidth - kKeyGap) / 2, 2.5f});
        b.find("Text")->setSize(b.size() - Vec2{0.6f, 0.2f});
    }

    panel.find("FieldNumber/TextNumber")->setSize({11.4f, 2.2f});
    Node& modes = *panel.find("GridModes");
    const auto count = static_cast<float>(modes.childCount());
    // Centre of the first picture in a row centred on 0. Three modes take 3 * 2.8 + 2 * 0.8 = 10
    // units, so they lie at -3.6, 0 and 3.6.
    float x = -(count * kModeSide + (count - 1) * kModeGap) / 2 + kModeSide / 2;
    for (Node* mode : modes.children()) {
        // Raised by 0.25 so that the picture and the mark below it both fit the 3.3 units kEntry
        // gives the row.
        put(mode, {x, 0.25f, 0}, {kModeSide, kModeSide});
        put(mode->find("Mark"), {0, -kModeSide / 2 - 0.2f, 0}, {kModeSide * 0.8f, 0.25f});
        x += kModeSide + kModeGap;
    }
}
}  // namespace

dialogs::DialogDealNumber& buildDealNumberDialog(
    Node& library, const DealNumberChoices& choices,
    std::function<void(std::uint32_t number, int mode)> play) {
    Node& dialog = placed(library, "DialogDealNumber", {0, 0, 0}, engine::Camera::kWorldSize);
    Node& body = placed(dialog, "Body", {0, 0, 0}, engine::Camera::kWorldSize);
    body.addComponent<Image>("dialog_shade");
    auto& frame = body.addComponent<dialogs::DialogDefault>();
    frame.isHalvedWhenWide = false;
    auto& deal = body.addComponent<dialogs::DialogDealNumber>();
    frame.keys = [&deal](const engine::KeyPress& key) { return deal.onKey(key); };
    deal.maxNumber = choices.maxNumber;
    deal.play = std::move(play);
    Node& panel = made(body, "ImageBackground");
    panel.addComponent<Image>("dialog_panel");

    Text& title = text(panel, "TextTitle", 1.3f);
    title.setBold(true);
    title.node().addComponent<i18n::TextScript>("deal_number_title");
    Node& field = made(panel, "FieldNumber");
    field.addComponent<Image>("hud_panel").setRaycastTarget(false);
    deal.textNumber = &text(field, "TextNumber", 1.6f);
    deal.textNumber->setBold(true);
    deal.textRange = &text(panel, "TextRange", 0.8f);
    deal.textNote = &text(panel, "TextNote", 0.75f);
    deal.classicDeals = choices.classicDeals;
    // Without classic deals the note is inactive, and the column closes up over it.
    deal.textNote->node().setActive(choices.classicDeals > 0);
    deal.textMessage = &text(panel, "TextMessage", 0.8f);

    Node& modes = made(panel, "GridModes");
    // The index i links a picture, its mark and its name, so modePictures and modeTags must be in
    // the same order. The listener copies i, which changes with each turn of the loop.
    for (std::size_t i = 0; i < choices.modePictures.size(); ++i) {
        Node& b = made(modes, "ButtonDealMode" + std::to_string(i));
        b.addComponent<Image>(choices.modePictures[i]);
        b.addComponent<Button>().addListener([&deal, i] { deal.choose(static_cast<int>(i)); });
        Node& mark = made(b, "Mark");
        mark.addComponent<Image>("dialog_button", kMark).setRaycastTarget(false);
        deal.modeMarks.push_back(&mark);
    }
    deal.modeTags = choices.modeTags;
    deal.textMode = &text(panel, "TextMode", 0.8f);
    // Hiding both nodes frees their 3.3 and 1.0 units, and their gaps, in the column.
    if (choices.modePictures.empty()) {
        modes.setActive(false);
        deal.textMode->node().setActive(false);
    }

    Node& keypad = made(panel, "Keypad");
    for (int d = 0; d <= 9; ++d) {
        const char digit = static_cast<char>('0' + d);
        keyButton(keypad, "ButtonDigit" + std::to_string(d), std::string(1, digit))
            .addListener([&deal, digit] { deal.typeDigit(digit); });
    }
    keyButton(keypad, "ButtonErase", "\u232b").addListener([&deal] { deal.erase(); });

    // The answers' row; the answers lie in the panel itself, where the back key finds Cancel.
    made(panel, "Buttons");
    keyButton(panel, "ButtonClose", "").addListener([&deal] { deal.close(); });
    keyButton(panel, "ButtonDeal", "").addListener([&deal] { deal.submit(); });
    panel.find("ButtonClose/Text")->addComponent<i18n::TextScript>("purchase_cancel");
    panel.find("ButtonDeal/Text")->addComponent<i18n::TextScript>("play");
    // The text helper turns wrapping off; these two captions come from translations and may need a
    // second line.
    for (const char* name : {"ButtonClose", "ButtonDeal"})
        panel.find(std::string(name) + "/Text")->getComponent<Text>()->setWrap(true);

    // Comes last because it looks up the keys, answers and modes by name and uses what it finds
    // without a check.
    layInner(panel);
    body.setActive(false);
    return deal;
}

void layDealNumberDialog(Node& root, engine::Layout layout) {
    Node* panel = root.find("DialogsLibrary/DialogDealNumber/Body/ImageBackground");
    if (!panel) return;
    const float entry = columnHeight(*panel, kEntry);
    const float keys = columnHeight(*panel, kKeys);
    if (layout == engine::Layout::Landscape) {
        // The number and the modes on the left, the keypad and the answers on the right.
        constexpr float kLeft = 17.5f;
        // Three paddings: one at each side and one between the columns, so 17.5 + 14.5 + 3.6 =
        // 35.6 units.
        const float width = kLeft + kKeypadWidth + 3 * kPadding;
        const float height = std::max(entry, keys) + 2 * kPadding;
        put(panel, {0, kRaise, 0}, {width, height});
        // Starting each column at half its own height centres it vertically, whichever of the two
        // is taller.
        column(*panel, kEntry, -width / 2 + kPadding + kLeft / 2, entry / 2, kLeft);
        column(*panel, kKeys, width / 2 - kPadding - kKeypadWidth / 2, keys / 2, kKeypadWidth);
    } else {
        constexpr float kWidth = 18.0f;
        // With every part active: 14.4 + 0.45 + 13.2 + 2.4 = 30.45 units.
        const float height = entry + kGap + keys + 2 * kPadding;
        put(panel, {0, kRaise, 0}, {kWidth + 2 * kPadding, height});
        column(*panel, kEntry, 0, height / 2 - kPadding, kWidth);
        column(*panel, kKeys, 0, height / 2 - kPadding - entry - kGap, kKeypadWidth);
    }
    // Read only after column() has placed the empty "Buttons" row. The answers are its siblings,
    // so its local position serves them directly. Each is 7.075 wide and moves 3.7125 off the
    // row's centre, which leaves a gap of 0.35 between them.
    const Vec3 row = panel->find("Buttons")->localPosition();
    const float apart = (panel->find("ButtonClose")->size().x + kKeyGap) / 2;
    panel->find("ButtonClose")->setLocalPosition(row - Vec3{apart, 0, 0});
    panel->find("ButtonDeal")->setLocalPosition(row + Vec3{apart, 0, 0});
}

}  // namespace design
