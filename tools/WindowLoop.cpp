#include "tools/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "art/WindowIcon.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/prefs/Prefs.h"
#include "tools/AppContext.h"
#include "tools/StartupTrace.h"
#include "tools/WindowMemory.h"

namespace tools {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Large enough for a task bar on a high-DPI screen; the system scales it down elsewhere.
constexpr int kIconSize = 128;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}
}  // namespace

int runWindow(AppContext& app, const std::string& firstScreen, bool gpu) {
    engine::SdlWindow::Options opt;
    opt.title = app.device().productName();
    opt.icon = art::paintWindowIcon(kIconSize);
    // A desktop game opens wide (16:9 at 96 dpi); the window grows with the display's scale
    // and shrinks to fit it. The phone's upright form is a resize away.
    opt.width = 1280;
    opt.height = 720;
    opt.place = WindowMemory::load(app.prefs());
    opt.gpu = gpu;
    std::string error;
    auto window = engine::SdlWindow::open(opt, app.pictures(), app.text(), &error);
    traceStartup("video");
    if (!window) {
        std::cerr << "No display available (" << error
                  << "); for a run without a window use --headless --script FILE (see --help).\n";
        return 1;
    }
    app.device().onKeepAwakeChanged = [](bool awake) {
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    };

    engine::SceneTree& tree = app.tree();
    window->fitCamera(tree);
    tree.loadScreenNow(firstScreen);
    auto last = Clock::now();
    tree.runFrame(0);
    if (window->paint(tree)) {
        traceStartup("paint");
        window->present();
    }
    traceStartup("present");
    traceFirstFrame();

    while (!tree.quitRequested() && !app.device().quitRequested()) {
        // Busy: the next frame in a sixtieth of a second. Idle: sleep until input or the next
        // task is due, so an unchanging screen costs no CPU.
        double timeout = -1;
        if (tree.busy()) {
            timeout = std::max(0.0, kFrameSeconds - secondsSince(last));
        } else if (const double due = tree.nextTaskTime(); std::isfinite(due)) {
            const double scale = tree.timeScale() > 0 ? tree.timeScale() : 1;
            timeout = std::max(0.0, (due - tree.time()) / scale - secondsSince(last));
        }
        if (!window->pumpEvents(tree, timeout)) break;
        const double dt = secondsSince(last);
        if (dt < kFrameSeconds && tree.busy() && !tree.input().hasQueuedEvents()) continue;
        last = Clock::now();
        if (tree.busy()) {
            tree.runFrame(dt);
        } else {
            tree.skipIdleTime(dt);
            tree.runFrame(0);
        }
        if (window->draw(tree)) tracePresent();
    }
    app.device().onKeepAwakeChanged = nullptr;
    WindowMemory::save(app.prefs(), window->place());
    return 0;
}

}  // namespace tools
