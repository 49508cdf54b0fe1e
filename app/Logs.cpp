/*
 * Sends log lines to the engine's diagnostics sink while isDebug is on; the list overload reaches
 * it through the template in the header and info.
 */
#include "app/Logs.h"

#include <typeinfo>

#include "engine/Component.h"
#include "engine/Diagnostics.h"
#include "engine/SceneTree.h"

namespace app {

void Logs::info(std::string_view txt) {
    if (isDebug) engine::diagnostic(txt);
}

void Logs::debug(std::string_view txt) {
    if (isDebug) engine::diagnostic(txt);
}

void Logs::warn(std::string_view txt) {
    if (isDebug) engine::diagnostic("<color=orange>" + std::string(txt) + "</color>");
}

void Logs::error(std::string_view txt) {
    if (isDebug) engine::diagnostic("<color=red>" + std::string(txt) + "</color>");
}

void Logs::exception(const std::exception& e, const engine::Node* context) {
    if (!isDebug) return;
    // std::exception is polymorphic, so typeid names the object's actual class, such as
    // std::runtime_error.
    std::string line = engine::typeNameOf(typeid(e)) + ": " + e.what();
    if (context) line += " (at " + engine::SceneTree::pathOf(*context) + ")";
    engine::diagnostic(line);
}

void Logs::logList(std::span<const std::string> list) {
    // The copy selects the vector template; passing the span on would call this function again
    // without end.
    logList(std::vector<std::string>(list.begin(), list.end()));
}

}  // namespace app
