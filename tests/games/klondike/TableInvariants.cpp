/*
 * Reads the table as it stands in one frame and describes each rule it finds broken. The common
 * rules come first, then each card is judged by its parent, its pile, its facing and, once at
 * rest, its position. Whole piles follow, with the drop zones and the stock's count. Moving cards
 * are excused from the rules about place, and turning cards from those about facing, so the check
 * can run in the middle of a glide or turn as well as on a settled table.
 */
#include "tests/games/klondike/TableInvariants.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GirarEffectCarta.h"
#include "tests/games/klondike/KlondikeFixture.h"

namespace klondike::test {

using engine::Node;
using engine::Vec3;

namespace {
// Also compared with the waste's slot number, where a step of 1 is 0.7 units, so the fan is held
// to 0.0007 units.
constexpr float kPlace = 1e-3f;  // world units

bool near(float a, float b) {
    return std::abs(a - b) < kPlace;
}

bool turning(const Node& card) {
    return card.getComponent<GirarEffectCarta>() != nullptr;
}
}  // namespace

// Joins all findings in one string, which stays empty when the rules hold; the tests compare with
// that.
std::string TableInvariants::check() {
    const CanvasGame& g = table_.game();
    const Node& top = *g.capaSuperior;
    const bool dragging = table_.tree.input().dragging();
    std::ostringstream bad;

    const std::vector<Node*> cards = table_.allCards();
    bad << common_.check(
        {table_.tree, cards, table_.deckTexts(), top, g.textPunts, g.textMoviments});

    for (Node* c : cards) {
        const std::string& name = c->name();
        Node* parent = c->parent();
        const bool onCard = CanvasGame::isCarta(parent);
        const bool onPile =
            CanvasGame::isPilo(parent) && CanvasGame::getTipus(parent) != tipus::altres;
        if (!onCard && !onPile && parent != &top) continue;  // the common rules said so
        int cardChildren = 0;
        for (Node* ch : c->children()) cardChildren += CanvasGame::isCarta(ch);

        Node* pile = g.getPiloPare(c);
        const tipus kind = CanvasGame::getTipus(pile);
        // In the tableau a card hangs on the one below it, and in the top layer a held or flying
        // card brings along those on it; elsewhere cards are siblings under their pile.
        if (cardChildren > 0 && kind != tipus::tauler && pile != &top)
            bad << name << " carries a card outside the tableau; ";

        const auto* drag = c->getComponent<Draggable>();

        const bool down = CanvasGame::isCartaGirada(c);
        if (turning(*c)) {
            // Mid-turn: face up on the stock before it leaves, face down on its way back.
            if (kind != tipus::tauler && kind != tipus::tapades && kind != tipus::destapades)
                bad << name << " turns on pile " << pile->name() << "; ";
        } else if (down) {
            if (kind != tipus::tauler && kind != tipus::tapades && pile != &top)
                bad << name << " lies face-down on " << pile->name() << "; ";
            // A column's face-down cards all come before its face-up ones. A parent still turning
            // is left out, as its facing is not settled.
            if (kind == tipus::tauler && onCard && !CanvasGame::isCartaGirada(parent) &&
                !turning(*parent))
                bad << name << " lies face-down on the face-up " << parent->name() << "; ";
        } else if (kind == tipus::tapades && g.buttonPiloBarallTapat->interactable()) {
            // The button is off during a turn, so a face-up stock card counts as wrong only while
            // the button reacts.
            bad << name << " lies face up in the stock with no turn running; ";
        }

        if (!cards::test::atRest(*c, top)) continue;
        // At rest: in its place.
        const Vec3 at = c->position(), local = c->localPosition();
        // Tableau cards are measured from their parent: 0 for the one on the pile itself, one
        // separation lower for a card on a card. The other piles are measured in world positions.
        switch (kind) {
            case tipus::tauler:
                if (!near(local.x, 0) || !near(local.z, 0) ||
                    !near(local.y, onCard ? -g.separacioCartesPilo : 0))
                    bad << name << " rests off its place in the tableau; ";
                if (!down && !drag)
                    bad << name << " is face up in the tableau without a drag handler; ";
                break;
            case tipus::final:
            case tipus::tapades:
                if (!near(at.x, pile->position().x) || !near(at.y, pile->position().y) ||
                    !near(at.z, 0))
                    bad << name << " rests at (" << at.x << ", " << at.y << ") off the place of "
                        << pile->name() << "; ";
                // While a card is held or flies, the foundation it left or nears shows the
                // card below it on top.
                if (kind == tipus::final && !drag && top.childCount() == 0 &&
                    c == pile->child(pile->childCount() - 1))
                    bad << name << " is on top of a foundation without a drag handler; ";
                break;
            case tipus::destapades: {
                // Whole numbers are the fan's places: 1.4 units to the left is slot 2. One-card
                // mode allows slot 0 alone.
                const float slot = (pile->position().x - at.x) / 0.7f;
                const int p = static_cast<int>(std::lround(slot));
                const int maxSlot = g.isDestapades3Cartes ? 2 : 0;
                if (!near(at.y, pile->position().y) || !near(at.z, 0) ||
                    std::abs(slot - p) > kPlace || p < 0 || p > maxSlot)
                    bad << name << " rests off the waste's fan; ";
                // In a waste of five, indices 0 to 2 must be on slot 0 and only 3 and 4 may be
                // spread.
                const std::size_t index = c->siblingIndex(), count = pile->childCount();
                if (p != 0 && index + 2 < count)
                    bad << name << " rests spread below the waste's top two; ";
                break;
            }
            default:
                break;
        }
    }

    // The waste: face up, and only its top card may be played.
    const std::vector<Node*> waste = table_.pileCards(11);
    // Written as i + 1 because the size is unsigned: size() - 1 on an empty waste would wrap round
    // to a huge number.
    for (std::size_t i = 0; i + 1 < waste.size(); ++i)
        if (waste[i]->getComponent<Draggable>())
            bad << waste[i]->name() << " under the waste's top has a handler; ";

    // Foundations: one suit each, from the ace up, and only the top card may be taken.
    for (int k = 0; k < 4; ++k) {
        // Piles 7 to 10 hold suits 1 to 4, so in pile 8 the card at index 2 must be 03#2.
        const std::vector<Node*> f = table_.pileCards(7 + k);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const Card c = CanvasGame::getCard(f[i]);
            if (c.pal != k + 1 || c.numero != static_cast<int>(i) + 1)
                bad << "foundation " << 7 + k << " holds " << c.ToString() << " at " << i << "; ";
            // A covered foundation card may keep its handler as long as it is disabled; in the
            // waste its mere presence counts.
            const auto* d = f[i]->getComponent<Draggable>();
            if (i + 1 < f.size() && d && d->enabled())
                bad << f[i]->name() << " under a foundation's top has a live handler; ";
        }
    }

    if (!dragging) {
        for (const Node* zone : g.pilonsDropZone)
            if (zone->activeSelf()) bad << zone->name() << " is active with no drag; ";
        for (const Node* zone : g.pilonsFinalDropZone)
            if (zone->activeSelf()) bad << zone->name() << " is active with no drag; ";
    }

    const int inStock = static_cast<int>(table_.pileCards(12).size());
    if (g.textNCartes->text() != std::to_string(inStock))
        bad << "stock count shows " << g.textNCartes->text() << " for " << inStock << " cards; ";
    return bad.str();
}

}  // namespace klondike::test
