/*
 * Checks the app's helpers for links, mail, sharing, installed apps, toasts and button colours.
 * The fixture runs a headless program whose recording launcher keeps the urls, shared texts and
 * clipboard that a real system would receive, so tests choose a platform, call a helper and read
 * the launcher back. Toasts are followed by running frames of simulated time. Expected links are
 * put together from the deployment settings.
 */
#include "app/Util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppParams.h"
#include "app/ColorUtil.h"
#include "app/IphoneId.h"
#include "app/Logs.h"
#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "tools/AppContext.h"

namespace app {
namespace {

using engine::PlatformKind;

// A component that owns nothing but the tasks it is given.
class Owner : public engine::ComponentOf<Owner> {};

// A headless program on an empty screen whose component can run toasts.
class UtilTest : public testing::Test {
  protected:
    // The screen is loaded and run for one frame of no duration, so every test starts with its
    // owner in place. Logging is switched on because the flag is static and some tests count log
    // lines.
    void SetUp() override {
        app_->tree().registerScreen("Empty", [](engine::SceneTree&, engine::Node& root) {
            root.createChild("Owner").addComponent<Owner>();
        });
        app_->tree().loadScreenNow("Empty");
        app_->tree().runFrame(0);
        Logs::isDebug = true;
    }
    // The translations are the process's: the next test starts in English again.
    void TearDown() override { i18n::Idioma::updateTranslations(*engine::Prefs::inMemory()); }
    engine::RecordingLauncher& launcher() { return *app_->recordingLauncher(); }
    const engine::Services& services() { return app_->tree().services(); }
    // Looked up anew at each call and not checked for null: once a test destroys the owner, this
    // can't be called until the screen is loaded again.
    Owner& owner() { return *app_->tree().findByName("Owner")->getComponent<Owner>(); }
    void platform(PlatformKind kind) { app_->device().setPlatform(kind); }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't lose
    // one: 1.4 seconds run 84 frames and 0.2 seconds run 12.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            app_->tree().runFrame(1.0 / 60);
    }
    std::vector<engine::Node*> toasts() { return app_->tree().findAllByTag("Toast"); }
    // With no toast on the screen, at(0) throws and the test fails rather than reading past the
    // end.
    std::string toastText() {
        auto* label = toasts().at(0)->find("Toast/TextToast");
        return label->getComponent<engine::ui::Text>()->text();
    }
    // Reading the settings here keeps the expected links right when a deployment changes its
    // addresses.
    std::string setting(const char* key) { return AppParams::deployment().get(key); }

    std::unique_ptr<tools::AppContext> app_ = tools::AppContext::headless(1);
};

// Escaping works on UTF-8 bytes, so one character may give several escapes: ñ becomes two and €
// three. Letters, digits and "-_.~" pass unchanged.
TEST(UtilEscape, EncodesBytesForAMailLinkWithSpacesAsPercent20) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Game bugs", "Game%20bugs"},
        {"1+1 = 2", "1%2B1%20%3D%202"},  // the text's own "+" stays encoded
        {"a\r\nb", "a%0D%0Ab"},
        {"niño €", "ni%C3%B1o%20%E2%82%AC"},
        {"safe-_.~AZaz09", "safe-_.~AZaz09"},
        {"&?#/", "%26%3F%23%2F"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(UtilTest, TheProblemReportMailCarriesPackageLanguageAndVersion) {
    // A language other than the English the tests start in shows that the mail carries the saved
    // choice.
    i18n::Idioma::saveIdioma(app_->prefs(), "ca");
    Util::SendEmail(services());
    ASSERT_EQ(launcher().urls().size(), 1u);
    const engine::Device& d = app_->device();
    // The lines are an empty one, the package, the language, another empty one, then name and
    // version between dashes. Each %0D%0A is an escaped line break.
    const std::string body = "%0D%0A" + Util::MyEscapeURL(d.packageId()) + "%0D%0Aca%0D%0A%0D%0A" +
                             "---%20" + Util::MyEscapeURL(d.productName()) + "%20" + d.version() +
                             "%20---%0D%0A%0D%0A";
    EXPECT_EQ(launcher().urls()[0],
              "mailto:" + setting("supportMail") + "?subject=Game%20bugs&body=" + body);
    // A bare space would break the link, whichever part of it the space came from.
    EXPECT_EQ(launcher().urls()[0].find(' '), std::string::npos);
}

TEST_F(UtilTest, StoreLinksFollowThePlatformAndTheInstaller) {
    const std::string own = app_->device().packageId();
    // A desktop expects this page from both calls, even though the rating call is given com.x.
    const std::string devSearchWeb = setting("androidStoreSearchPage") + "pub:ZarpoGames+Cards";
    const struct {
        const char* name;
        PlatformKind kind;
        const char* installer;
        std::string package, rate, myApps, download;
    } cases[] = {
        {"AndroidFromAmazon", PlatformKind::Android, "com.amazon.venezia", "com.x",
         "amzn://apps/android?p=com.x", "market://search?q=pub:ZarpoGames+Cards",
         setting("androidStorePage") + own},
        {"AndroidFromItsStore", PlatformKind::Android, "com.android.vending", "com.x",
         "market://details?id=com.x", "market://search?q=pub:ZarpoGames+Cards",
         setting("androidStorePage") + own},
        {"IPhoneOwnApp", PlatformKind::IPhone, "", own,
         setting("appStoreScheme") + IphoneId::gameIdStatic(), setting("appStoreDeveloperPage"),
         setting("appStorePage") + IphoneId::gameIdStatic()},
        {"IPhoneOtherApp", PlatformKind::IPhone, "", "com.x", setting("appStoreScheme") + "com.x",
         setting("appStoreDeveloperPage"), setting("appStorePage") + IphoneId::gameIdStatic()},
        // No desktop program opens the store app's links: their web pages instead.
        {"Desktop", PlatformKind::Desktop, "", "com.x", devSearchWeb, devSearchWeb,
         setting("androidStorePage") + own},
    };
    // On Android the installer changes the rating link but not the developer search. The rating
    // link uses the package passed in, while the download link stays with the app's own, as the
    // iPhone case for com.x also shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform(c.kind);
        launcher().setInstaller(c.installer);
        // The launcher keeps its urls from case to case, so positions count from here: the rating
        // link first, the developer's apps second. The size is asserted before either is read.
        const std::size_t before = launcher().urls().size();
        Util::goToRateApp(services(), c.package);
        Util::goToMyAPPs(services());
        ASSERT_EQ(launcher().urls().size(), before + 2);
        EXPECT_EQ(launcher().urls()[before], c.rate);
        EXPECT_EQ(launcher().urls()[before + 1], c.myApps);
        EXPECT_EQ(Util::getDownloadLink(app_->device()), c.download);
    }
}

// The scheme decides, in upper or lower case. A url without one, or with a space inside it, is
// refused like a foreign scheme.
TEST_F(UtilTest, OnlyTheSchemesTheAppBuildsAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://example.com", true},
        {"mailto:someone@example.com", true},
        {"amzn://apps/android?p=x", true},
        {"itms-apps://apps.example.com/app/id1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan#Intent;end", false},
        {"data:text/html,hi", false},
        {"/no/scheme", false},
        {"", false},
        {"ht tp://x", false},
    };
    platform(PlatformKind::Android);  // links as given, no desktop form
    for (const auto& c : cases) {
        // A new capture for each url lets the check below demand exactly one line for a refusal
        // and none for an opened link.
        engine::DiagnosticsCapture log;
        const std::size_t before = launcher().urls().size();
        Util::goToURL(services(), c.url);
        EXPECT_EQ(launcher().urls().size(), before + (c.opened ? 1 : 0)) << c.url;
        EXPECT_EQ(log.lines().size(), c.opened ? 0u : 1u) << c.url;
    }
}

TEST_F(UtilTest, SharingUsesTheSystemOnPhonesAndTheClipboardWithAToastOnADesktop) {
    const std::string text = Util::shareText(services());
    EXPECT_EQ(text.find("#appname"), std::string::npos);
    EXPECT_NE(text.find(app_->device().productName()), std::string::npos);
    // Android and the desktop share one download link, so this text serves both. The iPhone's link
    // differs and is read again below, while that platform is still set.
    const std::string sent = text + " " + Util::getDownloadLink(app_->device());

    platform(PlatformKind::Android);
    Util::share(owner());
    platform(PlatformKind::IPhone);
    Util::share(owner(), "hi");
    ASSERT_EQ(launcher().shared().size(), 2u);
    EXPECT_EQ(launcher().shared()[0], sent);
    EXPECT_EQ(launcher().shared()[1], "hi " + Util::getDownloadLink(app_->device()));
    // Checked before the desktop step, which fills the clipboard and shows a toast itself.
    EXPECT_TRUE(launcher().clipboard().empty());
    EXPECT_TRUE(toasts().empty());

    platform(PlatformKind::Desktop);
    Util::share(owner());
    EXPECT_EQ(launcher().clipboard(), sent);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toastText(), i18n::Idioma::getText(app_->prefs(), "shared_to_clipboard"));
}

TEST_F(UtilTest, OnlyAnAndroidPhoneCanTellAnotherAppIsInstalled) {
    engine::DiagnosticsCapture log;
    // The app is marked as installed from the start, so the first two refusals come from the
    // platform and not from a missing app.
    launcher().setInstalled("com.other");
    EXPECT_FALSE(Util::isAppIsntalled(services(), "com.other"));
    platform(PlatformKind::IPhone);
    EXPECT_FALSE(Util::isAppIsntalled(services(), "com.other"));
    EXPECT_TRUE(log.lines().empty()) << "only Android asks";
    platform(PlatformKind::Android);
    EXPECT_TRUE(Util::isAppIsntalled(services(), "com.other"));
    EXPECT_FALSE(Util::isAppIsntalled(services(), "com.missing"));
    // One line for each of the two Android queries, whether the app was found or not.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{" ********LaunchOtherApp ", " ********LaunchOtherApp "}));
    // A failing query counts as "not installed"; its message is logged directly after the word
    // "exception", with no space between.
    launcher().failQueries("no package manager");
    EXPECT_FALSE(Util::isAppIsntalled(services(), "com.other"));
    EXPECT_EQ(log.lines().back(), "exceptionno package manager");
}

TEST_F(UtilTest, ToastsNeverStackAndGoWhenTheirTimeIsUp) {
    Util::showToast(owner(), "first", 1.5f);
    // While the first toast is up, a second request is dropped, neither queued nor put in its
    // place.
    Util::showToast(owner(), "second", 1.5f);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toastText(), "first");
    // The 84 frames here end just before the 1.5 seconds are over; the 12 that follow reach 1.6
    // and pass them. The third toast then shows that requests are accepted again.
    run(1.4);
    EXPECT_EQ(toasts().size(), 1u);
    run(0.2);
    EXPECT_TRUE(toasts().empty());
    Util::showToast(owner(), "third", 1.5f);
    EXPECT_EQ(toastText(), "third");
}

TEST_F(UtilTest, AToastWhoseOwnerGoesStaysUntilTheScreenIsLeft) {
    Util::showToast(owner(), "stays", 1.0f);
    // The toast's timer is a task of its owner and ends with it, so nothing takes the toast down:
    // it is still there after two seconds, twice its time.
    owner().node().destroy();
    run(2);
    EXPECT_EQ(toasts().size(), 1u);
    app_->tree().loadScreen("Empty");
    run(0.1);
    EXPECT_TRUE(toasts().empty());
}

// Highlighting takes 0.04 from a channel (0.5 to 0.46) and pressing takes 0.22 (0.2 to -0.02). The
// small blue and green values are chosen to fall below zero, which shows that nothing is clamped.
// Alpha stays at 0.8 when pressed.
TEST(ColorUtil, ButtonStatesDarkenWithoutClampingAndKeepMultiplierAndFade) {
    engine::ui::Button b;
    engine::ui::ColorBlock block = b.colors();
    // Set before the colours change, so the last two checks can tell that the block was updated
    // and not built anew.
    block.colorMultiplier = 2;
    block.fadeDuration = 0.5f;
    b.setColors(block);
    ColorUtil::setColorToButton({0.5f, 0.2f, 0.03f, 0.8f}, b);
    const auto& c = b.colors();
    EXPECT_EQ(c.normal, (engine::Color{0.5f, 0.2f, 0.03f, 0.8f}));
    EXPECT_FLOAT_EQ(c.highlighted.r, 0.46f);
    EXPECT_FLOAT_EQ(c.highlighted.b, -0.01f);
    EXPECT_FLOAT_EQ(c.pressed.g, -0.02f);
    EXPECT_FLOAT_EQ(c.pressed.a, 0.8f);
    EXPECT_EQ(c.selected, c.normal);
    EXPECT_EQ(c.disabled, c.normal);
    EXPECT_EQ(c.colorMultiplier, 2);
    EXPECT_EQ(c.fadeDuration, 0.5f);
}

}  // namespace
}  // namespace app
