// Drawing only what changed must give the same picture as drawing everything.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "art/CairoCanvas.h"
#include "engine/SceneTree.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/clock/WallClock.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The scene the picture tests share: a felt, twelve cards and a label in a 300 by 500 window. The
// platform is the base class and the tree a member, so the tree is destroyed before the pictures
// and services it was built on.
struct Scene : HeadlessPlatform {
    TextRasterizer text;
    std::unique_ptr<SceneTree> tree;

    Scene() {
        pictures.addSolid("felt", Color::rgb(0x1f7a45));
        // A card-like picture: transparent rounded corners around an opaque body.
        pictures.add("card", [](int w, int h) {
            art::CairoCanvas c(w, h);
            c.roundedRect(0, 0, w, h, w * 0.15);
            c.color(Color::rgb(0xfdfbf5));
            cairo_fill(c.cr());
            cairo_rectangle(c.cr(), w * 0.2, h * 0.2, w * 0.3, h * 0.1);
            c.color(Color::rgb(0xc8102e));
            cairo_fill(c.cr());
            return c.finish();
        });
        tree = std::make_unique<SceneTree>(services());
        tree->camera().setScreenSize(300, 500);
        tree->registerScreen("S", [](SceneTree&, Node& root) {
            Node& bg = root.createChild("Bg");
            bg.setSize(Camera::kWorldSize);
            bg.addComponent<ui::Image>("felt");
            // Neighbours stand 1.4 apart across and 1.5 down, less than a card's 2.9 by 4.1, so
            // each overlaps the next and a wrong drawing order would show in the picture.
            for (int i = 0; i < 12; ++i) {
                Node& n = root.createChild("Card");
                n.setSize({2.9f, 4.1f});
                n.setLocalPosition({-8.0f + 1.4f * i, 10.0f - 1.5f * i, 0});
                n.addComponent<ui::Image>("card");
            }
            Node& label = root.createChild("Label");
            label.setSize({10, 2});
            label.setLocalPosition({0, -15, 0});
            label.addComponent<ui::Text>("0", 1.2f, Color::white());
        });
        tree->loadScreenNow("S");
        tree->runFrame(1.0 / 60);
    }
};

TEST(RendererPartialRedraw, MatchesAFullRedrawAfterMovesReordersAndTextChanges) {
    Scene s;
    HeadlessScreen screen(300, 500, s.pictures, s.text);
    // The full drawing gives the later partial ones a complete picture to build on.
    ASSERT_TRUE(screen.draw(*s.tree, true));
    auto cards = s.tree->root().children();
    // The last frames only move cards, so nothing but the changed regions is drawn at the end.
    for (int frame = 1; frame <= 45; ++frame) {
        const bool shuffle = frame <= 40;
        // Entry 0 is the background and the last one the label, so only cards move. With 14
        // entries, shuffling frames take 1, 3, 5 and so on up to 11, while frames 41 to 45 step by
        // 14 and move card 1 alone.
        for (std::size_t i = 1; i < cards.size() - 1; i += shuffle ? 2 : cards.size()) {
            const Vec3 p = cards[i]->localPosition();
            cards[i]->setLocalPosition(
                {p.x + (shuffle ? std::sin(frame * 0.3f + i) * 0.7f : 1.5f), p.y - 0.2f, 0});
        }
        // Frames 7, 14, 21, 28 and 35 raise entries 5, 7, 4, 6 and 3, a different card each time,
        // so overlaps change without any change of place.
        if (shuffle && frame % 7 == 0)
            cards[3 + frame % 5]->setAsLastSibling();  // drawn on top now
        // Hidden at frames 5, 15, 25 and 35, back at 10, 20, 30 and 40. What lay under the card
        // must reappear, and the card is in view again for the comparison.
        if (shuffle && frame % 5 == 0) cards[2]->setActive(frame % 10 == 0);
        // The last turn is at frame 39, 780 degrees or two rounds and 60, so the card is still
        // turned when the pictures are compared.
        if (shuffle && frame % 3 == 0) cards[5]->setRotationY(frame * 20.0f);
        if (shuffle)
            s.tree->root().find("Label")->getComponent<ui::Text>()->setText(std::to_string(frame));
        s.tree->runFrame(1.0 / 60);
        screen.draw(*s.tree);
    }
    // Taken before the full redraw, which replaces the contents of the same screen.
    const Image partial = screen.capture();
    ASSERT_TRUE(screen.draw(*s.tree, true));
    const Image full = screen.capture();
    ASSERT_EQ(partial.pixels.size(), full.pixels.size());
    std::size_t differing = 0;
    // Counting gives one number on failure instead of a dump of two pixel arrays. No tolerance is
    // allowed: a single stale pixel fails the test.
    for (std::size_t i = 0; i < full.pixels.size(); ++i)
        differing += partial.pixels[i] != full.pixels[i];
    EXPECT_EQ(differing, 0u);
}

TEST(RendererPartialRedraw, AnUnchangedTreeIsNotDrawnAgain) {
    Scene s;
    HeadlessScreen screen(300, 500, s.pictures, s.text);
    // A new screen has shown nothing yet, so it draws even without being told to draw everything.
    EXPECT_TRUE(screen.draw(*s.tree));
    s.tree->runFrame(1.0 / 60);
    EXPECT_FALSE(screen.draw(*s.tree));
    // Child 1 is the first card, child 0 being the background. The move alone must be noticed, as
    // no frame is run before the next draw.
    s.tree->root().child(1)->setLocalPosition({0, 0, 0});
    EXPECT_TRUE(screen.draw(*s.tree));
}

// Each picture is painted once, when it first shows in the window, and a smooth one small.
TEST(RendererPictures, PaintedOnceOnFirstShowingAndSmoothOnesSmall) {
    struct Case {
        const char* name;
        int shrink;
    };
    for (const Case c : {Case{"plain", 1}, Case{"smooth", 4}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        std::vector<std::pair<int, int>> painted;
        // Notes the size of every painting asked for. The fill is one opaque colour, so stretching
        // a small picture cannot change it and the colour check below can be exact.
        auto painter = [&painted](int w, int h) {
            painted.emplace_back(w, h);
            return Image(w, h, 0xff2040c0u);
        };
        if (c.shrink > 1)
            s.pictures.addSmooth("panel", painter, c.shrink);
        else
            s.pictures.add("panel", painter);
        Node& panel = s.tree->root().createChild("Panel");
        panel.setSize({8, 8});
        panel.setLocalPosition({0, 60, 0});  // above the window, as a panel slid away
        panel.addComponent<ui::Image>("panel");
        HeadlessScreen screen(300, 500, s.pictures, s.text);
        s.tree->runFrame(1.0 / 60);
        // Even a full drawing must not paint a picture that lies outside the window.
        screen.draw(*s.tree, true);
        EXPECT_TRUE(painted.empty());

        panel.setLocalPosition({0, 0, 0});
        // The panel moves after each draw, so the five passes show it at 0, 0, 0.3, 0.6 and 0.9.
        // Only the first draws everything; none of the later ones may paint the picture again.
        for (int frame = 0; frame < 5; ++frame) {
            s.tree->runFrame(1.0 / 60);
            screen.draw(*s.tree, frame == 0);
            panel.setLocalPosition({0.3f * frame, 0, 0});
        }
        ASSERT_EQ(painted.size(), 1u);
        const Rect px = s.tree->camera().worldToScreen(panel.worldRect());
        const int shown = static_cast<int>(std::lround(px.w));
        // The width is divided by the shrink factor and rounded up: 106 pixels at 4 give (106 + 3)
        // / 4 = 27, and at 1 stay 106.
        EXPECT_EQ(painted[0].first, (shown + c.shrink - 1) / c.shrink);
        // Stretched over the whole rectangle the panel stands on.
        const Image out = screen.capture();
        // Nine points, near the edges and in the middle, would find a small picture left
        // unstretched in a corner. The mask drops the alpha byte.
        for (float fx : {0.05f, 0.5f, 0.95f})
            for (float fy : {0.05f, 0.5f, 0.95f})
                EXPECT_EQ(
                    out.at(static_cast<int>(px.x + fx * px.w), static_cast<int>(px.y + fy * px.h)) &
                        0xffffffu,
                    0x2040c0u)
                    << fx << "," << fy;
    }
}

// A one-line text longer than its box is drawn smaller, inside the box, rather than spilling
// over its neighbours; a short one keeps its size.
TEST(RendererText, AOneLineTextTooLongForItsBoxShrinksIntoIt) {
    HeadlessPlatform p;
    TextRasterizer text;
    SceneTree tree(p.services());
    tree.camera().setScreenSize(300, 500);
    tree.registerScreen("S", [](SceneTree&, Node& root) {
        Node& label = root.createChild("Label");
        label.setSize({8, 2});  // 8 units = 106 pixels
        auto& t = label.addComponent<ui::Text>("Caption far too long", 1.2f, Color::white());
        // Without wrapping, the text cannot escape into a second line, so only a smaller size
        // makes it fit.
        t.setWrap(false);
    });
    tree.loadScreenNow("S");
    tree.runFrame(1.0 / 60);
    HeadlessScreen screen(300, 500, p.pictures, text);
    screen.draw(tree, true);
    const Image shot = screen.capture();
    const Rect box = tree.camera().worldToScreen(tree.findByName("Label")->worldRect());
    int lit = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint32_t px = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
            if (((px >> 16) & 0xff) < 128) continue;  // not the white of the text
            ++lit;
            // One pixel of slack on either side allows for rounding of the box and soft glyph
            // edges. Only the width is tested.
            if (x < box.x - 1 || x > box.x + box.w + 1) ++outside;
        }
    // Without this an empty picture would pass, having nothing outside the box either.
    EXPECT_GT(lit, 50) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "no part of it outside its box";
}

}  // namespace
