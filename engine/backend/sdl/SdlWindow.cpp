#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Keys.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/backend/sdl/DisplayDpi.h"
#include "engine/backend/sdl/WindowManager.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"

namespace engine {

void SdlWindow::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void SdlWindow::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

namespace {
// A machine without a render node has no GPU: GL there is emulated on the CPU and costs far
// more memory and time than SDL's own software renderer.
bool hasGpu() {
    // Given an error_code, the iterator starts at its end when /dev/dri cannot be opened, so a
    // missing directory counts as no GPU instead of throwing.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// A display whose bounds cannot be read is left out, and a failed count is negative, so the loop
// does not run and the list is empty.
std::vector<WindowRect> usableDisplays() {
    std::vector<WindowRect> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i)
        if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    return out;
}

// The program's key for an SDL key, by its name on the layout in use (so Ctrl+Z is the key
// that types "z"); empty for keys the program has no name for.
std::optional<engine::KeyPress> keyPressOf(const SDL_Keysym& sym) {
    engine::KeyPress press;
    press.ctrl = (sym.mod & KMOD_CTRL) != 0;
    press.shift = (sym.mod & KMOD_SHIFT) != 0;
    press.alt = (sym.mod & KMOD_ALT) != 0;
    const SDL_Keycode k = sym.sym;
    using engine::Key;
    if (k >= SDLK_a && k <= SDLK_z) {
        press.key = Key::Letter;
        press.letter = static_cast<char>('a' + (k - SDLK_a));
        return press;
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        press.key = Key::Digit;
        press.letter = static_cast<char>('0' + (k - SDLK_0));
        return press;
    }
    // The number pad's digits (with Num Lock) type digits too: a deal's number is typed there.
    if ((k >= SDLK_KP_1 && k <= SDLK_KP_9) || k == SDLK_KP_0) {
        press.key = Key::Digit;
        press.letter = k == SDLK_KP_0 ? '0' : static_cast<char>('1' + (k - SDLK_KP_1));
        return press;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        press.key = static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
        return press;
    }
    switch (k) {
        case SDLK_ESCAPE:
            press.key = Key::Escape;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            press.key = Key::Enter;
            break;
        case SDLK_SPACE:
            press.key = Key::Space;
            break;
        case SDLK_TAB:
            press.key = Key::Tab;
            break;
        case SDLK_BACKSPACE:
            press.key = Key::Backspace;
            break;
        case SDLK_DELETE:
            press.key = Key::Delete;
            break;
        case SDLK_LEFT:
            press.key = Key::Left;
            break;
        case SDLK_RIGHT:
            press.key = Key::Right;
            break;
        case SDLK_UP:
            press.key = Key::Up;
            break;
        case SDLK_DOWN:
            press.key = Key::Down;
            break;
        case SDLK_HOME:
            press.key = Key::Home;
            break;
        case SDLK_END:
            press.key = Key::End;
            break;
        case SDLK_PAGEUP:
            press.key = Key::PageUp;
            break;
        case SDLK_PAGEDOWN:
            press.key = Key::PageDown;
            break;
        default:
            return std::nullopt;
    }
    return press;
}

// A window manager frames a window a moment after it is mapped; until then SDL knows no frame
// to allow for. Waits briefly for it (a desktop without frames never sends one).
void awaitFrame(SDL_Window* window) {
    // Without a window manager no frame comes: the first picture must not wait for one.
    if (!windowManagerRuns(window)) return;
    constexpr int kTries = 60;
    for (int i = 0; i < kTries; ++i) {
        SDL_PumpEvents();
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0)
            return;
        SDL_Delay(5);
    }
}

// Puts the hidden window back where the player left it, if a display still shows that place.
bool showRestored(SDL_Window* window, const WindowPlace& place) {
    const auto rect = restoredRect(place.rect, usableDisplays());
    if (!rect) return false;
    SDL_SetWindowSize(window, rect->width, rect->height);
    // The rectangle is the inside's; only a shown window knows its frame, so it is placed once
    // shown, or the window manager puts the frame where the inside was and it creeps by the
    // frame's size at every start.
    SDL_ShowWindow(window);
    awaitFrame(window);
    SDL_SetWindowPosition(window, rect->x, rect->y);
    if (place.maximized) SDL_MaximizeWindow(window);
    return true;
}

// Grows the hidden window to its size on its display and centres it there. The window's size
// in pixels tells whether the system scales it itself.
void placeSized(SDL_Window* window, WindowSize base) {
    DisplayFacts facts;
    facts.dpi = displayDpi(window);
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (ww > 0 && pw > 0) facts.pixelsPerUnit = float(pw) / ww;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0)
        facts.usable = {usable.w, usable.h};
    const WindowSize size = desktopWindowSize(base, facts);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& o, const PictureBank& pictures,
                                           TextRasterizer& text, std::string* error) {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = forced && *forced;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (error) *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; without a real screen there is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = "no screen to show a window on";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_.reset(SDL_CreateWindow(
        o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!w->window_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // A window opening at its size on the display is sized before it has a renderer or is
    // shown, so its pixels are made once, at the size it is seen at.
    const bool restorable = o.place && restoredRect(o.place->rect, usableDisplays());
    if (!restorable) placeSized(w->window_.get(), {o.width, o.height});
    const bool gpu = o.gpu && hasGpu();
    // Without a GPU, SDL would still route the window's surface through emulated GL; draw
    // straight to the X server's shared memory instead.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->sdl_.reset(SDL_CreateRenderer(w->window_.get(), -1,
                                     gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE));
    if (!w->sdl_) w->sdl_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!w->sdl_) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (!o.icon.empty()) {
        // SDL copies the pixels; the surface only lends them.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(o.icon.pixels.data()), o.icon.width, o.icon.height, 32,
            o.icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(w->window_.get(), icon);
            SDL_FreeSurface(icon);
        }
    }
    if (!restorable || !showRestored(w->window_.get(), *o.place)) SDL_ShowWindow(w->window_.get());
    w->noteNormalRect();
    w->renderer_ = std::make_unique<Renderer>(w->sdl_.get(), pictures, text);
    return w;
}

// The order matters: the Renderer draws through sdl_, sdl_ belongs to window_, and both need the
// video subsystem, so they go in the reverse order of their creation.
SdlWindow::~SdlWindow() {
    renderer_.reset();
    sdl_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A maximised, full-screen or minimised window leaves normal_ as it was, so normal_ keeps the last
// rectangle the window had in its plain state.
void SdlWindow::noteNormalRect() {
    const auto flags = SDL_GetWindowFlags(window_.get());
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_.get(), &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_.get(), &normal_.width, &normal_.height);
}

// Pairs the last plain rectangle with the present state: a window at 800x600 that was then
// maximised reports 800x600 and maximized true.
WindowPlace SdlWindow::place() const {
    return {normal_, (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0};
}

// SDL reports the mouse in window units while the tree works in pixels, so the ratio is kept for
// handle(). A new pixel size also forces a repaint, even if nothing in the tree changed.
void SdlWindow::fitCamera(SceneTree& tree) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    pixelScaleX_ = ww > 0 ? float(pw) / ww : 1;
    pixelScaleY_ = wh > 0 ? float(ph) / wh : 1;
    if (tree.camera().screenWidth() != pw || tree.camera().screenHeight() != ph) {
        tree.setScreenSize(pw, ph);
        dirty_ = true;
    }
}

bool SdlWindow::handle(SceneTree& tree, const SDL_Event& e) {
    auto px = [&](int x, int y) { return Vec2{x * pixelScaleX_, y * pixelScaleY_}; };
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                tree.input().pointerDown(px(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            tree.input().pointerUp(px(e.button.x, e.button.y));
            // A lifted finger hovers over nothing, so a tapped button does not stay lit.
            if (e.button.which == SDL_TOUCH_MOUSEID) tree.input().pointerLeave();
            break;
        case SDL_MOUSEMOTION:
            tree.input().pointerMove(px(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_AC_BACK)
                tree.input().backKey();
            else if (const auto key = keyPressOf(e.key.keysym))
                tree.input().keyPress(*key);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                dirty_ = true;
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) tree.input().pointerLeave();
            // Hidden or minimised is the desktop's background: game clocks stand still.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                tree.services().device().setInBackground(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                tree.services().device().setInBackground(false);
            if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                noteNormalRect();
            break;
        default:
            break;
    }
    return !closed_;
}

// The camera is fitted before the wait because handle() needs the current pointer scale, and again
// afterwards because the events may have resized the window.
bool SdlWindow::pumpEvents(SceneTree& tree, double seconds) {
    fitCamera(tree);
    SDL_Event e;
    // Rounding up keeps a short wait from becoming none: 0.0004 seconds waits 1 ms, not 0, which
    // would make the caller spin. Zero seconds just looks for events already queued.
    const bool got =
        seconds < 0 ? SDL_WaitEvent(&e) != 0
                    : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(seconds * 1000))) != 0;
    if (got) {
        // One event ends the wait, then the rest of the queue is drained, so a burst of mouse
        // moves is handled before the next draw.
        handle(tree, e);
        while (SDL_PollEvent(&e)) handle(tree, e);
    }
    fitCamera(tree);
    return !closed_;
}

bool SdlWindow::draw(SceneTree& tree) {
    const bool drawn = paint(tree);
    if (drawn) present();
    return drawn;
}

bool SdlWindow::paint(SceneTree& tree) {
    fitCamera(tree);
    bool drawn = false;
    tree.drawPosed([&] { drawn = renderer_->draw(tree, dirty_); });
    dirty_ = false;
    return drawn;
}

void SdlWindow::present() {
    SDL_RenderPresent(sdl_.get());
}

}  // namespace engine
