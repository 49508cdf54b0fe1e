/*
 * Drives the real Spider screen for the tests. A test opens or deals a game first, which sets the
 * game pointer that nearly every other method reads; it may then replace the dealt cards with a
 * layout of its own, and read back piles, labels and pictures. A pile is a chain of nodes, each
 * card the first child of the one it lies on, so both laying and reading walk from the pile down
 * that chain. The deck list is rebuilt along with the table, so that the invariants can account
 * for every card.
 */
#include "tests/games/spider/SpiderFixture.h"

#include <algorithm>
#include <stdexcept>

#include "app/ComponentSo.h"
#include "app/StringUtil.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/spider/CardMonoSpider.h"
#include "games/spider/DraggableSpider.h"
#include "games/spider/GamePrefSpider.h"

namespace spider::test {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// The mode, the sound switch and the seed are set before the screen loads, so the new game starts
// from them and the same seed repeats the same deal. Throws if the screen lacks its game
// component, so later calls need not test the pointer.
void SpiderTable::open(int mode, std::uint32_t seed, bool sound) {
    GamePrefSpider::saveGameMode(prefs, mode);
    if (app::ComponentSo::isSound(prefs) != sound) app::ComponentSo::saveSound(prefs, sound);
    app::StringUtil::rnd().seed(seed);
    mode_ = mode;
    deck_ = modeDeck(mode);
    tree.loadScreenNow("GameSceneSpider");
    Node* table = tree.findByName("CanvasGame");
    game_ = table ? table->getComponent<CanvasGameSpider>() : nullptr;
    if (!game_) throw std::logic_error("the screen has no CanvasGameSpider");
}

void SpiderTable::deal(int mode, std::uint32_t seed, bool sound) {
    open(mode, seed, sound);
    stepSeconds(3.0);
    settle();
}

// A pending task counts as unrest even when no card is moving, for instance between two steps of a
// deal.
bool SpiderTable::atRest() const {
    return !moving() && !game_->hasTasks();
}

std::vector<std::string> SpiderTable::modeDeck(int mode) {
    std::vector<std::string> out;
    const std::vector<int> suits = mode == GamePrefSpider::PALS_1   ? std::vector<int>{4}
                                   : mode == GamePrefSpider::PALS_2 ? std::vector<int>{3, 4}
                                                                    : std::vector<int>{1, 2, 3, 4};
    // Each mode has eight full suits: one suit 8 times, two suits 4 times or four suits twice, and
    // 8 x 13 = 104 cards. A mode that is neither PALS_1 nor PALS_2 gets four suits.
    const int times = 8 / static_cast<int>(suits.size());
    for (int t = 0; t < times; ++t)
        for (int pal : suits)
            for (int n = 1; n <= 13; ++n) out.push_back(CardSpider(n, pal).ToString());
    return out;
}

std::vector<Node*> SpiderTable::pileCards(int number) const {
    std::vector<Node*> out;
    // Stops at the first node that is not a card, so an empty pile gives an empty list.
    for (Node* n = pile(number).child(0); CanvasGameSpider::isCarta(n); n = n->child(0))
        out.push_back(n);
    return out;
}

std::vector<std::string> SpiderTable::pileTexts(int number) const {
    std::vector<std::string> out;
    for (Node* n : pileCards(number)) out.push_back(cardText(*n));
    return out;
}

void SpiderTable::lay(const SpiderLayout& layout) {
    CanvasGameSpider& g = *game_;
    for (Node* c : allCards()) c->destroy();
    // Stacks are only taken away, from the top down; asking for more than are left adds none. The
    // game's own pointer to a stack is set to null before the stack is destroyed, so that it does
    // not dangle.
    while (g.getNStacks() > layout.stacks) {
        Node* stack = g.piloTapat->child(g.piloTapat->childCount() - 1);
        std::replace(g.pilonsTapat.begin(), g.pilonsTapat.end(), stack,
                     static_cast<Node*>(nullptr));
        stack->destroy();
    }
    // The stock's top stack answers taps, as a second after a deal.
    for (Node* stack : g.piloTapat->children())
        for (auto* b : stack->getComponents<engine::ui::Button>()) stack->removeComponent(*b);
    // The old buttons are gone, so exactly one stack, the last child, deals a row when tapped.
    if (g.getNStacks() > 0)
        g.piloTapat->child(g.piloTapat->childCount() - 1)
            ->addComponent<engine::ui::Button>()
            .addListener([&g] { g.pujarCartes(); });
    std::vector<std::string> spare = modeDeck(mode_);
    deck_.clear();
    for (int i = 0; i < 10; ++i) {
        Node* below = g.pilonsTauler[static_cast<std::size_t>(i)];
        for (const std::string& written : layout.tableau[static_cast<std::size_t>(i)]) {
            const bool down = written[0] == '~';
            const std::string text = down ? written.substr(1) : written;
            const auto it = std::find(spare.begin(), spare.end(), text);
            // Removes one copy only, as the deck repeats its cards. A card with no copy left is
            // still laid, which lets a test build columns no real deal could hold.
            if (it != spare.end()) spare.erase(it);
            deck_.push_back(text);
            // The card goes to the front of the undealt cards, where crearCarta takes it from.
            g.cartesBaralla.insert(g.cartesBaralla.begin(), CardSpider(text));
            Node* c = g.crearCarta(below, down);
            Vec3 at = below->position();
            // The first card lies exactly on its pile and each later one a step below the card
            // before it, so a third card ends two steps down.
            if (CanvasGameSpider::isCarta(below)) at.y -= g.separacioCartesPilo;
            c->setPosition(at);
            below = c;
        }
    }
    // The min keeps resize from padding the list with empty texts when fewer cards are spare than
    // the stacks need. With three deck cards laid and five stacks, 101 spare cards are cut to 50.
    spare.resize(std::min(spare.size(), static_cast<std::size_t>(10 * layout.stacks)));
    g.cartesBaralla.clear();
    for (const std::string& s : spare) {
        g.cartesBaralla.emplace_back(s);
        deck_.push_back(s);
    }
    // Comes last, because whether a card may be dragged depends on the cards lying on it.
    g.updateDraggables();
}

Vec2 SpiderTable::stockPoint() const {
    // The last child is the top stack; with the stock used up, the point is the stock's own place.
    const Node* stack = game_->piloTapat->childCount() > 0
                            ? game_->piloTapat->child(game_->piloTapat->childCount() - 1)
                            : game_->piloTapat;
    const Vec3 p = stack->position();
    return {p.x, p.y};
}

Vec2 SpiderTable::pileDropPoint(int number) const {
    const Vec3 p = game_->getLastCartaPilo(number)->position();
    return {p.x, p.y};
}

namespace {
int readInt(const engine::ui::Text* t) {
    // A missing label reads as -1, which no real count of moves gives. A label that does not start
    // with a number makes stoi throw.
    return t ? std::stoi(t->text()) : -1;
}
}  // namespace

int SpiderTable::score() const {
    return readInt(game_->textPunts);
}

int SpiderTable::moves() const {
    return readInt(game_->textMoviments);
}

void SpiderTable::setScore(int points) {
    game_->textPunts->setText(std::to_string(points));
}

bool SpiderTable::handled(const Node& card) const {
    const auto* d = card.getComponent<DraggableSpider>();
    return d && d->isLive();
}

bool SpiderTable::grey(const Node& card) const {
    const auto* image = card.getComponent<engine::ui::Image>();
    return image && image->tint().r < 0.9f;
}

int SpiderTable::suitsShown() const {
    int n = 0;
    for (const auto* image : game_->imagesPiloFinal) n += image->enabled();
    return n;
}

}  // namespace spider::test
