/*
 * Writes the recorded URLs and shared texts as one JSON object; both keys are there even when
 * nothing was recorded: {"urls":[],"shared":[]}.
 */
#include "tools/LauncherReport.h"

#include "engine/Json.h"
#include "engine/launcher/RecordingLauncher.h"

namespace tools {

std::string launcherReport(const engine::RecordingLauncher& launcher) {
    engine::JsonWriter w;
    w.beginObject().key("urls").beginArray();
    for (const auto& url : launcher.urls()) w.value(url);
    w.endArray().key("shared").beginArray();
    for (const auto& text : launcher.shared()) w.value(text);
    w.endArray().endObject();
    return w.take();
}

}  // namespace tools
