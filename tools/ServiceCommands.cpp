/*
 * Turns a script line about the game service into a call on the scripted service; the returned
 * text is empty on success and otherwise says what is wrong.
 */
#include "tools/ServiceCommands.h"

#include <ostream>

#include "engine/gameservice/ScriptedGameService.h"
#include "tools/AppContext.h"

namespace tools {

std::string runServiceCommand(AppContext& app, const std::vector<std::string>& words,
                              const std::string& rest, std::ostream& out) {
    auto* service = dynamic_cast<engine::ScriptedGameService*>(&app.gameService());
    if (!service) return "this run's game service takes no script commands";
    if (words[0] == "service") {
        if (words.size() != 1) return "expected \"service\"";
        out << service->toJson() << "\n";
        return {};
    }
    // A name may hold spaces, so more than three words pass here and the value comes from `rest`,
    // not from words[2].
    if (words.size() >= 3 && words[1] == "name") {
        service->setPlayerName(rest);
        return {};
    }
    engine::ScriptedGameService::SignInAnswer answer{};
    // The count is tested first, so words[1] and words[2] exist by the time they are read.
    if (words.size() != 3 || words[1] != "signin" ||
        !engine::ScriptedGameService::parseAnswer(words[2], answer))
        return "expected \"service-set signin ok|fail|cancel\" or \"service-set name NAME\"";
    service->setSignInAnswer(answer);
    return {};
}

}  // namespace tools
