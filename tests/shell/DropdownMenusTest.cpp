// The drop-down menu on the three menu screens, driven by scripts as a player would: the menu
// button, the close area and the six entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessScreen.h"
#include "i18n/Idioma.h"
#include "tests/app/LogLines.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace shell {
namespace {

using Json = nlohmann::json;

struct MenuCase {
    const char* screen;
    bool moving;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.screen << (c.moving ? " (gliding)" : " (jumping)");
}

class DropdownMenus : public ::testing::TestWithParam<MenuCase> {
  protected:
    ~DropdownMenus() override { i18n::Idioma::translations().clear(); }
    // Runs the lines after loading the screen; "" when they all ran, else the complaint.
    std::string run(const std::string& lines) {
        out.str("");
        std::istringstream in("load " + std::string(GetParam().screen) + "\nwait 1\n" + lines);
        std::ostringstream err;
        return tools::ScriptRunner(*app, screen, out, err).run(in, "menu") == 0 ? "" : err.str();
    }
    // Opens the menu and waits for it to settle.
    static std::string open() { return "tap ButtonMenu\nwait 1\n"; }

    std::unique_ptr<tools::AppContext> app = tools::AppContext::headless(3);
    engine::HeadlessScreen screen{1080, 1920, app->pictures(), app->text()};
    std::ostringstream out;
};

TEST_P(DropdownMenus, TheMenuButtonOpensAndClosesThePanel) {
    EXPECT_EQ(run("expect Dropdown panel [-146,55]\n" + open() +
                  "expect Dropdown panel [-146,-725]\n"
                  "expect CanvasMenu/Dropdown/CloseArea active true\n"
                  "tap ButtonMenu\nwait 1\n"
                  "expect Dropdown panel [-146,55]\n"
                  "expect CanvasMenu/Dropdown/CloseArea active false\n"),
              "");
}

// Beside the panel a press closes it: gliding, by a toggle; jumping, by hiding it, and the
// menu button brings it down again.
TEST_P(DropdownMenus, ThePressBesideThePanelClosesItAndTheButtonReopensIt) {
    const std::string closed = GetParam().moving
                                   ? "expect Dropdown panel [-146,55]\n"
                                   : "expect CanvasMenu/Dropdown/VerticalLayout active false\n";
    EXPECT_EQ(run(open() + "tap CanvasMenu/Dropdown/CloseArea\nwait 1\n" + closed +
                  "expect CanvasMenu/Dropdown/CloseArea active false\n" + open() +
                  "expect CanvasMenu/Dropdown/VerticalLayout visible true\n"
                  "expect Dropdown panel [-146,-725]\n"),
              "");
}

// Share, rate, problem report and more games each close the panel and reach the system; the
// scripted run records what they asked for.
TEST_P(DropdownMenus, TheLinkEntriesCloseThePanelAndOpenTheirLinks) {
    std::string lines;
    for (const char* entry : {"ButtonShare", "ButtonRate", "ButtonSendMail", "ButtonMyAPPs"})
        lines += open() + "tap " + entry + "\nwait 1\nexpect Dropdown panel [-146,55]\n";
    ASSERT_EQ(run(lines + "opened\n"), "");
    const Json opened = Json::parse(out.str());
    ASSERT_EQ(opened["shared"].size(), 1u);
    EXPECT_NE(opened["shared"][0].get<std::string>().find("Download it here: https://"),
              std::string::npos);
    ASSERT_EQ(opened["urls"].size(), 3u);
    // Off the phones both the store page and the developer's apps are the developer's search.
    const std::string search = "https://store.example.com/store/search?q=pub:ZarpoGames+Cards";
    EXPECT_EQ(opened["urls"][0], search);
    EXPECT_EQ(opened["urls"][1].get<std::string>().rfind("mailto:support@example.com?", 0), 0u);
    EXPECT_EQ(opened["urls"][2], search);
}

TEST_P(DropdownMenus, AboutAndLanguageOpenTheirDialogsOverTheClosedPanel) {
    app::test::LogLines log;
    // Past the daily coins' greeting, which lies over the about box's button for a while.
    EXPECT_EQ(run("wait 5\n" + open() +
                  "tap ButtonAbout\nwait 1\n"
                  "expect DialogsLibrary/DialogAbout/Body visible true\n"
                  "expect Dropdown panel [-146,55]\n"
                  "tap DialogsLibrary/DialogAbout/Body/ImageBackground/ButtonOK\nwait 1\n" +
                  open() +
                  "tap ButtonLanguage\nwait 1\n"
                  "expect DialogsLibrary/DialogChangeLanguage/Body visible true\n"
                  "tap Button_de\nwait 1\n"
                  "expect CanvasMenu/Dropdown/VerticalLayout/ButtonShare/Label text Teilen\n"),
              "");
    // Two of the menus switch the log off.
    if (app::Logs::isDebug) {
        EXPECT_THAT(log.lines(), ::testing::Contains("changeIdioma() de"));
    }
}

INSTANTIATE_TEST_SUITE_P(, DropdownMenus,
                         ::testing::Values(MenuCase{"MainSceneZorarured", true},
                                           MenuCase{"MainSceneFreeCell", true},
                                           MenuCase{"MainSceneSpider", false}));

}  // namespace
}  // namespace shell
