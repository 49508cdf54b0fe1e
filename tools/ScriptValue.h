#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tools {

// The values an `expect` line compares.
struct ScriptValue {
    // Numbers match within this much: positions are sums of float offsets.
    static constexpr double kTolerance = 1e-3;
    // The deepest nesting a VALUE may have.
    static constexpr int kMaxDepth = 32;

    // A VALUE as written: JSON when it parses, otherwise the text itself as a string. Throws
    // std::invalid_argument when it nests deeper than kMaxDepth.
    static nlohmann::json read(const std::string& text);
    // Whether `actual` is what `text` asks for: numbers within kTolerance, arrays and objects
    // member by member, anything else exactly. A string also matches the text as written, so
    // `expect Score text 42` works for the text "42".
    static bool matches(const std::string& text, const nlohmann::json& actual);
    // A value as the error line shows it (JSON; bad UTF-8 replaced).
    static std::string show(const nlohmann::json& value);
};

}  // namespace tools
