/*
 * Builds the services of one run and ties them to its scene tree. The constructor keeps what it is
 * given, fills the gaps according to the run kind, and hands references to the tree, so each
 * service must exist before the tree does. Only then can the advertising networks be attached, the
 * screens registered and the callbacks connected. The destructor takes the tree down first, while
 * the services it refers to are still alive.
 */
#include "tools/AppContext.h"

#include "app/AppParams.h"
#include "app/StringUtil.h"
#include "design/AdvertDesign.h"
#include "design/GameServicePages.h"
#include "design/Screens.h"
#include "design/ShopScreen.h"
#include "dialogs/RemoteLimits.h"
#include "engine/DataDir.h"
#include "engine/ads/LocalVideoNetwork.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "engine/backend/sdl/SdlLauncher.h"
#include "engine/gameservice/GameServiceCallbacks.h"
#include "engine/gameservice/LocalGameService.h"
#include "engine/gameservice/ScriptedGameService.h"
#include "engine/http/HelperHttp.h"
#include "engine/http/ScriptedHttp.h"
#include "engine/purchases/LocalPurchaseService.h"
#include "engine/purchases/PurchaseCallbacks.h"
#include "engine/purchases/ScriptedPurchaseService.h"
#include "engine/speech/EspeakSpeech.h"
#include "engine/ui/ButtonFocus.h"
#include "services/GPSID.h"
#include "shell/FocusVoice.h"
#include "tools/AdTimings.h"

namespace tools {

// The store, audio and clock must not be null, since they are dereferenced below. A null http or
// game service is allowed and gets replaced by one that suits the run.
AppContext::AppContext(std::unique_ptr<engine::Prefs> prefs, std::unique_ptr<engine::Audio> audio,
                       std::unique_ptr<engine::WallClock> clock, std::uint32_t seed, RunKind kind,
                       std::unique_ptr<engine::Http> http,
                       std::unique_ptr<engine::GameService> gameService,
                       const std::string& purchaseLedger)
    : prefs_(std::move(prefs)),
      audio_(std::move(audio)),
      clock_(std::move(clock)),
      gameService_(std::move(gameService)),
      http_(std::move(http)) {
    // An http object passed in wins for both kinds of run; these branches only fill an empty one.
    if (!http_ && kind == RunKind::Window)
        http_ = std::make_unique<engine::HelperHttp>(dialogs::RemoteLimits::options());
    else if (!http_)
        http_ = std::make_unique<engine::ScriptedHttp>();
    // A window's run has no use for the request log: it would only grow.
    if (kind == RunKind::Window) http_->setLogLimit(0);
    if (kind == RunKind::Window) {
        launcher_ = std::make_unique<engine::SdlLauncher>();
        speech_ = std::make_unique<engine::EspeakSpeech>(*audio_);
    } else {
        launcher_ = std::make_unique<engine::RecordingLauncher>();
        speech_ = std::make_unique<engine::RecordingSpeech>();
    }
    // A run without a window plays the same whatever the desktop's language: English until a
    // script chooses one.
    if (kind == RunKind::Headless) device_.setLanguageFromLocale("");
    // This takes the clock from the member, because the parameter was emptied when it was moved
    // from.
    if (!gameService_)
        gameService_ = std::make_unique<engine::ScriptedGameService>(
            services::GPSID::serviceConfig(), *clock_);
    // The generator is shared by the whole process, so building another context seeds it afresh
    // for everyone. The same seed starts the same sequence of draws.
    app::StringUtil::rnd().seed(seed);
    app::StringUtil::setDealsByNumber(kind == RunKind::Window);
    design::addPictures(pictures_);
    if (kind == RunKind::Window) {
        videoAds_ = std::make_unique<engine::LocalVideoNetwork>(
            design::buildAdvert, localAdTimings(app::AppParams::deployment()));
    } else {
        videoAds_ = std::make_unique<engine::ScriptedVideoNetwork>(design::buildAdvert);
        bannerAds_ = std::make_unique<engine::ScriptedBannerNetwork>();
    }
    auto catalogue =
        engine::SandboxPurchaseService::loadCatalogue(engine::assetsDir() / "store-catalogue.tsv");
    if (kind == RunKind::Window) {
        // The confirmation reads tree_ when a purchase is made, not now: at this point the tree is
        // still null, and it is created further down.
        purchases_ = std::make_unique<engine::LocalPurchaseService>(
            std::move(catalogue), purchaseLedger,
            [this](const engine::Product& product, std::function<void(bool)> buy) {
                design::showPurchaseConfirmation(*tree_, product, std::move(buy));
            });
    } else {
        purchases_ =
            std::make_unique<engine::ScriptedPurchaseService>(std::move(catalogue), purchaseLedger);
    }
    auto services = engine::Services()
                        .with(*prefs_)
                        .with(*audio_)
                        .with(device_)
                        .with(*clock_)
                        .with(pictures_)
                        .with(*launcher_)
                        .with(*speech_)
                        .with(*http_)
                        .with(*videoAds_)
                        .with(*gameService_)
                        .with(*purchases_);
    // A window's run has no banner double, so the tree is then built without that service.
    if (bannerAds_) services.with(*bannerAds_);
    tree_ = std::make_unique<engine::SceneTree>(services);
    videoAds_->attach(*tree_);
    if (bannerAds_) bannerAds_->attach(*tree_);
    design::registerScreens(*tree_);
    tree_->input().buttonFocus().focusChanged = [&tree = *tree_](engine::ui::Selectable& s) {
        shell::sayFocused(tree, s);
    };
    // The game service outlives the tree this callback refers to, so the destructor has to clear
    // it.
    gameService_->onShowPage = [&tree = *tree_](engine::GamePage::Kind page,
                                                const std::string& id) {
        design::showGameServicePage(tree, page, id);
    };
    // The two callback components hang from the persistent root and not from a screen, so they
    // don't depend on which screen is loaded.
    tree_->persistentRoot()
        .createChild("GameServiceCallbacks")
        .addComponent<engine::GameServiceCallbacks>();
    tree_->persistentRoot()
        .createChild("PurchaseCallbacks")
        .addComponent<engine::PurchaseCallbacks>();
}

// A store at saves/prefs.db gives saves/purchases.sqlite; a bare file name has an empty parent,
// which gives purchases.sqlite in the working directory.
std::string AppContext::purchaseLedgerFile(const std::filesystem::path& prefsPath) {
    return (prefsPath.parent_path() / "purchases.sqlite").string();
}

// Moving the clock's unique_ptr into the constructor afterwards leaves the clock at the same
// address, so the reference given here still fits.
std::unique_ptr<engine::GameService> AppContext::localGameService(
    const std::filesystem::path& prefsPath, const engine::WallClock& clock) {
    const auto file = prefsPath.parent_path() / "game-service.sqlite";
    return std::make_unique<engine::LocalGameService>(services::GPSID::serviceConfig(),
                                                      file.string(), clock);
}

std::unique_ptr<AppContext> AppContext::headless(std::uint32_t seed,
                                                 std::unique_ptr<engine::Prefs> prefs,
                                                 engine::WallClock::TimePoint start,
                                                 std::unique_ptr<engine::Http> http,
                                                 const std::string& purchaseLedger) {
    // The null game service makes the constructor choose the scripted one, and a null http
    // likewise ends as ScriptedHttp.
    return std::make_unique<AppContext>(
        prefs ? std::move(prefs) : engine::Prefs::inMemory(),
        std::make_unique<engine::SilentAudio>(), std::make_unique<engine::VirtualClock>(start),
        seed, RunKind::Headless, std::move(http), nullptr, purchaseLedger);
}

AppContext::~AppContext() {
    // Nodes may still use services while they are destroyed, so the tree goes before anything is
    // shut down.
    tree_.reset();
    if (gameService_) gameService_->onShowPage = nullptr;
    // The audio that speech plays through is still alive here, as members are destroyed only after
    // this body.
    speech_->shutdown();  // the app quits: the speech service with it
}

}  // namespace tools
