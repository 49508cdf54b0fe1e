/*
 * Plays text scripts through whole runs of the program and follows one notification over several
 * days. The fixture builds a new program for a run and discards it afterwards; only the store
 * file, the server and the captured output remain, so a later day sees what an earlier one saved.
 * Checks written in the script surface as the exit code, while dumped requests and preferences are
 * parsed from the output. The last test launches the built binary instead, with deployment
 * settings that lack the addresses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "dialogs/ReadMoreGames.h"
#include "dialogs/RemoteLimits.h"
#include "engine/backend/headless/HeadlessScreen.h"
#include "engine/http/HelperHttp.h"
#include "engine/prefs/Prefs.h"
#include "nethelper/PictureCodec.h"
#include "tests/app/LogLines.h"
#include "tests/engine/HttpTestServer.h"
#include "tools/AppContext.h"
#include "tools/ScriptRunner.h"

namespace dialogs::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr char kBody[] = "CanvasDialogs/DialogsLibrary/DialogNotification/Body";

// Scripted runs of the program, one per day, sharing a store file and a local server.
class NotificationScript : public ::testing::Test {
  protected:
    // The first and third fields of this reply, 41 and com.other.cards, come back later as parts
    // of a preference key.
    NotificationScript() {
        server.route("/notifications.php",
                     {.body = R"(["41","3","com.other.cards","Our new game","pic7",""])"});
        server.route(
            "/uc", {.body = *nethelper::PictureCodec::encodePng(engine::Image(16, 16, 0xffc0a000)),
                    .contentType = "image/png"});
        server.route(std::string(ReadMoreGames::kPath) + "/games.txt",
                     {.body = "Royal Cards\nMore Cards"});
        // Clears a file left by a crashed process that had the same id; a missing file is no
        // error.
        fs::remove(store);
    }
    ~NotificationScript() override { fs::remove(store); }

    // Runs `script` on the given day at 10:00 UTC; the exit code, with the output in `out`.
    int runOnDay(int day, const std::string& script) {
        // Day 24 gives 2026-12-24 10:00 UTC. The date is handed to the program, so the real clock
        // does not decide which day it is.
        const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / day} + 10h;
        auto program = tools::AppContext::headless(
            1, engine::Prefs::openFile(store), start,
            std::make_unique<engine::HelperHttp>(RemoteLimits::options()));
        engine::HeadlessScreen screen{1080, 1920, program->pictures(), program->text()};
        // Emptied so that the output holds this run alone and can be parsed as one JSON document.
        out.str("");
        err.str("");
        // The server's address goes first, so a script can still replace it with an http-base line
        // of its own.
        std::istringstream in("http-base " + server.base() + "\n" + script);
        return tools::ScriptRunner(*program, screen, out, err).run(in, "day.script");
    }

    // The program's log: the games list read at each start is written there, a line a game.
    app::test::LogLines log;
    engine::test::HttpTestServer server;
    // The process id keeps test processes running side by side from sharing a store.
    const fs::path store = fs::temp_directory_path() /
                           ("notification-script-" + std::to_string(::getpid()) + ".sqlite");
    std::ostringstream out, err;
};

TEST_F(NotificationScript, AdvertisementShowsTheNextDayAndNoThanksEndsIt) {
    const std::string body = kBody;
    // On the first day the store is empty, so nothing is shown; this run only fetches the message
    // for later.
    ASSERT_EQ(runOnDay(24, "load Dialogs\nwait 0.5\nexpect " + body + " active false\nhttp\n"), 0)
        << err.str();
    const auto asked = nlohmann::json::parse(out.str());
    ASSERT_EQ(asked.at("requests").size(), 3u) << out.str();  // query, games list, picture
    // A superset match, since the log may hold other lines as well.
    EXPECT_THAT(log.lines(), ::testing::IsSupersetOf({"Royal Cards", "More Cards"}));

    // Shows the message fetched the day before, taps Button0, checks that the body goes away and
    // dumps the preferences.
    ASSERT_EQ(runOnDay(25,
                       "load Dialogs\nwait 0.5\n"
                       "expect " +
                           body +
                           " active true\n"
                           "expect " +
                           body +
                           "/ImageBackground/PanelVertical/PanelSubtitle/"
                           "ImageTitleMessage active true\n"
                           "tap " +
                           body +
                           "/ImageBackground/Buttons2/Button0\n"
                           "expect " +
                           body + " active false\nprefs\n"),
              0)
        << err.str();
    const auto prefs = nlohmann::json::parse(out.str());
    // The key is NO_MORE, then the package name, then the id 41.
    EXPECT_EQ(prefs.at("NO_MOREcom.other.cards41").at("value"), 1);

    // The server still offers notification 41, so it is the stored choice that keeps the body
    // hidden.
    ASSERT_EQ(runOnDay(27, "load Dialogs\nwait 0.5\nexpect " + body + " active false\n"), 0)
        << err.str();
}

TEST_F(NotificationScript, ServerDownLeavesTheRunAndTheStoreAsTheyWere) {
    // A run with the server up fills the store, giving the next day something to show.
    ASSERT_EQ(runOnDay(24, "load Dialogs\nwait 0.5\n"), 0) << err.str();
    ASSERT_EQ(
        runOnDay(25, "http-base " + engine::test::HttpTestServer::refusedBase() +
                         "\nload Dialogs\nwait 0.5\nexpect " + kBody + " active true\nhttp\n"),
        0)
        << err.str();
    EXPECT_NE(out.str().find("connect-failed"), std::string::npos) << out.str();
    // An address of the wrong scheme ends the script with code 2, unlike the 0 of a run that
    // passes.
    EXPECT_EQ(runOnDay(25, "http-base ftp://example.com\n"), 2);
    EXPECT_NE(err.str().find("http-base wants an http or https address"), std::string::npos);
}

// Uses a real process because the settings file is chosen through an environment variable. The
// screen is loaded twice so that a repeated notice would show up.
TEST(NotificationWithoutEndpoints, NothingIsAskedAndEachMissingAddressIsSaidOnce) {
    const fs::path script =
        fs::temp_directory_path() / ("no-endpoints-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before the program starts.
    std::ofstream(script) << "load Dialogs\nwait 0.2\nload Dialogs\nwait 0.2\nhttp\n";
    const fs::path out = script.string() + ".out", err = script.string() + ".err";
    // Output and errors go to separate files because the request log and the notices are checked
    // apart.
    const std::string cmd = std::string("SOLITAIRE_DEPLOYMENT='") + TEST_FIXTURES_DIR +
                            "/dialogs/no-endpoints.ini' '" + APP_BINARY_PATH +
                            "' --headless --script '" + script.string() + "' >'" + out.string() +
                            "' 2>'" + err.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string asked = read(out), said = read(err);
    // Removed before the expectations, which work on the strings already read.
    fs::remove(script);
    fs::remove(out);
    fs::remove(err);
    EXPECT_EQ(asked.find("\"url\""), std::string::npos) << asked;
    EXPECT_NE(asked.find("\"setting\":\"pathNotification\""), std::string::npos) << asked;
    for (const char* setting : {"pathNotification", "moreGamesServer"}) {
        const std::string line =
            std::string("the deployment settings give no address for \"") + setting + "\"";
        const auto first = said.find(line);
        EXPECT_NE(first, std::string::npos) << said;
        // Searches again from just past the first match. Had there been none, npos + 1 wraps to 0
        // and the search again finds nothing, so only the check above fails.
        EXPECT_EQ(said.find(line, first + 1), std::string::npos) << "said once: " << said;
    }
}

}  // namespace
}  // namespace dialogs::test
