/*
 * Drives the real game screen for tests. open() stores the options, seeds the shuffle and loads
 * the screen, and has to come first because the other methods work through the game_ pointer it
 * sets. deal() then lets the cards settle, while lay() rebuilds the table from a written layout.
 * The rest taps the table or reads piles, score and counts back from the nodes and labels on the
 * screen.
 */
#include "tests/games/klondike/KlondikeFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/ComponentSo.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/TreeDump.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/klondike/Card.h"
#include "games/klondike/CardMono.h"
#include "games/klondike/Draggable.h"
#include "games/klondike/GamePref.h"

namespace klondike::test {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

void KlondikeTable::open(bool spanish, bool threeCards, std::uint32_t seed, bool sound) {
    GamePref::saveIsSpanishCards(prefs, spanish);
    GamePref::saveIsDestapades3Cartes(prefs, threeCards);
    // Written only when it changes, so that a fresh store stays a new install.
    if (app::ComponentSo::isSound(prefs) != sound) app::ComponentSo::saveSound(prefs, sound);
    // Options and seed are in place before the screen loads, so the deal finds them. The generator
    // is shared by the program, so random draws between this line and the deal would change the
    // cards.
    app::StringUtil::rnd().seed(seed);
    tree.loadScreenNow("GameSceneZorarured");
    Node* table = tree.findByName("CanvasGame");
    // Looked up after every load, because the pointer from an earlier screen no longer belongs to
    // the current one.
    game_ = table ? table->getComponent<CanvasGame>() : nullptr;
    if (!game_) throw std::logic_error("the screen has no CanvasGame");
}

void KlondikeTable::deal(bool spanish, bool threeCards, std::uint32_t seed, bool sound) {
    open(spanish, threeCards, seed, sound);
    stepSeconds(4.0);
    settle();
}

// Both parts are needed: a waiting task can start a move although nothing is moving yet.
bool KlondikeTable::atRest() const {
    return !moving() && !game_->hasTasks();
}

std::vector<Node*> KlondikeTable::pileCards(int number) const {
    std::vector<Node*> out;
    Node& p = pile(number);
    if (number <= 6) {
        // A tableau pile is a chain in which each card is the first child of the card it lies on,
        // so dragging one carries the run. The other piles hold their cards side by side. Both
        // ways the list runs from bottom to top, and back() is the top card.
        for (Node* n = p.child(0); n; n = n->child(0)) out.push_back(n);
    } else {
        for (Node* n : p.children())
            if (CanvasGame::isCarta(n)) out.push_back(n);
    }
    return out;
}

std::vector<std::string> KlondikeTable::pileTexts(int number) const {
    std::vector<std::string> out;
    // Drops the four-character prefix of the node name and leaves the card's text, the form that
    // lay() takes.
    for (Node* n : pileCards(number)) out.push_back(n->name().substr(4));
    return out;
}

std::vector<std::string> KlondikeTable::deckTexts() const {
    std::vector<std::string> out;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= game_->nCartesPal; ++numero)
            out.push_back(Card(numero, pal).ToString());
    return out;
}

void KlondikeTable::tapStock() {
    const Vec3 p = game_->piloBarallaTapat->position();
    tapAt({p.x, p.y});
}

// For a tableau pile the target is its last card, or the pile itself when it is empty; other piles
// are hit at their own position.
Vec2 KlondikeTable::pileDropPoint(int number) const {
    const Node* target = number <= 6 ? game_->getLastCartaPilo(number) : &pile(number);
    const Vec3 p = target->position();
    return {p.x, p.y};
}

// Expects a table that open() has loaded. A card the layout does not name goes face down to the
// bottom of sparePile, or stays in the stock when that number is no tableau pile.
void KlondikeTable::lay(const TableLayout& layout) {
    CanvasGame& g = *game_;
    Node& stock = *g.piloBarallaTapat;
    auto rest = [&](Node& c, bool down) {
        // Removes every handler and sets picture and rotation afresh, so nothing is left of the
        // card's earlier role or of a half-finished turn.
        for (auto* d : c.getComponents<Draggable>()) c.removeComponent(*d);
        auto* mono = c.getComponent<CardMono>();
        c.getComponent<engine::ui::Image>()->setPicture(down ? g.spriteBack : mono->sprite);
        c.setRotationY(0);
    };
    // Everything back into the stock first, so each card is placed exactly once.
    for (Node* c : allCards()) {
        c->setParent(&stock, false);
        c->setLocalPosition({0, 0, 0});
        rest(*c, true);
    }
    // A leading "~" means face down and is cut off before the card is looked up. The position is
    // set after the parent, since hanging the card elsewhere can move it. The node is returned so
    // that the next tableau card can hang from it.
    auto put = [&](const std::string& written, Node& parent, Vec3 at, bool handler) {
        const bool down = !written.empty() && written[0] == '~';
        Node& c = card(down ? written.substr(1) : written);
        c.setParent(&parent, false);
        c.setAsLastSibling();
        c.setPosition(at);
        rest(c, down);
        if (handler && !down) c.addComponent<Draggable>();
        return &c;
    };
    std::vector<std::string> named;
    auto name = [&](const std::string& s) { named.push_back(s[0] == '~' ? s.substr(1) : s); };
    for (const auto& p : layout.tableau) std::for_each(p.begin(), p.end(), name);
    for (const auto& p : layout.foundations) std::for_each(p.begin(), p.end(), name);
    std::for_each(layout.waste.begin(), layout.waste.end(), name);
    std::for_each(layout.stock.begin(), layout.stock.end(), name);
    std::vector<std::string> spare;
    for (const std::string& t : deckTexts())
        if (std::find(named.begin(), named.end(), t) == named.end()) spare.push_back(t);

    for (int i = 0; i < 7; ++i) {
        Node* below = g.pilonsTauler[static_cast<std::size_t>(i)];
        std::vector<std::string> cards = layout.tableau[static_cast<std::size_t>(i)];
        // Inserting at the front in reverse keeps deck order: spare cards A and B end up as ~A,
        // ~B, followed by the pile's own cards.
        if (i == layout.sparePile)
            for (auto it = spare.rbegin(); it != spare.rend(); ++it)
                cards.insert(cards.begin(), "~" + *it);
        for (const std::string& s : cards) {
            Vec3 at = below->position();
            // The first card lies exactly on the pile and each further one a step lower than the
            // card it hangs from, so the third is two steps below the base.
            if (CanvasGame::isCarta(below)) at.y -= g.separacioCartesPilo;
            below = put(s, *below, at, true);
        }
    }
    for (int k = 0; k < 4; ++k) {
        Node& f = *g.pilonsFinal[static_cast<std::size_t>(k)];
        const auto& cards = layout.foundations[static_cast<std::size_t>(k)];
        // In foundations and waste just the top card gets a handler, while in the tableau each
        // face-up card does, because whole runs can be dragged.
        for (std::size_t i = 0; i < cards.size(); ++i)
            put(cards[i], f, f.position(), i + 1 == cards.size());
    }
    Node& waste = *g.piloBarallaDestapat;
    for (std::size_t i = 0; i < layout.waste.size(); ++i)
        put(layout.waste[i], waste, waste.position(), i + 1 == layout.waste.size());
    for (const std::string& s : layout.stock) put("~" + s, stock, stock.position(), false);
    // Comes last, since the number of face-down cards depends on the finished layout.
    g.actualitzarNCartesTapades();
}

namespace {
// A missing label reads as -1. Text that does not start with a number makes stoi throw, which
// fails the test.
int readInt(const engine::ui::Text* t) {
    return t ? std::stoi(t->text()) : -1;
}
}  // namespace

int KlondikeTable::score() const {
    return readInt(game_->textPunts);
}

int KlondikeTable::moves() const {
    return readInt(game_->textMoviments);
}

// Writes the label that score() reads, so the two agree at once.
void KlondikeTable::setScore(int points) {
    game_->textPunts->setText(std::to_string(points));
}

std::string KlondikeTable::stockCountText() const {
    return game_->textNCartes->text();
}

bool KlondikeTable::handled(const Node& card) const {
    const auto* d = card.getComponent<Draggable>();
    return d && d->enabled();
}

// Leaves out the sound button, so that a table with sound and one without can be compared by their
// dumps.
std::string KlondikeTable::dumpWithoutSoundSwitch() const {
    nlohmann::json dump = nlohmann::json::parse(engine::dumpTree(tree));
    auto& nodes = dump["nodes"];
    // The interstitials' owner is one per process: a second table living at the same time
    // gives its own up, so it shows in only one of two dumps.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [](const nlohmann::json& n) {
                                   return n["name"] == "ButtonSound" || n["name"] == "FullBanner";
                               }),
                nodes.end());
    return dump.dump();
}

}  // namespace klondike::test
