/*
 * Plays the dialogs against a local server that can stall, trickle, send garbage or return errors,
 * then checks what is left in the store and in the log. A table row pairs one answer for the
 * notification query with one for the picture, and states the expected outcome. The fixture fills
 * the preferences and points the client at the server. The test body then sets the routes, loads
 * the screen and runs frames until no request is pending. A separate test repeats this against an
 * address that refuses connections.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "design/DialogsDesign.h"
#include "dialogs/DialogNotification.h"
#include "dialogs/NotificationRecord.h"
#include "engine/Base64.h"
#include "engine/SceneTree.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/http/HelperHttp.h"
#include "nethelper/PictureCodec.h"
#include "tests/app/LogLines.h"
#include "tests/engine/HttpTestServer.h"
#include "tests/engine/JpegBytes.h"

namespace dialogs::test {
namespace {

using namespace std::chrono_literals;
using engine::test::HttpTestServer;
using Fault = HttpTestServer::Fault;
using Route = HttpTestServer::Route;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Splits at the semicolons into six fields, the last one empty; a fetched picture ends up there as
// Base64. The leading 5 differs from the 6 the server offers, so the first field tells whether the
// reply replaced this record.
const std::string kStored = "5;3;com.other.cards;Try it;pic;";

std::string jpeg(int w, int h) {
    return engine::test::jpegOf(w, h, 0x145AC8);
}

struct NetworkCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    Route query;    // the notification service
    Route picture;  // the picture host
    // What the store holds afterwards; "" for the stored record unchanged.
    std::string stored;
    // The size of the stored picture, when one is expected.
    int pictureWidth = 0;
    // What the log says of it; "" when it says nothing.
    std::string said = "";
};
// GoogleTest finds this by argument-dependent lookup; without it a failure would print the struct
// as raw bytes.
void PrintTo(const NetworkCase& c, std::ostream* os) {
    *os << c.name;
}

// The dialogs on a real HTTP client talking to a local server.
class NotificationNetwork : public ::testing::TestWithParam<NetworkCase>,
                            public engine::HeadlessPlatform {
  protected:
    // Everything here has to be in place before the test calls loadScreen.
    NotificationNetwork() {
        curl.setBaseAddress(server.base());
        tree.registerScreen(
            "Menu", [](engine::SceneTree&, engine::Node& root) { design::addDialogs(root); });
        prefs->setInt(DialogNotification::kFirstTimeOpenApp, 1);
        prefs->setString(DialogNotification::kTextInformation, kStored);
        // A static flag outlives the fixture, so it is reset to keep one case from affecting the
        // next.
        DialogNotification::shaMostrat = false;
    }

    app::test::LogLines log;
    // Declaration order matters: the tree is built from the client, and destruction runs in
    // reverse, so the tree goes first, then the client, then the server.
    HttpTestServer server;
    // Short limits make a server that never answers fail after about 0.6 s, well inside the 5 s
    // the test is willing to wait.
    engine::HelperHttp curl{{.connectTimeout = 400ms, .totalTimeout = 600ms}};
    engine::SceneTree tree{services().with(curl)};
};

TEST_P(NotificationNetwork, NoFrameWaitsAndNothingIsStoredWrongly) {
    const NetworkCase& c = GetParam();
    server.route("/notifications.php", c.query);
    server.route("/uc", c.picture);
    tree.loadScreen("Menu");
    int framesWhileAsking = 0;
    const auto until = std::chrono::steady_clock::now() + 5s;
    // One frame runs before pending() is first read, so that requests started by a frame are
    // counted too.
    tree.runFrame(1.0 / 60);
    while (curl.pending() > 0 && std::chrono::steady_clock::now() < until) {
        tree.runFrame(1.0 / 60);
        ++framesWhileAsking;
        // Frames advance simulated time by 1/60 s but take almost no real time; the pause leaves
        // the server and the timeouts room to progress.
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(curl.pending(), 0u) << curl.logJson();
    // Had a frame blocked until its answer came, nothing would be pending at the loop's first
    // check and the count would stay 0.
    EXPECT_GT(framesWhileAsking, 0) << "frames ran while the requests were on their way";
    EXPECT_TRUE(tree.findPath("DialogsLibrary/DialogNotification/Body")->activeInHierarchy())
        << "the stored message shows whatever the network does";
    if (c.said.empty()) {
        EXPECT_THAT(log.lines(), IsEmpty());
    } else {
        // Each() also passes on an empty list, hence the extra demand that something was logged.
        EXPECT_THAT(log.lines(), AllOf(Not(IsEmpty()), Each(HasSubstr(c.said))));
    }

    const std::string stored = prefs->getString(DialogNotification::kTextInformation);
    // Width 0 marks the rows without a usable picture; there the whole record is compared as text.
    if (c.pictureWidth == 0) {
        EXPECT_EQ(stored, c.stored.empty() ? kStored : c.stored) << curl.logJson();
        return;
    }
    const auto record = NotificationRecord::fromStored(stored);
    // An assertion rather than an expectation, because the fields are indexed below.
    ASSERT_EQ(record.size(), 6u) << stored;
    EXPECT_EQ(record[0], "6");
    const auto png = engine::Base64::decode(record[5]);
    ASSERT_TRUE(png);
    // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison
    // skips index 0.
    EXPECT_EQ(png->substr(1, 3), "PNG") << "stored as PNG whatever it came as";
    const auto image = nethelper::PictureCodec::decode(*png);
    ASSERT_TRUE(image);
    // For the JPEG row this is 30, so converting to PNG must keep the size.
    EXPECT_EQ(image->width, c.pictureWidth);
}

// The same six fields as the stored record, as a JSON array.
const Route kPublicity{.body = R"(["6","3","com.other.cards","Try it","pic",""])"};
const Route kPng{.body = *nethelper::PictureCodec::encodePng(engine::Image(12, 8, 0xff808080)),
                 .contentType = "image/png"};

// The stored record's own picture is asked for too; it stays away so the record stays as it is.
const Route kNoPicture{.status = 404, .body = "no picture"};

// Two outcomes are told apart. If the query succeeds but the picture fails, the new text is stored
// with an empty last field: 6;3;com.other.cards;Try it;pic; and nothing after it. If the query
// itself fails, the old record starting with 5 stays. The trickling row sends a valid body, so an
// unchanged record there shows that the slow reply was not taken over.
INSTANTIATE_TEST_SUITE_P(
    Faults, NotificationNetwork,
    ::testing::Values(
        NetworkCase{"PngPicture", kPublicity, kPng, "", 12},
        NetworkCase{
            "JpegPicture", kPublicity, {.body = jpeg(30, 10), .contentType = "image/jpeg"}, "", 30},
        NetworkCase{"PictureThatIsNotAPicture",
                    kPublicity,
                    {.body = "<html>oops</html>"},
                    "6;3;com.other.cards;Try it;pic;",
                    0,
                    "not a PNG or JPEG picture"},
        NetworkCase{"PictureWithErrorStatus",
                    kPublicity,
                    {.status = 404, .body = "gone"},
                    "6;3;com.other.cards;Try it;pic;"},
        NetworkCase{"PictureTooLarge",
                    kPublicity,
                    {.body = std::string(3 << 20, 'p')},
                    "6;3;com.other.cards;Try it;pic;"},
        NetworkCase{"PictureNeverComes",
                    kPublicity,
                    {.fault = Fault::NeverAnswer},
                    "6;3;com.other.cards;Try it;pic;"},
        NetworkCase{"ServiceNeverAnswers", {.fault = Fault::NeverAnswer}, kNoPicture, ""},
        NetworkCase{
            "ServiceTrickles", {.body = kPublicity.body, .fault = Fault::Trickle}, kNoPicture, ""},
        NetworkCase{"ServiceErrorStatusWithGarbage",
                    {.status = 503, .body = "<h1>down</h1>"},
                    kNoPicture,
                    ""},
        NetworkCase{"ServiceGarbage", {.body = "zz", .fault = Fault::Garbage}, kNoPicture, ""},
        NetworkCase{"ServiceHugeBody", {.body = std::string(200000, '"')}, kNoPicture, ""}),
    [](const auto& info) { return info.param.name; });

TEST(NotificationNetworkDown, RefusedConnectionKeepsTheRecord) {
    engine::HeadlessPlatform platform;
    engine::HelperHttp curl{{.connectTimeout = 400ms, .totalTimeout = 600ms}};
    curl.setBaseAddress(HttpTestServer::refusedBase());
    engine::SceneTree tree{platform.services().with(curl)};
    tree.registerScreen("Menu",
                        [](engine::SceneTree&, engine::Node& root) { design::addDialogs(root); });
    platform.prefs->setInt(DialogNotification::kFirstTimeOpenApp, 1);
    platform.prefs->setString(DialogNotification::kTextInformation, kStored);
    tree.loadScreen("Menu");
    tree.runFrame(1.0 / 60);
    // At least 200 × 5 ms = 1 s of waiting, more than the client's total timeout of 600 ms.
    for (int i = 0; i < 200 && curl.pending() > 0; ++i) {
        tree.runFrame(1.0 / 60);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(curl.pending(), 0u);
    // Makes sure the request failed by refusal and not by running into a timeout.
    EXPECT_NE(curl.logJson().find("connect-failed"), std::string::npos) << curl.logJson();
    EXPECT_EQ(platform.prefs->getString(DialogNotification::kTextInformation), kStored);
}

}  // namespace
}  // namespace dialogs::test
