// Every screen in every language, in a tall and a wide window: each text whole in its box at a
// readable size, never split inside a word, inside its button and the window, clear of the
// other texts; nothing to press or read under the banner or a toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppParams.h"
#include "design/AdvertDesign.h"
#include "design/GameServicePages.h"
#include "design/ShopScreen.h"
#include "dialogs/DialogDealNumber.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/WindowSize.h"
#include "engine/ads/ScriptedVideoNetwork.h"
#include "engine/purchases/PurchaseService.h"
#include "engine/ui/Text.h"
#include "i18n/Idioma.h"
#include "tests/design/ScreenCheck.h"
#include "tools/AppContext.h"

namespace design::test {
namespace {

using engine::WindowSize;

// Fourteen languages in two window shapes give 28 cases, and each case walks the whole list of
// screens below, so a line added here adds two full walks.
const char* const kLanguages[] = {"en", "es", "fr", "it", "de", "pt", "ru",
                                  "hu", "ca", "ro", "pl", "nl", "th", "no"};

// Built at the first call and shared by every case. A name listed here must be one the program
// registers, since each entry goes straight to loadScreen.
const std::vector<std::string>& screens() {
    static const std::vector<std::string> all = {"MainSceneZorarured",
                                                 "GameSceneZorarured",
                                                 "ConfigGameSceneZorarured",
                                                 "FinishGameSceneZorarured",
                                                 "MainSceneFreeCell",
                                                 "GameSceneFreeCell",
                                                 "FinishGameSceneFreeCell",
                                                 "MainSceneSpider",
                                                 "GameSceneSpider",
                                                 "FinishGameSceneSpider",
                                                 "Shop",
                                                 "StatisticsKlondike",
                                                 "StatisticsSpider",
                                                 "StatisticsFreeCell",
                                                 kLeaderboardsScreen,
                                                 kLeaderboardScreen,
                                                 kAchievementsScreen};
    return all;
}

struct Shape {
    const char* name;
    WindowSize size;
};
const Shape kShapes[] = {{"tall", {1080, 1920}}, {"wide", {1920, 1080}}};

struct Case {
    const char* language;
    Shape shape;
};
// GoogleTest finds this by its name and argument type, and prints a failing parameter as "en tall"
// instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.language << ' ' << c.shape.name;
}

// Every language with every shape, language first: en tall, en wide, es tall and so on.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* l : kLanguages)
        for (const Shape& s : kShapes) out.push_back({l, s});
    return out;
}

class EveryScreen : public ::testing::TestWithParam<Case> {
  protected:
    // The translation table is static and outlives a case, so it is emptied before the new
    // language is saved; texts of the previous case could otherwise answer for this one. The
    // language and window size are both set before any screen loads, because screens are built
    // from them.
    EveryScreen() {
        i18n::Idioma::translations().clear();
        i18n::Idioma::saveIdioma(app.prefs(), GetParam().language);
        app.tree().setScreenSize(GetParam().shape.size.width, GetParam().shape.size.height);
        // The cast to a reference throws std::bad_cast if the context ever carries another video
        // network, so the case stops here instead of running without a banner to check against.
        dynamic_cast<engine::ScriptedVideoNetwork&>(app.videoAds())
            .set("smallBanner", engine::ScriptedVideoNetwork::Fill::Ready);
        // Records on every mode, so the finish screens and menus show all their lines.
        for (int mode = 0; mode < 4; ++mode) {
            // Four and five digits, so the lines that carry these records are measured with wide
            // numbers and not with a single zero.
            app.prefs().setInt("win_matches" + std::to_string(mode), 1234);
            app.prefs().setInt("max_points" + std::to_string(mode), 12345);
        }
        // Numbered deals, so the finish screens offer to replay them.
        for (const char* game : {"klondike", "freecell", "spider"})
            app.prefs().setString(std::string("deal_number_") + game, "123456789");
    }
    // Leaves the shared table empty for whatever test runs next in the same program.
    ~EveryScreen() override { i18n::Idioma::translations().clear(); }

    // Plays simulated time in steps of a thirtieth of a second: run(3) is about 90 frames, and any
    // positive time gives at least one. Changes to the tree need such frames before they are
    // measured.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app.tree().runFrame(1.0 / 30);
    }
    // Three seconds let the load and the opening movements end, so that the checks measure a
    // screen at rest.
    void open(const std::string& screen) {
        app.tree().loadScreen(screen);
        run(3);
    }
    // Faults of what shows now, each line led by where it was seen.
    void check(const std::string& where) {
        // ADD_FAILURE does not stop the test, so one run lists the faults of all screens together.
        for (const std::string& f : textFaults(app.tree(), app.text()))
            ADD_FAILURE() << where << ": " << f;
        for (const std::string& f : coverFaults(app.tree(), app.text()))
            ADD_FAILURE() << where << ": " << f;
    }

    std::string tr(const char* tag) { return i18n::Idioma::getText(app.prefs(), tag); }
    // A null node is skipped, so the result of find can be passed directly; a node that is found
    // must carry a Text.
    void setText(engine::Node* n, const std::string& text) {
        if (n) n->getComponent<engine::ui::Text>()->setText(text);
    }
    // A toast over what shows, as the games raise them, with the longest message they carry.
    engine::Node& toast(const char* templ, const std::string& message) {
        // The caller must destroy the returned node and run some frames before the next check, or
        // the toast would count as a cover there too.
        engine::Node* t = app.tree().instantiate(templ);
        setText(t->find("Toast/TextToast"), message);
        run(0.5);
        return *t;
    }
    // The notification dialog of a menu with its longest texts and all three buttons.
    bool showNotification() {
        // Fills the dialog by hand instead of through a stored record, so the longest texts can
        // stand in it together. It returns false where the screen has no such dialog, and
        // otherwise leaves it open for the caller to close.
        engine::Node* dialog = app.tree().findByName("DialogNotification");
        engine::Node* body = dialog ? dialog->find("Body") : nullptr;
        if (!body) return false;
        body->setActive(true);
        setText(body->find("ImageBackground/PanelVertical/PanelSubtitle/TextTitleMessage"),
                tr("congratulations"));
        setText(body->find("ImageBackground/PanelVertical/TextMessage"), tr("compartir_punts"));
        const char* buttons[] = {"download", "later", "close"};
        for (int i = 0; i < 3; ++i)
            setText(body->find("ImageBackground/Buttons2/Button" + std::to_string(i) + "/Text"),
                    tr(buttons[i]));
        run(0.5);
        return true;
    }

    // Every dialog the screen carries, each opened alone over it.
    void checkDialogs(const std::string& screen) {
        // The bodies are gathered first and opened afterwards, since opening one and running
        // frames may change the tree during the walk. The final false makes the walk include
        // inactive nodes; closed dialogs would be missed without it.
        std::vector<engine::Node*> bodies;
        app.tree().forEachInDrawOrder(
            [&](engine::Node& n) {
                // Matches DialogsLibrary/<dialog>/Body. The notification is left out because
                // showNotification opens it with its own texts.
                if (n.name() == "Body" && n.parent() && n.parent()->parent() &&
                    n.parent()->parent()->name() == "DialogsLibrary" &&
                    n.parent()->name() != "DialogNotification")
                    bodies.push_back(&n);
            },
            false);
        for (engine::Node* body : bodies) {
            body->setActive(true);
            run(0.5);
            check(screen + " with " + body->parent()->name());
            // Closed before the next one opens, as the checks treat only one dialog as the top
            // one.
            body->setActive(false);
            run(0.1);
        }
    }

    // The deal-number dialog with each of its refusals, the second with the longest number.
    void checkDealNumber(const std::string& screen) {
        engine::Node* body = app.tree().findByName("DialogDealNumber");
        auto* dialog =
            body ? body->find("Body")->getComponent<dialogs::DialogDealNumber>() : nullptr;
        if (!dialog) return;
        // The first pass submits with nothing typed, the second after ten digits entered one by
        // one. Each pass opens the dialog anew, so the refusal of the first does not linger in the
        // second.
        for (const std::string typed : {"", "1234567890"}) {
            dialog->open(0);
            run(0.3);
            for (char d : typed) dialog->typeDigit(d);
            dialog->submit();
            run(0.3);
            check(screen + " with the deal number \"" + typed + "\" refused");
            dialog->close();
            run(0.1);
        }
    }

    // Must stay above app: members are built in the order they are declared, and app binds to what
    // this pointer holds.
    std::unique_ptr<tools::AppContext> program = tools::AppContext::headless(7);
    tools::AppContext& app = *program;
};

// All screens of a case share one context, so each step undoes what it showed and runs a few
// frames before the next. Something left open would be blamed on the following screen.
TEST_P(EveryScreen, ShowsEveryTextWholeAndNothingUnderTheBannerOrAToast) {
    for (const std::string& screen : screens()) {
        // Each from the menu, which shows the banner (the shop hides it).
        open("MainSceneZorarured");
        open(screen);
        check(screen);
        checkDialogs(screen);
        checkDealNumber(screen);
        if (screen == "Shop") {
            // The video's offer says what it pays.
            engine::Node* reward = app.tree().findByName("Buttonreward_video");
            // A failed ASSERT leaves the whole test body, so the remaining screens of this case
            // are not checked; it guards the pointer used below.
            ASSERT_NE(reward, nullptr);
            std::string pays = tr("pack_coins");
            // The 3 is the length of "{n}". A translation without that mark makes find return
            // npos, and replace then throws std::out_of_range, which fails the test.
            pays.replace(pays.find("{n}"), 3, "+" + std::to_string(app::AppParams::rewardedCoins));
            EXPECT_EQ(reward->find("TextReward")->getComponent<engine::ui::Text>()->text(), pays);
            // The product carries the English "350 coins", while the dialog is expected to show
            // the translated pack_coins with 350 in it.
            engine::Product pack{"compra_coins_1", "compra_coins_1", true, "0,99 €", "350 coins"};
            showPurchaseConfirmation(app.tree(), pack, [](bool) {});
            run(0.3);
            engine::Node* dialog = app.tree().findByName("PurchaseConfirmation");
            ASSERT_NE(dialog, nullptr);
            // The pack is named in the player's language.
            std::string name = tr("pack_coins");
            name.replace(name.find("{n}"), 3, "350");
            EXPECT_EQ(dialog->find("ImageBackground/TextProduct")
                          ->getComponent<engine::ui::Text>()
                          ->text(),
                      name);
            check(screen + " with the purchase confirmation");
            // Has to go before the toast check: coverFaults takes a PurchaseConfirmation for an
            // open dialog and would then excuse everything a toast hides beneath it.
            dialog->destroy();
            run(0.1);
        }
        // Shown by hand, as the test plays no game that would bring the button up; screens without
        // it skip this step.
        if (engine::Node* finish = app.tree().findByName("ButtonAutocompletar")) {
            finish->setActive(true);
            run(0.2);
            check(screen + " with the automatic finish");
            finish->setActive(false);
        }
        engine::Node& t = toast("CanvasToast", tr("maxCardsMove"));
        check(screen + " with a toast");
        t.destroy();
        run(0.1);
        // The first menu of a run carries the notification dialog.
        const bool menu = screen == "MainSceneZorarured";
        // The call itself opens the dialog, so on the menu it stays open for the checks below.
        // Elsewhere it must find nothing.
        EXPECT_EQ(showNotification(), menu) << screen;
        if (menu) {
            check(screen + " with a notification");
            engine::Node& gift = toast("CanvasToastDailyCoins", tr("daily_coins"));
            check(screen + " with a notification and the daily gift");
            gift.destroy();
            // With the dialog closed, the same toast is judged against the whole screen and no
            // longer against the dialog's texts and buttons alone.
            app.tree().findByName("DialogNotification")->find("Body")->setActive(false);
            run(0.1);
            engine::Node& alone = toast("CanvasToastDailyCoins", tr("daily_coins"));
            check(screen + " with the daily gift");
            alone.destroy();
            run(0.1);
        }
    }
}

TEST_P(EveryScreen, ShowsTheRewardedVideosTextsWhole) {
    open("MainSceneZorarured");
    // The stage hangs from the persistent root, apart from the loaded menu, and takes the size of
    // the world so the advertisement is laid out against the full window.
    engine::Node& stage = app.tree().persistentRoot().createChild("Stage");
    stage.setSize(app.tree().camera().worldSize());
    engine::Node& advert = buildAdvert(stage, engine::AdFormat::Rewarded, 0);
    // The stage shows an upright advertisement whole in a wide world, smaller.
    const float fit = std::min(1.0f, app.tree().camera().worldSize().y / 40);
    // A world 30 units high gives 30 / 40 = 0.75; from 40 units up the scale stays 1.
    advert.setLocalScale({fit, fit, 1});
    run(0.2);
    ASSERT_NE(advert.find("ButtonSkip"), nullptr);
    // Limited to the advertisement, because the menu is still loaded under it and its texts would
    // be reported as meeting the advertisement's.
    for (const std::string& f : textFaults(app.tree(), app.text(), &advert))
        ADD_FAILURE() << "rewarded video: " << f;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, EveryScreen, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence "en_tall"; the name can be used in a test filter.
                             return std::string(info.param.language) + '_' + info.param.shape.name;
                         });

}  // namespace
}  // namespace design::test
