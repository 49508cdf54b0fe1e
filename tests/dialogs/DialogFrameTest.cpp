/*
 * Exercises the dialogs other than the notification and rate prompts: their size by orientation,
 * their palette colours, the back key, the about box and the games list. A test first sets up what
 * the dialogs read (orientation, preferences, HTTP answers), then loads a screen, and then
 * inspects the resulting nodes by path. After a node is activated or an orientation is changed, a
 * frame is stepped before the result is read, since the components react during frames. Screens
 * needed by a single test are registered there, with a builder that assembles the nodes by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "design/Placement.h"
#include "dialogs/DialogAbout.h"
#include "dialogs/DialogDefault.h"
#include "dialogs/DialogDefaultColors.h"
#include "dialogs/ReadMoreGames.h"
#include "engine/Diagnostics.h"
#include "engine/ui/Image.h"
#include "i18n/Idioma.h"
#include "tests/dialogs/DialogFixture.h"

namespace dialogs::test {
namespace {

using engine::Color;
using engine::Node;
using engine::Orientation;

const std::string kAboutPanel = std::string(kAbout) + "/ImageBackground";

TEST_F(DialogFixture, PanelIsHalvedOnALandscapeScreen) {
    storeRecord("5;5;p;Hello;;");
    // The node is looked up at each call, so the value read belongs to the screen loaded last and
    // not to a node from the load before.
    const auto panelScale = [this] {
        return node(std::string(kNotification) + "/ImageBackground")->localScale().x;
    };
    device.setScreenOrientation(Orientation::LandscapeRight);
    load();
    EXPECT_FLOAT_EQ(panelScale(), 0.5f);
    device.setScreenOrientation(Orientation::Portrait);
    load();
    EXPECT_FLOAT_EQ(panelScale(), 1.0f);
}

// A dialog that follows the device, on a small screen of its own.
class AutoScale : public DialogFixture {
  protected:
    // The tree is built with just the nodes that the scaling touches: a palette on the library,
    // the dialog script on Body and the panel image below it. isAutoScale is set inside the
    // builder, so it already holds when the component runs its first frame.
    AutoScale() {
        tree.registerScreen("Turning", [](engine::SceneTree&, Node& root) {
            Node& library = root.createChild("Library");
            library.addComponent<DialogDefaultColors>();
            Node& dialog = library.createChild("Dialog");
            Node& body = dialog.createChild("Body");
            body.addComponent<DialogDefault>().isAutoScale = true;
            body.createChild("ImageBackground").addComponent<engine::ui::Image>("dialog_panel");
        });
        load("Turning");
    }
    float scale() { return tree.findPath("Library/Dialog/Body/ImageBackground")->localScale().x; }
    // Both orientations are set before the single step, so the dialog sees them as a pair within
    // one frame. Stepping between the two calls would add a state that the tests do not mean to
    // check.
    void hold(Orientation deviceHeld, Orientation screen) {
        device.setDeviceOrientation(deviceHeld);
        device.setScreenOrientation(screen);
        step();
    }
};

TEST_F(AutoScale, FollowsTheDeviceBeforeTheScreenTurns) {
    ASSERT_FLOAT_EQ(scale(), 1.0f);
    // The device is already turned while the screen is still upright, and the scale must drop from
    // 1.0 to 0.5 in that same frame. The next call lets the screen catch up, which must not halve
    // the panel a second time to 0.25.
    hold(Orientation::LandscapeLeft, Orientation::Portrait);
    EXPECT_FLOAT_EQ(scale(), 0.5f) << "as soon as the device reports landscape";
    hold(Orientation::LandscapeLeft, Orientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    hold(Orientation::Portrait, Orientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "back upright before the screen turns back";
    // FaceUp is neither upright nor sideways, so the scale reached in the step before has to
    // stand.
    hold(Orientation::FaceUp, Orientation::Portrait);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a device lying flat changes nothing";
}

// Unlike the test above, the screen never leaves Portrait here. There, an upright device under a
// landscape screen brought the scale back to 1.0; here, the upright device meets a screen that is
// already upright and the scale stays at 0.5.
TEST_F(AutoScale, OnAScreenLockedUprightItStaysHalved) {
    hold(Orientation::LandscapeRight, Orientation::Portrait);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    hold(Orientation::Portrait, Orientation::Portrait);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(DialogFixture, PaletteColoursAllButGridButtons) {
    // The design has its own buttons, but this test needs one below a node named GridChoices, so
    // the builder adds it to the about panel. It is in place before the palette is applied, which
    // makes it a real candidate for colouring.
    tree.registerScreen("Grid", [](engine::SceneTree&, Node& root) {
        design::addDialogs(root, false);
        Node& panel = *root.find("DialogsLibrary/DialogAbout/Body/ImageBackground");
        Node& grid = panel.createChild("GridChoices");
        grid.createChild("Choice").addComponent<engine::ui::Button>();
    });
    load("Grid");
    node(kAbout)->setActive(true);
    step();
    const auto* palette = node("DialogsLibrary")->getComponent<DialogDefaultColors>();
    const auto colorsOf = [this](const std::string& path) {
        return node(path)->getComponent<engine::ui::Button>()->colors();
    };
    const auto ok = colorsOf(kAboutPanel + "/ButtonOK");
    EXPECT_EQ(ok.normal, palette->colorButtons);
    // The pressed colour is derived from the normal one by taking 0.22 off the green channel. The
    // subtraction is done in floats, hence a tolerance instead of equality.
    EXPECT_NEAR(ok.pressed.g, palette->colorButtons.g - 0.22f, 1e-5);
    // A default ColorBlock is what a Button starts with, so equality means that the palette passed
    // this button by.
    EXPECT_EQ(colorsOf(kAboutPanel + "/GridChoices/Choice"), engine::ui::ColorBlock{})
        << "design colours kept";
    EXPECT_EQ(node(kAboutPanel + "/ButtonOK/Text")->getComponent<engine::ui::Text>()->color(),
              palette->colorButtonsText);
    EXPECT_EQ(node(kAboutPanel + "/TextAppName")->getComponent<engine::ui::Text>()->color(),
              palette->colorTexts);
    EXPECT_EQ(node(kAboutPanel)->getComponent<engine::ui::Image>()->tint(),
              palette->colorBackground);
    EXPECT_EQ(node(kAbout)->getComponent<engine::ui::Image>()->tint(),
              palette->colorBackgroundTransparent);
}

// The back key closes an open dialog through its OK button instead of acting on the screen
// beneath (a menu's back key leaves the app); once it is closed the key reaches screens again.
TEST_F(DialogFixture, TheBackKeyClosesAnOpenDialogFirst) {
    load();
    node(kAbout)->setActive(true);
    step();
    // The taker is filled only while a dialog is open, and input hands the back key to it. It has
    // to be empty again after closing, otherwise the next press would not reach the screen.
    ASSERT_TRUE(static_cast<bool>(tree.input().backKeyTaker));
    tree.input().backKey();
    step();
    EXPECT_FALSE(shown(kAbout));
    EXPECT_FALSE(static_cast<bool>(tree.input().backKeyTaker));
}

TEST_F(DialogFixture, AboutBoxShowsTheAppEachTimeAndOkHidesIt) {
    load();
    ASSERT_FALSE(shown(kAbout));
    node(kAbout)->setActive(true);
    step();
    EXPECT_EQ(text(kAboutPanel + "/TextAppName"), APP_PRODUCT_NAME);
    EXPECT_EQ(text(kAboutPanel + "/TextVersion"), APP_VERSION);
    EXPECT_EQ(text(kAboutPanel + "/TextDeveloped"), APP_COMPANY_NAME);
    EXPECT_EQ(node(kAboutPanel + "/ImageAppLogo")->getComponent<engine::ui::Image>()->picture(),
              "ic_launcher");
    EXPECT_EQ(text(kAboutPanel + "/ButtonOK"), "OK");
    // The text is spoiled on purpose: without this, the check after the second activation would
    // pass even if the box were filled only once.
    node(kAboutPanel + "/TextAppName")->getComponent<engine::ui::Text>()->setText("changed");
    click(kAboutPanel + "/ButtonOK");
    EXPECT_FALSE(shown(kAbout));
    node(kAbout)->setActive(true);
    step();
    EXPECT_EQ(text(kAboutPanel + "/TextAppName"), APP_PRODUCT_NAME) << "refreshed when shown";
    // The order matters: the language is stored first, updateTranslations then reads it from the
    // preferences, and the load after that builds the labels from the new table.
    prefs->setString("IDIOMA", "es");
    i18n::Idioma::updateTranslations(*prefs);
    load();
    node(kAbout)->setActive(true);
    step();
    EXPECT_EQ(text(kAboutPanel + "/ButtonOK"), "Aceptar");
    // The table serves the whole run: back to English for the tests after this one.
    prefs->setString("IDIOMA", "en");
    i18n::Idioma::updateTranslations(*prefs);
}

TEST_F(DialogFixture, GamesListIsWrittenLineByLine) {
    // The body is split at line breaks and the piece after the last one counts too, so
    // "first\nsecond\n" gives three lines, the third of them empty.
    http.answer("http://local/APPS/DIDURAVA/moregames/games.txt", {.body = "first\nsecond\n"});
    tree.registerScreen("More", [](engine::SceneTree&, Node& root) {
        root.createChild("More").addComponent<ReadMoreGames>();
    });
    engine::DiagnosticsCapture capture;
    load("More");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "second", ""}));
    ReadMoreGames games;
    EXPECT_EQ(games.getURL(), "https://www.example.com/APPS/DIDURAVA/moregames/games.txt");
    EXPECT_EQ(games.getURLImatge("a.png"),
              "https://www.example.com/APPS/DIDURAVA/moregames/img/a.png");
}

// No answer is registered for the list, so the body is empty. Splitting it still yields one empty
// piece, hence one empty line and not none.
TEST_F(DialogFixture, FailedGamesListWritesItsEmptyBody) {
    tree.registerScreen("More", [](engine::SceneTree&, Node& root) {
        root.createChild("More").addComponent<ReadMoreGames>();
    });
    engine::DiagnosticsCapture capture;
    load("More");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{""});
}

}  // namespace
}  // namespace dialogs::test
