/*
 * Runs the FreeCell screen for tests: it loads the screen from a seed, steps it to rest, replaces
 * the dealt cards with a chosen position and reads the outcome back. open finds the game component
 * that most other methods use, so open or deal has to come first. Cards in a cascade hang from one
 * another, while those in cells and foundations are direct children of their pile, and both
 * reading and laying out follow this difference. Score and moves are taken from the labels on
 * screen, not from counters.
 */
#include "tests/games/freecell/FreeCellFixture.h"

#include <algorithm>
#include <stdexcept>

#include "app/ComponentSo.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/Glide.h"
#include "games/freecell/CardMonoFreeCell.h"
#include "games/freecell/DraggableFreeCell.h"

namespace freecell::test {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

void FreeCellTable::open(std::uint32_t seed, bool sound) {
    // Written only when it changes, so that a fresh store stays a new install.
    if (app::ComponentSo::isSound(prefs) != sound) app::ComponentSo::saveSound(prefs, sound);
    // Seeding comes before loading, so that the new screen's shuffle draws from this seed.
    app::StringUtil::rnd().seed(seed);
    tree.loadScreenNow("GameSceneFreeCell");
    Node* table = tree.findByName("CanvasGame");
    game_ = table ? table->getComponent<CanvasGameFreeCell>() : nullptr;
    if (!game_) throw std::logic_error("the screen has no CanvasGameFreeCell");
}

void FreeCellTable::deal(std::uint32_t seed, bool sound) {
    open(seed, sound);
    // Four seconds outlast the 3.6 s of the deal; settle then waits for whatever is still going
    // on.
    stepSeconds(4.0);
    settle();
}

bool FreeCellTable::atRest() const {
    // onTable is asked first because a won game leaves this screen, and game_ must not be used
    // after that.
    return !moving() && (!onTable() || !game_->hasTasks());
}

std::vector<Node*> FreeCellTable::pileCards(const Node& pile) const {
    std::vector<Node*> out;
    // A cascade with one child is followed from card to card until isCarta rejects the next node.
    // With no child or several, the direct children are listed instead, so an empty pile gives an
    // empty list.
    if (CanvasGameFreeCell::isPiloTauler(&pile) && pile.childCount() == 1) {
        for (Node* n = pile.child(0); CanvasGameFreeCell::isCarta(n); n = n->child(0))
            out.push_back(n);
        return out;
    }
    for (Node* n : pile.children())
        if (CanvasGameFreeCell::isCarta(n)) out.push_back(n);
    return out;
}

std::vector<std::string> FreeCellTable::pileTexts(const Node& pile) const {
    std::vector<std::string> out;
    // Drops the four characters in front of the card text in the node's name. A shorter name makes
    // substr throw std::out_of_range.
    for (Node* n : pileCards(pile)) out.push_back(n->name().substr(4));
    return out;
}

std::vector<std::string> FreeCellTable::deckTexts() {
    std::vector<std::string> out;
    for (int pal = 1; pal <= 4; ++pal)
        for (int numero = 1; numero <= 13; ++numero)
            out.push_back(CardFreeCell(numero, pal).ToString());
    return out;
}

Vec2 FreeCellTable::dropPoint(const Node& pile) const {
    const Node* target = &pile;
    if (CanvasGameFreeCell::isPiloTauler(&pile))
        target = game_->getLastCartaPilo(CanvasGameFreeCell::getNPilo(&pile));
    const Vec3 p = target->position();
    return {p.x, p.y};
}

void FreeCellTable::lay(const TableLayout& layout) {
    CanvasGameFreeCell& g = *game_;
    Node& parking = *g.piloSortida;
    // Parking the whole deck first breaks up the old chains. Glides are stopped before that, so
    // that none carries a card off after it has been placed.
    for (Node* c : allCards()) {
        cards::Glide::stopGlides(*c);
        c->setParent(&parking, false);
        c->setLocalPosition({0, 0, 0});
    }
    g.removeDraggables();
    auto put = [&](const std::string& text, Node& parent, Vec3 at) -> Node* {
        Node& c = card(text);
        c.setParent(&parent, false);
        c.setAsLastSibling();
        // The world position is set after the parent, because it has to hold under the new parent.
        c.setPosition(at);
        c.getComponent<engine::ui::Image>()->setTint(engine::Color::white());
        return &c;
    };
    std::vector<std::string> named;
    for (const auto& p : layout.cascades) named.insert(named.end(), p.begin(), p.end());
    for (const auto& c : layout.cells)
        if (!c.empty()) named.push_back(c);
    for (int k = 0; k < 4; ++k)
        for (int n = 1; n <= layout.foundations[static_cast<std::size_t>(k)]; ++n)
            named.push_back(CardFreeCell(n, k + 1).ToString());
    std::vector<CardFreeCell> spare;
    for (const std::string& t : deckTexts())
        if (std::find(named.begin(), named.end(), t) == named.end()) spare.emplace_back(t);
    // Low ranks come first and so lie deepest: a spare 2 is buried under the higher cards and
    // cannot rise by itself during a test.
    std::sort(spare.begin(), spare.end(), [](const CardFreeCell& a, const CardFreeCell& b) {
        return a.numero != b.numero ? a.numero < b.numero : a.pal < b.pal;
    });

    for (int i = 0; i < 8; ++i) {
        Node* below = &cascade(i);
        std::vector<std::string> cards;
        // With sparePile at -1 no cascade matches, and unnamed cards stay parked.
        if (i == layout.sparePile)
            for (const CardFreeCell& c : spare) cards.push_back(c.ToString());
        const auto& mine = layout.cascades[static_cast<std::size_t>(i)];
        cards.insert(cards.end(), mine.begin(), mine.end());
        for (const std::string& s : cards) {
            Vec3 at = below->position();
            // The first card lies on the pile's own place and later ones a step lower: y, y - 0.7,
            // y - 1.4 at a spacing of 0.7.
            if (CanvasGameFreeCell::isCarta(below)) at.y -= g.separacioCartesPilo;
            below = put(s, *below, at);
        }
    }
    for (int j = 0; j < 4; ++j)
        if (!layout.cells[static_cast<std::size_t>(j)].empty())
            put(layout.cells[static_cast<std::size_t>(j)], cell(j), cell(j).position());
    for (int k = 0; k < 4; ++k)
        for (int n = 1; n <= layout.foundations[static_cast<std::size_t>(k)]; ++n)
            put(CardFreeCell(n, k + 1).ToString(), foundation(k), foundation(k).position());
    // Handlers and tints depend on the finished chains, so they are renewed last.
    g.updateDraggables();
    g.updateColorCartesTauler();
}

namespace {
int readInt(const engine::ui::Text* t) {
    // A missing label reads as -1, which differs from the scores and counts the tests expect. Text
    // that does not start with a number makes stoi throw.
    return t ? std::stoi(t->text()) : -1;
}
}  // namespace

int FreeCellTable::score() const {
    return readInt(game_->textPunts);
}

int FreeCellTable::moves() const {
    return readInt(game_->textMoviments);
}

void FreeCellTable::setScore(int points) {
    // Writes the label alone; the game counts on from it, so 50 becomes 49 after a plain move.
    game_->textPunts->setText(std::to_string(points));
}

int FreeCellTable::soundsPlayed() const {
    return audio.playedCount();
}

bool FreeCellTable::handled(const Node& card) const {
    return card.getComponent<DraggableFreeCell>() != nullptr;
}

bool FreeCellTable::grey(const Node& card) const {
    // Any tint other than pure white counts as grey.
    return card.getComponent<engine::ui::Image>()->tint() != engine::Color::white();
}

}  // namespace freecell::test
