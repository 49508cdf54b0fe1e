/*
 * Inspects the whole table after a frame and returns the broken rules as one text, empty when all
 * hold. It counts the cards by name, then walks through them for their parent, effects, face and,
 * once at rest, exact position; the waste, foundations, drop zones and counters come last. Cards
 * that glide, turn or are held get looser rules, so the check can run in the middle of movement.
 * The move count is kept between calls, so one checker must follow a single game with its frames
 * in order.
 */
#include "tests/klondike/TableInvariants.h"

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
#include "games/klondike/MoveEffectDoble.h"
#include "games/klondike/MoveEffectTirar.h"
#include "tests/klondike/KlondikeFixture.h"

namespace klondike::test {

using engine::Node;
using engine::Vec3;

namespace {
// Also the tolerance for the waste's slot number, which is a ratio and not a distance.
constexpr float kPlace = 1e-3f;  // world units

bool near(float a, float b) {
    return std::abs(a - b) < kPlace;
}

bool animated(const Node& n) {
    return n.getComponent<MoveEffectTirar>() || n.getComponent<MoveEffectDoble>() ||
           n.getComponent<GirarEffectCarta>();
}

// Neither the card nor a card it lies on glides, turns or is held by the pointer.
bool atRest(const Node& card, const Node& topLayer) {
    // A card moves with the card it hangs from, so one turning card unsettles the whole chain
    // above it. The climb ends at the first parent that is not a card; a chain whose lowest card
    // sits directly in the top layer counts as moving even with no effect on it.
    for (const Node* n = &card; n && CanvasGame::isCarta(n); n = n->parent()) {
        if (animated(*n)) return false;
        if (n->parent() == &topLayer) return false;
    }
    return true;
}

bool turning(const Node& card) {
    return card.getComponent<GirarEffectCarta>() != nullptr;
}

// Distance in degrees from lying flat, whichever way the card was turned: 359.99 gives about 0.01,
// -350 gives 10 and 180 stays 180.
float restAngle(float degrees) {
    const float r = std::fmod(std::abs(degrees), 360.0f);
    return std::min(r, 360.0f - r);
}
}  // namespace

std::string TableInvariants::check() {
    const CanvasGame& g = table_.game();
    const Node& top = *g.capaSuperior;
    const bool dragging = table_.tree.input().dragging();
    std::ostringstream bad;

    // Every card of the deck exactly once, wherever it is in the tree.
    std::map<std::string, int> seen;
    const std::vector<Node*> cards = table_.allCards();
    for (Node* c : cards) ++seen[c->name()];
    for (const std::string& t : table_.deckTexts()) {
        // operator[] adds a missing name with count 0, so a lost card is reported as existing 0
        // times. Erasing the names of the deck leaves only strays for the loop below.
        const int n = seen["Card" + t];
        if (n != 1) bad << "card " << t << " exists " << n << " times; ";
        seen.erase("Card" + t);
    }
    for (const auto& [name, n] : seen) bad << "stray card node " << name << "; ";

    for (Node* c : cards) {
        const std::string& name = c->name();
        Node* parent = c->parent();
        if (!c->activeInHierarchy()) bad << name << " is not shown; ";
        const bool onCard = CanvasGame::isCarta(parent);
        // A card may hang from another card, from a pile whose kind is not altres, or from the top
        // layer. With any other parent the remaining checks are skipped, since they read the
        // pile's name and position.
        const bool onPile =
            CanvasGame::isPilo(parent) && CanvasGame::getTipus(parent) != tipus::altres;
        if (!onCard && !onPile && parent != &top) {
            bad << name << " lies under " << (parent ? parent->name() : "nothing") << "; ";
            continue;
        }
        int cardChildren = 0;
        for (Node* ch : c->children()) cardChildren += CanvasGame::isCarta(ch);
        if (cardChildren > 1) bad << name << " carries " << cardChildren << " cards; ";

        Node* pile = g.getPiloPare(c);
        const tipus kind = CanvasGame::getTipus(pile);
        // A run of cards forms a chain in the tableau and keeps it while it travels in the top
        // layer. Elsewhere the cards lie side by side under the pile node.
        if (cardChildren > 0 && kind != tipus::tauler && pile != &top)
            bad << name << " carries a card outside the tableau; ";

        // Both glide types are added up, so one of each is as wrong as two of the same: they would
        // compete for the card's position.
        if (c->getComponents<MoveEffectTirar>().size() +
                c->getComponents<MoveEffectDoble>().size() >
            1)
            bad << name << " makes two glides at once; ";
        if (c->getComponents<GirarEffectCarta>().size() > 1)
            bad << name << " makes two turns at once; ";
        if (c->getComponents<Draggable>().size() > 1) bad << name << " carries two drag handlers; ";

        const auto* drag = c->getComponent<Draggable>();
        if (drag && drag->isMove && !dragging) bad << name << " is still held after the drag; ";
        if (parent == &top) {
            const auto* fly = c->getComponent<MoveEffectTirar>();
            const bool held = drag && drag->isMove && dragging;
            // A card directly in the top layer needs a reason to be there: the pointer holds it in
            // a running drag, or it has a glide with isDalt set and a non-null pare. Cards chained
            // to it have a card as parent and are not asked.
            if (!held && !(fly && fly->isDalt && fly->pare))
                bad << name << " is stranded in the top layer; ";
        }

        const bool down = CanvasGame::isCartaGirada(c);
        if (turning(*c)) {
            // Mid-turn: face up on the stock before it leaves, face down on its way back.
            if (kind != tipus::tauler && kind != tipus::tapades && kind != tipus::destapades)
                bad << name << " turns on pile " << pile->name() << "; ";
        } else if (down) {
            if (kind != tipus::tauler && kind != tipus::tapades && pile != &top)
                bad << name << " lies face-down on " << pile->name() << "; ";
            // Face-down cards belong beneath the face-up ones. A parent in the middle of its turn
            // is excused, because its face is not settled yet.
            if (kind == tipus::tauler && onCard && !CanvasGame::isCartaGirada(parent) &&
                !turning(*parent))
                bad << name << " lies face-down on the face-up " << parent->name() << "; ";
            if (drag) bad << name << " is face-down with a drag handler; ";
        } else if (kind == tipus::tapades && g.buttonPiloBarallTapat->interactable()) {
            bad << name << " lies face up in the stock with no turn running; ";
        }

        // The checks from here on compare exact places, which hold only once a card and the cards
        // below it have stopped. Cards in the top layer, and those chained to them, do not get
        // past this line.
        if (!atRest(*c, top)) continue;
        // At rest: in its place, lying flat.
        if (restAngle(c->worldRotationY()) > 1e-2f)
            bad << name << " rests turned " << c->worldRotationY() << "°; ";
        const Vec3 at = c->position(), local = c->localPosition();
        switch (kind) {
            case tipus::tauler:
                // Measured against the parent: the first card sits at the pile's origin and each
                // further one a single separacioCartesPilo below the card it lies on.
                if (!near(local.x, 0) || !near(local.z, 0) ||
                    !near(local.y, onCard ? -g.separacioCartesPilo : 0))
                    bad << name << " rests off its place in the tableau; ";
                if (!down && !drag)
                    bad << name << " is face up in the tableau without a drag handler; ";
                break;
            case tipus::final:
            case tipus::tapades:
                // Foundation and stock cards lie exactly on top of one another at the pile's world
                // position, with z at 0.
                if (!near(at.x, pile->position().x) || !near(at.y, pile->position().y) ||
                    !near(at.z, 0))
                    bad << name << " rests at (" << at.x << ", " << at.y << ") off the place of "
                        << pile->name() << "; ";
                if (kind == tipus::final && !drag)
                    bad << name << " is on a foundation without a drag handler; ";
                break;
            case tipus::destapades: {
                // Slots count steps of 0.7 to the left of the pile. With the pile at x = 3.0, a
                // card at 1.6 is in slot 2, allowed only when three cards are turned; one at 2.65
                // gives 0.5, which is no slot and fails. With single cards only slot 0 passes.
                const float slot = (pile->position().x - at.x) / 0.7f;
                const int p = static_cast<int>(std::lround(slot));
                const int maxSlot = g.isDestapades3Cartes ? 2 : 0;
                if (!near(at.y, pile->position().y) || !near(at.z, 0) ||
                    std::abs(slot - p) > kPlace || p < 0 || p > maxSlot)
                    bad << name << " rests off the waste's fan; ";
                const std::size_t index = c->siblingIndex(), count = pile->childCount();
                // Only the last two children may be spread. In a waste of five, indexes 0 to 2
                // must be in slot 0, while 3 and 4 may lie further left. Adding 2 to the index
                // avoids subtracting from an unsigned count.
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
    // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty waste.
    for (std::size_t i = 0; i + 1 < waste.size(); ++i)
        if (waste[i]->getComponent<Draggable>())
            bad << waste[i]->name() << " under the waste's top has a handler; ";

    // Foundations: one suit each, from the ace up.
    for (int k = 0; k < 4; ++k) {
        const std::vector<Node*> f = table_.pileCards(7 + k);
        for (std::size_t i = 0; i < f.size(); ++i) {
            const Card c = CanvasGame::getCard(f[i]);
            // The pile fixes the suit and the index fixes the rank: on pile 8 the card at index 2
            // must have pal 2 and numero 3. An empty foundation passes.
            if (c.pal != k + 1 || c.numero != static_cast<int>(i) + 1)
                bad << "foundation " << 7 + k << " holds " << c.ToString() << " at " << i << "; ";
        }
    }

    // During a drag the zones may be on or off; without one they must all be off.
    if (!dragging) {
        for (const Node* zone : g.pilonsDropZone)
            if (zone->activeSelf()) bad << zone->name() << " is active with no drag; ";
        for (const Node* zone : g.pilonsFinalDropZone)
            if (zone->activeSelf()) bad << zone->name() << " is active with no drag; ";
    }

    // Accepts a text only if all of it is one integer, so "" and "12a" fail. "-1" does parse,
    // which is why the score is also tested against 0.
    auto number = [](const engine::ui::Text* t, int& v) {
        const std::string& s = t->text();
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && ptr == s.data() + s.size();
    };
    int score = 0, moves = 0;
    if (!number(g.textPunts, score) || score < 0)
        bad << "score shows \"" << g.textPunts->text() << "\"; ";
    // The count may stay the same or grow between two calls but not fall.
    if (!number(g.textMoviments, moves) || moves < lastMoves_)
        bad << "moves show \"" << g.textMoviments->text() << "\" after " << lastMoves_ << "; ";
    lastMoves_ = moves;
    const int inStock = static_cast<int>(table_.pileCards(12).size());
    // Compared as text, so extra characters or a leading zero fail too.
    if (g.textNCartes->text() != std::to_string(inStock))
        bad << "stock count shows " << g.textNCartes->text() << " for " << inStock << " cards; ";
    return bad.str();
}

}  // namespace klondike::test
