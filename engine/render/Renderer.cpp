/*
 * Turns a scene tree into pixels in two stages. The tree is first flattened into a list of items
 * in draw order, each naming a cached texture by key and giving its place and tint. That list is
 * then compared with the one of the last drawn frame: equal lists end the work, and on a software
 * target only the regions that differ are cleared and painted again. The draw counter ties the
 * cache to this, since textures are stamped while the list is built and the stale ones dropped
 * after painting.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneTree.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Pictures off screen this many draws are let go; texts as soon as they leave.
constexpr std::uint64_t kPictureKeepDraws = 600;

// Clamped first, so a channel outside 0 to 1 cannot wrap around; 0.5 becomes 127.5 and rounds to
// 128.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* t) const {
    SDL_DestroyTexture(t);
}

TextStyle Renderer::fittedStyle(const std::string& utf8, const TextStyle& style, Vec2 box) {
    // The text goes last in the key, so digits or colons inside it cannot be mistaken for the
    // fields before it.
    const std::string key = std::to_string(style.pixelSize) + ':' + std::to_string(box.x) + 'x' +
                            std::to_string(box.y) + ':' + std::to_string(style.wrapWidth) +
                            (style.bold ? 'b' : 'r') + ':' + utf8;
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    return fitted_[key] = fitText(text_, utf8, style, box).style;
}

Renderer::Renderer(SDL_Renderer* sdl, const PictureBank& pictures, TextRasterizer& text)
    : sdl_(sdl), pictures_(pictures), text_(text) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer this stays false, and each drawn frame repaints the
    // whole window.
    keepsPicture_ =
        SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Destroys the cached textures, so it has to run before the SDL renderer goes: SDL_DestroyRenderer
// frees the textures of its renderer too.
Renderer::~Renderer() = default;

Renderer::Entry* Renderer::entry(const std::string& key, bool text,
                                 const std::function<Image()>& image) {
    auto it = textures_.find(key);
    // An empty image or a failed texture is stored as well, with a null texture, so it is not
    // painted again on each frame that asks for it.
    if (it == textures_.end()) {
        Entry e;
        e.text = text;
        const Image img = image();
        if (!img.empty()) {
            SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, img.width, img.height);
            if (t) {
                // The pitch is in bytes: four for each pixel, with no padding between rows.
                SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
                // Opaque rows are copied, not blended: several times faster in software.
                auto solidRow = [&img](int y) {
                    const auto* row = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
                    return std::all_of(row, row + img.width,
                                       [](std::uint32_t p) { return (p >> 24) == 0xff; });
                };
                // Narrows [from, to) to the solid rows. A card 100 rows high with 8 rows of
                // rounded corners at each end gives 8 and 92; an image with no solid row ends with
                // from equal to to, an empty range.
                int from = 0, to = img.height;
                while (from < img.height && !solidRow(from)) ++from;
                while (to > from && !solidRow(to - 1)) --to;
                for (int y = from; y < to; ++y)
                    if (!solidRow(y)) {  // a hole in the middle: blend it all
                        from = to = 0;
                        break;
                    }
                e.solidFrom = from;
                e.solidTo = to;
                e.opaque = from == 0 && to == img.height;
                SDL_SetTextureBlendMode(t, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                e.texture.reset(t);
                e.w = img.width;
                e.h = img.height;
            }
        }
        it = textures_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = drawCount_;
    // The pointer outlives later insertions, because unordered_map does not move its elements when
    // it grows; it ends when the entry is evicted.
    return it->second.texture ? &it->second : nullptr;
}

void Renderer::collect(const SceneTree& tree, std::vector<Item>& out) {
    out.clear();
    const Camera& cam = tree.camera();
    const float ppu = cam.pixelsPerUnit();
    tree.forEachInDrawOrder(
        [&](Node& n) {
            for (auto& c : n.components()) {
                if (!c->isLive()) continue;
                if (auto* img = c->drawnImage()) {
                    if (img->picture().empty()) continue;
                    const Rect world = n.worldRect();
                    const Rect px = cam.worldToScreen(world);
                    // Painted at the unturned size, so a card's flip does not repaint it.
                    const Vec3 s = n.worldScale();
                    // The width comes from the node's size and scale, while px.w shrinks as the
                    // node turns. Using px.w here would ask for a new texture at each step of a
                    // flip.
                    const int tw = static_cast<int>(std::lround(n.size().x * std::abs(s.x) * ppu));
                    const int th = static_cast<int>(std::lround(px.h));
                    // A card seen edge-on is under half a pixel wide and is left out.
                    if (tw <= 0 || th <= 0 || px.w < 0.5f) continue;
                    // Wholly outside the window (a panel slid away): nothing to paint yet.
                    if (px.x + px.w <= 0 || px.y + px.h <= 0 || px.x >= cam.screenWidth() ||
                        px.y >= cam.screenHeight())
                        continue;
                    const std::string key =
                        img->picture() + '@' + std::to_string(tw) + 'x' + std::to_string(th);
                    // A smooth picture is painted small and stretched to the size shown (pixels
                    // copied, not blended: as fast as a full-size copy, and its steps are
                    // finer than the picture's own colour steps).
                    const int shrink = pictures_.shrinkOf(img->picture());
                    // Divides rounding up: 1001 pixels at a shrink of 8 are painted as 126, and a
                    // single pixel still gives 1, never an empty image.
                    const int pw = shrink > 1 ? std::max(1, (tw + shrink - 1) / shrink) : tw;
                    const int ph = shrink > 1 ? std::max(1, (th + shrink - 1) / shrink) : th;
                    Entry* e =
                        entry(key, false, [&] { return pictures_.paint(img->picture(), pw, ph); });
                    if (!e) continue;
                    const Color t = img->drawnTint();
                    const float turn =
                        std::cos(n.worldRotationY() * std::numbers::pi_v<float> / 180);
                    // Whole pixels, and the texture's own size when not turned: a 1:1 copy.
                    const float x = std::round(px.x), y = std::round(px.y);
                    // Within about 2.5 degrees of facing front or back the full width is used;
                    // beyond that it follows the projected width.
                    const float w = std::abs(turn) > 0.999f ? float(tw) : std::round(px.w);
                    // A negative cosine means the node is turned past 90 degrees, so its picture
                    // is drawn mirrored.
                    out.push_back({key, x, y, w, float(th), toArgb(t), turn < 0});
                } else if (auto* txt = c->drawnText()) {
                    if (txt->text().empty()) continue;
                    const Rect px = cam.worldToScreen(n.worldRect());
                    TextStyle style;
                    // A text scaled close to nothing still gets size 1, since the rasterizer lays
                    // out nothing at size 0.
                    style.pixelSize = std::max(
                        1, static_cast<int>(std::lround(txt->fontSize() * n.worldScale().y * ppu)));
                    style.color = Color::white();  // coloured when drawn, so a colour change needs
                                                   // no new texture
                    style.align = txt->align();
                    style.bold = txt->bold();
                    // Zero means no wrapping, so a wrapped text in a box under one pixel wide gets
                    // 1 instead.
                    style.wrapWidth = txt->wrap() ? std::max(1, static_cast<int>(px.w)) : 0;
                    // Fitted before the key is built, so the key holds the size really drawn, not
                    // the designed one.
                    style = fittedStyle(txt->text(), style, {px.w, px.h});
                    const std::string key = "text:" + std::to_string(style.pixelSize) + ':' +
                                            std::to_string(style.wrapWidth) + ':' +
                                            char('0' + int(style.align)) +
                                            (style.bold ? 'b' : 'r') + ':' + txt->text();
                    Entry* e = entry(key, true, [&] { return text_.render(txt->text(), style); });
                    if (!e) continue;
                    float x = px.x;
                    // The texture is only as wide as the text. An 80 pixel text in a box of 200
                    // moves right by 60 when centred and by 120 when aligned right.
                    if (txt->align() == TextAlign::Center) x += (px.w - e->w) / 2;
                    if (txt->align() == TextAlign::Right) x += px.w - e->w;
                    // Fitting measures the letters, not the full line box, so the texture can be
                    // taller than its box: 24 rows in a box of 20 start 2 above it.
                    const float y = px.y + (px.h - e->h) / 2;
                    out.push_back({key, std::round(x), std::round(y), float(e->w), float(e->h),
                                   toArgb(txt->color()), false});
                }
            }
        },
        true);
}

namespace {
SDL_Rect rectOf(const Renderer::Item& it) {
    // One pixel of margin on each side: an item at x 10 and 50 wide gives a rectangle from 9, 52
    // wide.
    return {int(it.x) - 1, int(it.y) - 1, int(it.w) + 2, int(it.h) + 2};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Merges overlapping rectangles until they are few and disjoint.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects) {
    constexpr std::size_t kMaxRects = 16;
    // Each change removes one rectangle, so the loop ends. It starts over after a union because
    // the larger rectangle may now touch one already passed.
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < rects.size() && !changed; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                    break;
                }
        if (!changed && rects.size() > kMaxRects) {
            // Too many: join the pair whose union wastes the least area.
            std::size_t bi = 0, bj = 1;
            // The rectangles are disjoint by now, so no waste is negative and -1 can stand for no
            // pair yet.
            long best = -1;
            for (std::size_t i = 0; i < rects.size(); ++i)
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    const SDL_Rect u = unite(rects[i], rects[j]);
                    // Two 10 by 10 squares with a gap of 10 between them have a 30 by 10 union,
                    // which wastes 100.
                    const long waste = long(u.w) * u.h - long(rects[i].w) * rects[i].h -
                                       long(rects[j].w) * rects[j].h;
                    if (best < 0 || waste < best) best = waste, bi = i, bj = j;
                }
            rects[bi] = unite(rects[bi], rects[bj]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
            changed = true;
        }
    }
    return rects;
}

// Where the picture of `now` differs from that of `before`: the rectangles of the items that
// changed, or of the whole stretch of the list between the first and last difference.
std::vector<SDL_Rect> changedRegions(const std::vector<Renderer::Item>& before,
                                     const std::vector<Renderer::Item>& now) {
    std::vector<SDL_Rect> rects;
    // With the same textures in the same order, items can be compared one to one. A moved item
    // needs both its old place, to be wiped, and its new one.
    if (before.size() == now.size() &&
        std::equal(before.begin(), before.end(), now.begin(),
                   [](auto& a, auto& b) { return a.key == b.key; })) {
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!(before[i] == now[i])) rects.push_back(unite(rectOf(before[i]), rectOf(now[i])));
        return merged(std::move(rects));
    }
    // Going from A B C D to A X C D leaves head at 1 and both tails at 2, so only B and X are
    // repainted. The tails stop at head, so no item is matched from both ends.
    std::size_t head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
    std::size_t tb = before.size(), tn = now.size();
    while (tb > head && tn > head && before[tb - 1] == now[tn - 1]) --tb, --tn;
    for (std::size_t i = head; i < tb; ++i) rects.push_back(rectOf(before[i]));
    for (std::size_t i = head; i < tn; ++i) rects.push_back(rectOf(now[i]));
    return merged(std::move(rects));
}
}  // namespace

bool Renderer::draw(const SceneTree& tree, bool force) {
    // Counted before collecting, so that textures used in this frame have age 0 when evict() runs.
    ++drawCount_;
    collect(tree, items_);
    const Camera& cam = tree.camera();
    const bool sizeChanged = cam.screenWidth() != lastW_ || cam.screenHeight() != lastH_;
    // Leaves `last_` alone, so the next call still compares with what was really drawn.
    if (!force && !sizeChanged && items_ == last_) return false;
    lastW_ = cam.screenWidth();
    lastH_ = cam.screenHeight();

    // A software target keeps its picture between frames: only what changed is drawn again.
    std::vector<SDL_Rect> regions;
    if (keepsPicture_ && !force && !sizeChanged && !last_.empty())
        regions = changedRegions(last_, items_);
    if (regions.empty()) regions.push_back({0, 0, cam.screenWidth(), cam.screenHeight()});

    SDL_SetRenderDrawColor(sdl_, byte(clear_.r), byte(clear_.g), byte(clear_.b), 255);
    for (const SDL_Rect& region : regions) {
        SDL_RenderSetClipRect(sdl_, &region);
        SDL_RenderFillRect(sdl_, &region);
        // Everything touching the region is drawn again in order, since clearing it also wiped
        // unchanged items there. The clip keeps translucent ones from being blended twice outside
        // it.
        for (const Item& it : items_) {
            const SDL_Rect r = rectOf(it);
            if (!SDL_HasIntersection(&r, &region)) continue;
            auto found = textures_.find(it.key);
            if (found == textures_.end() || !found->second.texture) continue;
            copy(it, found->second);
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    // This frame's list becomes the one to compare with, and the old one's storage is reused by
    // the next collect().
    last_.swap(items_);
    evict();
    return true;
}

void Renderer::copy(const Item& it, Entry& e) {
    SDL_Texture* t = e.texture.get();
    // Colour and alpha modulation stay on the texture, and several items can share one, so both
    // are set before each copy.
    SDL_SetTextureColorMod(t, (it.tint >> 16) & 0xff, (it.tint >> 8) & 0xff, it.tint & 0xff);
    SDL_SetTextureAlphaMod(t, it.tint >> 24);
    const SDL_Rect dst{int(it.x), int(it.y), int(it.w), int(it.h)};
    const bool oneToOne = !it.flip && dst.w == e.w && dst.h == e.h;
    // Bands need texture rows to match screen rows and full alpha. A mirrored, stretched or faded
    // item, or one without solid rows, is drawn whole.
    if (!oneToOne || it.tint >> 24 != 0xff || e.solidTo <= e.solidFrom) {
        SDL_SetTextureBlendMode(
            t, e.opaque && it.tint >> 24 == 0xff ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (it.flip)
            SDL_RenderCopyEx(sdl_, t, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else
            SDL_RenderCopy(sdl_, t, nullptr, &dst);
        return;
    }
    // Blended edges above and below, the solid body copied.
    auto band = [&](int from, int to, SDL_BlendMode mode) {
        if (to <= from) return;
        const SDL_Rect src{0, from, e.w, to - from};
        const SDL_Rect out{dst.x, dst.y + from, e.w, to - from};
        SDL_SetTextureBlendMode(t, mode);
        SDL_RenderCopy(sdl_, t, &src, &out);
    };
    // With solid rows 8 to 92 of 100, this blends 0 to 8, copies 8 to 92 and blends 92 to 100. For
    // an opaque texture the outer bands are empty.
    band(0, e.solidFrom, SDL_BLENDMODE_BLEND);
    band(e.solidFrom, e.solidTo, SDL_BLENDMODE_NONE);
    band(e.solidTo, e.h, SDL_BLENDMODE_BLEND);
}

void Renderer::evict() {
    std::erase_if(textures_, [&](const auto& kv) {
        const Entry& e = kv.second;
        // Draws skipped as unchanged count towards the age too. Run before collect(), this would
        // drop each text still on screen.
        const std::uint64_t age = drawCount_ - e.lastUsed;
        return e.text ? age > 0 : age > kPictureKeepDraws;
    });
}

}  // namespace engine
