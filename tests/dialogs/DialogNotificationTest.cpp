/*
 * Tests the notification dialog from the stored record to the buttons a player presses. A test
 * puts a record in the preferences, loads the menu and looks at the dialog, the store, the opened
 * links and the log. Each load decides from the record already stored and also asks the service,
 * whose scripted answer is stored for the next load; that is why many tests load twice. The
 * fixture resets the static shaMostrat for each test, since it would otherwise carry over from the
 * one before. The last test covers NotificationRecord alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/DialogNotification.h"
#include "dialogs/NotificationRecord.h"
#include "dialogs/RemoteLimits.h"
#include "engine/Base64.h"
#include "engine/Diagnostics.h"
#include "engine/ui/Image.h"
#include "nethelper/PictureCodec.h"
#include "tests/app/LogLines.h"
#include "tests/dialogs/DialogFixture.h"
#include "tests/engine/JpegBytes.h"

namespace dialogs::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The line written when Android is asked whether another app is installed.
constexpr char kInstalledQuery[] = " ********LaunchOtherApp ";

const std::string kSubtitle = std::string(kPanel) + "PanelVertical/PanelSubtitle";
// Built from kSubtitle, so it must stay below it: these strings are initialised from top to
// bottom.
const std::string kPicture = kSubtitle + "/ImageTitleMessage";
const std::string kTitle = kSubtitle + "/TextTitleMessage";
const std::string kMessage = std::string(kPanel) + "PanelVertical/TextMessage";
// The numbering runs backwards: a message's first button is Button2 and its third is Button0.
const std::string kFirst = std::string(kPanel) + "Buttons2/Button2";
const std::string kSecond = std::string(kPanel) + "Buttons2/Button1";
const std::string kThird = std::string(kPanel) + "Buttons2/Button0";

std::string pngBase64() {
    return engine::Base64::encode(
        *nethelper::PictureCodec::encodePng(engine::Image(4, 2, 0xff3366cc)));
}

// One stored record and what must be seen of it. When shown is false, the test stops early and the
// texts and labels after it are not compared.
struct TypeCase {
    std::string name;
    // Elements separated by semicolons: message id, type, package, text, picture id and the
    // picture in Base64.
    std::string stored;
    bool shown;
    bool subtitle;
    std::string title;
    std::string message;
    // Labels of the first, second and third button; empty when hidden.
    std::string first, second, third;
    // What the log says of the record; "" when it says nothing.
    std::string said = "";
};
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class NotificationTypes : public DialogFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(NotificationTypes, ShowTheirTextsAndButtons) {
    const TypeCase& c = GetParam();
    storeRecord(c.stored);
    // Starts listening before the load, because the record is read and complained about during it.
    app::test::LogLines log;
    load();
    if (c.said.empty()) {
        EXPECT_THAT(log.lines(), ::testing::IsEmpty());
    } else {
        EXPECT_THAT(log.lines(), Contains(HasSubstr(c.said)));
    }
    // The flag must follow the dialog in both directions, so it is compared before the early
    // return for hidden ones.
    ASSERT_EQ(shown(kNotification), c.shown);
    EXPECT_EQ(DialogNotification::shaMostrat, c.shown);
    if (!c.shown) return;
    EXPECT_EQ(shown(kSubtitle), c.subtitle);
    if (c.subtitle) {
        EXPECT_EQ(text(kTitle), c.title);
    }
    EXPECT_EQ(text(kMessage), c.message);
    // A hidden button gives an empty label, which matches how the table marks buttons that must
    // not show.
    const auto label = [this](const std::string& path) {
        return shown(path) ? text(path) : std::string();
    };
    EXPECT_EQ(label(kFirst), c.first);
    EXPECT_EQ(label(kSecond), c.second);
    EXPECT_EQ(label(kThird), c.third);
}

INSTANTIATE_TEST_SUITE_P(
    Record, NotificationTypes,
    ::testing::Values(
        TypeCase{"CriticalUpdate", "1;1;org.cardtable.solitaire;Update now;;", true, false, "",
                 "Update now", "Download", "", ""},
        TypeCase{"Update", "2; 2 ;org.cardtable.solitaire; A new version ;;", true, false, "",
                 "A new version", "OK", "Close", ""},
        TypeCase{"Publicity", "3;3;com.other.cards;Try it;;", true, true, "", "Try it", "Download",
                 "Later", "No, thanks"},
        TypeCase{"InternalMessage", "4;4;org.cardtable.solitaire;Hello;;", true, false, "", "Hello",
                 "OK", "", ""},
        TypeCase{"Message", "5;5;com.example.app;Short text;;", true, false, "", "Short text", "OK",
                 "Close", ""},
        TypeCase{"PublicityFix", "6;6;com.other.cards;Royal Mahjong;;", true, true, "New free game",
                 "Try Royal Mahjong, our new game. It's free!", "Download", "Later", "No, thanks"},
        TypeCase{"PublicityLink", "7;7;com.example.app;News: https://example.org/n;;", true, true,
                 "News", "https://example.org/n", "OK", "Close", ""},
        TypeCase{"LinkWithTwoSeparators", "7;7;p;A: B: https://e.org;;", true, true, "A", "B", "OK",
                 "Close", ""},
        TypeCase{"LaterTypeShowsAsMessage", "9;12;p;From the future;;", true, false, "",
                 "From the future", "OK", "Close", ""},
        TypeCase{"TypeZeroNeverShows", "1;0;p;x;;", false, false, "", "", "", "", ""},
        TypeCase{"NegativeTypeNeverShows", "1;-3;p;x;;", false, false, "", "", "", "", ""},
        TypeCase{"TypeNotANumber", "1;five;p;x;;", false, false, "", "", "", "", "",
                 "message type \"five\" is not a number"},
        TypeCase{"FiveElementsNeverShow", "1;5;p;x;", false, false, "", "", "", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialogFixture, FirstCreationShowsNothingAndStillAsks) {
    // Writes the preference directly, as storeRecord would also mark the first visit as done.
    prefs->setString(DialogNotification::kTextInformation, "5;5;p;Hello;;");
    load();
    EXPECT_FALSE(shown(kNotification));
    EXPECT_EQ(prefs->getInt(DialogNotification::kFirstTimeOpenApp), 1);
    // Even a visit that shows nothing sends one request, with the id of the stored message as
    // lastDialogId.
    ASSERT_EQ(http.asked().size(), 1u);
    EXPECT_EQ(
        http.asked()[0],
        "http://local/notifications.php?package=org.cardtable.solitaire&platform="
        "LinuxPlayer&language=en&lastDialogId=5&version=" +
            [] {
                // The version travels without its dots, so 1.2.3 would be sent as 123.
                std::string v = APP_VERSION;
                std::erase(v, '.');
                return v;
            }());
    load();
    EXPECT_TRUE(shown(kNotification)) << "the next load shows it";
}

TEST_F(DialogFixture, QueryEscapesItsValuesAndSaysNoWhenDebugging) {
    // The id holds characters that would break a query apart: the ampersand, equals sign, space
    // and hash must arrive as %26, %3D, %20 and %23.
    storeRecord("a&b=c #1;5;p;Hello;;");
    prefs->setString("IDIOMA", "ca");
    tree.registerScreen("Debug", [](engine::SceneTree&, engine::Node& root) {
        design::addDialogs(root);
        // Set while the screen is being built, before the dialog sends its request; the platform
        // is then given as NO.
        root.find("DialogsLibrary/DialogNotification")->getComponent<DialogNotification>()->debug =
            true;
    });
    engine::DiagnosticsCapture capture;
    load("Debug");
    ASSERT_FALSE(http.asked().empty());
    EXPECT_THAT(http.asked()[0],
                HasSubstr("&platform=NO&language=ca&lastDialogId=a%26b%3Dc%20%231&"));
    EXPECT_THAT(capture.lines(), ::testing::Contains(HasSubstr("DialogN: Consulta: ")));
}

TEST_F(DialogFixture, LaterHoldsTheMessageUntilTomorrow) {
    storeRecord("5;5;p;Hello;;");
    load();
    ASSERT_TRUE(shown(kNotification));
    load();
    EXPECT_TRUE(shown(kNotification)) << "no day stored: shown at every load";
    // For a plain message the second button is "Close", which stores today's date and keeps the
    // record itself.
    click(kSecond);
    EXPECT_FALSE(shown(kNotification));
    // tm_year counts from 1900 and tm_mon from zero, hence the additions. The virtual clock moves
    // only with the test, so the day read here is the one the click stored.
    const std::tm now = clock.localNow();
    EXPECT_EQ(prefs->getString(DialogNotification::kDialogNoti),
              std::to_string(
                  DialogNotification::ticksOfDay(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday)));
    load();
    EXPECT_FALSE(shown(kNotification));
    // A full day later the stored date no longer matches, and the same record is due again.
    nextDay();
    load();
    EXPECT_TRUE(shown(kNotification));
}

// A day is 86,400 seconds of ten million ticks, or 864,000,000,000. For 2000-01-01 the 1999 years
// before it give 1999 * 365 = 729,635 days plus 484 leap days, which makes 730,119.
TEST_F(DialogFixture, DayCountsFromTheYearOne) {
    EXPECT_EQ(DialogNotification::ticksOfDay(1, 1, 1), 0);
    EXPECT_EQ(DialogNotification::ticksOfDay(1, 1, 2), 864'000'000'000);
    // 2000-01-01 is day 730119 of the common era, counted from zero.
    EXPECT_EQ(DialogNotification::ticksOfDay(2000, 1, 1), 730119LL * 864'000'000'000);
}

TEST_F(DialogFixture, NoThanksAndDownloadOfAnAdvertisementAreForever) {
    app::test::LogLines capture;
    device.setPlatform(engine::PlatformKind::Android);
    storeRecord("3;3;com.other.cards;Try it;;");
    load();
    click(kThird);
    // The key is NO_MORE followed by the package and the message id, so a later message about the
    // same package can still show.
    EXPECT_EQ(prefs->getInt("NO_MOREcom.other.cards3"), 1);
    load();
    EXPECT_FALSE(shown(kNotification));

    // Id 4 with type 6 tells the two apart: the key below ends in 4, the id. Here the first button
    // sets the key as well as opening the store.
    storeRecord("4;6;com.more.cards;Royal;;");
    load();
    click(kFirst);
    EXPECT_EQ(prefs->getInt("NO_MOREcom.more.cards4"), 1);
    EXPECT_THAT(urlsOpened(), ::testing::Contains("market://details?id=com.more.cards"));
    // Moves past the day a postponed message would wait, so staying hidden can only come from the
    // permanent key.
    nextDay();
    load();
    EXPECT_FALSE(shown(kNotification));
    EXPECT_THAT(capture.lines(), Contains(kInstalledQuery)) << "Android asks whether it is there";
}

// The message that calls for an update opens the store but writes no permanent key, so it returns
// at each load until the service replaces it.
TEST_F(DialogFixture, CriticalUpdateAndOkComeBackAtTheNextLoad) {
    app::test::LogLines capture;
    device.setPlatform(engine::PlatformKind::Android);
    storeRecord("1;1;org.cardtable.solitaire;Update;;");
    load();
    click(kFirst);
    EXPECT_THAT(urlsOpened(), ::testing::Contains("market://details?id=org.cardtable.solitaire"));
    EXPECT_FALSE(prefs->hasKey("NO_MOREorg.cardtable.solitaire1"));
    load();
    EXPECT_TRUE(shown(kNotification));
    EXPECT_THAT(capture.lines(), Contains(kInstalledQuery));
}

TEST_F(DialogFixture, LinkOfAMessageOpensOnlyOnTheWeb) {
    storeRecord("7;7;p;News: https://example.org/n?a=1;;");
    load();
    click(kFirst);
    EXPECT_EQ(urlsOpened(), std::vector<std::string>{"https://example.org/n?a=1"});
    EXPECT_FALSE(shown(kNotification));

    // A new id and a second link: the count of opened links must stay at the one from before.
    storeRecord("8;7;p;Free coins: market://details?id=evil;;");
    load();
    click(kFirst);
    EXPECT_EQ(urlsOpened().size(), 1u) << "a store link from a message is not opened";
}

// With no colon and space to split at, the layout of type 7 fails and the error lands in the
// diagnostics. The dialog stays hidden, yet shaMostrat is already true by then.
TEST_F(DialogFixture, LinkMessageWithoutSeparatorFailsQuietly) {
    storeRecord("7;7;p;No separator here;;");
    engine::DiagnosticsCapture capture;
    load();
    EXPECT_FALSE(shown(kNotification));
    EXPECT_TRUE(DialogNotification::shaMostrat) << "the rate prompt stays back too";
    EXPECT_THAT(capture.lines(), ::testing::Contains(HasSubstr("out_of_range")));
}

TEST_F(DialogFixture, AppAlreadyInstalledIsNotAdvertisedOnAndroid) {
    storeRecord("3;3;com.other.cards;Try it;;");
    launcher.setInstalled("com.other.cards");
    device.setPlatform(engine::PlatformKind::Android);
    {
        // The inner block ends the capture before the second load, so only the Android load can
        // supply the line.
        app::test::LogLines capture;
        load();
        EXPECT_THAT(capture.lines(), Contains(kInstalledQuery));
    }
    EXPECT_FALSE(shown(kNotification));
    // The launcher still reports the app as installed; on this platform the answer is not used,
    // and the same record shows.
    device.setPlatform(engine::PlatformKind::IPhone);
    load();
    EXPECT_TRUE(shown(kNotification));
}

TEST_F(DialogFixture, AnswerIsStoredAndANewMessageIsDueAtOnce) {
    storeRecord("5;5;p;Old;;");
    load();
    click(kSecond);  // "close": not again today
    // The answer brings id 6 in place of 5. It is stored during the next load, after that load has
    // already decided, and it sets the postponed day back to "0", so the load after it shows the
    // message on the same day.
    http.answer(kQuery, {.body = R"(["6","5","p","New text","",""])"});
    load();
    EXPECT_FALSE(shown(kNotification)) << "decided before the answer came";
    EXPECT_EQ(storedRecord(), "6;5;p;New text;;");
    EXPECT_EQ(prefs->getString(DialogNotification::kDialogNoti), "0");
    load();
    EXPECT_TRUE(shown(kNotification));
    EXPECT_EQ(text(kMessage), "New text");
}

struct AnswerCase {
    std::string name;
    engine::HttpResponse answer;
    std::string stored;  // what the store holds afterwards
};
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class NotificationAnswers : public DialogFixture,
                            public ::testing::WithParamInterface<AnswerCase> {};

// A refused answer must leave the old record untouched, and the request must end either way.
TEST_P(NotificationAnswers, StoreOnlyWholeRecords) {
    storeRecord("5;5;p;Old;;");
    http.answer(kQuery, GetParam().answer);
    load();
    EXPECT_EQ(storedRecord(), GetParam().stored);
    EXPECT_EQ(http.pending(), 0u);
}

// An answer is taken by its body, whatever the status, and may end in one line feed but not two.
// It needs at least five elements; four are refused, and extra ones are kept. A semicolon inside
// an element is refused, since "a;b" would read back as two elements and shift the rest. Quotes
// are not unescaped. Elements must be joined by exactly quote, comma, quote, so a number or spaces
// around the comma make the answer invalid.
INSTANTIATE_TEST_SUITE_P(
    Service, NotificationAnswers,
    ::testing::Values(
        AnswerCase{"SixElements", {.body = R"(["9","5","p","Hi","",""])"}, "9;5;p;Hi;;"},
        AnswerCase{
            "EndingInALineFeed", {.body = "[\"9\",\"5\",\"p\",\"Hi\",\"\",\"\"]\n"}, "9;5;p;Hi;;"},
        AnswerCase{"EndingInTwoLineFeeds",
                   {.body = "[\"9\",\"5\",\"p\",\"Hi\",\"\",\"\"]\n\n"},
                   "5;5;p;Old;;"},
        AnswerCase{"FiveElementsStored", {.body = R"(["9","5","p","Hi",""])"}, "9;5;p;Hi;"},
        AnswerCase{
            "ExtraElementsKept", {.body = R"(["9","5","p","Hi","","","x"])"}, "9;5;p;Hi;;;x"},
        AnswerCase{"EscapesStayAsReceived",
                   {.body = R"(["9","5","p","Say \"hi\"","",""])"},
                   R"(9;5;p;Say \"hi\";;)"},
        AnswerCase{"ErrorStatusWithARecordIsAnAnswer",
                   {.status = 500, .body = R"(["9","5","p","Hi","",""])"},
                   "9;5;p;Hi;;"},
        AnswerCase{"FourElements", {.body = R"(["9","5","p","Hi"])"}, "5;5;p;Old;;"},
        AnswerCase{"ShorterThanFour", {.body = "[]"}, "5;5;p;Old;;"},
        AnswerCase{"Garbage", {.body = "<html>Bad gateway</html>"}, "5;5;p;Old;;"},
        AnswerCase{"SeparatorInAnElement", {.body = R"(["9","5","p","a;b","",""])"}, "5;5;p;Old;;"},
        AnswerCase{"NotAListOfTexts", {.body = R"(["9","5","p",7,"",""])"}, "5;5;p;Old;;"},
        AnswerCase{
            "ElementsRunTogether", {.body = R"(["9","5","p","a" , "b","",""])"}, "5;5;p;Old;;"},
        AnswerCase{"NoConnection",
                   {.outcome = engine::HttpOutcome::ConnectFailed, .error = "refused"},
                   "5;5;p;Old;;"},
        AnswerCase{"TooLarge", {.body = "[\"" + std::string(70000, 'x') + "\"]"}, "5;5;p;Old;;"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialogFixture, PictureArrivesWithTheRecordAndShowsNextTime) {
    const engine::Image source(40, 20, 0xff20a040);
    // The record names a picture but brings none. The load stores the record, fetches "pic 1" with
    // its space escaped, and writes the result as Base64 into the sixth element, which is read
    // back below.
    http.answer(kQuery, {.body = R"(["3","3","com.other.cards","Try it","pic 1",""])"});
    http.answer(kPictures, {.body = *nethelper::PictureCodec::encodePng(source)});
    storeRecord("");
    load();
    EXPECT_THAT(http.asked(), ::testing::Contains("http://local/uc?export=view&id=pic%201"));
    const auto record = NotificationRecord::fromStored(storedRecord());
    ASSERT_EQ(record.size(), 6u);
    const auto bytes = engine::Base64::decode(record[5]);
    ASSERT_TRUE(bytes);
    const auto back = nethelper::PictureCodec::decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->at(3, 3), 0xff20a040u);

    load();
    ASSERT_TRUE(shown(kPicture));
    const std::string picture = node(kPicture)->getComponent<engine::ui::Image>()->picture();
    ASSERT_TRUE(pictures.has(picture));
    // The source has a single colour, so a sample of the scaled picture must still have exactly
    // that colour.
    EXPECT_EQ(pictures.paint(picture, 8, 4).at(1, 1), 0xff20a040u);
}

// The "later" day stays unless the answer's message replaces the stored one.
struct LaterCase {
    std::string name;
    std::string answer;
    bool dayKept;
};
void PrintTo(const LaterCase& c, std::ostream* os) {
    *os << c.name;
}

class LaterDay : public DialogFixture, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(LaterDay, GoesOnlyWithAStoredNewMessage) {
    storeRecord("5;5;p;Old;;");
    load();
    ASSERT_TRUE(shown(kNotification));
    click(kSecond);  // "Close" postpones it to another day
    const std::string day = prefs->getString(DialogNotification::kDialogNoti);
    // "0" is what a new message writes, so the comparison at the end means something only if the
    // click stored another value.
    ASSERT_NE(day, "0");
    http.answer(kQuery, {.body = GetParam().answer});
    load();
    EXPECT_EQ(prefs->getString(DialogNotification::kDialogNoti) == day, GetParam().dayKept);
}

// Only the answer that is both new and valid clears the day. The two refused ones carry the new id
// 9 as well, which shows that the day is cleared by storing and not by seeing another id.
INSTANTIATE_TEST_SUITE_P(
    Answer, LaterDay,
    ::testing::Values(LaterCase{"SameMessage", R"(["5","5","p","Old","",""])", true},
                      LaterCase{"NewMessage", R"(["9","5","p","New","",""])", false},
                      LaterCase{"NewMessageRefusedForItsSeparator", R"(["9","5","p","a;b","",""])",
                                true},
                      LaterCase{"NewMessageNotAListOfTexts", R"(["9","5","p",7,"",""])", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DialogFixture, DownloadedPhotoIsStoredWithinItsBudgetAndShown) {
    // A 1000x1000 photo, which as a PNG of its own size would pass the show-time cap.
    http.answer(kQuery, {.body = R"(["3","3","com.other.cards","Try it","photo",""])"});
    // A thousand pixels a side is 1,000,000 in all, above the 640 * 640 = 409,600 allowed below,
    // so the photo has to be scaled down before it is stored. Its sides must stay equal, as
    // scaling keeps the proportions.
    http.answer(kPictures, {.body = engine::test::jpegOf(1000, 1000, 0, true)});
    storeRecord("");
    load();
    const auto record = NotificationRecord::fromStored(storedRecord());
    ASSERT_EQ(record.size(), 6u);
    const auto bytes = engine::Base64::decode(record[5]);
    ASSERT_TRUE(bytes && !bytes->empty());
    EXPECT_LE(bytes->size(), RemoteLimits::maxStoredPictureBytes());
    const auto stored = nethelper::PictureCodec::decode(*bytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, stored->height);
    EXPECT_LE(static_cast<long>(stored->width) * stored->height, 640L * 640);
    load();
    EXPECT_TRUE(shown(kPicture)) << "the stored picture passes the show-time cap";
}

TEST_F(DialogFixture, LargeStoredPictureIsDecodedOffTheFrameLoop) {
    storeRecord("3;3;com.other.cards;Try it;pic;" +
                engine::Base64::encode(
                    *nethelper::PictureCodec::encodePng(engine::Image(4096, 4096, 0xff20a040))));
    // Loads by hand, because load would also wait for the decoding, and the moment before it ends
    // is what is tested.
    tree.loadScreen("Menu");
    step(2);
    ASSERT_TRUE(shown(kNotification)) << "the dialog does not wait for its picture";
    EXPECT_FALSE(shown(kPicture));
    EXPECT_GE(http.pending(), 1u) << "the picture is being decoded elsewhere";
    // Waits in real time for the decoding, up to the fixture's limit; only then does the picture
    // appear.
    settle();
    ASSERT_TRUE(shown(kPicture));
    const std::string picture = node(kPicture)->getComponent<engine::ui::Image>()->picture();
    EXPECT_EQ(pictures.paint(picture, 8, 8).at(4, 4), 0xff20a040u);
}

TEST_F(DialogFixture, PictureThatIsNotAPictureIsFetchedAgainNextTime) {
    http.answer(kPictures, {.body = "<html>not found</html>"});
    storeRecord("3;3;com.other.cards;Try it;pic;");
    app::test::LogLines capture;
    load();
    EXPECT_TRUE(shown(kNotification));
    EXPECT_FALSE(shown(kPicture));
    // The sixth element stays empty, so the next load asks for the picture again: one request
    // after the first load, two after the second.
    EXPECT_EQ(storedRecord(), "3;3;com.other.cards;Try it;pic;");
    EXPECT_EQ(
        std::count(http.asked().begin(), http.asked().end(), "http://local/uc?export=view&id=pic"),
        1);
    load();
    EXPECT_EQ(
        std::count(http.asked().begin(), http.asked().end(), "http://local/uc?export=view&id=pic"),
        2);
    EXPECT_THAT(capture.lines(), Contains(HasSubstr("not a PNG or JPEG picture")));
}

TEST_F(DialogFixture, StoredPictureThatIsNotBase64ShowsNoPicture) {
    // Three ways to be unusable: text that is not Base64, and valid Base64 of 4 and of 100 bytes
    // that are no picture.
    const std::vector<std::string> bad = {"@@@not base64@@@", engine::Base64::encode("tiny"),
                                          engine::Base64::encode(std::string(100, 'x'))};
    for (const std::string& picture : bad) {
        storeRecord("3;3;com.other.cards;Try it;pic;" + picture);
        engine::DiagnosticsCapture capture;
        load();
        EXPECT_TRUE(shown(kNotification));
        EXPECT_FALSE(shown(kPicture)) << picture;
    }
    // The same record with a real picture does show it, so the failures above come from the
    // content alone.
    storeRecord("3;3;com.other.cards;Try it;pic;" + pngBase64());
    load();
    EXPECT_TRUE(shown(kPicture));
}

TEST_F(DialogFixture, PictureOfAnOlderMessageDoesNotOverwriteANewerOne) {
    storeRecord("3;3;com.other.cards;Old;pic;");
    http.answer(kPictures,
                {.body = *nethelper::PictureCodec::encodePng(engine::Image(2, 2, 0xff000000))});
    // Held before the load, so the picture asked for by message 3 is still on its way when message
    // 8 takes its place. Once released, it must change neither the text nor the picture of the
    // newer record.
    http.hold(kPictures);
    http.answer(kQuery, {.body = R"(["8","5","p","Newer","",""])"});
    load();
    EXPECT_EQ(storedRecord(), "8;5;p;Newer;;");
    http.release(kPictures);
    step(8);
    EXPECT_EQ(storedRecord(), "8;5;p;Newer;;");
}

TEST_F(DialogFixture, AnswerForAScreenThatHasGoneIsDropped) {
    storeRecord("5;5;p;Old;;");
    http.answer(kQuery, {.body = R"(["9","5","p","New","",""])"});
    http.hold(kQuery);
    load();
    // Leaving the menu ends its request: nothing is pending although the answer is still held, and
    // releasing it afterwards changes nothing in the store.
    load("Plain");
    EXPECT_EQ(http.pending(), 0u);
    http.release(kQuery);
    step(8);
    EXPECT_EQ(storedRecord(), "5;5;p;Old;;");
}

// Covers the edges of both forms: empty elements survive in each direction, an opening without its
// end gives no elements, and toStored gives no value when an element holds the separator, as it
// could not be split back the same way.
TEST(NotificationRecord, AnswerSplitsAsTheServiceWritesIt) {
    EXPECT_EQ(NotificationRecord::fromAnswer(R"(["a","","c"])"),
              (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(NotificationRecord::fromAnswer("[\"").empty());
    EXPECT_EQ(NotificationRecord::fromStored("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(NotificationRecord::toStored({"a", "", "b"}), "a;;b");
    EXPECT_FALSE(NotificationRecord::toStored({"a;", "b"}));
}

}  // namespace
}  // namespace dialogs::test
