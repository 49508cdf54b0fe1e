#pragma once

#include <exception>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace app {

// The program's logging facility. Lines go to the engine's diagnostics sink (the console,
// stderr); warnings and errors carry the console's colour mark-up, which a plain terminal shows
// literally.
class Logs {
  public:
    // The logging switch; while off, no operation writes anything. Set at start-up.
    static inline bool isDebug = true;

    // Writes an information line.
    static void info(std::string_view txt);
    // Writes an information line (the console has no separate debug level).
    static void debug(std::string_view txt);
    // Writes "<color=orange>" + txt + "</color>".
    static void warn(std::string_view txt);
    // Writes "<color=red>" + txt + "</color>".
    static void error(std::string_view txt);
    // Writes the failure's type and message, and the path of `context` when given.
    static void exception(const std::exception& e, const engine::Node* context = nullptr);

    // One information line: a dash line, "Count items: N", each element on its own line, a dash
    // line.
    template <class T>
    static void logList(const std::vector<T>& list) {
        if (!isDebug) return;
        std::ostringstream out;
        out << kDashes << "\nCount items: " << list.size() << "\n";
        for (const auto& item : list) out << item << "\n";
        out << kDashes;
        info(out.str());
    }
    // logList of a list made from the array.
    static void logList(std::span<const std::string> list);

  private:
    static constexpr std::string_view kDashes = "-----------------";
};

}  // namespace app
