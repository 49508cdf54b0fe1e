/*
 * Prints the run's recorded speech as one line of JSON, or fails with a message when the run has
 * no recorder.
 */
#include "tools/SpeechCommands.h"

#include <ostream>

#include "engine/speech/Speech.h"
#include "tools/AppContext.h"

namespace tools {

bool printSpoken(AppContext& app, std::ostream& out, std::string& error) {
    const engine::RecordingSpeech* recorded = app.recordingSpeech();
    if (!recorded) {
        error = "spoken: this run speaks aloud and keeps no record";
        return false;
    }
    out << recorded->toJson() << "\n";
    return true;
}

}  // namespace tools
