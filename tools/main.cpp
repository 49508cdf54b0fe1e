// The program: a window with the games, or a scripted headless run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "design/Screens.h"
#include "dialogs/RemoteLimits.h"
#include "engine/StoreLock.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlNotice.h"
#include "engine/http/HelperHttp.h"
#include "tools/AppContext.h"
#include "tools/CommandLine.h"
#include "tools/ScriptRunner.h"
#include "tools/StartupTrace.h"
#include "tools/WindowLoop.h"

namespace {

// Every store keeps a cache and writes whole values back, so two programs on one store would
// overwrite each other's coins and records: the second one refuses to start, in one line.
// Nullptr when another program holds the store.
std::unique_ptr<engine::StoreLock> lockStore(const std::filesystem::path& prefs, bool window) {
    auto lock = std::make_unique<engine::StoreLock>(prefs);
    if (lock->state() == engine::StoreLock::State::HeldElsewhere) {
        const std::string line = "another copy of the program is already running on " +
                                 prefs.string() + "; use that one, or close it first";
        std::cerr << line << "\n";
        // Started from a menu, nobody reads the terminal.
        if (window) engine::showNotice(APP_PRODUCT_NAME, line);
        return nullptr;
    }
    if (lock->state() == engine::StoreLock::State::Unavailable)
        std::cerr << "warning: cannot lock " << lock->file().string() << " (" << lock->error()
                  << "); running without the one-copy guard\n";
    return lock;
}

std::uint32_t seedFor(const tools::Options& o) {
    if (o.seed) return *o.seed;
    std::random_device rd;
    return rd() ^
           static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int runHeadless(const tools::Options& o) {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(o.script, ec)) {
        std::cerr << "cannot read script \"" << o.script.string() << "\": it is a folder\n";
        return 2;
    }
    std::ifstream script(o.script);
    if (!script) {
        std::cerr << "cannot read script \"" << o.script.string() << "\"\n";
        return 2;
    }
    if (o.timeZone) {
        setenv("TZ", o.timeZone->c_str(), 1);
        tzset();
    }
    auto start = std::chrono::system_clock::now();
    if (o.clock) {
        auto parsed = tools::parseLocalTime(*o.clock);
        if (!parsed) {
            std::cerr << "--clock wants YYYY-MM-DDTHH:MM:SS from " << tools::kFirstClockYear
                      << " to " << tools::kLastClockYear << ", not \"" << *o.clock << "\"\n";
            return 2;
        }
        start = *parsed;
    }
    // Without --prefs a scripted run keeps its preferences in memory, away from the player's.
    // It reaches the network only at the address `http-base` gives (a local server, say): the
    // deployment's own hosts would make a run depend on the machine it runs on.
    std::unique_ptr<engine::StoreLock> lock;
    if (o.prefs && !(lock = lockStore(*o.prefs, false))) return 1;
    auto http = std::make_unique<engine::HelperHttp>(dialogs::RemoteLimits::options());
    http->setOnlyToBaseAddress(true);
    auto program = tools::AppContext::headless(
        seedFor(o), o.prefs ? engine::Prefs::openFile(*o.prefs) : nullptr, start, std::move(http),
        o.prefs ? tools::AppContext::purchaseLedgerFile(*o.prefs) : ":memory:");
    tools::AppContext& app = *program;
    app.tree().setScreenSize(o.width, o.height);
    engine::HeadlessScreen screen(o.width, o.height, app.pictures(), app.text());
    if (!o.screen.empty()) {
        if (!app.tree().hasScreen(o.screen)) {
            std::cerr << "no screen \"" << o.screen << "\"\n";
            return 2;
        }
        app.tree().loadScreenNow(o.screen);
    }
    tools::ScriptRunner runner(app, screen, std::cout, std::cerr);
    return runner.run(script, o.script.string());
}

int runWindowed(const tools::Options& o) {
    tools::traceStartup("main");
    const std::string first = o.screen.empty() ? design::kFirstScreen : o.screen;
    // The game takes no typed text, so X's table of compose sequences (thousands of lines read
    // at start-up, half a megabyte kept) is skipped unless the player chose one.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    const auto prefsPath = o.prefs ? *o.prefs : engine::Prefs::defaultPath(APP_DATA_DIR_NAME);
    const auto lock = lockStore(prefsPath, true);
    if (!lock) return 1;
    auto prefs = engine::Prefs::openFile(prefsPath);
    auto clock = std::make_unique<engine::RealClock>();
    auto games = tools::AppContext::localGameService(prefsPath, *clock);
    tools::AppContext app(std::move(prefs), std::make_unique<engine::SdlAudio>(), std::move(clock),
                          seedFor(o), tools::RunKind::Window, nullptr, std::move(games),
                          tools::AppContext::purchaseLedgerFile(prefsPath));
    if (!app.tree().hasScreen(first)) {
        std::cerr << "no screen \"" << first << "\"\n";
        return 2;
    }
    tools::traceStartup("setup");
    return tools::runWindow(app, first, o.gpu);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : APP_DATA_DIR_NAME;
    std::string error;
    auto options = tools::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << program << ": " << error << "\n"
                  << "Try '" << program << " --help'.\n";
        return 2;
    }
    if (options->help) {
        std::cout << tools::usage(program);
        return 0;
    }
    if (options->version) {
        std::cout << APP_PRODUCT_NAME << " " << APP_VERSION << "\n";
        return 0;
    }
    try {
        return options->headless ? runHeadless(*options) : runWindowed(*options);
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
}
