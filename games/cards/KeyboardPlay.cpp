/*
 * Plays a card table from the keyboard through its KeyTable. onKey turns a key into a move of the
 * focus, kept as pile_ (an index into keyPiles) and card_, or into an action that runs the cards'
 * own tap and drag handlers. A pick fills held_, heldFrom_ and targets_, and until it is dropped
 * or put back the focus moves among the targets alone. onButton_ tells that the menus' focus has a
 * table button instead. Once keys are in use, each frame matches the focus to where the cards now
 * lie and redraws the ring.
 */
#include "games/cards/KeyboardPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/FocusMark.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/ButtonFocus.h"
#include "engine/ui/Selectable.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"
#include "games/cards/HintLight.h"
#include "games/cards/KeyTable.h"

namespace cards {

using engine::Key;
using engine::Node;

namespace {

constexpr char kRingName[] = "FocusRing";

engine::Vec2 centre(const engine::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The last live tap handler in the subtree, the one drawn on top.
engine::TapHandler* topTap(Node& n) {
    engine::TapHandler* found = nullptr;
    for (auto& c : n.components())
        if (auto* t = dynamic_cast<engine::TapHandler*>(c.get()); t && c->isLive()) found = t;
    for (Node* child : n.children())
        if (child->activeInHierarchy())
            if (auto* t = topTap(*child)) found = t;
    return found;
}

// A drag component already marked removed counts as none, so a card that is losing its handler
// cannot be played.
CardDrag* dragOf(const Node& card) {
    auto* d = card.getComponent<CardDrag>();
    return d && !d->removed() ? d : nullptr;
}

// "{n}" in `text` replaced by `value`.
std::string fill(std::string text, const std::string& value) {
    if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Some card under `n` glides or turns.
bool moving(const Node& n) {
    for (const auto& c : n.components())
        if (c->isLive() &&
            (dynamic_cast<const Glide*>(c.get()) || dynamic_cast<const Flip*>(c.get())))
            return true;
    for (const Node* child : n.children())
        if (moving(*child)) return true;
    return false;
}

}  // namespace

void KeyboardPlay::readPile() {
    Node* pile = pileNode(pile_);
    if (!pile) return;
    // Cards may lie side by side under the pile or each on the one before; following cardOn from
    // every card child gathers both layouts from the bottom up.
    std::vector<Node*> cards;
    for (Node* child : pile->children())
        if (isCard(child))
            for (Node* c = child; c; c = cardOn(c)) cards.push_back(c);
    std::string text = table_->pileWords(*pile);
    if (cards.empty()) {
        table_->say(text + ", " + table_->words("key_empty"));
        return;
    }
    // A stacked pile (foundation, waste) shows only its top card; a tableau pile every card
    // turned up.
    const bool stacked = cards.size() > 1 && cards[1]->parent() == pile;
    int down = 0;
    for (Node* c : cards) down += isFaceDown(c);
    if (down > 0) text += ", " + fill(table_->words("key_face_down_count"), std::to_string(down));
    // For a stacked pile of five the loop starts at index 4 and names at most one card; for a
    // tableau pile it starts at 0 and skips those face down.
    for (std::size_t i = stacked ? cards.size() - 1 : 0; i < cards.size(); ++i)
        if (!isFaceDown(cards[i])) text += ", " + table_->cardWords(*cards[i]);
    table_->say(text);
}

void KeyboardPlay::sayHint() {
    // The hint lights the card to move and the place it goes: said as which card goes where.
    std::vector<Node*> lit;
    const auto piles = table_->keyPiles();
    const auto collect = [&](auto& self, Node& n) -> void {
        if (const auto* glow = n.getComponent<HintGlow>(); glow && !glow->removed())
            lit.push_back(&n);
        for (Node* child : n.children()) self(self, *child);
    };
    for (Node* p : piles) collect(collect, *p);
    // A lit place may be the pile itself or a card in it; both resolve to the pile, and anything
    // outside keyPiles to null.
    const auto pileFor = [&](Node* n) -> Node* {
        if (std::find(piles.begin(), piles.end(), n) != piles.end()) return n;
        Node* p = pileOf(n);
        return std::find(piles.begin(), piles.end(), p) != piles.end() ? p : nullptr;
    };
    // The lit nodes do not tell which is the card and which the place, so ordered pairs are tried
    // and takes decides; the first that fits is spoken.
    for (Node* card : lit)
        for (Node* place : lit) {
            Node* to = pileFor(place);
            if (card == place || !isCard(card) || !dragOf(*card) || !to || to == pileOf(card) ||
                !table_->takes(*to, *card))
                continue;
            std::string text = table_->words("key_hint");
            // The key_hint text must hold both {c} and {p}: replace throws std::out_of_range when
            // find has found nothing.
            text.replace(text.find("{c}"), 3, table_->cardWords(*card));
            text.replace(text.find("{p}"), 3, table_->pileWords(*to));
            table_->say(text);
            return;
        }
}

bool KeyboardPlay::cardsMoving() const {
    auto piles = table_->keyPiles();
    // A card in flight can lie under the layer instead of a pile, so the layer is searched too.
    if (Node* layer = table_->ringLayer()) piles.push_back(layer);
    return std::any_of(piles.begin(), piles.end(), [](const Node* p) { return moving(*p); });
}

std::string KeyboardPlay::nothingWords() const {
    // A pile whose cards still move, or will be given back their handlers once they stop.
    return table_->words(cardsMoving() ? "key_busy" : "key_nothing");
}

KeyboardPlay* KeyboardPlay::find(engine::SceneTree& tree) {
    KeyboardPlay* found = nullptr;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if (!found)
                if (auto* k = n.getComponent<KeyboardPlay>(); k && k->isLive()) found = k;
        },
        true);
    return found;
}

// The index stays good between calls because keyPiles keeps one order; out of range gives null.
Node* KeyboardPlay::pileNode(int index) const {
    const auto piles = table_->keyPiles();
    return index >= 0 && index < static_cast<int>(piles.size()) ? piles[index] : nullptr;
}

// Lists face-up cards with a live drag handler from the bottom up, so back() is the card callers
// choose when the focus needs a new one.
std::vector<Node*> KeyboardPlay::movable(Node& pile) const {
    std::vector<Node*> out;
    for (Node* child : pile.children()) {
        if (!isCard(child)) continue;
        for (Node* c = child; c; c = cardOn(c))
            if (!isFaceDown(c) && dragOf(*c)) out.push_back(c);
    }
    return out;
}

Node* KeyboardPlay::focusedCard() const {
    return card_ ? &card_->node() : nullptr;
}

Node* KeyboardPlay::focusedNode() const {
    if (Node* card = focusedCard()) return card;
    return pileNode(pile_);
}

// With piles on the table, pile_ ends as a valid index and card_ as a movable card of that pile,
// or null when it has none. A card outside every key pile, as in flight, is the exception: it
// keeps the focus and pile_ is only clamped.
void KeyboardPlay::settle() {
    const auto piles = table_->keyPiles();
    if (piles.empty()) return;
    pile_ = std::clamp(pile_, 0, static_cast<int>(piles.size()) - 1);
    if (Node* card = focusedCard()) {
        // A card followed to wherever it went; one still flying keeps its old pile.
        const auto at = std::find(piles.begin(), piles.end(), pileOf(card));
        if (at != piles.end()) {
            pile_ = static_cast<int>(at - piles.begin());
            const auto cards = movable(**at);
            if (std::find(cards.begin(), cards.end(), card) == cards.end())
                card_ = cards.empty() ? nullptr : cards.back()->getComponent<engine::ui::Image>();
        }
        return;
    }
    const auto cards = movable(*piles[pile_]);
    card_ = cards.empty() ? nullptr : cards.back()->getComponent<engine::ui::Image>();
}

void KeyboardPlay::focusPile(int index) {
    pile_ = index;
    // Cleared first, or settle would follow the old card and turn pile_ back to where it lies.
    card_ = nullptr;
    settle();
}

std::vector<int> KeyboardPlay::readingOrder() const {
    const auto piles = table_->keyPiles();
    std::vector<int> order(piles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Rows from the top (world y grows upward), piles whose middles lie within half a pile's
    // height of a row's first one counted in it; left to right within a row.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return centre(piles[a]->worldRect()).y > centre(piles[b]->worldRect()).y;
    });
    std::vector<int> row(order.size());
    for (std::size_t i = 0, r = 0; i < order.size(); ++i) {
        const auto& first = piles[order[r]]->worldRect();
        // r is the position of the row's first pile. With piles 2 high and middles at 10, 9.5 and
        // 7, the gaps from 10 are 0, 0.5 and 3 against a limit of 1, giving rows 0, 0 and 2: the
        // numbers may skip but still rise. Rows are fixed before sorting by x because comparing
        // pairs for nearness would not be a consistent order.
        if (centre(first).y - centre(piles[order[i]]->worldRect()).y > first.h / 2) r = i;
        row[order[i]] = static_cast<int>(r);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (row[a] != row[b]) return row[a] < row[b];
        return centre(piles[a]->worldRect()).x < centre(piles[b]->worldRect()).x;
    });
    return order;
}

std::vector<engine::ui::Selectable*> KeyboardPlay::tableButtons() const {
    auto buttons = engine::ui::ButtonFocus::reachable(*tree());
    auto parts = table_->keyPiles();
    if (Node* stock = table_->stockTap()) parts.push_back(stock);
    // Buttons on a pile or the stock are reached through the pile focus; left in, they would be
    // visited twice in one cycle.
    std::erase_if(buttons, [&](engine::ui::Selectable* b) {
        return std::any_of(parts.begin(), parts.end(), [&](Node* p) {
            return &b->node() == p || b->node().isDescendantOf(*p);
        });
    });
    return buttons;
}

void KeyboardPlay::adoptButtonFocus() {
    auto* now = tree()->input().buttonFocus().focused();
    if (!now) {
        onButton_ = false;
        return;
    }
    if (onButton_) return;
    const auto buttons = tableButtons();
    onButton_ = std::find(buttons.begin(), buttons.end(), now) != buttons.end();
}

void KeyboardPlay::leaveButtons() {
    onButton_ = false;
    auto& buttons = tree()->input().buttonFocus();
    if (buttons.focused()) buttons.show(*tree(), nullptr);
}

// Piles in reading order and then the buttons form one ring. With 13 piles and 2 buttons, forward
// from the last pile gives i = 13 and shows the first button, and forward from the second button
// returns to the first pile.
void KeyboardPlay::stepCycle(int direction) {
    const auto order = readingOrder();
    const auto buttons = tableButtons();
    auto& focus = tree()->input().buttonFocus();
    const int n = static_cast<int>(order.size());
    if (n == 0) return;
    if (onButton_) {
        const auto at = std::find(buttons.begin(), buttons.end(), focus.focused());
        const long i = (at - buttons.begin()) + direction;
        if (at != buttons.end() && i >= 0 && i < static_cast<long>(buttons.size())) {
            focus.show(*tree(), buttons[static_cast<std::size_t>(i)]);
            return;
        }
        leaveButtons();
        focusPile(direction > 0 ? order.front() : order.back());
        return;
    }
    const auto at = std::find(order.begin(), order.end(), pile_);
    const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin()) + direction;
    if ((i < 0 || i >= n) && !buttons.empty()) {
        onButton_ = true;
        focus.show(*tree(), direction > 0 ? buttons.front() : buttons.back());
        return;
    }
    // C++ remainders keep the sign, hence the added n: with 13 piles and no buttons, -1 becomes
    // (-1 + 13) % 13 = 12, the last pile.
    focusPile(order[static_cast<std::size_t>((i % n + n) % n)]);
}

void KeyboardPlay::stepPile(int direction) {
    const auto order = readingOrder();
    const int n = static_cast<int>(order.size());
    if (n == 0) return;
    const auto at = std::find(order.begin(), order.end(), pile_);
    const int i = at == order.end() ? 0 : static_cast<int>(at - order.begin()) + direction;
    focusPile(order[(i % n + n) % n]);
}

// Up and Down past the end of a pile's movable cards: the nearest pile in the next row.
void KeyboardPlay::stepRow(int direction) {
    const auto piles = table_->keyPiles();
    Node* here = pileNode(pile_);
    if (!here) return;
    const engine::Vec2 from = centre(here->worldRect());
    const float rowGap = here->worldRect().h / 2;
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < static_cast<int>(piles.size()); ++i) {
        const engine::Vec2 to = centre(piles[i]->worldRect());
        const float dy = (to.y - from.y) * static_cast<float>(direction);
        // Drops piles behind the direction of travel and those in the same row; direction 1 looks
        // up, -1 down.
        if (dy <= rowGap) continue;
        // Height counts four times as much as sideways distance: a pile 3 away in y and 2 in x
        // scores 14 and beats one 5 away straight ahead, at 20.
        const float score = dy * 4 + std::abs(to.x - from.x);
        if (best < 0 || score < bestScore) best = i, bestScore = score;
    }
    if (best >= 0) focusPile(best);
}

void KeyboardPlay::stepCard(int direction) {
    Node* pile = pileNode(pile_);
    if (!pile) return;
    const auto cards = movable(*pile);
    const auto at = std::find(cards.begin(), cards.end(), focusedCard());
    if (at != cards.end()) {
        const auto i = (at - cards.begin()) + direction;
        if (i >= 0 && i < static_cast<long>(cards.size())) {
            card_ = cards[i]->getComponent<engine::ui::Image>();
            return;
        }
    }
    // World y grows upward: a card further down a pile lies lower on the screen.
    stepRow(-direction);
}

void KeyboardPlay::stepTarget(int direction) {
    if (targets_.empty()) return;
    auto at = std::find(targets_.begin(), targets_.end(), pile_);
    const int n = static_cast<int>(targets_.size());
    const int i = at == targets_.end() ? 0 : static_cast<int>(at - targets_.begin()) + direction;
    // settle is not called here: it would focus a movable card of the target pile while another
    // card is held.
    pile_ = targets_[(i % n + n) % n];
    card_ = nullptr;
}

void KeyboardPlay::press() {
    Node* pile = pileNode(pile_);
    if (!pile) return;
    if (pile == table_->stockPile()) {
        turnStock();
        return;
    }
    Node* card = focusedCard();
    if (!card) {
        table_->say(nothingWords());
        return;
    }
    // The cast of a null drag is null too, so a card without a live handler is left alone.
    auto* tap = dynamic_cast<engine::TapHandler*>(dragOf(*card));
    if (!tap) return;
    // The tap's outcome is read from the card itself: a change of pile means it went.
    Node* before = pileOf(card);
    tap->onTap({});
    if (pileOf(card) == before)
        table_->say(noPlace(*card));
    else
        table_->say(fill(table_->words("key_moved"), table_->cardWords(*card)));
}

std::string KeyboardPlay::noPlace(const Node& card) const {
    const std::string why = table_->whyNoPlace(card);
    return why.empty() ? table_->words("key_no_place") : why;
}

void KeyboardPlay::pick() {
    Node* card = focusedCard();
    if (!card) {
        table_->say(nothingWords());
        return;
    }
    // Nothing is lifted here: the card stays in its pile and only the focus state changes. The
    // held fields are set once a target is known, so a refused pick leaves the focus where it was.
    targets_.clear();
    const auto piles = table_->keyPiles();
    for (int i = 0; i < static_cast<int>(piles.size()); ++i)
        if (i != pile_ && piles[i] != table_->stockPile() && table_->takes(*piles[i], *card))
            targets_.push_back(i);
    if (targets_.empty()) {
        table_->say(noPlace(*card));
        return;
    }
    held_ = card_;
    heldFrom_ = pile_;
    pile_ = targets_.front();
    card_ = nullptr;
    table_->say(fill(table_->words("key_picked"), table_->cardWords(*card)) + ", " +
                table_->pileWords(*piles[pile_]));
}

void KeyboardPlay::drop() {
    Node* card = held_ ? &held_->node() : nullptr;
    Node* pile = pileNode(pile_);
    const auto heldImage = held_;
    // Cleared before the early returns, so none of them leaves the card held.
    held_ = nullptr;
    targets_.clear();
    if (!card || !pile) return;
    Node* zone = table_->dropZoneOf(*pile);
    // Tested again after onDrop, in case the drop took the component away before onEndDrag.
    engine::Ref<CardDrag> drag = dragOf(*card);
    if (!zone || !drag) return;
    // The gesture a drag makes, without a pointer: lifted where it lies, dropped on the zone.
    engine::PointerEvent e;
    e.position = e.pressPosition = centre(card->worldRect());
    e.dragged = card;
    drag->onBeginDrag(e);
    if (auto* target = zone->getComponent<engine::DropHandler>()) target->onDrop(e);
    if (drag) drag->onEndDrag(e);
    card_ = heldImage;
    // A card in the ring layer is on its way, which counts as accepted; one found anywhere else
    // was refused.
    if (pileOf(card) == pile || pileOf(card) == table_->ringLayer()) {
        table_->say(fill(table_->words("key_moved"), table_->cardWords(*card)) + ", " +
                    table_->pileWords(*pile));
    } else {
        pile_ = heldFrom_;
        table_->say(table_->words("key_refused"));
    }
    settle();
}

// The card never left its pile, so only the focus returns. card_ has been null since the pick, so
// settle chooses the pile's last movable card.
void KeyboardPlay::putBack() {
    held_ = nullptr;
    targets_.clear();
    pile_ = heldFrom_;
    settle();
    table_->say(table_->words("key_put_back"));
}

void KeyboardPlay::turnStock() {
    Node* stock = table_->stockTap();
    if (!stock) return;
    auto* tap = topTap(*stock);
    const auto* button = dynamic_cast<engine::ui::Selectable*>(tap);
    if (table_->stockEmpty()) {
        table_->say(table_->words("key_stock_empty"));
    } else if (tap && (!button || button->interactable())) {
        tap->onTap({});
        table_->say(table_->words("key_stock"));
    } else {
        table_->say(table_->words("key_no_stock"));
    }
}

void KeyboardPlay::announce() {
    Node* pile = pileNode(pile_);
    if (!pile) return;
    std::string text;
    if (Node* card = focusedCard()) {
        text = table_->cardWords(*card) + ", ";
        int below = 0;
        for (Node* c = cardOn(card); c; c = cardOn(c)) ++below;
        text += table_->pileWords(*pile);
        if (below > 0) text += ", " + fill(table_->words("key_cards_below"), std::to_string(below));
    } else {
        // Nothing to move here: the top card, face down, or the empty pile.
        Node* top = nullptr;
        // Ends with the last card child, followed to the end of its chain, so both pile layouts
        // give their top card.
        for (Node* child : pile->children())
            if (isCard(child))
                for (top = child; cardOn(top);) top = cardOn(top);
        text = table_->pileWords(*pile) + ", ";
        if (!top)
            text += table_->words("key_empty");
        else if (isFaceDown(top))
            text += table_->words("key_face_down");
        else
            text += table_->cardWords(*top);
    }
    table_->say(text);
}

// Only keys that would play a card or the stock get the busy answer; the rest return false and
// stay free for other handlers.
bool KeyboardPlay::refuseBusy(const engine::KeyPress& key) {
    const bool plays =
        key.is(Key::Enter) || key.is(Key::Space) || key.isLetter('m') || key.isLetter('s');
    // Enter on a button the menus' focus holds is that button's press.
    if (!plays || tree()->input().buttonFocus().focused()) return false;
    table_->say(table_->words("key_busy"));
    return true;
}

bool KeyboardPlay::onKey(const engine::KeyPress& key) {
    if (!table_->mayPlayKeys()) return refuseBusy(key);
    const bool wasUsed = used_;
    // Set early because the ring shows only once used_ is true; keys not taken put back the old
    // value, so a foreign key does not bring up the ring.
    used_ = true;
    const bool forward = key.is(Key::Tab) || key.is(Key::Right) || key.is(Key::Down);
    const bool back = key.is(Key::Tab, false, true) || key.is(Key::Left) || key.is(Key::Up);
    const bool moves = forward || back;
    // The menus may have moved their focus since the last key, so onButton_ is brought up to date
    // before it is tested.
    if (!holding()) adoptButtonFocus();
    if (onButton_ && !holding()) {
        if (moves) {
            stepCycle(forward ? 1 : -1);
            if (!onButton_) announce();
            showRing();
            return true;
        }
        if (key.is(Key::Enter) || key.is(Key::Space) || key.isLetter('m')) {
            used_ = wasUsed;
            return false;  // the button's own press
        }
    }
    if (moves && !holding()) leaveButtons();  // a ring the menus' focus left on the stock
    if (!wasUsed && moves) {
        // The first move of the focus only shows it, on the first pile.
        const auto order = readingOrder();
        if (!order.empty()) focusPile(order.front());
        announce();
        showRing();
        return true;
    }
    // Keys act on the focus, so it must match the cards as they lie now; during a pick it stays on
    // the chosen target.
    if (!holding()) settle();
    bool moved = false;
    if (holding()) {
        if (key.is(Key::Escape)) {
            putBack();
        } else if (key.is(Key::Left) || key.is(Key::Up) || key.is(Key::Tab, false, true)) {
            stepTarget(-1);
            moved = true;
        } else if (key.is(Key::Right) || key.is(Key::Down) || key.is(Key::Tab)) {
            stepTarget(1);
            moved = true;
        } else if (key.is(Key::Enter) || key.is(Key::Space) || key.isLetter('m')) {
            drop();
        } else {
            used_ = wasUsed;
            return false;
        }
    } else if (key.is(Key::Tab)) {
        stepCycle(1), moved = !onButton_;
    } else if (key.is(Key::Tab, false, true)) {
        stepCycle(-1), moved = !onButton_;
    } else if (key.is(Key::Right)) {
        stepPile(1), moved = true;
    } else if (key.is(Key::Left)) {
        stepPile(-1), moved = true;
    } else if (key.is(Key::Up)) {
        stepCard(-1), moved = true;
    } else if (key.is(Key::Down)) {
        stepCard(1), moved = true;
    } else if (key.is(Key::Enter) || key.is(Key::Space)) {
        press();
    } else if (key.isLetter('m')) {
        pick();
    } else if (key.isLetter('s')) {
        turnStock();
    } else if (key.isLetter('p')) {
        readPile();
    } else if (key.isLetter('i')) {
        table_->say(table_->counterWords());
    } else if (key.isLetter('h')) {
        table_->hint();
        sayHint();
    } else {
        used_ = wasUsed;
        return false;
    }
    if (moved) announce();
    showRing();
    return true;
}

void KeyboardPlay::showRing() {
    Node* layer = table_->ringLayer();
    if (!layer) return;
    Node* ring = nullptr;
    for (Node* child : layer->children())
        if (child->name() == kRingName) ring = child;
    if (onButton_) {
        // The menus' focus draws its own ring on the button.
        if (ring) ring->setActive(false);
        return;
    }
    Node* target = used_ ? focusedNode() : nullptr;
    for (Node* n : engine::FocusMark::marked(*tree()))
        if (n != target) engine::FocusMark::unmark(*n);
    if (!target) {
        if (ring) ring->setActive(false);
        return;
    }
    engine::FocusMark::mark(*target);
    if (!ring) {
        ring = &layer->createChild(kRingName);
        auto& image = ring->addComponent<engine::ui::Image>("focus_ring");
        image.setRaycastTarget(false);
    }
    ring->setActive(true);
    // Cards flying through the layer may join it after the ring, so the ring moves to the end each
    // time to stay on top.
    ring->setAsLastSibling();
    // The ring goes round the focused card and every card lying on it: the run a pick takes.
    engine::Rect r = target->worldRect();
    for (Node* c = isCard(target) ? cardOn(target) : nullptr; c; c = cardOn(c)) {
        const engine::Rect o = c->worldRect();
        // Grows r to cover both: {0, 0, 2, 3} and {0, -1, 2, 3} give {0, -1, 2, 4}.
        const float x0 = std::min(r.x, o.x), y0 = std::min(r.y, o.y);
        const float x1 = std::max(r.x + r.w, o.x + o.w), y1 = std::max(r.y + r.h, o.y + o.h);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    const float margin = std::min(r.w, r.h) * 0.08f;
    const engine::Vec2 c = centre(r);
    ring->setPosition({c.x, c.y, 0});
    const engine::Vec3 s = layer->worldScale();
    // World sizes are divided by the layer's scale: a 2 by 4 run has a margin of 0.16 and needs
    // 2.32 by 4.32, which at scale 2 is set as 1.16 by 2.16. abs keeps the size positive under a
    // mirrored layer.
    ring->setSize({(r.w + 2 * margin) / std::abs(s.x), (r.h + 2 * margin) / std::abs(s.y)});
}

void KeyboardPlay::started() {
    // The ring follows cards that move, but an idle table need not keep the window drawing.
    setPassiveFrameSteps(true);
}

void KeyboardPlay::frame() {
    if (onButton_ && !tree()->input().buttonFocus().focused()) onButton_ = false;  // it went
    if (used_) {
        // The focus follows cards that moved without a key, but not during a pick.
        if (!holding()) settle();
        showRing();
    }
}

// Hiding ends a pick without speech; pile_ and card_ stay, so the focus can be taken up again
// later.
void KeyboardPlay::hidden() {
    held_ = nullptr;
    targets_.clear();
}

}  // namespace cards
