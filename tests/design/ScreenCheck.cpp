/*
 * Measures a screen as it currently shows and returns its faults as lines of text. shownTexts
 * repeats the fitting of each visible text and gives its box and letters in screen pixels.
 * textFaults checks those against box, readable size, window, button and each other, while
 * coverFaults compares texts and pressable nodes with the banner and the toasts. Both first ask
 * coversOf which nodes are covers, so that a cover's own texts are not held against the screen.
 * The tree is only read, so callers must run the frames that settle it beforehand.
 */
#include "tests/design/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace design::test {

using engine::Node;
using engine::Rect;

namespace {

// A text may shrink to fit its box, but not below this share of its designed size.
constexpr float kReadable = 0.7f;
// Pixels of rounding allowed where rectangles meet.
constexpr float kSlack = 1.0f;

// True only when the overlap is more than a pixel on both axes. With a from 0 to 100, a neighbour
// starting at 99 does not meet it (99 + 1 < 100 is false), but one starting at 98 does.
bool meets(Rect a, Rect b) {
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
           b.y + kSlack < a.y + a.h;
}

// The inner rectangle may stick out by up to a pixel on each side, so rounding alone is never
// reported.
bool inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// A node counts as within itself. A null ancestor gives false, as the walk ends before comparing
// with null.
bool within(const Node& n, const Node* ancestor) {
    for (const Node* p = &n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

std::string describe(Rect r) {
    std::ostringstream s;
    s << '[' << std::lround(r.x) << ',' << std::lround(r.y) << ' ' << std::lround(r.w) << 'x'
      << std::lround(r.h) << ']';
    return s.str();
}

std::string name(const Node& n) {
    return engine::SceneTree::pathOf(n);
}

// The search starts at the parent and stops at the nearest Button or Toggle; null means the text
// belongs to no button.
const Node* pressableAncestor(const Node& n) {
    for (const Node* p = n.parent(); p; p = p->parent())
        if (p->getComponent<engine::ui::Button>() || p->getComponent<engine::ui::Toggle>())
            return p;
    return nullptr;
}

// What is drawn above every screen and may hide what lies under it.
struct Covers {
    // These pointers belong to the tree and hold only while it stays unchanged; banner is null
    // when none shows.
    const Node* banner = nullptr;
    std::vector<const Node*> toasts;
};

Covers coversOf(const engine::SceneTree& tree) {
    Covers c;
    tree.forEachInDrawOrder(
        [&](Node& n) {
            // Only active nodes are walked, so a hidden banner covers nothing. For a toast the
            // visible plate is taken, the child named Toast, and not its tagged parent.
            if (n.name() == "AdBanner") c.banner = &n;
            if (n.name() == "Toast" && n.parent() && n.parent()->tag() == "Toast")
                c.toasts.push_back(&n);
        },
        true);
    return c;
}

bool partOfCover(const Node& n, const Covers& c) {
    if (c.banner && within(n, c.banner)) return true;
    return std::any_of(c.toasts.begin(), c.toasts.end(),
                       [&](const Node* t) { return within(n, t); });
}

}  // namespace

std::vector<ShownText> shownTexts(const engine::SceneTree& tree, engine::TextRasterizer& text) {
    std::vector<ShownText> out;
    const engine::Camera& cam = tree.camera();
    const float ppu = cam.pixelsPerUnit();
    tree.forEachInDrawOrder(
        [&](Node& n) {
            auto* t = n.getComponent<engine::ui::Text>();
            // Skips what a player cannot see: texts that are not live, empty ones and those faded
            // to almost nothing.
            if (!t || !t->isLive() || t->text().empty() || t->color().a <= 0.01f) return;
            const Rect box = cam.worldToScreen(n.worldRect());
            if (box.w < 1 || box.h < 1) return;
            engine::TextStyle style;
            style.pixelSize =
                std::max(1, static_cast<int>(std::lround(t->fontSize() * n.worldScale().y * ppu)));
            style.bold = t->bold();
            style.align = t->align();
            // Zero stands for no wrapping, so a wrapped text in a very narrow box still gets a
            // width of 1.
            style.wrapWidth = t->wrap() ? std::max(1, static_cast<int>(box.w)) : 0;
            const engine::FittedText fit = engine::fitText(text, t->text(), style, {box.w, box.h});
            const float w = fit.metrics.size.x;
            const float h = engine::inkedHeight(fit.metrics, fit.style.pixelSize);
            // For a box at x 100, 200 wide, letters 120 wide start at 100, 140 or 180 for left,
            // centre and right. Letters wider than the box stick out of it, which lets the later
            // checks see the spill.
            float x = box.x;
            if (t->align() == engine::TextAlign::Center) x += (box.w - w) / 2;
            if (t->align() == engine::TextAlign::Right) x += box.w - w;
            out.push_back({&n, t->text(), box, Rect{x, box.y + (box.h - h) / 2, w, h},
                           style.pixelSize, fit.style.pixelSize,
                           engine::fitsBox(fit.metrics, fit.style.pixelSize, {box.w, box.h})});
        },
        true);
    return out;
}

std::vector<std::string> textFaults(const engine::SceneTree& tree, engine::TextRasterizer& text,
                                    const engine::Node* within) {
    std::vector<std::string> faults;
    // The world rectangle is centred on the origin, so half its size is taken off each axis before
    // it is turned into pixels.
    const Rect window = tree.camera().worldToScreen(
        Rect{-tree.camera().worldSize().x / 2, -tree.camera().worldSize().y / 2,
             tree.camera().worldSize().x, tree.camera().worldSize().y});
    // Texts wholly off the window (a closed drop-down's) are not shown; those over the banner
    // or a toast are judged with them.
    const Covers covers = coversOf(tree);
    std::vector<ShownText> texts;
    // The parameter named within hides the helper of the same name, hence the qualified call. A
    // text is moved only after all conditions have read it.
    for (ShownText& t : shownTexts(tree, text))
        if (meets(t.drawn, window) && !partOfCover(*t.node, covers) &&
            (!within || design::test::within(*t.node, within)))
            texts.push_back(std::move(t));
    for (const ShownText& t : texts) {
        const std::string who = name(*t.node) + " \"" + t.text + "\"";
        if (!t.fits) faults.push_back(who + " does not fit its box " + describe(t.box));
        // A text designed at 40 pixels may be drawn at 28 but not at 27.
        if (t.drawnSize < kReadable * t.designedSize)
            faults.push_back(who + " shrinks from " + std::to_string(t.designedSize) + " to " +
                             std::to_string(t.drawnSize) + " px in " + describe(t.box));
        if (!inside(t.drawn, window))
            faults.push_back(who + " leaves the window: " + describe(t.drawn));
        if (const Node* button = pressableAncestor(*t.node)) {
            const Rect b = tree.camera().worldToScreen(button->worldRect());
            // A button without an area of its own sets no bounds for its text.
            if (b.w > 0 && b.h > 0 && !inside(t.drawn, b))
                faults.push_back(who + " " + describe(t.drawn) + " spills out of its button " +
                                 describe(b));
        }
    }
    // An open dialog's panel hides what lies beneath it: texts meet only in the same layer.
    const auto layer = [](const Node& n) -> const Node* {
        // Gives the dialog a node stands in, or null for the screen itself. Two texts are compared
        // only when this matches, so a title beneath an open dialog is no fault but two lines of
        // that dialog are.
        for (const Node* p = &n; p; p = p->parent())
            if ((p->name() == "Body" && p->parent() && p->parent()->parent() &&
                 p->parent()->parent()->name() == "DialogsLibrary") ||
                p->name() == "PurchaseConfirmation")
                return p;
        return nullptr;
    };
    // Starting j after i takes each pair once and never compares a text with itself.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (layer(*texts[i].node) == layer(*texts[j].node) &&
                meets(texts[i].drawn, texts[j].drawn))
                faults.push_back(name(*texts[i].node) + " \"" + texts[i].text + "\" " +
                                 describe(texts[i].drawn) + " meets " + name(*texts[j].node) +
                                 " \"" + texts[j].text + "\" " + describe(texts[j].drawn));
    return faults;
}

std::vector<std::string> coverFaults(const engine::SceneTree& tree, engine::TextRasterizer& text) {
    std::vector<std::string> faults;
    const Covers covers = coversOf(tree);
    const engine::Camera& cam = tree.camera();
    std::vector<std::pair<const Node*, Rect>> parts;  // what a player presses or reads
    tree.forEachInDrawOrder(
        [&](Node& n) {
            const bool pressable = (n.getComponent<engine::ui::Button>() &&
                                    n.getComponent<engine::ui::Button>()->isLive()) ||
                                   (n.getComponent<engine::ui::Toggle>() &&
                                    n.getComponent<engine::ui::Toggle>()->isLive());
            if (pressable && !partOfCover(n, covers))
                parts.emplace_back(&n, cam.worldToScreen(n.worldRect()));
        },
        true);
    // The letters count and not the whole box, so an empty stretch of a text's box may lie under
    // the banner.
    for (const ShownText& t : shownTexts(tree, text))
        if (!partOfCover(*t.node, covers)) parts.emplace_back(t.node, t.drawn);
    std::vector<std::pair<const Node*, Rect>> over;
    // The banner goes in first; the toast loop below relies on finding it at over.front().
    if (covers.banner)
        over.emplace_back(covers.banner, cam.worldToScreen(covers.banner->worldRect()));
    for (const Node* toast : covers.toasts) {
        const Rect r = cam.worldToScreen(toast->worldRect());
        over.emplace_back(toast, r);
        if (covers.banner && meets(r, over.front().second))
            faults.push_back("the banner covers the toast " + name(*toast));
    }
    // While a dialog waits, what lies beneath it can be neither pressed nor read.
    const Node* dialog = nullptr;
    // The last match in draw order wins, which is the dialog drawn on top.
    tree.forEachInDrawOrder(
        [&](Node& n) {
            if ((n.name() == "Body" && n.parent() && n.parent()->parent() &&
                 n.parent()->parent()->name() == "DialogsLibrary") ||
                n.name() == "PurchaseConfirmation")
                dialog = &n;
        },
        true);
    for (const auto& [cover, r] : over)
        for (const auto& [part, pr] : parts)
            // Not even for a toast's few seconds.
            if (meets(r, pr) && (cover == covers.banner || !dialog || within(*part, dialog)))
                faults.push_back(name(*cover) + " " + describe(r) + " covers " + name(*part) + " " +
                                 describe(pr));
    return faults;
}

}  // namespace design::test
