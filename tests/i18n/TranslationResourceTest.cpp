// The app's translation resource against the code that reads it: every tag used anywhere in the
// code and the screens' designs is there, in all fourteen languages, with its placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "i18n/Idioma.h"

namespace i18n {
namespace {

namespace fs = std::filesystem;

// The directory that holds the app's code. Without the build's own setting it goes two levels up
// from the fixtures, so "x/tests/fixtures" gives "x".
fs::path sourceRoot() {
#ifdef TEST_SOURCE_DIR
    return TEST_SOURCE_DIR;
#else
    return fs::path(TEST_FIXTURES_DIR).parent_path().parent_path();
#endif
}

// Binary mode keeps carriage returns as they are. A file that can't be opened gives an empty
// string, which the callers treat as an empty file.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> split(const std::string& s, char sep) {
    // Starts with one empty field, so the result has one field more than there are separators:
    // "a\t\tb" gives "a", "" and "b", and an empty string gives one empty field.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// C++ source as identifiers, string literals and single punctuation characters; comments,
// character literals and numbers are dropped.
struct Token {
    enum Kind { Identifier, String, Punct } kind;
    std::string text;
};

// Walks the source once, with i at the first character not yet consumed. Dropping comments and
// character literals matters: a tag in a comment is not used, and a quote character in either
// would otherwise open a string that swallows the code after it.
std::vector<Token> tokenize(const std::string& src) {
    std::vector<Token> out;
    std::size_t i = 0;
    const std::size_t n = src.size();
    // Expects i at the opening quote and leaves it just past the closing one. A backslash is
    // dropped and the character after it kept, so an escaped quote does not end the literal.
    auto quoted = [&](char quote) {
        std::string body;
        for (++i; i < n && src[i] != quote; ++i) {
            if (src[i] == '\\' && i + 1 < n) ++i;
            body += src[i];
        }
        ++i;
        return body;
    };
    while (i < n) {
        const char c = src[i];
        const bool alpha = std::isalpha(static_cast<unsigned char>(c)) || c == '_';
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            // Without a line end, find answers npos, and the minimum turns that into the end of
            // the source.
            i = std::min(src.find('\n', i), n);
        } else if (src.compare(i, 2, "/*") == 0) {
            i = std::min(src.find("*/", i + 2), n - 2) + 2;
        } else if (c == '"') {
            out.push_back({Token::String, quoted('"')});
        } else if (c == '\'') {
            // Called for its effect on i; the text is thrown away.
            quoted('\'');
        } else if (alpha || std::isdigit(static_cast<unsigned char>(c))) {
            // A number is consumed together with its letters, so "0x1F" does not leave "x1F"
            // behind as an identifier.
            const std::size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_'))
                ++i;
            if (alpha) out.push_back({Token::Identifier, src.substr(start, i - start)});
        } else {
            // One character for each token, so ">>" becomes two closing brackets and nested
            // template arguments can be counted.
            out.push_back({Token::Punct, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

// An index past the end answers false, so callers can look ahead without checking the length
// first.
bool isPunct(const std::vector<Token>& t, std::size_t i, const char* p) {
    return i < t.size() && t[i].kind == Token::Punct && t[i].text == p;
}

// Index just past the bracket that closes the one at `open`.
std::size_t closing(const std::vector<Token>& t, std::size_t open, const char* in,
                    const char* out) {
    // For "<A<B>>" the depth goes 1, 2, 1, 0 and the answer is the index after the last bracket.
    // If the bracket is never closed, the answer is the number of tokens.
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (isPunct(t, i, in)) ++depth;
        if (isPunct(t, i, out) && --depth == 0) return i + 1;
    }
    return t.size();
}

// Tags the code asks for, in the forms TextScript.h documents: a literal as the first or
// second argument of getText, getTextUp or setTagName, and every literal among the arguments
// of addComponent<TextScript> or addComponent<TextScriptNew>.
std::set<std::string> tagsUsedIn(const std::string& src) {
    const std::vector<Token> t = tokenize(src);
    std::set<std::string> tags;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Identifier) continue;
        const std::string& name = t[i].text;
        if ((name == "getText" || name == "getTextUp" || name == "setTagName") &&
            isPunct(t, i + 1, "(")) {
            std::size_t arg = i + 2;
            // The first argument is not a literal, so the scan moves to the comma that ends it. In
            // getText(app.prefs(), "close") the inner brackets take the depth to 1 and back to 0,
            // and the comma after them is the one wanted; commas at a greater depth belong to
            // inner calls.
            if (arg < t.size() && t[arg].kind != Token::String) {
                int depth = 0;
                for (; arg < t.size(); ++arg) {
                    if (isPunct(t, arg, "(") || isPunct(t, arg, "[") || isPunct(t, arg, "{"))
                        ++depth;
                    if (isPunct(t, arg, ")") || isPunct(t, arg, "]") || isPunct(t, arg, "}"))
                        if (--depth < 0) break;
                    if (depth == 0 && isPunct(t, arg, ",")) break;
                }
                ++arg;  // past the comma
            }
            // A variable or a parameter declaration in this place adds nothing, so the functions'
            // own definitions yield no tags.
            if (arg < t.size() && t[arg].kind == Token::String) tags.insert(t[arg].text);
        } else if (name == "addComponent" && isPunct(t, i + 1, "<")) {
            const std::size_t open = closing(t, i + 1, "<", ">");
            // Two before open is the last token inside the angle brackets, so "i18n::TextScript"
            // and "TextScript" are both recognised.
            const std::string& type = t[open - 2].text;
            if ((type != "TextScript" && type != "TextScriptNew") || !isPunct(t, open, "("))
                continue;
            const std::size_t end = closing(t, open, "(", ")");
            // Takes literals at every depth, because the joined form passes its tags inside a
            // braced list.
            for (std::size_t k = open; k < end; ++k)
                if (t[k].kind == Token::String) tags.insert(t[k].text);
        }
    }
    return tags;
}

std::set<std::string> tagsUsedInSources() {
    std::set<std::string> all;
    // The directories that hold the app's own code. Tests are left out, since they use tags that
    // are absent on purpose.
    for (const char* dir : {"app", "games", "design", "dialogs", "economy", "services", "i18n"}) {
        const fs::path root = sourceRoot() / dir;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".hpp") continue;
            for (const std::string& tag : tagsUsedIn(readFile(entry.path()))) all.insert(tag);
        }
    }
    return all;
}

// The resource as tag -> (code -> text), and its header's codes in order.
struct Resource {
    std::vector<std::string> codes;
    std::map<std::string, std::map<std::string, std::string>> texts;
    // Faults are collected instead of failing here, so that one test can report them together and
    // the others can still use the good rows.
    std::vector<std::string> problems;
};

Resource readResource() {
    Resource r;
    std::vector<std::string> lines = split(readFile(Idioma::resourcePath()), '\n');
    // A missing file is read as an empty string, so it is reported here too. The codes then stay
    // empty.
    if (lines.empty() || lines.front().empty()) {
        r.problems.push_back("empty resource");
        return r;
    }
    std::vector<std::string> header = split(lines.front(), '\t');
    // The first header field names the tag column and is not a language.
    r.codes.assign(header.begin() + 1, header.end());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::vector<std::string> f = split(lines[i], '\t');
        // A row of the wrong length is reported and left out, which also keeps the two indexes
        // below within both lists. The message counts from one, as an editor does.
        if (f.size() != header.size()) {
            r.problems.push_back("line " + std::to_string(i + 1) + ": " + std::to_string(f.size()) +
                                 " fields");
            continue;
        }
        // The row is still stored after the report, so a repeated tag ends with the texts of its
        // last row.
        if (r.texts.count(f[0])) r.problems.push_back("tag twice: " + f[0]);
        for (std::size_t k = 1; k < f.size(); ++k) r.texts[f[0]][header[k]] = f[k];
    }
    return r;
}

int count(const std::string& s, const std::string& what) {
    int n = 0;
    // Moves on by the length of the match, so matches do not overlap. The text looked for must not
    // be empty, or the search would never advance.
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// How often each placeholder occurs; a lone "#" is counted apart from "#appname".
std::map<std::string, int> placeholders(const std::string& text) {
    // Every "#appname" also contains a "#", so it is subtracted: "#appname #" has two of the
    // character, minus one name, which leaves one lone mark.
    return {{"{n}", count(text, "{n}")},
            {"#appname", count(text, "#appname")},
            {"#", count(text, "#") - count(text, "#appname")},
            {"&", count(text, "&")},
            {"<br>", count(text, "<br>")}};
}

// Tests the scanner itself against a fixture. The comparison is of whole sets, so it catches a
// form that is missed as well as a literal that is wrongly taken for a tag.
TEST(TranslationResource, TagScannerFindsExactlyTheDocumentedForms) {
    const std::set<std::string> expected = {
        "with_prefs", "upper_tag", "own_lookup", "caption",
        "first",      "second",    "menu_entry", "after_char_literal"};
    EXPECT_EQ(tagsUsedIn(readFile(fs::path(TEST_FIXTURES_DIR) / "i18n" / "tag_usage.txt")),
              expected);
}

TEST(TranslationResource, HeaderHoldsTheFourteenLanguages) {
    const Resource r = readResource();
    std::vector<std::string> codes = r.codes;
    // Sorted because the order of the columns is free; which languages are there is what counts.
    std::sort(codes.begin(), codes.end());
    const std::vector<std::string> expected = {"ca", "de", "en", "es", "fr", "hu", "it",
                                               "nl", "no", "pl", "pt", "ro", "ru", "th"};
    EXPECT_EQ(codes, expected);
}

// English is the measure for the other languages. Counts are compared and not positions, so a
// translation may move a placeholder within its sentence but may not lose or repeat one.
TEST(TranslationResource, EveryTagIsTranslatedEverywhereWithItsPlaceholders) {
    const Resource r = readResource();
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    for (const auto& [tag, byCode] : r.texts) {
        const auto english = placeholders(byCode.at("en"));
        for (const auto& [code, text] : byCode) {
            // Nothing but spaces counts as missing, just as an empty field does; the search gives
            // npos for both.
            EXPECT_NE(text.find_first_not_of(' '), std::string::npos)
                << tag << " is blank in " << code;
            EXPECT_EQ(placeholders(text), english) << tag << " in " << code << ": " << text;
        }
    }
}

TEST(TranslationResource, HoldsTheTagsTheCodeAsksForWithTheirPlaceholders) {
    const Resource r = readResource();
    // An empty list asks merely that the tag exists. The marks are looked for in English, as the
    // test above holds the other languages to the same counts.
    const std::map<std::string, std::vector<std::string>> required = {
        {"daily_coins", {"{n}"}},
        {"compartir_punts", {"#appname"}},
        {"maxCardsMove", {"#", "&"}},
        {"maxCardsMove1Card", {"#"}},
        {"maxCardsMove1Cell", {"#", "&"}},
        {"msg_publicitat", {"#appname"}},
        {"new_free_game", {}},
        {"download", {}},
        {"no_thanks", {}},
        {"later", {}},
        {"OK", {}},
        {"close", {}},
        {"share", {}},
        {"rate_now", {}},
        {"send_bug", {}},
        {"my_apps", {}},
        {"about", {}},
        {"choose_language", {}},
    };
    for (const auto& [tag, marks] : required) {
        // Fatal, because the lookups below would throw on a missing tag.
        ASSERT_TRUE(r.texts.count(tag)) << "missing tag " << tag;
        for (const std::string& mark : marks)
            EXPECT_GT(placeholders(r.texts.at(tag).at("en")).at(mark), 0)
                << tag << " lacks " << mark;
    }
    // Covers tags that the list above does not name, found by scanning the code, so a new text
    // without a translation fails here.
    for (const std::string& tag : tagsUsedInSources())
        EXPECT_TRUE(r.texts.count(tag)) << "tag used in the code but missing: \"" << tag << "\"";
}

TEST(TranslationResource, EachLanguageReadsItsOwnColumn) {
    const Resource r = readResource();
    auto prefs = engine::Prefs::inMemory();
    for (const std::string& code : r.codes) {
        // The table is static and may still hold the previous language; emptying it makes the next
        // lookup load the column of the code saved below.
        Idioma::translations().clear();
        Idioma::saveIdioma(*prefs, code);
        for (const auto& [tag, byCode] : r.texts) {
            std::string expected = byCode.at(code);
            // The lookup answers with line feeds for break marks, so the raw text is changed in
            // the same way. The 4 is the length of the mark, and the loop ends because a line feed
            // never forms a new one.
            for (auto at = expected.find("<br>"); at != std::string::npos;
                 at = expected.find("<br>"))
                expected.replace(at, 4, "\n");
            EXPECT_EQ(Idioma::getText(*prefs, tag), expected) << tag << " in " << code;
        }
    }
    // This test has no fixture to tidy up after it, so it empties the shared table itself.
    Idioma::translations().clear();
}

}  // namespace
}  // namespace i18n
