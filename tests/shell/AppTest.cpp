/*
 * Starts a headless app on a screen carrying App and checks what the first frames leave behind:
 * the chosen language, the first-run coins and the logging switch. start() sets the device's
 * locale before it loads the screen, then returns the preferences for the test to inspect. Logging
 * and translations outlive a context, so they are put back after each test.
 */
#include "shell/App.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Logs.h"
#include "economy/CoinsHelper.h"
#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"

namespace shell {
namespace {

class AppStart : public testing::Test {
  protected:
    // The logging switch and the translations are the process's: the next test starts afresh.
    void TearDown() override {
        app::Logs::isDebug = true;
        i18n::Idioma::updateTranslations(*engine::Prefs::inMemory());
    }
    // A start with the device in `locale`, on a screen carrying App.
    engine::Prefs& start(const std::string& locale, bool debug = true) {
        app_->device().setLanguageFromLocale(locale);
        app_->tree().registerScreen("Start", [debug](engine::SceneTree&, engine::Node& root) {
            // debug is captured by value because the builder runs again on a later load, after
            // start() has returned.
            root.createChild("App").addComponent<App>().isDebugZarpo = debug;
        });
        app_->tree().loadScreenNow("Start");
        app_->tree().runFrame(0);
        return app_->prefs();
    }
    std::unique_ptr<tools::AppContext> app_ = tools::AppContext::headless(1);
};

TEST_F(AppStart, TheFirstStartChoosesTheDevicesLanguageWhenTheAppHasIt) {
    const struct {
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"pt_BR", "pt"}, {"de", "de"}, {"ja_JP.UTF-8", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        // A new context for each locale; otherwise the language saved by the first case would be
        // kept for the others.
        app_ = tools::AppContext::headless(1);
        EXPECT_EQ(i18n::Idioma::getIdioma(start(c.locale)), c.chosen) << c.locale;
    }
}

TEST_F(AppStart, ALaterStartKeepsThePlayersLanguageAndGivesNoMoreCoins) {
    engine::Prefs& prefs = start("es_ES");
    EXPECT_EQ(i18n::Idioma::getIdioma(prefs), "es");
    EXPECT_EQ(economy::CoinsHelper::getCoins(prefs), App::kFirstRunCoins);
    EXPECT_FALSE(App::isFirstCoins(prefs));
    // Differs from the device's Spanish, so choosing by device again would show.
    i18n::Idioma::saveIdioma(prefs, "ca");
    app_->tree().loadScreen("Start");
    app_->tree().runFrame(0);
    app_->tree().runFrame(0.1);
    EXPECT_EQ(i18n::Idioma::getIdioma(prefs), "ca");
    EXPECT_EQ(economy::CoinsHelper::getCoins(prefs), App::kFirstRunCoins);
}

TEST_F(AppStart, WithTheDebugSwitchOffNothingIsLogged) {
    start("en", false);
    // Capturing begins after the start, so only the two calls below are judged.
    engine::DiagnosticsCapture log;
    app::Logs::info("quiet");
    app::Logs::error("still quiet");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(app::Logs::isDebug);
}

}  // namespace
}  // namespace shell
