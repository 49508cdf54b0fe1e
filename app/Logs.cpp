#include "app/Logs.h"

#include <iostream>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/SceneTree.h"

namespace app {

namespace {
// One write per line, so lines of different sources never interleave mid-line.
void writeLine(std::string line) {
    line += '\n';
    std::cerr << line << std::flush;
}
}  // namespace

void Logs::info(std::string_view txt) {
    if (isDebug) writeLine(std::string(txt));
}

void Logs::debug(std::string_view txt) {
    if (isDebug) writeLine(std::string(txt));
}

void Logs::warn(std::string_view txt) {
    if (isDebug) writeLine("<color=orange>" + std::string(txt) + "</color>");
}

void Logs::error(std::string_view txt) {
    if (isDebug) writeLine("<color=red>" + std::string(txt) + "</color>");
}

void Logs::exception(const std::exception& e, const engine::Node* context) {
    if (!isDebug) return;
    std::string line = engine::typeNameOf(typeid(e)) + ": " + e.what();
    if (context) line += " (at " + engine::SceneTree::pathOf(*context) + ")";
    writeLine(std::move(line));
}

void Logs::logList(std::span<const std::string> list) {
    logList(std::vector<std::string>(list.begin(), list.end()));
}

}  // namespace app
