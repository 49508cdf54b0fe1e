/*
 * Builds the small card animations shown inside an advertisement, one for each game. The entry
 * point derives the card size from the height and picks a scene, which creates its card nodes and
 * gives the moving ones a 4.5-second clip. A clip computes position from the clip time alone,
 * through phase and mix, and keeps no state between frames. Restarting at time 0 therefore puts a
 * card back where it began.
 */
#include "design/AdScenes.h"

#include <algorithm>
#include <string>

#include "art/CardArt.h"
#include "design/Placement.h"
#include "engine/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace design {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Animator;
using engine::ui::Image;

namespace {
constexpr float kCardAspect = 2.9f / 4.1f;

// 0 before `start`, 1 after `start + length`, eased in between.
float phase(float t, float start, float length) {
    // The clamp holds a card at its start before its turn and at its end afterwards. With start
    // 0.3 and length 0.7, t = 0.475 gives u = 0.25 and an eased 0.156. The length must not be
    // zero.
    const float u = std::clamp((t - start) / length, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

Vec3 mix(Vec3 a, Vec3 b, float u) {
    return a + (b - a) * u;
}

Node& card(Node& scene, const std::string& picture, Vec3 at, Vec2 size) {
    Node& n = placed(scene, "Card", at, size);
    n.addComponent<Image>(picture).setRaycastTarget(false);
    return n;
}

void animate(Node& n, Animator::Clip clip, float length) {
    n.addComponent<Animator>(std::move(clip), length, true).setEnabled(true);
}

// Four aces leave the stock one after another and land on their foundations.
void klondike(Node& scene, Vec2 size) {
    // Neighbouring cards are 1.2 widths apart, and k - 1.5 centres the four columns on the scene:
    // -1.5, -0.5, 0.5 and 1.5 gaps.
    const float gap = size.x * 1.2f;
    for (int k = 0; k < 4; ++k)
        placed(scene, "Slot", {(k - 1.5f) * gap, size.y * 0.7f, 0}, size)
            .addComponent<Image>(art::pokerAceSlotName(k + 1))
            .setRaycastTarget(false);
    card(scene, art::backName(), {-1.5f * gap, -size.y * 0.8f, 0}, size);
    for (int k = 0; k < 4; ++k) {
        const Vec3 from{-1.5f * gap, -size.y * 0.8f, 0};
        const Vec3 to{(k - 1.5f) * gap, size.y * 0.7f, 0};
        Node& ace = card(scene, art::pokerFaceName(1, k + 1), from, size);
        animate(
            ace,
            [from, to, k](Node& n, float t) {
                // Each ace starts 0.6 s after the one before but flies for 0.7 s, so two flights
                // overlap by 0.1 s. The last leaves at 2.1 s and lands at 2.8 s, and the full row
                // rests until the clip ends.
                n.setLocalPosition(mix(from, to, phase(t, 0.3f + 0.6f * k, 0.7f)));
            },
            4.5f);
    }
}

// A column's bottom cards hop into the four free cells, the last first.
void freecell(Node& scene, Vec2 size) {
    const float gap = size.x * 1.2f;
    for (int k = 0; k < 4; ++k)
        placed(scene, "Cell", {(k - 1.5f) * gap, size.y * 0.8f, 0}, size)
            .addComponent<Image>("ad_slot")
            .setRaycastTarget(false);
    const int ranks[] = {9, 4, 11, 7, 2};
    const int suits[] = {3, 2, 1, 4, 2};
    for (int i = 0; i < 5; ++i) {
        const Vec3 from{0, -size.y * 0.2f - i * size.y * 0.28f, 0};
        // Card 4 has hop 0 and leaves at 0.3 s for the rightmost cell; card 1 has hop 3 and leaves
        // at 2.4 s for the leftmost. Card 0 stays and gets no clip.
        const int hop = 4 - i;  // the top card of the column moves first
        const Vec3 to = i == 0 ? from : Vec3{(i - 1 - 1.5f) * gap, size.y * 0.8f, 0};
        Node& c = card(scene, art::pokerFaceName(ranks[i], suits[i]), from, size);
        if (i == 0) continue;
        animate(
            c,
            [from, to, hop](Node& n, float t) {
                n.setLocalPosition(mix(from, to, phase(t, 0.3f + 0.7f * hop, 0.6f)));
            },
            4.5f);
    }
}

// A run of spades from king down gathers into one pile and leaves for the corner.
void spider(Node& scene, Vec2 size) {
    constexpr int kRun = 6;
    const float fan = size.y * 0.28f;
    const Vec3 top{0, size.y * 0.6f, 0};
    const Vec3 corner{size.x * 2.6f, size.y * 0.9f, 0};
    for (int i = 0; i < kRun; ++i) {
        const Vec3 from{0, top.y - i * fan, 0};
        Node& c = card(scene, art::pokerFaceName(13 - i, 3), from, size);
        animate(
            c,
            [from, top, corner, size](Node& n, float t) {
                // The second mix starts from the result of the first. The run gathers from 1.0 to
                // 1.8 s, waits, then leaves from 2.2 to 3.0 s, shrinking to half size. The first
                // move must finish before the second begins, or the cards would leave still spread
                // out.
                const Vec3 gathered = mix(from, top, phase(t, 1.0f, 0.8f));
                n.setLocalPosition(mix(gathered, corner, phase(t, 2.2f, 0.8f)));
                const float shrink = 1 - 0.5f * phase(t, 2.2f, 0.8f);
                n.setSize({size.x * shrink, size.y * shrink});
            },
            4.5f);
    }
}
}  // namespace

void addAdScene(Node& scene, int game, float cardHeight) {
    const Vec2 size{cardHeight * kCardAspect, cardHeight};
    if (game == 0)
        klondike(scene, size);
    else if (game == 1)
        freecell(scene, size);
    else
        spider(scene, size);
}

}  // namespace design
