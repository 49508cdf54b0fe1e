/*
 * Runs the FreeCell table from the deal to each move's after-effects. On start it resumes the kept
 * game or runs the deal as a task, which flies the cards out, chains every cascade card onto the
 * one beneath it, and only then lets the clock run. Each move strips the drag handlers from the
 * whole table, and the frame step puts them back once nothing glides. The chains are what the run
 * checks, the colouring and the counting walk, so a cascade must be chained before any of them is
 * used.
 */
#include "games/freecell/CanvasGameFreeCell.h"

#include <algorithm>

#include "app/ComponentSo.h"
#include "app/ScreenOnWhileShown.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardsAndMotion.h"
#include "games/cards/ClockText.h"
#include "games/cards/Counter.h"
#include "games/cards/DealNumber.h"
#include "games/cards/Glide.h"
#include "games/cards/KeyboardPlay.h"
#include "games/cards/TableClock.h"
#include "games/cards/UndoHistory.h"
#include "games/cards/WinnableDeals.h"
#include "games/freecell/CardMonoFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"
#include "games/freecell/DropZoneFreeCell.h"
#include "games/freecell/MoveEffectTirarFreeCell.h"
#include "shell/DealText.h"

namespace freecell {

using engine::Node;
using engine::Vec3;
using engine::ui::Image;

namespace {
constexpr engine::Color kMovable = engine::Color::white();
constexpr engine::Color kNotMovable{0.8f, 0.8f, 0.8f, 1};

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

void tint(Node& card, engine::Color c) {
    if (auto* image = card.getComponent<Image>()) image->setTint(c);
}
}  // namespace

// The prefix also matches the zones named in addDropZones, even those over the foundations, so a
// zone's kind must be read from its tipus.
bool CanvasGameFreeCell::isPiloTauler(const Node* node) {
    return node && startsWith(node->name(), "PiloTauler");
}

bool CanvasGameFreeCell::isPiloFreecell(const Node* node) {
    return node && startsWith(node->name(), "PiloFreecell");
}

bool CanvasGameFreeCell::isPiloFinal(const Node* node) {
    return node && startsWith(node->name(), "PiloFinal");
}

// A null node, or one without a card component, gives a default card instead of failing.
CardFreeCell CanvasGameFreeCell::getCard(const Node* node) {
    const auto* mono = node ? node->getComponent<CardMonoFreeCell>() : nullptr;
    return mono ? mono->getCard() : CardFreeCell();
}

// A cascade's cards hang one from another under its first child, so the chain is measured; cells
// and foundations hold theirs side by side. The pile must not be null.
int CanvasGameFreeCell::cardCount(const Node* pile) {
    if (isPiloTauler(pile)) return isCarta(pile->child(0)) ? cards::runLength(pile->child(0)) : 0;
    int n = 0;
    for (const Node* c : pile->children()) n += isCarta(c);
    return n;
}

std::vector<CardFreeCell> CanvasGameFreeCell::inicialitzarBaralla() {
    std::vector<CardFreeCell> deck;
    for (int numero = 1; numero <= nCartesPal; ++numero)
        for (int pal = 1; pal <= 4; ++pal) deck.emplace_back(numero, pal);
    app::StringUtil::Shuffle(deck);
    return deck;
}

std::string CanvasGameFreeCell::getSprite(const CardFreeCell& card) const {
    // Sprites are ordered by suit, then by rank, both counted from 1: with 13 cards a suit, rank 1
    // of suit 2 is 1 + 13 - 1 = 13. An index outside the list gives an empty name.
    const int index = card.numero + nCartesPal * (card.pal - 1) - 1;
    return index >= 0 && index < static_cast<int>(spriteCartes.size())
               ? spriteCartes[static_cast<std::size_t>(index)]
               : std::string();
}

void CanvasGameFreeCell::flipSound() {
    if (audioSource && app::ComponentSo::isSound(tree()->services().prefs()))
        audioSource->playOneShot(flipCard);
}

void CanvasGameFreeCell::moureCartaEffect(Node* cartaTirada, Node* desti, Vec3 posicio) {
    flipSound();
    // An earlier glide is ended first, so that two never steer the same card.
    cards::Glide::stopGlides(*cartaTirada);
    cards::reparentCard(*cartaTirada, *desti);
    auto& effect = cartaTirada->addComponent<MoveEffectTirarFreeCell>();
    effect.canvasGame = this;
    // An all-zero position means the destination's own, so the origin itself cannot be asked for.
    // The effect is added before removeDraggables runs, because that returns a held card to its
    // start unless it is already gliding.
    effect.endPosition = posicio == Vec3{0, 0, 0} ? desti->position() : posicio;
    // The glide's own steps take the handlers away too, but a gesture could still reach one in
    // the frame before its first step.
    removeDraggables();
    updateColorCartesTauler();
}

void CanvasGameFreeCell::habilitarDropZonePilons() {
    pilonsDropZone->setActive(true);
    for (Node* zone : pilonsDropZone->children()) {
        const auto* drop = zone->getComponent<DropZoneFreeCell>();
        // Only cascade zones are moved, since a cascade's last card shifts with play; the others
        // stay where addDropZones placed them.
        if (!drop || drop->tipus != DropZoneFreeCell::Tipus::Tauler) continue;
        const int n = getNPilo(zone);
        if (n >= 0 && n < static_cast<int>(pilonsTauler.size()))
            zone->setPosition(getLastCartaPilo(n)->position());
    }
}

void CanvasGameFreeCell::deshabilitarDropZonePilons() {
    if (pilonsDropZone) pilonsDropZone->setActive(false);
}

void CanvasGameFreeCell::incrementarPunts(int punts) {
    cards::addToCounter(textPunts, punts);
}

// Every counted move also costs one point.
void CanvasGameFreeCell::incrementarMoviement() {
    cards::addToCounter(textMoviments, 1);
    incrementarPunts(-1);
}

// Judges one pair only: a red 6 on a black 7 passes, a red 5 on it does not, and a card with
// nothing on it always passes. Whether a whole run can be lifted is known only by walking down
// from its top card, as the callers do.
bool CanvasGameFreeCell::isPossibleDrag(const Node* node) const {
    const Node* above = cards::cardOn(node);
    if (!above) return true;
    const CardFreeCell below = getCard(node), on = getCard(above);
    return below.numero == on.numero + 1 && below.getColor() != on.getColor();
}

void CanvasGameFreeCell::updateDraggables() {
    // Clearing first keeps a card from ending up with two handlers.
    removeDraggables();
    for (Node* pile : pilonsTauler) {
        Node* card = cards::chainTop(pile);
        // From the top down, as long as the run above stays in order.
        while (isCarta(card) && isPossibleDrag(card)) {
            // With black 9, red 7, black 6, red 5 from the base up, the 5, 6 and 7 get handlers
            // and the walk stops at the 9. In a fully ordered cascade it stops at the pile, which
            // is no card.
            card->addComponent<DraggableFreeCell>();
            card = card->parent();
        }
    }
    for (Node* cell : pilonsFreecell)
        for (Node* card : cell->children())
            if (isCarta(card)) card->addComponent<DraggableFreeCell>();
    // Only the last child of a foundation, its uppermost card, can be taken back.
    for (Node* foundation : pilonsFinal)
        if (foundation->childCount() > 0)
            foundation->child(foundation->childCount() - 1)->addComponent<DraggableFreeCell>();
}

// Searches everything under the table, not just the piles, so cards held or in flight are found
// too. The list is complete before removeDraggables takes anything off.
std::vector<DraggableFreeCell*> CanvasGameFreeCell::allDraggables() const {
    std::vector<DraggableFreeCell*> out;
    std::vector<Node*> stack{&node()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (DraggableFreeCell* d : n->getComponents<DraggableFreeCell>()) out.push_back(d);
        for (std::size_t i = 0; i < n->childCount(); ++i) stack.push_back(n->child(i));
    }
    return out;
}

void CanvasGameFreeCell::removeDraggables() {
    for (DraggableFreeCell* d : allDraggables()) {
        // A card held when its handler goes would stay where the finger left it: the drag
        // ends here, and the card returns to where it began unless a move sent it on its way.
        if (d->isMove) {
            if (!d->changeZone && !d->node().getComponent<cards::Glide>())
                d->node().setPosition(d->initialPosition);
            deshabilitarDropZonePilons();
        }
        d->node().removeComponent(*d);
    }
}

void CanvasGameFreeCell::updateColorCartesTauler() {
    if (!marcarCartesNoMobil) return;
    for (Node* pile : pilonsTauler) {
        bool movable = true;
        for (Node* card = cards::chainTop(pile); isCarta(card); card = card->parent()) {
            // Once a pair breaks the order, `movable` stays false: deeper cards are greyed even
            // when they fit their own neighbours, because they could not be lifted with what lies
            // on them.
            movable = movable && isPossibleDrag(card);
            tint(*card, movable ? kMovable : kNotMovable);
        }
    }
}

void CanvasGameFreeCell::started() {
    // The clock is read from game time, so the step need not keep an idle window drawing:
    // its wake comes for each second.
    setPassiveFrameSteps(true);
    clock_.reset(*tree());
    auto& history = node().addComponent<cards::UndoHistory>(*this, *this);
    node().addComponent<cards::KeyboardPlay>(*this);
    // Called even when a new deal follows, since it also sets up the keeping of this game. The
    // clock is handed over as a function, so each save reads the time of that moment.
    const auto kept =
        history.openKept("freecell", 0, [this] { return static_cast<double>(timer); });
    // A kept game that cannot be resumed falls through to a new deal.
    if (!kept || !resumeGame(*kept))
        startTask(prepararTauler(), cards::CardsAndMotion::pace(*tree()));
    node().addComponent<app::ScreenOnWhileShown>();
}

// Winnable deals are on by default. The table of proven deals is used when it has entries,
// otherwise the solver tries drawn numbers; if its tries run out, the last number is dealt
// unproven, and the caller is not told.
std::uint32_t CanvasGameFreeCell::newDealNumber(const engine::Prefs& prefs) {
    const bool winnable = cards::winnableOnly(prefs, kDealKey, true);
    return cards::drawDeal(app::StringUtil::rnd(), winnable, cards::WinnableTable::load(kDealKey),
                           [](std::uint32_t n) {
                               return solveTable(tableOf(dealNumber(n)), {kDealBudget}).verdict;
                           })
        .number;
}

LaidDeal CanvasGameFreeCell::chooseDeal() {
    auto& prefs = tree()->services().prefs();
    // A requested deal goes before a drawn one. Without either, the deck is shuffled and the deal
    // is recorded and shown as number 0.
    std::optional<std::uint32_t> number = cards::takeRequestedDeal(prefs, kDealKey);
    if (!number && app::StringUtil::dealsByNumber()) number = newDealNumber(prefs);
    cards::setCurrentDeal(prefs, kDealKey, {number.value_or(0)});
    shell::showDeal(textDeal, prefs, number.value_or(0));
    if (number) return dealNumber(*number);
    return layShuffled(inicialitzarBaralla());
}

void CanvasGameFreeCell::addDropZones() {
    auto addZone = [this](const std::string& name, DropZoneFreeCell::Tipus tipus) -> Node& {
        Node& zone = pilonsDropZone->addChild(plantillaDropZone->clone());
        zone.setName(name);
        zone.getComponent<DropZoneFreeCell>()->tipus = tipus;
        zone.setActive(true);
        return zone;
    };
    // These zones get no position here: habilitarDropZonePilons sets it each time the zones are
    // switched on.
    for (std::size_t i = 0; i < pilonsTauler.size(); ++i)
        addZone("PiloTaulerDropZone0" + std::to_string(i), DropZoneFreeCell::Tipus::Tauler);
    for (std::size_t j = 0; j < pilonsFreecell.size(); ++j)
        addZone("PiloFreecellDropZone0" + std::to_string(j), DropZoneFreeCell::Tipus::Freecell)
            .setPosition(pilonsFreecell[j]->position());
    for (std::size_t k = 0; k < pilonsFinal.size(); ++k)
        addZone("PiloTaulerFinalDropZone0" + std::to_string(k), DropZoneFreeCell::Tipus::Final)
            .setPosition(pilonsFinal[k]->position());
}

engine::Task CanvasGameFreeCell::prepararTauler() {
    const LaidDeal laid = chooseDeal();
    cartesBaralla = laid.cards;
    deshabilitarDropZonePilons();
    addDropZones();

    const int N = static_cast<int>(pilonsTauler.size());
    while (!cartesBaralla.empty()) {
        const CardFreeCell card = cartesBaralla.front();
        cartesBaralla.erase(cartesBaralla.begin());
        Node& n = piloSortida->addChild(plantillaCarta->clone());
        n.setLocalPosition({0, 0, 0});
        n.getComponent<CardMonoFreeCell>()->setValues(card, getSprite(card), true);
        n.setName(cards::cardName(card.ToString()));
        n.setActive(true);
        // The index of the card just taken: with 52 laid and 51 left it is 52 - 51 - 1 = 0, which
        // picks that card's entry in `cascades`.
        const auto dealt = laid.cards.size() - cartesBaralla.size() - 1;
        Node* pile = pilonsTauler[static_cast<std::size_t>(laid.cascades[dealt] % N)];
        const Vec3 p = pile->position();
        // Counted before the card joins the pile: with two cards there, the third lands two
        // separations below the pile's position.
        const auto c = static_cast<float>(pile->childCount());
        moureCartaEffect(&n, pile, {p.x, p.y - separacioCartesPilo * c, 0});
        co_await engine::wait(0.05);
    }
    // Each pile becomes a chain once its cards have landed: a card chained on one still flying
    // would ride on with it, and after a turn of the window the cards dealt before the turn
    // fly longer ways than those dealt after it.
    // A second after the last card left, at the table's pace (this task's waits run at it).
    const double dealt = tree()->time(), pace = cards::CardsAndMotion::pace(*tree());
    while (dealGliding() && (tree()->time() - dealt) * pace < 1) co_await engine::nextFrame();
    // Works from the end so the order survives: of A, B, C, first C goes onto B, then B with C
    // onto A. The loop ends when the pile has a single child.
    for (Node* pile : pilonsTauler)
        while (pile->childCount() > 1)
            cards::reparentCard(*pile->child(pile->childCount() - 1),
                                *pile->child(pile->childCount() - 2));
    // Waits out what is left of the second: cards down after 0.4 leave 0.6, and a second already
    // over leaves nothing.
    co_await engine::wait(std::max(0.0, 1 - (tree()->time() - dealt) * pace));
    updateDraggables();
    updateColorCartesTauler();
    incrementarPunts(200);
    // Until this is set, frame neither counts time nor charges penalties, nor gives out handlers.
    // The first save comes last, so it holds the chained piles and the starting points.
    isTimeGo = true;
    cards::TableClock::wakeForNextSecond(node(), timer);
    if (auto* history = node().getComponent<cards::UndoHistory>()) history->keepNow();
}

// Looks only at each pile's direct children, so it serves only while the dealt cards still lie
// side by side, before they are chained.
bool CanvasGameFreeCell::dealGliding() const {
    for (const Node* pile : pilonsTauler)
        for (const Node* card : pile->children())
            if (card->getComponent<cards::Glide>()) return true;
    return false;
}

void CanvasGameFreeCell::frame() {
    // Read before the early return, so that the time spent dealing is not added to the first
    // counted frame.
    const float elapsed = clock_.elapsed(*tree());
    if (!isTimeGo) return;
    followChances();
    timer += elapsed;
    cards::TableClock::wakeForNextSecond(node(), timer);
    if (textTemps) textTemps->setText(cards::clockText(timer));
    // One charge at most per frame, the mark moving up by 5 each time: with the mark at 10 and the
    // timer at 21, three frames charge 2 points each and leave it at 25.
    if (timer > static_cast<float>(segonsPenalitzacio)) {
        segonsPenalitzacio += 5;
        incrementarPunts(-2);
        // The kept game holds the penalty too.
        if (auto* history = node().getComponent<cards::UndoHistory>()) history->markChanged();
    }
    // Frames are needed until the handlers are back; then the window may sleep.
    setPassiveFrameSteps(rebuildDraggables());
}

// Returns true once handlers are in place, and false while a card glides or the short pause after
// it lasts.
bool CanvasGameFreeCell::rebuildDraggables() {
    bool gliding = false, handled = false;
    std::vector<Node*> stack{&node()};
    while (!stack.empty() && !gliding) {
        Node* n = stack.back();
        stack.pop_back();
        gliding = n->getComponent<MoveEffectTirarFreeCell>() != nullptr;
        // One handler found is enough, because they are removed and added for the whole table
        // together. The walk may stop early at a glide, but then this value is not used.
        handled = handled || n->getComponent<DraggableFreeCell>() != nullptr;
        for (std::size_t i = 0; i < n->childCount(); ++i) stack.push_back(n->child(i));
    }
    if (gliding) {
        // Pushed forward on every frame that sees a glide, so the pause counts from the last of
        // them: a glide last seen at 12.0 lets the handlers return once the timer is past 12.2.
        nextMoveEffect = timer + 0.2f;
        return false;
    }
    if (handled) return true;
    if (timer <= nextMoveEffect) return false;
    updateDraggables();
    return true;
}

}  // namespace freecell
