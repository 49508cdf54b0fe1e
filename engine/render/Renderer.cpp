#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "engine/SceneTree.h"
#include "engine/render/PictureBank.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Pictures off screen this many draws are let go; texts as soon as they leave.
constexpr std::uint64_t kPictureKeepDraws = 600;

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

Renderer::Renderer(SDL_Renderer* sdl, const PictureBank& pictures, TextRasterizer& text)
    : sdl_(sdl), pictures_(pictures), text_(text) {}

Renderer::~Renderer() = default;

Renderer::Entry* Renderer::entry(const std::string& key, bool text, const std::function<Image()>& image) {
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        Entry e;
        e.text = text;
        const Image img = image();
        if (!img.empty()) {
            SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width,
                                               img.height);
            if (t) {
                SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                e.texture.reset(t);
                e.w = img.width;
                e.h = img.height;
            }
        }
        it = textures_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = drawCount_;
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
                if (auto* img = dynamic_cast<const ui::Image*>(c.get())) {
                    if (img->picture().empty()) continue;
                    const Rect world = n.worldRect();
                    const Rect px = cam.worldToScreen(world);
                    // Painted at the unturned size, so a card's flip does not repaint it.
                    const Vec3 s = n.worldScale();
                    const int tw = static_cast<int>(std::lround(n.size().x * std::abs(s.x) * ppu));
                    const int th = static_cast<int>(std::lround(px.h));
                    if (tw <= 0 || th <= 0 || px.w < 0.5f) continue;
                    const std::string key = img->picture() + '@' + std::to_string(tw) + 'x' + std::to_string(th);
                    if (!entry(key, false, [&] { return pictures_.paint(img->picture(), tw, th); })) continue;
                    const Color t = img->drawnTint();
                    const float turn = std::cos(n.worldRotationY() * std::numbers::pi_v<float> / 180);
                    out.push_back({key, px.x, px.y, px.w, px.h, toArgb(t), turn < 0});
                } else if (auto* txt = dynamic_cast<const ui::Text*>(c.get())) {
                    if (txt->text().empty()) continue;
                    const Rect px = cam.worldToScreen(n.worldRect());
                    TextStyle style;
                    style.pixelSize = std::max(1, static_cast<int>(std::lround(txt->fontSize() * n.worldScale().y * ppu)));
                    style.color = Color::white();  // coloured when drawn, so a colour change needs no new texture
                    style.align = txt->align();
                    style.bold = txt->bold();
                    style.wrapWidth = txt->wrap() ? std::max(1, static_cast<int>(px.w)) : 0;
                    const std::string key = "text:" + std::to_string(style.pixelSize) + ':' +
                                            std::to_string(style.wrapWidth) + ':' + char('0' + int(style.align)) +
                                            (style.bold ? 'b' : 'r') + ':' + txt->text();
                    Entry* e = entry(key, true, [&] { return text_.render(txt->text(), style); });
                    if (!e) continue;
                    float x = px.x;
                    if (txt->align() == TextAlign::Center) x += (px.w - e->w) / 2;
                    if (txt->align() == TextAlign::Right) x += px.w - e->w;
                    const float y = px.y + (px.h - e->h) / 2;
                    out.push_back({key, std::round(x), std::round(y), float(e->w), float(e->h), toArgb(txt->color()), false});
                }
            }
        },
        true);
}

bool Renderer::draw(const SceneTree& tree, bool force) {
    ++drawCount_;
    collect(tree, items_);
    const Camera& cam = tree.camera();
    const bool sizeChanged = cam.screenWidth() != lastW_ || cam.screenHeight() != lastH_;
    if (!force && !sizeChanged && items_ == last_) return false;
    lastW_ = cam.screenWidth();
    lastH_ = cam.screenHeight();

    SDL_SetRenderDrawColor(sdl_, byte(clear_.r), byte(clear_.g), byte(clear_.b), 255);
    SDL_RenderClear(sdl_);
    for (const Item& it : items_) {
        auto found = textures_.find(it.key);
        if (found == textures_.end() || !found->second.texture) continue;
        SDL_Texture* t = found->second.texture.get();
        SDL_SetTextureColorMod(t, (it.tint >> 16) & 0xff, (it.tint >> 8) & 0xff, it.tint & 0xff);
        SDL_SetTextureAlphaMod(t, it.tint >> 24);
        const SDL_FRect dst{it.x, it.y, it.w, it.h};
        SDL_RenderCopyExF(sdl_, t, nullptr, &dst, 0, nullptr, it.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    last_.swap(items_);
    evict();
    return true;
}

void Renderer::evict() {
    std::erase_if(textures_, [&](const auto& kv) {
        const Entry& e = kv.second;
        const std::uint64_t age = drawCount_ - e.lastUsed;
        return e.text ? age > 0 : age > kPictureKeepDraws;
    });
}

}  // namespace engine
