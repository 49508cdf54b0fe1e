// The four-colour deck as the player sees it, read back from headless screenshots: each suit
// of both decks in its own hue, every card of the three tables in its suit's ink, and the
// keyboard's focus ring still plain against the felt and the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include "art/CardArt.h"
#include "art/FreeCellArt.h"
#include "art/SpanishSuits.h"
#include "art/SuitShapes.h"
#include "design/TableParts.h"
#include "engine/FocusMark.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardValue.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace cards::test {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Rect;

struct Rgb {
    double r, g, b;
};

// The mean of the pixels in `px` (screen pixels) that are plainly ink, not the card's paper.
Rgb inkIn(const engine::Image& shot, const Rect& px) {
    constexpr int paper[3] = {0xfd, 0xfa, 0xf2};
    double sum[3] = {};
    int n = 0;
    for (int y = std::max(0, int(px.y)); y < std::min(shot.height, int(px.y + px.h)); ++y)
        for (int x = std::max(0, int(px.x)); x < std::min(shot.width, int(px.x + px.w)); ++x) {
            const std::uint32_t p = shot.at(x, y);
            const int c[3] = {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
            if (std::abs(c[0] - paper[0]) + std::abs(c[1] - paper[1]) + std::abs(c[2] - paper[2]) <
                200)
                continue;
            for (int k = 0; k < 3; ++k) sum[k] += c[k];
            ++n;
        }
    if (n < 20) return {-1, -1, -1};
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

struct Hue {
    double degrees, saturation, value;
};
Hue hueOf(Rgb c) {
    const double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    double h = 0;
    if (d > 0) {
        if (mx == c.r) h = 60 * std::fmod((c.g - c.b) / d + 6, 6);
        if (mx == c.g) h = 60 * ((c.b - c.r) / d + 2);
        if (mx == c.b) h = 60 * ((c.r - c.g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0, mx / 255};
}

// Told apart by colour: two hues at least 40 degrees apart, or one in colour and one black.
bool hueDiffers(Rgb a, Rgb b) {
    const Hue x = hueOf(a), y = hueOf(b);
    const bool colourX = x.saturation > 0.35, colourY = y.saturation > 0.35;
    if (colourX && colourY) {
        const double apart = std::fabs(x.degrees - y.degrees);
        return std::min(apart, 360 - apart) >= 40;
    }
    return colourX != colourY;
}

Rgb rgbOf(unsigned rgb) {
    return {double(rgb >> 16 & 0xff), double(rgb >> 8 & 0xff), double(rgb & 0xff)};
}

double distance(Rgb a, Rgb b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

// A headless program that runs script lines and reads back its screenshots.
class Shots {
  public:
    explicit Shots(engine::WindowSize size = {720, 1280})
        : app_(tools::AppContext::headless(5)),
          screen_(size.width, size.height, app_->pictures(), app_->text()) {
        app_->tree().camera().setScreenSize(size.width, size.height);
    }
    ~Shots() { fs::remove(file_); }

    tools::AppContext& app() { return *app_; }
    engine::SceneTree& tree() { return app_->tree(); }
    void run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(tools::ScriptRunner(*app_, screen_, out, err).run(in, "test"), 0) << err.str();
    }
    engine::Image shot() {
        run("screenshot " + file_.string());
        auto image = engine::loadPng(file_);
        if (!image) throw std::runtime_error("no screenshot");
        return *image;
    }
    Rect onScreen(const Node& n) { return tree().camera().worldToScreen(n.worldRect()); }

  private:
    std::unique_ptr<tools::AppContext> app_;
    engine::HeadlessScreen screen_;
    fs::path file_ = fs::temp_directory_path() /
                     ("four-colour-" + std::to_string(::getpid()) + "-" +
                      std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".png");
};

struct Deck {
    const char* name;
    std::string (*face)(int numero, int pal);
};
const Deck kDecks[] = {{"poker", art::pokerFaceName}, {"spanish", art::spanishFaceName}};

// The sevens of the four suits of `deck` side by side, in the stored look, as a table shows
// them; the mean ink of each, pips and indices together.
std::array<Rgb, 4> sevens(const Deck& deck, bool fourColour) {
    Shots s;
    s.tree().registerScreen("Sevens", [&deck](engine::SceneTree& tree, Node& root) {
        design::useStoredCardLook(tree);
        for (int pal = 1; pal <= 4; ++pal) {
            Node& card = root.createChild("Card07#" + std::to_string(pal));
            card.setLocalPosition({-7.5f + 5.0f * static_cast<float>(pal - 1), 0, 0});
            card.setSize({4.35f, 6.15f});
            card.addComponent<engine::ui::Image>(deck.face(7, pal));
        }
    });
    s.run(std::string("set-int fourColourDeck ") + (fourColour ? "1" : "0") + "\nload Sevens");
    const engine::Image shot = s.shot();
    std::array<Rgb, 4> inks{};
    for (int pal = 1; pal <= 4; ++pal) {
        Rect px = s.onScreen(*s.tree().findByName("Card07#" + std::to_string(pal)));
        // Inside the grey border.
        px = {px.x + 0.06f * px.w, px.y + 0.04f * px.h, 0.88f * px.w, 0.92f * px.h};
        inks[pal - 1] = inkIn(shot, px);
    }
    return inks;
}

std::string pairsAlike(const std::array<Rgb, 4>& inks) {
    std::string out;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (!hueDiffers(inks[a], inks[b]))
                out += std::to_string(a + 1) + "&" + std::to_string(b + 1) + " ";
    return out;
}

TEST(FourColourDeck, EachSuitOfBothDecksShowsInItsOwnHue) {
    for (const Deck& deck : kDecks) EXPECT_EQ(pairsAlike(sevens(deck, true)), "") << deck.name;
    // The classic poker deck prints two suits in each of its two inks; the classic Spanish
    // pictures share their golds and browns.
    EXPECT_EQ(pairsAlike(sevens(kDecks[0], false)), "1&3 2&4 ");
    EXPECT_NE(pairsAlike(sevens(kDecks[1], false)), "");
}

// Every face-up card of the table whose top-left index no other card covers, with the ink its
// suit is printed in; fails a card whose index shows another ink nearer.
std::string cardsInAnotherInk(Shots& s, bool spanish, bool freeCell) {
    const engine::Image shot = s.shot();
    std::vector<Node*> cards;
    s.tree().forEachInDrawOrder(
        [&](Node& n) {
            if (isCard(&n) && n.activeInHierarchy()) cards.push_back(&n);
        },
        false);
    const art::CardLook four{true, false};
    auto inkOf = [&](int pal) {
        if (spanish) return rgbOf(art::spanishColors(pal).ink);
        return rgbOf(art::pokerInk(freeCell ? art::freeCellPokerSuit(pal) : pal, four));
    };
    std::string out;
    int read = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Node& card = *cards[i];
        if (isFaceDown(&card) || card.worldRect().w <= 0) continue;
        const Rect r = card.worldRect();
        // The rank and suit in the top band, as a covered card in a pile shows them.
        const Rect index{r.x + 0.05f * r.w, r.y + r.h * 0.85f, 0.42f * r.w, 0.13f * r.h};
        const bool covered = std::any_of(
            cards.begin() + static_cast<long>(i) + 1, cards.end(), [&](const Node* above) {
                const Rect a = above->worldRect();
                return a.x < index.x + index.w && index.x < a.x + a.w && a.y < index.y + index.h &&
                       index.y < a.y + a.h;
            });
        if (covered) continue;
        const Rgb ink = inkIn(shot, s.tree().camera().worldToScreen(index));
        if (ink.r < 0) continue;
        std::int32_t numero = 0, pal = 0;
        detail::parseCard(card.name().substr(4), numero, pal);
        int nearest = 1;
        for (int other = 2; other <= 4; ++other)
            if (distance(ink, inkOf(other)) < distance(ink, inkOf(nearest))) nearest = other;
        ++read;
        if (nearest != pal) out += card.name() + " ";
    }
    if (read < 6) out += "only " + std::to_string(read) + " cards read";
    return out;
}

struct TableCase {
    const char* name;
    const char* screen;
    bool spanish;
    const char* mode;  // stored under "game_mode"
};

class FourColourTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(FourColourTable, EveryCardInSightIsInkedInItsSuitsHue) {
    for (const engine::WindowSize size : {engine::WindowSize{720, 1280}, {1280, 720}}) {
        Shots s(size);
        s.run(std::string("set-int fourColourDeck 1\nset-int spanishCards ") +
              (GetParam().spanish ? "1" : "0") + "\nset-int game_mode " + GetParam().mode +
              "\nload " + GetParam().screen + "\nwait 10");
        const bool freeCell = std::string(GetParam().screen) == "GameSceneFreeCell";
        EXPECT_EQ(cardsInAnotherInk(s, GetParam().spanish, freeCell), "")
            << size.width << "x" << size.height;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FourColourTable,
    ::testing::Values(TableCase{"klondike", "GameSceneZorarured", false, "2"},
                      TableCase{"klondike_spanish", "GameSceneZorarured", true, "0"},
                      TableCase{"spider_four_suits", "GameSceneSpider", false, "2"},
                      TableCase{"freecell", "GameSceneFreeCell", false, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Amber pixels of the ring along the focused node's edge.
int ringPixels(const engine::Image& frame, const Rect& px) {
    int n = 0;
    for (int y = std::max(0, int(px.y) - 4); y < std::min(frame.height, int(px.y + px.h) + 4); ++y)
        for (int x = std::max(0, int(px.x) - 4); x < std::min(frame.width, int(px.x + px.w) + 4);
             ++x) {
            const std::uint32_t p = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            n += r > 230 && g > 170 && g < 220 && b < 60;
        }
    return n;
}

TEST(FourColourDeck, TheFocusRingShowsOnTheFeltAndOnEveryCard) {
    for (const char* spanish : {"0", "1"}) {
        Shots s;
        s.run(std::string("set-int fourColourDeck 1\nset-int largeIndices 1\nset-int "
                          "spanishCards ") +
              spanish + "\nload GameSceneZorarured\nwait 8");
        for (int step = 0; step < 14; ++step) {
            s.run(step % 3 == 2 ? "key down" : "key tab");
            const auto marked = engine::FocusMark::marked(s.tree());
            ASSERT_EQ(marked.size(), 1u);
            const Rect px = s.onScreen(*marked[0]);
            EXPECT_GT(ringPixels(s.shot(), px), int(px.w + px.h))
                << (*spanish == '1' ? "spanish " : "poker ")
                << engine::SceneTree::pathOf(*marked[0]);
        }
    }
}

}  // namespace
}  // namespace cards::test
