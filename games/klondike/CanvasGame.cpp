/*
 * Sets up the table and supplies the steps that move, turn and count its cards. started() reads
 * the preferences, then resumes the kept game or runs prepararTauler on the deck from chooseDeck,
 * which fills the stock, deals the rows and only at the end lets the clock run. A move changes the
 * card's parent first and leaves an effect component to animate it, so the node tree is ahead of
 * what the player sees. Shared flags steer the rest: isTimeGo opens play, nCartesPal sizes the
 * deck and senseDraggables bars new drag handlers on the waste.
 */
#include "games/klondike/CanvasGame.h"

#include "app/ComponentSo.h"
#include "app/ScreenOnWhileShown.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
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
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GamePref.h"
#include "games/klondike/GirarEffectCarta.h"
#include "games/klondike/KlondikeDeals.h"
#include "games/klondike/MoveEffectDoble.h"
#include "games/klondike/MoveEffectTirar.h"
#include "shell/DealText.h"

namespace klondike {

using engine::Node;
using engine::Vec3;
using engine::ui::Image;

// Cards are recognised before piles, and a pile number below 0 or above 12 falls through to
// altres.
tipus CanvasGame::getTipus(const Node* node) {
    if (isCarta(node)) return tipus::carta;
    if (!isPilo(node)) return tipus::altres;
    const int n = getNPilo(node);
    if (n < 0) return tipus::altres;
    if (n <= 6) return tipus::tauler;
    if (n <= 10) return tipus::final;
    if (n == 11) return tipus::destapades;
    if (n == 12) return tipus::tapades;
    return tipus::altres;
}

Card CanvasGame::getCard(const Node* node) {
    const auto* mono = node ? node->getComponent<CardMono>() : nullptr;
    return mono ? mono->getCard() : Card();
}

std::vector<Card> CanvasGame::inicialitzarBaralla() {
    std::vector<Card> deck;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= nCartesPal; ++numero) deck.emplace_back(numero, pal);
    app::StringUtil::Shuffle(deck);
    return deck;
}

std::string CanvasGame::tableName(bool spanish, int draw) {
    return std::string("klondike-") + (spanish ? "spanish-" : "poker-") + std::to_string(draw);
}

// A requested deal number wins and is used without consulting the solver. Otherwise, if deals go
// by number, drawDeal picks one with the help of the mode's table and the solver, which works
// under kDealBudget. With no number at all, 0 is stored and shown and the deck comes from a plain
// shuffle. Needs isCartesSpanish, isDestapades3Cartes and nCartesPal to be set already.
std::vector<Card> CanvasGame::chooseDeck() {
    auto& prefs = tree()->services().prefs();
    std::optional<std::uint32_t> number = cards::takeRequestedDeal(prefs, kDealKey);
    if (!number && app::StringUtil::dealsByNumber()) {
        const bool spanish = isCartesSpanish;
        const int draw = isDestapades3Cartes ? 3 : 1;
        number =
            cards::drawDeal(app::StringUtil::rnd(), cards::winnableOnly(prefs, kDealKey, true),
                            cards::WinnableTable::load(tableName(spanish, draw)),
                            [spanish, draw](std::uint32_t n) {
                                return solveTable(tableOf(deckNumber(n, spanish), spanish, draw),
                                                  {kDealBudget})
                                    .verdict;
                            })
                .number;
    }
    cards::setCurrentDeal(prefs, kDealKey, {number.value_or(0)});
    shell::showDeal(textDeal, prefs, number.value_or(0));
    return number ? deckNumber(*number, isCartesSpanish) : inicialitzarBaralla();
}

std::string CanvasGame::getSprite(const Card& card) const {
    const auto& list = isCartesSpanish ? spriteCartes : spriteCartesPocker;
    // The faces lie suit by suit and both numero and pal count from 1. Card 3 of suit 2 gives 3 +
    // 13 * 1 - 1 = 15 in the poker list, but 3 + 12 * 1 - 1 = 14 in the Spanish one. An index
    // outside the list yields an empty name.
    const int index = card.numero + nCartesPal * (card.pal - 1) - 1;
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : std::string();
}

// Adds the deck to the stock face down: the CardMono keeps the face's sprite for a later turn
// while the Image shows the back. The last card of the vector becomes the last child, which is the
// one dealt first.
void CanvasGame::mostrarPiloBaralla(const std::vector<Card>& cards) {
    for (const Card& card : cards) {
        Node& n = piloBarallaTapat->addChild(plantillaCarta->clone());
        if (auto* mono = n.getComponent<CardMono>()) mono->setValues(card, getSprite(card), true);
        if (auto* image = n.getComponent<Image>()) image->setPicture(spriteBack);
        n.setName("Card" + card.ToString());
        n.setLocalPosition({0, 0, 0});
        n.setActive(true);
    }
    actualitzarNCartesTapades();
}

void CanvasGame::actualitzarNCartesTapades() {
    if (textNCartes) textNCartes->setText(std::to_string(piloBarallaTapat->childCount()));
}

void CanvasGame::incrementarPunts(int punts) {
    cards::addToCounter(textPunts, punts);
}

void CanvasGame::incrementarMoviement() {
    cards::addToCounter(textMoviments, 1);
}

// Returns true only when it has started a turn, so a caller can tell whether a card was really
// uncovered.
bool CanvasGame::girarUltimaCartaPilo(int pilo) {
    Node* top = getLastCartaPilo(pilo);
    // A card already turning up still shows its back for the first half of the turn.
    if (!isCartaGirada(top) || top->getComponent<GirarEffectCarta>()) return false;
    girarCartaEffect(top, top->getComponent<CardMono>()->sprite, true);
    return true;
}

void CanvasGame::habilitarDropZonePilons() {
    for (std::size_t i = 0; i < pilonsDropZone.size(); ++i) {
        pilonsDropZone[i]->setActive(true);
        // A tableau pile grows downward as a chain, so its zone has to follow the last card.
        // Foundation zones stay where they are.
        pilonsDropZone[i]->setPosition(getLastCartaPilo(static_cast<int>(i))->position());
    }
    for (Node* zone : pilonsFinalDropZone) zone->setActive(true);
}

void CanvasGame::deshabilitarDropZonePilons() {
    for (Node* zone : pilonsDropZone) zone->setActive(false);
    for (Node* zone : pilonsFinalDropZone) zone->setActive(false);
}

Vec3 CanvasGame::getPosicioDestapades3(int posicio) const {
    // With the default step of -0.7, places 0, 1 and 2 lie 0, 0.7 and 1.4 to the left of the waste
    // pile.
    const Vec3 p = piloBarallaDestapat->position();
    return {p.x + static_cast<float>(posicio) * wasteFanStep, p.y, 0};
}

void CanvasGame::posarDraggablePiloDestapades() {
    // After treureTotsDraggables the waste must not hand out handlers again. The check further
    // down keeps a card from getting a second one.
    if (senseDraggables || piloBarallaDestapat->childCount() == 0) return;
    Node* top = piloBarallaDestapat->child(piloBarallaDestapat->childCount() - 1);
    if (!top->getComponent<Draggable>()) top->addComponent<Draggable>();
}

void CanvasGame::treureDraggablePiloDestapades() {
    if (piloBarallaDestapat->childCount() == 0) return;
    removeDraggable(*piloBarallaDestapat->child(piloBarallaDestapat->childCount() - 1));
}

void CanvasGame::removeDraggable(Node& card) {
    if (auto* d = card.getComponent<Draggable>()) card.removeComponent(*d);
}

void CanvasGame::started() {
    // The clock is read from game time, so the step need not keep an idle window drawing;
    // its wake comes for each second.
    setPassiveFrameSteps(true);
    clock_.reset(*tree());
    auto& prefs = tree()->services().prefs();
    isCartesSpanish = GamePref::getIsSpanishCards(prefs);
    // The stock stays untappable until prepararTauler has dealt; a tap in between would take cards
    // the deal still needs.
    if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(false);
    const auto& aces = isCartesSpanish ? spriteAsSpanish : spriteAsPocker;
    for (std::size_t k = 0; k < pilonsFinal.size() && k < aces.size(); ++k)
        if (auto* image = pilonsFinal[k]->getComponent<Image>()) image->setPicture(aces[k]);
    for (Node* pile : pilonsTauler)
        if (auto* image = pile->getComponent<Image>())
            image->setPicture(isCartesSpanish ? spriteCard_12 : spriteCard_K);
    // The default of 12 fits the Spanish deck. This must come before chooseDeck, because deck
    // building, sprite lookup and isFinish all count with it.
    if (!isCartesSpanish) nCartesPal = 13;
    isDestapades3Cartes = GamePref::getIsDestapades3Cartes(prefs);
    auto& history = node().addComponent<cards::UndoHistory>(*this, *this);
    node().addComponent<cards::KeyboardPlay>(*this);
    // The history asks for the time through the callback, so it gets the timer's value at the
    // moment of the call and not the one at startup.
    const auto kept = history.openKept("klondike", GamePref::getGameMode(prefs),
                                       [this] { return static_cast<double>(timer); });
    // A kept game that does not fit this table is treated like none, and a new one is dealt.
    if (!kept || !resumeGame(*kept))
        startTask(prepararTauler(chooseDeck()), cards::CardsAndMotion::pace(*tree()));
    node().addComponent<app::ScreenOnWhileShown>();
}

engine::Task CanvasGame::prepararTauler(std::vector<Card> cartesBaralla) {
    const int L = static_cast<int>(pilonsTauler.size());
    mostrarPiloBaralla(cartesBaralla);
    deshabilitarDropZonePilons();
    // Each pass deals one row to the first filaCartes piles. With seven piles, pile 0 receives 7
    // cards and pile 6 receives 1, 28 in all, leaving 24 of 52 or 20 of 48 in the stock.
    for (int filaCartes = L; filaCartes >= 1; --filaCartes) {
        for (int i = 0; i < filaCartes; ++i) {
            Node* card = piloBarallaTapat->child(piloBarallaTapat->childCount() - 1);
            const Vec3 pile = pilonsTauler[static_cast<std::size_t>(i)]->position();
            // The card hangs from the pile's current last card, but its target is measured from
            // the pile itself, as that last card may still be in flight. In the third row
            // filaCartes is 5, so it lands 0.7 * 2 = 1.4 below the pile.
            moureCartaEffect(card, getLastCartaPilo(i),
                             {pile.x, pile.y - 0.7f * (L - filaCartes), 0}, false, 30);
            actualitzarNCartesTapades();
            co_await engine::wait(0.1);
        }
    }
    for (int i = 0; i < L; ++i) {
        girarUltimaCartaPilo(i);
        co_await engine::wait(0.1);
    }
    co_await engine::wait(0.5);
    // Until this is set, frame() neither counts time nor tests for a win, and keyboard play is
    // refused.
    isTimeGo = true;
    cards::TableClock::wakeForNextSecond(node(), timer);
    if (buttonPiloBarallTapat) buttonPiloBarallTapat->setInteractable(true);
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->keepNow();
}

void CanvasGame::flipSound() {
    if (audioSource && app::ComponentSo::isSound(tree()->services().prefs()))
        audioSource->playOneShot(flipCard);
}

// A posicio of {0, 0, 0} means "wherever desti is", so that exact point cannot be requested as a
// target. Earlier glides are stopped before the new effect is added, or two of them would pull at
// the same card.
void CanvasGame::moureCartaEffect(Node* cartaTirada, Node* desti, Vec3 posicio, bool isMoureDalt,
                                  float speed) {
    flipSound();
    cards::Glide::stopGlides(*cartaTirada);
    cards::reparentCard(*cartaTirada, *desti);
    auto& effect = cartaTirada->addComponent<MoveEffectTirar>();
    effect.endPosition = posicio == Vec3{0, 0, 0} ? desti->position() : posicio;
    effect.isDalt = isMoureDalt;
    effect.capaSuperior = capaSuperior;
    effect.speed = speed;
}

// Unlike moureCartaEffect, both points are taken literally; a zero vector has no special meaning
// here.
void CanvasGame::moureCartaEffectDoble(Node* cartaTirada, Node* desti, Vec3 posicioMig,
                                       Vec3 posicioFinal) {
    flipSound();
    cards::Glide::stopGlides(*cartaTirada);
    cards::reparentCard(*cartaTirada, *desti);
    auto& effect = cartaTirada->addComponent<MoveEffectDoble>();
    effect.midiumPosition = posicioMig;
    effect.endPosition = posicioFinal;
}

void CanvasGame::landGlides(Node& held) {
    cards::Glide::landFlights(*capaSuperior, held);
}

// The back argument is not always a card's back: girarUltimaCartaPilo passes the face's sprite to
// turn a card up.
void CanvasGame::girarCartaEffect(Node* cartaGirar, const std::string& back, bool posarDragable) {
    auto& effect = cartaGirar->addComponent<GirarEffectCarta>();
    effect.back = back;
    effect.posarDragable = posarDragable;
}

namespace {
// Walks the whole subtree, root included, with its own stack and gathers the matches first, so
// callers can remove components while looping over the result. The order is not that of the
// screen, since the last child is visited first.
template <class C>
std::vector<C*> allOf(Node& root) {
    std::vector<C*> out;
    std::vector<Node*> stack{&root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (C* c : n->getComponents<C>()) out.push_back(c);
        for (Node* c : n->children()) stack.push_back(c);
    }
    return out;
}
}  // namespace

std::vector<Draggable*> CanvasGame::allDraggables() const {
    return allOf<Draggable>(tree()->root());
}

void CanvasGame::treureTotsDraggables() {
    // The flag covers later calls for the waste, while the loop over running turns covers those
    // begun earlier with posarDragable set.
    senseDraggables = true;
    for (Draggable* d : allDraggables()) d->node().removeComponent(*d);
    for (GirarEffectCarta* turn : allOf<GirarEffectCarta>(tree()->root()))
        turn->posarDragable = false;
}

}  // namespace klondike
