/*
 * Turns a table's cards and other nodes into plain values and lays the table out again from them.
 * Capture first works out where each card will end up, since a flying or held card may hang from a
 * parent it is about to leave, then lists the cards holder by holder. Restore takes every card
 * loose, matches nodes to states by name and rebuilds the chains from the bottom up. Both
 * directions rely on the same order of holders and on `below` naming an earlier entry of the same
 * list.
 */
#include "games/cards/TableState.h"

#include <map>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardDrag.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Flip.h"
#include "games/cards/Glide.h"

namespace cards {

using engine::Node;
using engine::Vec3;

namespace {

// Where a card will lie: under the parent a flight or a held card goes back to, at the place
// its glide ends, local to that parent.
struct Landing {
    Node* parent = nullptr;
    Vec3 local;
};

Vec3 localTo(const Node& parent, Vec3 world) {
    return parent.childLocalAt(world);
}

// A held card is settled first and any glide on it ignored. A glide changes the parent only while
// the card hangs from the layer it flies on; otherwise just its end position counts. Both stored
// positions are world ones, so they are converted against the parent the card will have, not the
// one it has now.
Landing landingOf(Node& card) {
    Landing out{card.parent(), card.localPosition()};
    if (auto* drag = card.getComponent<CardDrag>(); drag && drag->isMove && drag->pare) {
        out.parent = drag->pare;
        out.local = localTo(*out.parent, drag->initialPosition);
        return out;
    }
    if (auto* glide = card.getComponent<Glide>()) {
        if (glide->isDalt && glide->pare && card.parent() == glide->capaSuperior)
            out.parent = glide->pare;
        out.local = localTo(*out.parent, glide->endPosition);
    }
    return out;
}

// `below` and `local` come from the caller, because the node's own parent and position may be
// passing ones.
CardState stateOf(const Node& card, int below, Vec3 local) {
    CardState s;
    s.name = card.name();
    s.below = below;
    s.localPosition = local;
    if (const auto* image = card.getComponent<engine::ui::Image>()) {
        s.picture = image->picture();
        s.tint = image->tint();
    }
    s.handler = card.getComponent<CardDrag>() != nullptr;
    // A turn in progress counts as done: its picture replaces the one shown now, and a handler it
    // would add is recorded as present.
    if (const auto* flip = card.getComponent<Flip>()) {
        s.picture = flip->back;
        s.handler = s.handler || flip->addsHandler();
    }
    return s;
}

}  // namespace

std::vector<HolderState> captureCards(const std::vector<Node*>& holders, Node* flightLayer) {
    // Every card's landing, then each holder's cards walked up from it: the children each
    // node has now in their order, then those flying to it in the order they fly.
    std::map<const Node*, std::vector<std::pair<Node*, Vec3>>> on;
    std::vector<Node*> stack(holders.begin(), holders.end());
    if (flightLayer) stack.push_back(flightLayer);
    std::vector<Node*> lying, flying;
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        const std::vector<Node*> kids = n->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Node* c = *it;
            // Only direct children of the flight layer count as flying. A card on top of a flying
            // one is filed under that card, and so goes along with it.
            if (!isCard(c)) continue;
            (n == flightLayer ? flying : lying).push_back(c);
            stack.push_back(c);
        }
    }
    // The walk above visits children in reverse; put each parent's cards back in order.
    for (auto it = lying.rbegin(); it != lying.rend(); ++it) {
        const Landing l = landingOf(**it);
        if (l.parent) on[l.parent].emplace_back(*it, l.local);
    }
    for (auto it = flying.rbegin(); it != flying.rend(); ++it) {
        const Landing l = landingOf(**it);
        // A card that stays on the flight layer has no holder to land on. It is left out, and so
        // are the cards on it, since the walk below starts from the holders.
        if (l.parent && l.parent != flightLayer) on[l.parent].emplace_back(*it, l.local);
    }
    std::vector<HolderState> out;
    for (Node* holder : holders) {
        HolderState h;
        // Depth first from the holder, so a card always follows the one it lies on.
        std::vector<std::pair<const Node*, int>> walk{{holder, -1}};
        // Each entry is a node and its index in the list. Cards on one parent are listed together
        // before the walk goes deeper: with A and C on the holder and B on A, the list is A (-1),
        // C (-1), B (0). A holder without cards still gets an empty entry, so results match
        // holders by index.
        while (!walk.empty()) {
            const auto [parent, index] = walk.back();
            walk.pop_back();
            const auto found = on.find(parent);
            if (found == on.end()) continue;
            const auto& cards = found->second;
            std::vector<std::pair<const Node*, int>> next;
            for (const auto& [card, local] : cards) {
                h.cards.push_back(stateOf(*card, index, local));
                next.emplace_back(card, static_cast<int>(h.cards.size()) - 1);
            }
            walk.insert(walk.end(), next.rbegin(), next.rend());
        }
        out.push_back(std::move(h));
    }
    return out;
}

// `holders` must not be empty, as the first one takes the loose cards, and no node may stand in
// both lists, or its cards would be collected twice. States beyond the last holder are ignored.
void restoreCards(const std::vector<Node*>& holders, const std::vector<Node*>& alsoFrom,
                  const std::vector<HolderState>& states, const CardHooks& hooks) {
    // Several nodes may share a name; each is handed out once and then leaves the pool.
    std::multimap<std::string, Node*> pool;
    std::vector<Node*> stack(holders.begin(), holders.end());
    stack.insert(stack.end(), alsoFrom.begin(), alsoFrom.end());
    // All cards are gathered before the first is moved, because setParent changes the child lists
    // this walk reads.
    std::vector<Node*> cards;
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (Node* c : n->children())
            if (isCard(c)) {
                cards.push_back(c);
                stack.push_back(c);
            }
    }
    // Motion, turns and handlers go; every card lies flat and loose before it is laid again,
    // so no card is ever put under one that lies on it.
    Node& loose = *holders.front();
    for (Node* c : cards) {
        for (Glide* g : c->getComponents<Glide>()) c->removeComponent(*g);
        for (Flip* f : c->getComponents<Flip>()) c->removeComponent(*f);
        for (CardDrag* d : c->getComponents<CardDrag>()) c->removeComponent(*d);
        c->setRotationY(0);
        c->setParent(&loose, false);
        pool.emplace(c->name(), c);
    }
    for (std::size_t h = 0; h < states.size() && h < holders.size(); ++h) {
        std::vector<Node*> placed;
        for (const CardState& s : states[h].cards) {
            Node* card = nullptr;
            if (auto it = pool.find(s.name); it != pool.end()) {
                card = it->second;
                pool.erase(it);
            } else {
                card = &hooks.makeCard(s.name);
            }
            // `placed` grows in step with the state's list, so `below` finds the node just laid
            // for that entry. An index outside it puts the card on the holder itself.
            Node* parent = s.below >= 0 && s.below < static_cast<int>(placed.size())
                               ? placed[static_cast<std::size_t>(s.below)]
                               : holders[h];
            card->setParent(parent, false);
            card->setLocalPosition(s.localPosition);
            if (auto* image = card->getComponent<engine::ui::Image>()) {
                image->setPicture(s.picture);
                image->setTint(s.tint);
            }
            // The card already hangs in its pile here, where a TableDrag handler can find its
            // table through the parents when it is created.
            if (s.handler) hooks.addHandler(*card);
            placed.push_back(card);
        }
    }
    // What no state asked for: with two nodes of one name and one such entry in the states, the
    // second node ends here.
    for (auto& [name, card] : pool) card->destroy();
}

// A node without a text or an image leaves those fields at their defaults, and restoreNode skips
// the same parts.
NodeState captureNode(const Node& node) {
    NodeState s;
    s.active = node.activeSelf();
    if (const auto* text = node.getComponent<engine::ui::Text>()) s.text = text->text();
    if (const auto* image = node.getComponent<engine::ui::Image>()) {
        s.picture = image->picture();
        s.pictureOn = image->enabled();
    }
    return s;
}

void restoreNode(Node& node, const NodeState& s) {
    node.setActive(s.active);
    if (auto* text = node.getComponent<engine::ui::Text>()) text->setText(s.text);
    if (auto* image = node.getComponent<engine::ui::Image>()) {
        image->setPicture(s.picture);
        image->setEnabled(s.pictureOn);
    }
}

}  // namespace cards
