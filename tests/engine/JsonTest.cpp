// The one JSON writer: numbers, strings and structure as every JSON output of the program has them.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Pins down the exact text the JSON writer produces by building small documents and comparing them
// with literal strings. The number cases run as a parameterized suite: each value is written at
// both precisions, and the round-trip text is parsed back to show that neither value nor sign is
// lost. The remaining tests mostly chain calls on one writer and read the result through text(),
// covering integer limits, escaping, broken UTF-8 and comma placement.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NumberCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only letters
    // and digits.
    const char* name;
    double value;
    bool asFloat;  // written as the float nearest to `value`
    const char* roundTrip;
    const char* sixDigits;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

std::string written(const NumberCase& c, JsonFloats floats) {
    JsonWriter json(floats);
    // The overload matters, because the shortest exact text depends on the type: 0.1 as a float
    // prints "0.1", while the same float widened to double would need "0.10000000149011612".
    if (c.asFloat)
        json.value(static_cast<float>(c.value));
    else
        json.value(c.value);
    return json.take();
}

TEST_P(JsonNumberTest, PrintsAsEachPrecisionWantsAndRoundTripReadsBack) {
    const NumberCase& c = GetParam();
    const std::string exact = written(c, JsonFloats::RoundTrip);
    EXPECT_EQ(exact, c.roundTrip);
    EXPECT_EQ(written(c, JsonFloats::SixDigits), c.sixDigits);
    // NaN and the infinities have no JSON number and become null; strtod would read that as 0 and
    // fail the comparison below.
    if (exact == "null") return;
    // strtod, as a JSON reader may fold "-0" into the integer 0.
    const double back = std::strtod(exact.c_str(), nullptr);
    // Float cases are compared after narrowing: "3.4028235e+38" parsed as a double is not exactly
    // the largest float, but rounds to it.
    if (c.asFloat)
        EXPECT_EQ(static_cast<float>(back), static_cast<float>(c.value));
    else
        EXPECT_EQ(back, c.value);
    // -0.0 == 0.0 holds, so only the sign bit shows whether the minus of "-0" survived.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    ::testing::Values(NumberCase{"Zero", 0, false, "0", "0"},
                      NumberCase{"NegativeZero", -0.0, false, "-0", "0"},
                      NumberCase{"WholeDouble", 3, false, "3", "3"},
                      NumberCase{"Million", 1e6, false, "1000000", "1000000"},
                      NumberCase{"NegativeWhole", -42, false, "-42", "-42"},
                      NumberCase{"HugeWhole", 1e20, false, "1e+20", "1e+20"},
                      NumberCase{"Tenth", 0.1, false, "0.1", "0.1"},
                      NumberCase{"ThirdDouble", 1.0 / 3, false, "0.3333333333333333", "0.333333"},
                      NumberCase{"FloatTenth", 0.1, true, "0.1", "0.1"},
                      NumberCase{"FloatNoise", 2.1000001, true, "2.1000001", "2.1"},
                      NumberCase{"FloatMax", std::numeric_limits<float>::max(), true,
                                 "3.4028235e+38", "3.40282e+38"},
                      NumberCase{"FloatNegativeZero", -0.0, true, "-0", "0"},
                      NumberCase{"NaN", kNaN, false, "null", "null"},
                      NumberCase{"Infinity", kInf, false, "null", "null"},
                      NumberCase{"MinusInfinity", -kInf, false, "null", "null"},
                      NumberCase{"FloatNaN", kNaN, true, "null", "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonWriterTest, IntegersPrintExactly) {
    JsonWriter json;
    // The 64-bit maximum would round up to 9223372036854775808 if it passed through a double, and
    // the uint8_t must come out as a number, not as a character.
    json.beginArray()
        .value(std::numeric_limits<std::int32_t>::min())
        .value(std::numeric_limits<std::int64_t>::max())
        .value(std::uint8_t{7})
        .endArray();
    EXPECT_EQ(json.text(), "[-2147483648,9223372036854775807,7]");
}

TEST(JsonWriterTest, StringsAreEscapedAndBadUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    const std::string badBytes =
        "a\xff"
        "b\xc3";  // a stray byte, then a cut-off sequence
    JsonWriter json;
    // The explicit length of 3 keeps the NUL inside the last string; a plain literal would end at
    // "n".
    json.beginArray()
        .value("q\"b\\ \n\t\x01 é♠")
        .value(badBytes)
        .value(std::string_view("n\0l", 3))
        .endArray();
    // EF BF BD is U+FFFD in UTF-8, one for the stray byte and one for the cut-off sequence. Valid
    // non-ASCII characters pass through unescaped.
    EXPECT_EQ(json.text(),
              "[\"q\\\"b\\\\ \\n\\t\\u0001 é♠\",\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\",\"n\\u0000l\"]");
    EXPECT_TRUE(nlohmann::json::accept(json.text()));
}

TEST(JsonWriterTest, CommasSeparateMembersAtEveryDepth) {
    JsonWriter json;
    // raw() copies its text unchanged but still counts as an element, so it needs a comma before
    // it like any value.
    json.beginObject()
        .key("a")
        .beginArray()
        .endArray()
        .key("b")
        .beginObject()
        .key("c")
        .null()
        .key("d")
        .value(true)
        .endObject()
        .key("e")
        .beginArray()
        .value(1)
        .beginArray()
        .value(false)
        .endArray()
        .raw("{\"x\":2}")
        .endArray()
        .key("k\"ey")
        .value("")
        .endObject();
    EXPECT_EQ(json.text(),
              R"({"a":[],"b":{"c":null,"d":true},"e":[1,[false],{"x":2}],"k\"ey":""})");
}

TEST(JsonWriterTest, QuotedKeysNeverBreakTheLine) {
    EXPECT_EQ(jsonQuoted("two\nlines"), "\"two\\nlines\"");
    EXPECT_EQ(jsonQuoted("\xfe"), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine
