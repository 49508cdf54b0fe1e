/*
 * Decides whether a script's VALUE text equals a JSON value: read() gives the text a type, same()
 * compares the two trees, and show() prints either side.
 */
#include "tools/ScriptValue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {

namespace {
// The tolerance is absolute and ignores integer versus float: 1 matches 1.0004 but not 1.002.
bool same(const nlohmann::json& e, const nlohmann::json& a) {
    if (e.is_number() && a.is_number()) {
        const double x = e.get<double>(), y = a.get<double>();
        return std::abs(x - y) <= ScriptValue::kTolerance;
    }
    if (e.is_array() && a.is_array())
        return e.size() == a.size() && std::equal(e.begin(), e.end(), a.begin(), same);
    if (e.is_object() && a.is_object()) {
        // With equal sizes, finding each expected key in the other object proves the key sets
        // equal.
        if (e.size() != a.size()) return false;
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!a.contains(it.key()) || !same(it.value(), a.at(it.key()))) return false;
        return true;
    }
    return e == a;
}
}  // namespace

nlohmann::json ScriptValue::read(const std::string& text) {
    // Printing and comparing recurse: a value nested thousands deep would overflow the stack.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t depth = [&](int d, nlohmann::json::parse_event_t,
                                                        nlohmann::json&) {
        if (d > kMaxDepth) tooDeep = true;
        return true;
    };
    nlohmann::json value = nlohmann::json::parse(text, depth, false);
    if (tooDeep)
        throw std::invalid_argument("VALUE nests deeper than " + std::to_string(kMaxDepth) +
                                    " levels");
    return value.is_discarded() ? nlohmann::json(text) : value;
}

bool ScriptValue::matches(const std::string& text, const nlohmann::json& actual) {
    // Must precede read(), which would turn 42 into a number that no string equals.
    if (actual.is_string() && actual.get_ref<const std::string&>() == text) return true;
    return same(read(text), actual);
}

std::string ScriptValue::show(const nlohmann::json& value) {
    // By default dump() throws on bad UTF-8, which would hide the mismatch being reported.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tools
