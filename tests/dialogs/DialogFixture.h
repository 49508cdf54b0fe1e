#pragma once

// A menu-like screen that carries the dialogs ("Menu"), on headless services whose HTTP is
// scripted and whose requests go to "http://local" with the deployment's paths.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/Logs.h"
#include "design/DialogsDesign.h"
#include "dialogs/DialogNotification.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace dialogs::test {

// Paths of the dialogs on the menu.
inline constexpr char kNotification[] = "DialogsLibrary/DialogNotification/Body";
inline constexpr char kRate[] = "DialogsLibrary/DialogRateUs/Body";
inline constexpr char kAbout[] = "DialogsLibrary/DialogAbout/Body";
inline constexpr char kPanel[] = "DialogsLibrary/DialogNotification/Body/ImageBackground/";

class DialogFixture : public ::testing::Test, public engine::HeadlessPlatform {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr char kQuery[] = "http://local/notifications.php";
    static constexpr char kPictures[] = "http://local/uc";

    DialogFixture() {
        // 2026-12-24 10:00 UTC.
        clock = engine::VirtualClock(
            std::chrono::sys_days{std::chrono::year{2026} / std::chrono::December / 24} +
            std::chrono::hours(10));
        http.setBaseAddress("http://local");
        tree.registerScreen(
            "Menu", [](engine::SceneTree&, engine::Node& root) { design::addDialogs(root); });
        tree.registerScreen("Plain", [](engine::SceneTree&, engine::Node&) {});
        tree.camera().setScreenSize(1080, 1920);
        device.setScreenSize(1080, 1920);
        DialogNotification::shaMostrat = false;
        // Tests read the dialogs' log lines: on, whatever a menu of an earlier test chose.
        app::Logs::isDebug = true;
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) tree.runFrame(kFrame);
    }
    // Loads the menu again, as each visit of the player does, and lets its requests end
    // (pictures are decoded in the network helper, in real time).
    void load(const std::string& screen = "Menu") {
        tree.loadScreen(screen);
        step(8);
        settle();
    }
    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (http.pending() > http.held() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            step();
        }
    }
    void nextDay() { clock.advance(86400); }

    engine::Node* node(const std::string& path) const { return tree.findPath(path); }
    bool shown(const std::string& path) const {
        const engine::Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path) const {
        const engine::Node* n = node(path);
        const auto* t = n ? n->getComponentInChildren<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    void click(const std::string& path) {
        engine::Node* n = node(path);
        ASSERT_NE(n, nullptr) << path;
        n->getComponent<engine::ui::Button>()->click();
        step();
    }

    // A record as the store keeps it, after the very first visit.
    void storeRecord(const std::string& stored) {
        prefs->setInt(DialogNotification::kFirstTimeOpenApp, 1);
        prefs->setString(DialogNotification::kTextInformation, stored);
    }
    std::string storedRecord() const {
        return prefs->getString(DialogNotification::kTextInformation, "<none>");
    }
    std::vector<std::string> urlsOpened() const { return launcher.urls(); }

    engine::SceneTree tree{services()};
};

}  // namespace dialogs::test
