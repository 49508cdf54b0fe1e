/*
 * Tests one view of a table against the common rules and returns everything broken as one text.
 * check() first compares the card names with the deck, then looks at each card's place, components
 * and angle, and last at the counters. It goes on after a broken rule, so one report can name
 * several. The last move count is kept between calls, so an object must follow a single table,
 * frame after frame.
 */
#include "tests/games/cards/TableInvariants.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/ui/Text.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"

namespace cards::test {

using engine::Node;

namespace {
bool animated(const Node& n) {
    return n.getComponent<Glide>() || n.getComponent<Flip>();
}

// The distance to the nearest full turn: -350 gives min(350, 10) = 10, 720 gives 0 and 180 stays
// 180.
float restAngle(float degrees) {
    const float r = std::fmod(std::abs(degrees), 360.0f);
    return std::min(r, 360.0f - r);
}
}  // namespace

bool atRest(const Node& card, const Node& topLayer) {
    // Climbs from the card through the cards below it and ends at the first node that is no card,
    // such as the pile. One moving card therefore unsettles all the cards lying on it.
    for (const Node* n = &card; n && isCard(n); n = n->parent()) {
        if (animated(*n)) return false;
        if (n->parent() == &topLayer) return false;
    }
    return true;
}

bool counterValue(const engine::ui::Text* text, int& value) {
    if (!text) return false;
    const std::string& s = text->text();
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole text: "12a" stops at the 'a' and fails, and so does "". "-3"
    // passes, which is why the score is also tested for being negative.
    return ec == std::errc() && ptr == s.data() + s.size();
}

std::string CommonInvariants::check(const TableView& t) {
    const bool dragging = t.tree.input().dragging();
    std::ostringstream bad;

    std::map<std::string, int> seen, expected;
    for (const Node* c : t.cards) ++seen[c->name()];
    for (const std::string& text : t.deck) ++expected[cardName(text)];
    // seen[name] adds a missing card with count 0. As that name is in `expected`, the next loop
    // does not also call it a stray.
    for (const auto& [name, n] : expected)
        if (seen[name] != n) bad << name << " exists " << seen[name] << " times, not " << n << "; ";
    for (const auto& [name, n] : seen)
        if (!expected.count(name)) bad << "stray card node " << name << "; ";

    for (const Node* c : t.cards) {
        const std::string& name = c->name();
        const Node* parent = c->parent();
        if (!c->activeInHierarchy()) bad << name << " is not shown; ";
        if (!isCard(parent) && !isPile(parent) && parent != &t.topLayer)
            bad << name << " lies under " << (parent ? parent->name() : "nothing") << "; ";
        int cardChildren = 0;
        // Children that are no cards are allowed, so only cards are counted.
        for (const Node* ch : c->children()) cardChildren += isCard(ch);
        if (cardChildren > 1) bad << name << " carries " << cardChildren << " cards; ";

        if (c->getComponents<Glide>().size() > 1) bad << name << " makes two glides at once; ";
        if (c->getComponents<Flip>().size() > 1) bad << name << " makes two turns at once; ";
        if (c->getComponents<CardDrag>().size() > 1) bad << name << " carries two drag handlers; ";

        const auto* drag = c->getComponent<CardDrag>();
        if (drag && drag->isMove && !dragging) bad << name << " is still held after the drag; ";
        // A card may be here for two reasons: the drag under way holds it, or it has a glide with
        // both isDalt and pare set.
        if (parent == &t.topLayer) {
            const auto* fly = c->getComponent<Glide>();
            const bool held = drag && drag->isMove && dragging;
            if (!held && !(fly && fly->isDalt && fly->pare))
                bad << name << " is stranded in the top layer; ";
        }
        // A card with a Flip is exempt, so its back may show beside a drag handler while it turns.
        if (drag && isFaceDown(c) && !c->getComponent<Flip>())
            bad << name << " is face-down with a drag handler; ";
        if (atRest(*c, t.topLayer) && restAngle(c->worldRotationY()) > 1e-2f)
            bad << name << " rests turned " << c->worldRotationY() << "°; ";
    }

    int score = 0, moves = 0;
    if (t.score && (!counterValue(t.score, score) || score < 0))
        bad << "score shows \"" << t.score->text() << "\"; ";
    if (t.moves) {
        if (!counterValue(t.moves, moves) || moves < lastMoves_)
            bad << "moves show \"" << t.moves->text() << "\" after " << lastMoves_ << "; ";
        // The new count becomes the mark even after a report: 7 followed by 3 is reported once,
        // and 4 then passes.
        lastMoves_ = moves;
    }
    return bad.str();
}

}  // namespace cards::test
