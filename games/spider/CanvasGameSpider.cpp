/*
 * Deals and runs the Spider table. The cards of a pile form a chain of nodes, each card being
 * child(0) of the one it lies on, and counting, drag checks and landing all walk that chain. On
 * start a kept game is resumed, or a coroutine picks a deck, flies the rows out of the face-down
 * stacks, links them into chains and turns up the tops. Glides and turns are components added to a
 * card and finish later, so other code has to look for them. Drag handlers follow the chains only
 * when updateDraggables() runs.
 */
#include "games/spider/CanvasGameSpider.h"

#include "app/ComponentSo.h"
#include "app/ScreenOnWhileShown.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/Counter.h"
#include "games/cards/DealNumber.h"
#include "games/cards/Glide.h"
#include "games/cards/KeyboardPlay.h"
#include "games/cards/TableClock.h"
#include "games/cards/UndoHistory.h"
#include "games/cards/WinnableDeals.h"
#include "games/spider/CardMonoSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GamePrefSpider.h"
#include "games/spider/GirarEffectCartaSpider.h"
#include "games/spider/MoveEffectTirarSpider.h"
#include "games/spider/SpiderDeals.h"
#include "shell/DealText.h"

namespace spider {

using engine::Node;
using engine::Vec3;
using engine::ui::Image;

// False for a node that is not a card too, so a false result alone does not mean a face-down card.
bool CanvasGameSpider::isCartaDestapada(const Node* node) {
    return isCarta(node) && !cards::isFaceDown(node);
}

// A node that is not a card, or has no CardMonoSpider, gives a default card, so the caller needs
// no null check.
CardSpider CanvasGameSpider::getCard(const Node* node) {
    const auto* mono = isCarta(node) ? node->getComponent<CardMonoSpider>() : nullptr;
    return mono ? mono->getCard() : CardSpider();
}

// Starts from the pile's first child only, so the count is right once the pile is a chain; during
// the deal the cards still lie side by side under the pile. An index outside the piles throws.
int CanvasGameSpider::getNCartesPilo(int pilo) const {
    const Node* pile = pilonsTauler.at(static_cast<std::size_t>(pilo));
    return pile->childCount() > 0 ? getNCartes(pile->child(0)) : 0;
}

// Counts the card and all the cards hanging below it: for a 9 holding an 8 holding a 7 it gives 3
// from the 9 and 1 from the 7. Children that are not cards add 0.
int CanvasGameSpider::getNCartes(const Node* carta) {
    if (!isCarta(carta)) return 0;
    int n = 1;
    for (const Node* c : carta->children()) n += getNCartes(c);
    return n;
}

int CanvasGameSpider::getNStacks() const {
    return piloTapat ? static_cast<int>(piloTapat->childCount()) : 0;
}

std::vector<CardSpider> CanvasGameSpider::inicialitzarBaralla() const {
    std::vector<CardSpider> deck =
        orderedDeck(GamePrefSpider::getGameMode(tree()->services().prefs()));
    app::StringUtil::Shuffle(deck);
    return deck;
}

// Any mode other than the first two falls through to the four-suit table.
std::string CanvasGameSpider::tableName(int mode) {
    return mode == GamePrefSpider::PALS_1   ? "spider-1"
           : mode == GamePrefSpider::PALS_2 ? "spider-2"
                                            : "spider-4";
}

bool CanvasGameSpider::provesDealsFast(int mode) {
    // Within a new deal's budget the solver proves too few deals of any mode: winnable deals
    // come only from a table proven offline, where the mode has one.
    return !cards::WinnableTable::load(tableName(mode)).empty();
}

// A requested deal comes first, then one drawn by number if that is switched on, and last a plain
// shuffle, which has no number.
std::vector<CardSpider> CanvasGameSpider::chooseDeck() const {
    auto& prefs = tree()->services().prefs();
    const int mode = GamePrefSpider::getGameMode(prefs);
    std::optional<std::uint32_t> number = cards::takeRequestedDeal(prefs, kDealKey);
    if (!number && app::StringUtil::dealsByNumber()) {
        // Where the solver cannot prove deals in time the setting stays off: "unproven".
        const bool winnable = provesDealsFast(mode) && cards::winnableOnly(prefs, kDealKey, true);
        // The solver judges a number on the very deck that deckNumber() will deal for it, in the
        // same mode, so its verdict holds for the table the player gets.
        number = cards::drawDeal(
                     app::StringUtil::rnd(), winnable, cards::WinnableTable::load(tableName(mode)),
                     [mode](std::uint32_t n) {
                         return solveTable(tableOf(deckNumber(n, mode)), {kDealBudget}).verdict;
                     })
                     .number;
    }
    // A deal with no number is stored and shown as 0.
    cards::setCurrentDeal(prefs, kDealKey, {number.value_or(0)});
    shell::showDeal(textDeal, prefs, number.value_or(0));
    return number ? deckNumber(*number, mode) : inicialitzarBaralla();
}

// The sprites lie suit after suit, with `pal` and `numero` counted from 1. If nCartesPal is 13,
// card 3 of suit 2 has index 3 + 13 - 1 = 15. An index outside the list gives an empty name.
std::string CanvasGameSpider::getSprite(const CardSpider& card) const {
    const int index = card.numero + nCartesPal * (card.pal - 1) - 1;
    return index >= 0 && index < static_cast<int>(spriteCartes.size())
               ? spriteCartes[static_cast<std::size_t>(index)]
               : std::string();
}

// Takes the card from the front of cartesBaralla, so the deck's order is the order of dealing, and
// each call shortens the deck by one. Returns null once the deck is empty.
Node* CanvasGameSpider::crearCarta(Node* piloInicial, bool imageBack) {
    if (cartesBaralla.empty()) return nullptr;
    const CardSpider card = cartesBaralla.front();
    cartesBaralla.erase(cartesBaralla.begin());
    Node& n = piloInicial->addChild(plantillaCarta->clone());
    n.setLocalPosition({0, 0, 0});
    n.setActive(true);
    if (auto* mono = n.getComponent<CardMonoSpider>())
        mono->setValues(card, getSprite(card), !imageBack);
    n.setName(cards::cardName(card.ToString()));
    return &n;
}

void CanvasGameSpider::flipSound() {
    if (audioSource && app::ComponentSo::isSound(tree()->services().prefs()))
        audioSource->playOneShot(flipCard);
}

// A zero `posicio` means the place of `desti` itself, so the origin cannot be asked for as a
// target. The card belongs to its new parent at once, while its picture is still on the way.
void CanvasGameSpider::moureCartaEffect(Node* cartaTirada, Node* desti, Vec3 posicio,
                                        bool updateDraggables) {
    flipSound();
    // Any earlier glide is stopped first, or two of them would pull the card to different places.
    cards::Glide::stopGlides(*cartaTirada);
    cards::reparentCard(*cartaTirada, *desti);
    auto& effect = cartaTirada->addComponent<MoveEffectTirarSpider>();
    effect.aimAt(posicio == Vec3{0, 0, 0} ? desti->position() : posicio);
    effect.canvasGame = this;
    effect.updateDraggables = updateDraggables;
}

void CanvasGameSpider::landGlides(Node& card) {
    std::vector<Node*> line;
    // The walk goes up from the card to the first parent that is not a card, normally the pile.
    // Cards hanging below `card` are not landed.
    for (Node* n = &card; isCarta(n); n = n->parent()) line.push_back(n);
    // From the bottom up, so each card lands on a parent that already stands in its place.
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (auto* glide = (*it)->getComponent<MoveEffectTirarSpider>()) glide->landNow();
}

bool CanvasGameSpider::girarUltimaCartaPilo(int pilo) {
    Node* top = getLastCartaPilo(pilo);
    // A card already turning up still shows its back for the first half of the turn.
    if (!isCartaGirada(top) || top->getComponent<GirarEffectCartaSpider>()) return false;
    // The check above also keeps one turn from scoring its 5 points twice.
    incrementarPunts(5);
    girarCartaEffect(top, top->getComponent<CardMonoSpider>()->sprite);
    return true;
}

void CanvasGameSpider::girarCartaEffect(Node* cartaGirar, const std::string& back) {
    auto& effect = cartaGirar->addComponent<GirarEffectCartaSpider>();
    effect.back = back;
    effect.canvasGame = this;
}

void CanvasGameSpider::incrementarPunts(int punts) {
    cards::addToCounter(textPunts, punts);
}

void CanvasGameSpider::incrementarMoviement() {
    cards::addToCounter(textMoviments, 1);
}

// A run can be dragged if its first card is face up and each next card is one lower in the same
// suit. From a 9 the run 9, 8, 7 of one suit passes, but an 8 of another suit under that 9 fails
// it. A single face-up card passes, as the loop has nothing to check.
bool CanvasGameSpider::isPossibleDrag(const Node* node) const {
    if (!isCarta(node) || isCartaGirada(node)) return false;
    CardSpider below = getCard(node);
    for (const Node* n = node->child(0); isCarta(n); n = n->child(0)) {
        const CardSpider c = getCard(n);
        if (c.numero != below.numero - 1 || c.pal != below.pal) return false;
        below = c;
    }
    return true;
}

// Brings handlers and tints in line with the chains as they stand now, so it has to run again
// after cards move or turn. In a pile 9 of suit 1, 8 and 7 of suit 2, the 8 and the 7 get
// handlers, while the 9 loses its own and turns grey if marking is on.
void CanvasGameSpider::updateDraggables() {
    // Only the cards in the piles: a run the player holds keeps its handler through the drag.
    for (Node* pile : pilonsTauler) {
        for (Node* c = pile->child(0); isCarta(c); c = c->child(0)) {
            const bool top = !isCarta(c->child(0));
            const bool faceUp = !isCartaGirada(c);
            // The top card takes a handler while it turns face up, as at the end of the deal;
            // a face-down top waits for its turn.
            const bool movable =
                isPossibleDrag(c) || (top && c->getComponent<GirarEffectCartaSpider>());
            auto* handler = c->getComponent<DraggableSpider>();
            if (movable && !handler) c->addComponent<DraggableSpider>();
            if (!movable && handler) c->removeComponent(*handler);
            if (faceUp && marcarCartesNoMobil)
                if (auto* image = c->getComponent<Image>())
                    image->setTint(movable ? engine::Color::white()
                                           : engine::Color{kGrey, kGrey, kGrey, 1});
        }
    }
}

// Each zone is laid over the last card of its pile as it stands at this moment; it does not follow
// later moves. A zone that belongs to no pile is left as it was.
void CanvasGameSpider::habilitarDropZonePilons() {
    for (Node* zone : pilonsDropZone) {
        const int n = getNPilo(zone);
        if (n < 0 || n >= static_cast<int>(pilonsTauler.size())) continue;
        zone->setActive(true);
        zone->setPosition(getLastCartaPilo(n)->position());
    }
}

void CanvasGameSpider::deshabilitarDropZonePilons() {
    for (Node* zone : pilonsDropZone) zone->setActive(false);
}

void CanvasGameSpider::started() {
    // The clock is read from game time, so the step need not keep an idle window drawing:
    // its wake comes for each second.
    setPassiveFrameSteps(true);
    clock_.reset(*tree());
    // "game_mode" also holds Klondike's modes, up to 3: a table opened without choosing a mode
    // plays, and counts its records as, one suit.
    engine::Prefs& prefs = tree()->services().prefs();
    const int mode = GamePrefSpider::getGameMode(prefs);
    if (mode < GamePrefSpider::PALS_1 || mode > GamePrefSpider::PALS_4)
        GamePrefSpider::saveGameMode(prefs, GamePrefSpider::PALS_1);
    // The deal destroys stacks as it empties them, so the copies must be taken before it starts.
    for (Node* stack : pilonsTapat)
        if (stack) stackPatterns_.push_back(stack->clone());
    auto& history = node().addComponent<cards::UndoHistory>(*this, *this);
    node().addComponent<cards::KeyboardPlay>(*this);
    // The mode is read again here because it may just have been corrected above. The lambda reads
    // `timer` whenever it is called, not its value at this point.
    const auto kept = history.openKept("spider", GamePrefSpider::getGameMode(prefs),
                                       [this] { return static_cast<double>(timer); });
    // A new table is dealt when no game was kept and also when the kept one cannot be resumed.
    if (!kept || !resumeGame(*kept))
        startTask(prepararTauler(), cards::CardsAndMotion::pace(*tree()));
    node().addComponent<app::ScreenOnWhileShown>();
}

// Each pile is sent to the end in turn, from the last pile to the first, so pile 0 ends as the
// last sibling and is drawn over the others.
void CanvasGameSpider::drawPilesLeftOnTop() {
    for (auto it = pilonsTauler.rbegin(); it != pilonsTauler.rend(); ++it)
        (*it)->setAsLastSibling();
}

engine::Task CanvasGameSpider::prepararTauler() {
    cartesBaralla = chooseDeck();
    deshabilitarDropZonePilons();
    drawPilesLeftOnTop();

    std::vector<Image*> stackImages;
    // A depth-first walk with its own stack. Children are pushed in reverse so that they are
    // popped in their own order, which is the order the images appear in below.
    std::vector<Node*> open{piloTapat};
    while (!open.empty()) {
        Node* n = open.back();
        open.pop_back();
        for (Image* image : n->getComponents<Image>()) stackImages.push_back(image);
        const auto children = n->children();
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    for (Image* image : stackImages) image->setEnabled(false);
    for (Image* image : stackImages) {
        image->setEnabled(true);
        co_await engine::wait(0.03);
    }

    std::vector<Node*> dealt;
    // Five rows of ten cards (r = 10 to 6) and one of four (r = 5) make 54, so the first four
    // piles get six cards and the others five. Row r lies 10 - r steps down: 0 for the first, 5
    // for the last.
    for (int r = 10; r >= 5; --r) {
        Node* stack = pilonsTapat.at(static_cast<std::size_t>(r));
        const int count = r == 5 ? 4 : 10;
        for (int k = 0; k < count; ++k) {
            Node* card = crearCarta(stack, true);
            if (!card) break;
            Node* pile = pilonsTauler.at(static_cast<std::size_t>(k));
            const Vec3 p = pile->position();
            moureCartaEffect(card, pile, {p.x, p.y - separacioCartesPilo * (10 - r), 0}, false);
            dealt.push_back(card);
        }
        // The cards already hang from the piles by now, so they outlive the stack they came from.
        stack->destroy();
        co_await engine::wait(0.3);
    }
    // The rows become chains only once every card has landed: a card hung under one still on
    // its way would land beside it.
    auto gliding = [&] {
        for (Node* c : dealt)
            if (c->getComponent<cards::Glide>()) return true;
        return false;
    };
    while (gliding()) co_await engine::nextFrame();
    // The last child is hung under the one before it until a single child is left: a, b, c becomes
    // b holding c, then a holding b.
    for (Node* pile : pilonsTauler)
        while (pile->childCount() > 1)
            pile->child(pile->childCount() - 1)
                ->setParent(pile->child(pile->childCount() - 2), true);
    co_await engine::wait(0.3);
    // The turns come before updateDraggables(), which gives a face-down top its handler only if it
    // is already turning. Each turn scores its 5 points here too.
    for (int k = static_cast<int>(pilonsTauler.size()) - 1; k >= 0; --k) girarUltimaCartaPilo(k);
    updateDraggables();
    isTimeGo = true;
    // With passive frame steps nothing else wakes an idle window for the clock, so the first wake
    // is asked for as soon as time starts to run.
    cards::TableClock::wakeForNextSecond(node(), timer);
    startTask(afegirButtonPiloTapat(), cards::CardsAndMotion::pace(*tree()));
    // The game is kept only now, when the chains are built, so that no half-dealt table is stored
    // by this call.
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->keepNow();
}

}  // namespace spider
