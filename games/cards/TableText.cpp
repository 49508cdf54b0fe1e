/*
 * Writes a table as lines of tab-separated fields and reads it back strictly. After the header, an
 * H line opens a holder and says how many C lines follow, then come the N lines for nodes and the
 * E lines for game values. The reader accepts only that order and gives up at the first line that
 * does not fit, so a caller gets a whole table or nothing. Escaping keeps tabs and line ends out
 * of the fields, which lets both serve as separators.
 */
#include "games/cards/TableText.h"

#include <charconv>
#include <vector>

namespace cards {

namespace {

// Tabs, line ends and backslashes inside a field are escaped.
void field(std::string& out, std::string_view s) {
    // The tab goes before the field, so a line is its kind letter and then the fields, and split
    // finds the letter at index 0.
    out += '\t';
    for (char c : s) {
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
}

// The shortest text that reads back as the same float, whatever the locale.
void number(std::string& out, float v) {
    // The shortest form of a float takes far fewer than 32 characters, so the conversion has room
    // and `ec` needs no check.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    field(out, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void number(std::string& out, long v) {
    field(out, std::to_string(v));
}

// Undoes what field() wrote. The result has at least one entry, even for an empty line, so the
// reader may look at the first without a check. A backslash followed by t or n becomes a tab or
// line end, before another character it yields that character, and at the very end of the line it
// stays as it is.
std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            out.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line[++i];
            out.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e;
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The whole field must be the number: an empty one, "12x" or a value too large for a long is
// refused.
bool toLong(const std::string& s, long& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

bool toFloat(const std::string& s, float& v) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

constexpr std::string_view kHeader = "table 1";

}  // namespace

// from_chars takes no leading space or plus sign, so " 5" and "+5" give `fallback`, as does a
// number outside the range of int.
int toInt(std::string_view text, int fallback) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? v : fallback;
}

std::string encodeTable(const TableState& state) {
    std::string out(kHeader);
    out += '\n';
    for (const HolderState& h : state.holders) {
        out += 'H';
        number(out, static_cast<long>(h.cards.size()));
        out += '\n';
        // With its letter a card line has 12 parts: name, below, three coordinates, picture, four
        // tint values and the handler flag. The reader checks that count and reads by position, so
        // both must change together.
        for (const CardState& c : h.cards) {
            out += 'C';
            field(out, c.name);
            number(out, static_cast<long>(c.below));
            number(out, c.localPosition.x);
            number(out, c.localPosition.y);
            number(out, c.localPosition.z);
            field(out, c.picture);
            number(out, c.tint.r);
            number(out, c.tint.g);
            number(out, c.tint.b);
            number(out, c.tint.a);
            number(out, static_cast<long>(c.handler));
            out += '\n';
        }
    }
    for (const NodeState& n : state.nodes) {
        out += 'N';
        number(out, static_cast<long>(n.active));
        field(out, n.text);
        field(out, n.picture);
        number(out, static_cast<long>(n.pictureOn));
        out += '\n';
    }
    for (const std::string& e : state.extra) {
        out += 'E';
        field(out, e);
        out += '\n';
    }
    return out;
}

std::optional<TableState> decodeTable(std::string_view text) {
    TableState state;
    std::size_t at = 0;
    bool header = false;
    // Cards the latest H line still promises. While it is above 0, only C lines are accepted.
    long cardsLeft = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // A text cut off in the middle of a line is refused here, even if what remains would
        // parse.
        if (end == std::string_view::npos) return std::nullopt;  // every line ends
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!header) {
            if (line != kHeader) return std::nullopt;
            header = true;
            continue;
        }
        const std::vector<std::string> f = split(line);
        const std::string& kind = f[0];
        long l = 0;
        if (kind == "H" && f.size() == 2 && cardsLeft == 0 && state.nodes.empty() &&
            state.extra.empty()) {
            if (!toLong(f[1], l) || l < 0) return std::nullopt;
            state.holders.emplace_back();
            cardsLeft = l;
        } else if (kind == "C" && f.size() == 12 && cardsLeft > 0) {
            CardState c;
            long handler = 0;
            c.name = f[1];
            // A card may lie only on one already read: the first of a holder must say -1, the
            // second -1 or 0. This keeps the order restoreCards builds on.
            if (!toLong(f[2], l) || l < -1 ||
                l >= static_cast<long>(state.holders.back().cards.size()) ||
                !toFloat(f[3], c.localPosition.x) || !toFloat(f[4], c.localPosition.y) ||
                !toFloat(f[5], c.localPosition.z) || !toFloat(f[7], c.tint.r) ||
                !toFloat(f[8], c.tint.g) || !toFloat(f[9], c.tint.b) || !toFloat(f[10], c.tint.a) ||
                !toLong(f[11], handler))
                return std::nullopt;
            c.below = static_cast<int>(l);
            c.picture = f[6];
            c.handler = handler != 0;
            state.holders.back().cards.push_back(std::move(c));
            --cardsLeft;
        } else if (kind == "N" && f.size() == 5 && cardsLeft == 0 && state.extra.empty()) {
            NodeState n;
            long on = 0;
            if (!toLong(f[1], l) || !toLong(f[4], on)) return std::nullopt;
            n.active = l != 0;
            n.text = f[2];
            n.picture = f[3];
            n.pictureOn = on != 0;
            state.nodes.push_back(std::move(n));
        } else if (kind == "E" && f.size() == 2 && cardsLeft == 0) {
            state.extra.push_back(f[1]);
        } else {
            return std::nullopt;
        }
    }
    // Empty text has no header, and a last holder may be short of cards; both are refused. The
    // header line alone is a valid, empty table.
    if (!header || cardsLeft != 0) return std::nullopt;
    return state;
}

}  // namespace cards
