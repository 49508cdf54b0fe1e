/*
 * Checks HTTP requests and picture decoding from the asker's side. Requests go through HelperHttp,
 * which works in a separate process, to a local HttpTestServer whose routes can misbehave on
 * purpose; ScriptedHttp stands in where answers must be set, held or released by hand. A get hands
 * back an HttpCall at once, the test waits for the client, and take yields the outcome, status,
 * body, picture or error. Dropping the call cancels the request. The later tests call PictureCodec
 * and Base64 directly, with small files whose headers are altered to claim large sizes.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/Base64.h"
#include "engine/Diagnostics.h"
#include "engine/http/HelperHttp.h"
#include "engine/http/ScriptedHttp.h"
#include "nethelper/PictureCodec.h"
#include "tests/engine/HttpTestServer.h"
#include "tests/engine/JpegBytes.h"
#include "tests/engine/TreeFixture.h"

namespace engine::test {
namespace {

using nethelper::PictureCodec;

using namespace std::chrono_literals;
using Fault = HttpTestServer::Fault;

// The total of 700 ms covers connecting and reading, so cases that must time out stay quick and
// well inside the five seconds answerOf waits.
constexpr HttpOptions kShortTimeouts{.connectTimeout = 500ms, .totalTimeout = 700ms};

// A PNG whose header claims w x h, its checksum made right so that only the size is wrong.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    // A PNG starts with 8 signature bytes, then the header chunk: length at 8, type at 12, width
    // at 16, height at 20, five more bytes, checksum at 29. The pixel data stay those of a 2 x 2
    // picture.
    std::string png = *PictureCodec::encodePng(Image(2, 2, 0xff000000));
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are big-endian: 60000 is 0x0000EA60 and is written as 00 00 EA 60.
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12. Without this step a decoder could reject the file for its checksum before judging
    // its size.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

// A JPEG whose frame header claims w x h, with `fill` 0xFF bytes before its marker (which the
// format allows before any marker).
std::string jpegClaiming(unsigned w, unsigned h, int fill) {
    std::string jpeg = jpegOf(8, 8);
    // After the two marker bytes come two of length and one of precision, so the height lies at +5
    // and the width at +7, height first and both big-endian in 16 bits.
    const auto sof = jpeg.find("\xFF\xC0");
    jpeg[sof + 5] = static_cast<char>(h >> 8);
    jpeg[sof + 6] = static_cast<char>(h);
    jpeg[sof + 7] = static_cast<char>(w >> 8);
    jpeg[sof + 8] = static_cast<char>(w);
    // Inserted last, since the fill bytes move the header and would make the offsets above wrong.
    // A fill of 0 changes nothing.
    jpeg.insert(sof, std::string(static_cast<std::size_t>(fill), '\xFF'));
    return jpeg;
}

// Waits on the test's thread, as the frame loop never does.
HttpResponse answerOf(Http& http, HttpCall call) {
    // An expectation rather than an assertion, because a function that returns a value can't use
    // gtest's fatal checks. The call is taken by value, so the caller moves it in and it ends
    // here.
    EXPECT_TRUE(http.waitUntilAnswered(5s));
    return call.take();
}

// One way a server can answer, with the largest body the asker accepts and what must come of it.
// Cases that don't end as Answered expect status 0 and an empty body, so no partial data reaches
// the asker.
struct FaultCase {
    std::string name;
    HttpTestServer::Route route;
    std::size_t cap;
    HttpOutcome outcome;
    long status;
    std::string body;
};
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(HttpFaults, EachEndsAsItShould) {
    const FaultCase& c = GetParam();
    HttpTestServer server;
    server.route("/page", c.route);
    HelperHttp http(kShortTimeouts);
    const auto begun = std::chrono::steady_clock::now();
    HttpCall call = http.get({server.base() + "/page?x=1", c.cap});
    // get must return without waiting for the network, or it would stall the thread that asks.
    EXPECT_FALSE(call.ready()) << "the answer is not there in the same instant";
    const HttpResponse r = answerOf(http, std::move(call));
    EXPECT_EQ(r.outcome, c.outcome) << httpOutcomeName(r.outcome) << ": " << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // An unanswered request has to say why; an error status such as 500 still counts as answered
    // and needs no error text.
    if (!r.answered()) {
        EXPECT_FALSE(r.error.empty());
    }
    // Far above the 700 ms total, to leave room for a slow machine while still catching a request
    // that ignores its timeouts.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 3s) << "bounded by the timeouts";
    EXPECT_EQ(http.pending(), 0u);
}

// Trickles sends 50 bytes under a cap of 100, so time ends it and not size; HugeBody has 300000
// bytes against a cap of 1000. For a redirect the route's body is the location. No base address is
// set here, and the step to plain http is refused.
INSTANTIATE_TEST_SUITE_P(
    Network, HttpFaults,
    ::testing::Values(
        FaultCase{
            "Text", {.body = "[\"1\",\"5\"]"}, 100, HttpOutcome::Answered, 200, "[\"1\",\"5\"]"},
        FaultCase{"ErrorStatusWithBody",
                  {.status = 500, .body = "broken"},
                  100,
                  HttpOutcome::Answered,
                  500,
                  "broken"},
        FaultCase{
            "Garbage", {.body = "zzz", .fault = Fault::Garbage}, 100, HttpOutcome::Failed, 0, ""},
        FaultCase{"NeverAnswers", {.fault = Fault::NeverAnswer}, 100, HttpOutcome::TimedOut, 0, ""},
        FaultCase{"Trickles",
                  {.body = std::string(50, 'a'), .fault = Fault::Trickle},
                  100,
                  HttpOutcome::TimedOut,
                  0,
                  ""},
        FaultCase{
            "HugeBody", {.body = std::string(300000, 'x')}, 1000, HttpOutcome::TooLarge, 0, ""},
        FaultCase{"RedirectToPlainHttp",
                  {.status = 302, .body = "http://127.0.0.1:1/elsewhere", .fault = Fault::Redirect},
                  100,
                  HttpOutcome::Refused,
                  0,
                  ""}),
    [](const auto& info) { return info.param.name; });

TEST(Http, RefusedConnectionFailsToConnect) {
    HelperHttp http(kShortTimeouts);
    const HttpResponse r = answerOf(http, http.get({HttpTestServer::refusedBase() + "/x"}));
    EXPECT_EQ(r.outcome, HttpOutcome::ConnectFailed) << r.error;
}

TEST(Http, BodyWithoutLengthIsCutAtTheCap) {
    // Garbage-free but length-less bodies can only be judged while they arrive.
    HttpTestServer server;
    server.route("/big", {.body = std::string(5000, 'b')});
    HelperHttp http(kShortTimeouts);
    // The cap is inclusive: 5000 bytes pass a cap of 5000 and fail one of 4999.
    const HttpResponse exact = answerOf(http, http.get({server.base() + "/big", 5000}));
    EXPECT_EQ(exact.outcome, HttpOutcome::Answered);
    EXPECT_EQ(exact.body.size(), 5000u);
    const HttpResponse over = answerOf(http, http.get({server.base() + "/big", 4999}));
    EXPECT_EQ(over.outcome, HttpOutcome::TooLarge);
}

TEST(Http, DroppedCallCancelsItsRequest) {
    HttpTestServer server;
    server.route("/slow", {.fault = Fault::NeverAnswer});
    // Timeouts this long rule them out as the cause when the request ends within the three seconds
    // below.
    HelperHttp http({.connectTimeout = 5s, .totalTimeout = 60s});
    { HttpCall call = http.get({server.base() + "/slow"}); }
    // The call went out of scope in the block above. The request stops counting as pending at
    // once, while its log entry is read after the wait, when the cancellation has gone through.
    EXPECT_EQ(http.pending(), 0u);
    EXPECT_TRUE(http.waitUntilAnswered(3s)) << "cancelled long before its timeout";
    EXPECT_NE(http.logJson().find("\"outcome\":\"cancelled\""), std::string::npos)
        << http.logJson();
}

TEST(Http, ClosingTheClientEndsWhatIsOnItsWay) {
    HttpTestServer server;
    server.route("/slow", {.fault = Fault::NeverAnswer});
    // Declared outside the block so that it outlives the client. The client's destructor has to
    // settle the call, or its holder would poll it forever.
    HttpCall call;
    {
        HelperHttp http({.connectTimeout = 5s, .totalTimeout = 60s});
        call = http.get({server.base() + "/slow"});
    }
    ASSERT_TRUE(call.ready());
    EXPECT_EQ(call.take().outcome, HttpOutcome::Cancelled);
}

// Where a redirect from within the base address may lead.
struct RedirectCase {
    std::string name;
    // The location, with "SAME" and "OTHER" for the two servers' base addresses.
    std::string location;
    HttpOutcome outcome;
    std::string body;
};
void PrintTo(const RedirectCase& c, std::ostream* os) {
    *os << c.name;
}

class RedirectsFromTheBase : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(RedirectsFromTheBase, StayWithinIt) {
    const RedirectCase& c = GetParam();
    HttpTestServer same, other;
    // Puts the real addresses in at run time, as the servers' ports aren't known when the cases
    // are listed. It replaces the first occurrence of a word, which is enough for these locations.
    const auto replaced = [&](std::string text) {
        for (const auto& [word, base] : {std::pair{"SAME", same.base()}, {"OTHER", other.base()}})
            if (const auto at = text.find(word); at != std::string::npos)
                text.replace(at, std::string(word).size(), base);
        return text;
    };
    same.route("/mirror/start", {.body = replaced(c.location), .fault = Fault::Redirect});
    same.route("/mirror/end", {.body = "done"});
    same.route("/outside", {.body = "outside"});
    other.route("/x", {.body = "other"});
    HelperHttp http(kShortTimeouts);
    http.setBaseAddress(same.base() + "/mirror");
    const HttpResponse r = answerOf(http, http.get({"https://n.example.com/start"}));
    EXPECT_EQ(r.outcome, c.outcome) << httpOutcomeName(r.outcome) << ": " << r.error;
    EXPECT_EQ(r.body, c.body);
    EXPECT_TRUE(other.targets().empty()) << "no other address is reached";
    // A refused redirect must be stopped before it is followed: the first server has seen the
    // opening request and nothing after it. Answered cases also fetch /mirror/end, so the check
    // leaves them out.
    if (c.outcome != HttpOutcome::Answered) {
        EXPECT_EQ(same.targets(), std::vector<std::string>{"/mirror/start"});
    }
}

// "/mirrored" begins with the same letters as "/mirror", so a plain prefix comparison would let it
// through; the base has to end at a path boundary. The last two cases share the host and differ in
// port, which already makes another address.
INSTANTIATE_TEST_SUITE_P(
    Base, RedirectsFromTheBase,
    ::testing::Values(
        RedirectCase{"WithinTheBase", "SAME/mirror/end", HttpOutcome::Answered, "done"},
        RedirectCase{"RelativeWithinTheBase", "/mirror/end", HttpOutcome::Answered, "done"},
        RedirectCase{"OutOfItsPath", "SAME/outside", HttpOutcome::Refused, ""},
        RedirectCase{"ToAPathThatOnlyBeginsAlike", "SAME/mirrored", HttpOutcome::Refused, ""},
        RedirectCase{"ToAnotherPort", "OTHER/x", HttpOutcome::Refused, ""},
        RedirectCase{"ToAnotherPortOverHttps", "https://127.0.0.1:1/x", HttpOutcome::Refused, ""}),
    [](const auto& info) { return info.param.name; });

// What a hostile server may send: each ends as a bounded answer or a refusal, inside the helper.
struct HostileCase {
    std::string name;
    HttpTestServer::Route route;
    // What the helper should make of the body. With Png it decodes the picture itself, so a
    // refused picture still ends as Answered, with an empty body and an error text.
    HttpDigest digest;
    HttpOutcome outcome;
    // Bytes the body may hold at most; the error the answer carries, if any.
    std::size_t maxBody;
    std::string error;
};
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

std::string gzipBomb() {
    // 64 MB of zeros in a gzip stream of some 64 kB.
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    // One megabyte of output space is far more than the whole stream needs, so each deflate call
    // can take its full input and no loop for draining output is required.
    std::string out(1 << 20, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    for (int i = 0; i < 64; ++i) {
        // deflate moves these on as it reads, so they are set again each round to feed the same
        // megabyte 64 times. The cast is there because zlib declares its input pointer without
        // const.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(zeros.size());
        // The last round, i = 63, finishes the stream; until then the output may stay buffered.
        deflate(&z, i == 63 ? Z_FINISH : Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

class HostileAnswers : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileAnswers, EndBoundedInTheHelper) {
    const HostileCase& c = GetParam();
    HttpTestServer server;
    server.route("/p", c.route);
    HelperHttp http({.connectTimeout = 500ms, .totalTimeout = 3s});
    // The cap is 1 MB. The 64 MB of zeros would break it if unpacked, so an Answered outcome with
    // at most 256 kB shows that the body was left compressed.
    const HttpResponse r = answerOf(http, http.get({server.base() + "/p", 1 << 20, c.digest}));
    EXPECT_EQ(r.outcome, c.outcome) << httpOutcomeName(r.outcome) << ": " << r.error;
    EXPECT_LE(r.body.size(), c.maxBody);
    // An empty expected text is found in whatever string it is looked for, so this checks
    // something just for cases that name an error.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Server, HostileAnswers,
    ::testing::Values(HostileCase{"EndlessBody",
                                  {.body = std::string(65536, 'e'), .fault = Fault::Endless},
                                  HttpDigest::None,
                                  HttpOutcome::TooLarge,
                                  0,
                                  "larger than"},
                      HostileCase{"GzipBombStaysCompressed",
                                  {.body = gzipBomb(), .fault = Fault::Gzip},
                                  HttpDigest::None,
                                  HttpOutcome::Answered,
                                  256 * 1024,
                                  ""},
                      HostileCase{"PictureClaimingEverySide",
                                  {.body = pngClaiming(65535, 65535), .contentType = "image/png"},
                                  HttpDigest::Png,
                                  HttpOutcome::Answered,
                                  0,
                                  "refused"},
                      HostileCase{
                          "JpegClaimingMoreAfterAFillByte",
                          {.body = jpegClaiming(60000, 60000, 1), .contentType = "image/jpeg"},
                          HttpDigest::Png,
                          HttpOutcome::Answered,
                          0,
                          "refused"}),
    [](const auto& info) { return info.param.name; });

TEST(Http, AHelperThatEndsFailsItsRequestAndTheNextOneWorks) {
    HttpTestServer server;
    server.route("/slow", {.fault = Fault::NeverAnswer});
    server.route("/ok", {.body = "fine"});
    HelperHttp http({.connectTimeout = 5s, .totalTimeout = 60s});
    HttpCall call = http.get({server.base() + "/slow"});
    const int helper = http.helperProcessId();
    // Must hold before the kill: process id 0 would send the signal to the test's own process
    // group.
    ASSERT_GT(helper, 0);
    ASSERT_EQ(::kill(helper, SIGKILL), 0);
    // The timeout is 60 seconds and answerOf waits five, so the failure has to come from noticing
    // that the process is gone.
    const HttpResponse r = answerOf(http, std::move(call));
    EXPECT_EQ(r.outcome, HttpOutcome::Failed);
    EXPECT_NE(r.error.find("helper ended"), std::string::npos) << r.error;
    EXPECT_NE(http.logJson().find("\"outcome\":\"failed\""), std::string::npos);
    const HttpResponse next = answerOf(http, http.get({server.base() + "/ok"}));
    EXPECT_EQ(next.body, "fine");
    // A different process id shows that the second request was served by a newly started helper.
    EXPECT_NE(http.helperProcessId(), helper);
}

TEST(Http, TheHelperLeavesWhenIdleAndWorkBringsItBack) {
    HttpTestServer server;
    server.route("/ok", {.body = "fine"});
    HelperHttp http(kShortTimeouts);
    EXPECT_EQ(http.helperProcessId(), 0) << "none before the first request";
    EXPECT_EQ(answerOf(http, http.get({server.base() + "/ok"})).body, "fine");
    const int first = http.helperProcessId();
    EXPECT_GT(first, 0);
    // One deadline for both loops below: the wait for the helper to leave and the wait for it to
    // be reaped share these ten seconds.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (http.helperProcessId() != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(http.helperProcessId(), 0) << "gone once idle";
    // Reaped by its reader just after.
    while (::kill(first, 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(::kill(first, 0), -1) << "and reaped";
    EXPECT_EQ(answerOf(http, http.get({server.base() + "/ok"})).body, "fine");
}

TEST(Http, PicturesAreDecodedInTheHelperIntoTheirBox) {
    ScriptedHttp http;
    // The longer side sets the scale: 300 to 60 is a fifth, so 100 becomes 20. The pixel read
    // below is the middle of the result, and its single colour must survive the scaling.
    HttpCall call =
        http.decodePicture(*PictureCodec::encodePng(Image(300, 100, 0xff336699)), 60, 60);
    const HttpResponse r = answerOf(http, std::move(call));
    ASSERT_EQ(r.picture.width, 60) << r.error;
    EXPECT_EQ(r.picture.height, 20);
    EXPECT_EQ(r.picture.at(30, 10), 0xff336699u);
    const HttpResponse junk = answerOf(http, http.decodePicture("junk", 60, 60));
    EXPECT_TRUE(junk.picture.empty());
    EXPECT_NE(junk.error.find("not a PNG or JPEG"), std::string::npos) << junk.error;
    // Decoding goes through the same kind of call as a request but must not show up in the log of
    // requests.
    EXPECT_EQ(http.logJson(), "{\"requests\":[]}") << "no request was made";
}

TEST(Http, LogKeepsOnlyItsLimit) {
    // Has to exist before the first noEndpoint call, or the line said there would be missed.
    DiagnosticsCapture said;
    ScriptedHttp http;
    http.setLogLimit(2);
    // The calls are dropped at once, yet their entries remain. With a limit of 2 the third request
    // pushes out the first, and the missing endpoint noted next must not push out b or c.
    for (const char* path : {"a", "b", "c"})
        http.get({std::string("https://n.example.com/") + path});
    http.noEndpoint("pathNotification");
    const std::string log = http.logJson();
    EXPECT_EQ(log.find("/a\""), std::string::npos) << log;
    EXPECT_NE(log.find("/b\""), std::string::npos) << log;
    EXPECT_NE(log.find("/c\""), std::string::npos) << log;
    // A limit of 0 empties the log and keeps it empty. What the log forgets must still work:
    // pending counts the held request, and both missing endpoints are still said in the
    // diagnostics.
    http.setLogLimit(0);
    http.get({"https://n.example.com/d"});
    http.noEndpoint("imageHost");
    EXPECT_EQ(http.logJson(), "{\"requests\":[]}");
    http.hold("https://n.example.com/e");
    HttpCall held = http.get({"https://n.example.com/e"});
    EXPECT_EQ(http.pending(), 1u) << "what is on its way is still known";
    ASSERT_EQ(said.lines().size(), 2u);
    EXPECT_NE(said.lines()[0].find("\"pathNotification\""), std::string::npos) << said.lines()[0];
    EXPECT_NE(said.lines()[1].find("\"imageHost\""), std::string::npos) << said.lines()[1];
}

TEST(Http, BaseAddressKeepsPathAndQuery) {
    ScriptedHttp http;
    EXPECT_EQ(http.sentAddress("https://a.example.com/n.php?p=1"),
              "https://a.example.com/n.php?p=1");
    // Scheme, host and port are replaced; path and query are carried over.
    http.setBaseAddress("http://127.0.0.1:8080");
    EXPECT_EQ(http.sentAddress("https://a.example.com/n.php?p=1&q=2"),
              "http://127.0.0.1:8080/n.php?p=1&q=2");
    // The base's trailing slash and the path's leading one must join into a single slash.
    http.setBaseAddress("http://127.0.0.1:8080/mirror/");
    EXPECT_EQ(http.sentAddress("https://b.example.com/uc?export=view&id=7"),
              "http://127.0.0.1:8080/mirror/uc?export=view&id=7");
    EXPECT_EQ(http.sentAddress("not a url"), "");
    // Built by the network helper: the asker's user and fragment go, its escapes stay as sent.
    EXPECT_EQ(http.sentAddress("https://me:pw@c.example.com/a%2Fb?q=a%26b%3D#top"),
              "http://127.0.0.1:8080/mirror/a%2Fb?q=a%26b%3D");
    // Scripted answers are found by the address as sent, after the base has been applied, not by
    // the one asked for. The answer isn't held, so take can follow get directly.
    http.answer("http://127.0.0.1:8080/mirror/x", {.body = "ok"});
    EXPECT_EQ(http.get({"https://c.example.com/x"}).take().body, "ok");
    EXPECT_EQ(http.get({"not a url"}).take().outcome, HttpOutcome::Refused);
}

TEST(Http, EscapeLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(Http::escape("en"), "en");
    // The slash and the other separators are escaped too, so this suits a single value within an
    // address, not a whole address.
    EXPECT_EQ(Http::escape("a b&c=d#e?f/g"), "a%20b%26c%3Dd%23e%3Ff%2Fg");
    // Escaping works on bytes: "ç" is two bytes in UTF-8, C3 A7, and gives two escapes.
    EXPECT_EQ(Http::escape("ç"), "%C3%A7");
    EXPECT_EQ(Http::escape("-._~"), "-._~");
}

TEST(Http, LogListsRequestsAndMissingEndpointsOnce) {
    ScriptedHttp http;
    http.answer("https://n.example.com/a", {.status = 404, .body = "gone"});
    http.get({"https://n.example.com/a"}).take();
    // Nothing is scripted for this address, so it ends as a failed connection, with an error in
    // place of status and bytes.
    http.get({"https://n.example.com/b"}).take();
    DiagnosticsCapture capture;
    http.noEndpoint("pathNotification");
    http.noEndpoint("pathNotification");
    // The same missing setting is said once in the diagnostics, while the log below lists both
    // times it was noted.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(http.logJson(),
              "{\"requests\":[{\"url\":\"https://n.example.com/a\",\"outcome\":\"answered\","
              "\"status\":404,\"bytes\":4},{\"url\":\"https://n.example.com/b\",\"outcome\":"
              "\"connect-failed\",\"error\":\"Couldn't connect to server\"},{\"setting\":"
              "\"pathNotification\",\"outcome\":\"no-endpoint\"},{\"setting\":"
              "\"pathNotification\",\"outcome\":\"no-endpoint\"}]}");
}

// A component that asks once and keeps what it is given, as the dialogs do.
class Asker : public ComponentOf<Asker> {
  public:
    Asker(Http& http, std::string url, std::shared_ptr<std::optional<HttpResponse>> got)
        : http_(&http), url_(std::move(url)), got_(std::move(got)) {}

  protected:
    void started() override { startTask(ask()); }

  private:
    // The call lives inside the coroutine. When the node goes, the task ends with it, which drops
    // the call and cancels the request before got_ is written.
    Task ask() {
        HttpCall call = http_->get({url_});
        while (!call.ready()) co_await wait(HttpCall::kPollSeconds);
        *got_ = call.take();
    }
    Http* http_;
    std::string url_;
    // Shared with the test, which can still look at it after the component has been destroyed.
    std::shared_ptr<std::optional<HttpResponse>> got_;
};

class HttpOnTheFrameLoop : public TreeFixture {};

TEST_F(HttpOnTheFrameLoop, AnswerArrivesInAFrameAndNeverAfterItsScreenHasGone) {
    ScriptedHttp http;
    http.answer("https://x.example.com/a", {.body = "hello"});
    // The answer is known but kept back until release, so the test decides in which frame it can
    // arrive.
    http.hold("https://x.example.com/a");
    auto got = std::make_shared<std::optional<HttpResponse>>();
    Node& asker = tree.root().createChild("Asker");
    asker.addComponent<Asker>(http, "https://x.example.com/a", got);
    step(3);
    EXPECT_FALSE(got->has_value());
    EXPECT_EQ(http.pending(), 1u);
    http.release("https://x.example.com/a");
    step(4);
    ASSERT_TRUE(got->has_value());
    EXPECT_EQ((*got)->body, "hello");

    // A second asker whose node goes before the answer: nothing reaches it.
    auto late = std::make_shared<std::optional<HttpResponse>>();
    // The earlier release let this address go, so it is held anew for the second asker.
    http.hold("https://x.example.com/a");
    Node& second = tree.root().createChild("Second");
    second.addComponent<Asker>(http, "https://x.example.com/a", late);
    step(2);
    // Destroyed while its request is still held. After one more frame nothing may be pending, and
    // the release that follows finds nobody to deliver to.
    second.destroy();
    step(1);
    EXPECT_EQ(http.pending(), 0u);
    http.release("https://x.example.com/a");
    step(4);
    EXPECT_FALSE(late->has_value());
}

TEST(PictureCodec, PngRoundTripKeepsEveryPixel) {
    Image image(3, 2);
    image.at(0, 0) = 0xff102030;
    // Pixels are alpha, red, green, blue from the top byte down; this one is half transparent, so
    // the alpha must come through unchanged and not be flattened.
    image.at(2, 1) = 0x80ffffff;
    image.at(1, 0) = 0x00000000;
    const auto png = PictureCodec::encodePng(image);
    ASSERT_TRUE(png.has_value());
    // The first signature byte is not a letter; the name follows it at offsets 1 to 3.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const auto back = PictureCodec::decode(*png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->at(0, 0), 0xff102030u);
    EXPECT_EQ(back->at(2, 1), 0x80ffffffu);
}

TEST(PictureCodec, JpegTakesItsSizeFromTheFile) {
    const auto image = PictureCodec::decode(jpegOf(40, 24));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 24);
    const std::uint32_t px = image->at(20, 12);
    // JPEG is lossy, so red may be off by up to 8 from 200. It has no alpha, so the decoder must
    // fill in full opacity.
    EXPECT_NEAR(static_cast<int>((px >> 16) & 0xff), 200, 8);
    EXPECT_EQ(px >> 24, 0xffu);
}

TEST(PictureCodec, RefusesWhatIsNotAPicture) {
    std::string error;
    EXPECT_FALSE(PictureCodec::decode("<html>not a picture</html>", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PictureCodec::decode(""));
    const auto png = *PictureCodec::encodePng(Image(2, 2, 0xff000000));
    // The header chunk ends at byte 33, so 30 bytes cut into its checksum.
    EXPECT_FALSE(PictureCodec::decode(png.substr(0, 30))) << "a cut-off file";
    const std::string jpeg = jpegOf(16, 16);
    EXPECT_FALSE(PictureCodec::decode(jpeg.substr(0, jpeg.size() / 3))) << "a cut-off file";
}

struct HugeCase {
    std::string name;
    std::string bytes;
};
void PrintTo(const HugeCase& c, std::ostream* os) {
    *os << c.name;
}

class HugePictures : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugePictures, AreRefusedFromTheirHeader) {
    std::string error;
    EXPECT_FALSE(PictureCodec::decode(GetParam().bytes, &error));
    // The word matters: these files hold too little pixel data for the size they claim, so a
    // decoder that went past the header could fail as well, but for another reason and perhaps
    // after reserving the memory.
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

// The limit applies to a single side: 60000 x 2 is just 120000 pixels and is still refused. The
// fill-byte cases make sure that the size is found when the marker doesn't follow directly.
INSTANTIATE_TEST_SUITE_P(
    Header, HugePictures,
    ::testing::Values(HugeCase{"PngWide", pngClaiming(60000, 2)},
                      HugeCase{"PngAtMostEverySide", pngClaiming(65535, 65535)},
                      HugeCase{"PngOnePastTheCap", pngClaiming(2, PictureCodec::kMaxSide + 1)},
                      HugeCase{"JpegTall", jpegClaiming(8, 60000, 0)},
                      HugeCase{"JpegAfterAFillByte", jpegClaiming(20000, 20000, 1)},
                      HugeCase{"JpegAfterFillBytes", jpegClaiming(60000, 60000, 7)},
                      HugeCase{"JpegOnePastTheCap",
                               jpegClaiming(PictureCodec::kMaxSide + 1, 8, 1)}),
    [](const auto& info) { return info.param.name; });

TEST(PictureCodec, FillBytesBeforeAMarkerAreRead) {
    // The claimed size is the true one here, so the fill bytes are the one thing that could make
    // decoding fail.
    const auto image = PictureCodec::decode(jpegClaiming(8, 8, 3));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 8);
}

// A picture, the side of the square box it must fit, the most pixels it may have, and the size
// expected from both.
struct FitCase {
    std::string name;
    std::string bytes;
    int box;
    long budget;
    int width, height;
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFits, IntoItsBoxAndBudgetKeepingItsShape) {
    const FitCase& c = GetParam();
    const auto image = PictureCodec::decode(c.bytes, c.box, c.box, c.budget);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    // Widened before multiplying, so that the product is formed in the budget's own type.
    EXPECT_LE(static_cast<long>(image->width) * image->height, c.budget);
}

// Small pictures aren't enlarged. The budget counts area, so sides shrink by the square root: 800
// x 200 is 160000 pixels, four times 40000, which halves both sides to 400 x 100. In these budget
// cases the box of 4096 is too large to matter.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureFits,
    ::testing::Values(
        FitCase{"SmallStaysAsItIs", *PictureCodec::encodePng(Image(30, 10)), 512, 1 << 20, 30, 10},
        FitCase{"PngIntoTheBox", *PictureCodec::encodePng(Image(300, 100)), 60, 1 << 20, 60, 20},
        FitCase{"JpegIntoTheBox", jpegOf(400, 200), 100, 1 << 20, 100, 50},
        FitCase{"PhotoIntoTheBudget", jpegOf(1000, 1000, 0, true), 4096, 640 * 640, 640, 640},
        FitCase{"PngIntoTheBudget", *PictureCodec::encodePng(Image(800, 200)), 4096, 40000, 400,
                100}),
    [](const auto& info) { return info.param.name; });

TEST(Base64, RoundTripAndRefusal) {
    EXPECT_EQ(Base64::encode(""), "");
    EXPECT_EQ(Base64::encode("f"), "Zg==");
    EXPECT_EQ(Base64::encode("foobar"), "Zm9vYmFy");
    // Line breaks inside the text are skipped, as encoded data often comes wrapped.
    EXPECT_EQ(Base64::decode("Zm9v\nYmFy"), "foobar");
    // The length is given because the data begin with a zero byte, at which a plain literal would
    // end.
    const std::string bytes("\x00\xff\x10\x80", 4);
    EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
    EXPECT_FALSE(Base64::decode("not base64!"));
    // One byte needs two padding signs; with one missing the text is refused and not completed.
    EXPECT_FALSE(Base64::decode("Zg="));
}

}  // namespace
}  // namespace engine::test
