// The script language's commands: the one table the runner dispatches on and `--help` lists.
#include "tools/ScriptRunner.h"

namespace tools {

// Ties each command's name to the forms shown to the user and to the member function that runs it,
// and folds those forms into the help text. The runner compares a line's first word with the names
// in table order, so a repeated name would never reach its second entry. Related commands such as
// deal and solve share a handler, which gets the name among its words. The first form is also what
// an "expected" message quotes, so it has to agree with the number of arguments the handler wants.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    using R = ScriptRunner;
    static const std::vector<Command> table{
        {"load", {"load SCREEN"}, &R::load},
        {"wait", {"wait SECONDS"}, &R::wait},
        {"tap", {"tap PATH"}, &R::tap},
        {"drag", {"drag PATH TARGET"}, &R::drag},
        {"key", {"key NAME"}, &R::key},
        {"expect", {"expect PATH FIELD VALUE"}, &R::expect},
        {"dump", {"dump"}, &R::dump},
        {"screenshot", {"screenshot FILE.png"}, &R::screenshot},
        {"set-int", {"set-int KEY V"}, &R::setInt},
        {"set-float", {"set-float KEY V"}, &R::setFloat},
        {"set-string", {"set-string KEY V"}, &R::setString},
        {"delete-key", {"delete-key KEY"}, &R::deleteKey},
        {"prefs", {"prefs"}, &R::prefs},
        {"sounds", {"sounds"}, &R::sounds},
        {"opened", {"opened"}, &R::opened},
        {"spoken", {"spoken"}, &R::spoken},
        {"http-base", {"http-base URL"}, &R::httpBase},
        {"http", {"http"}, &R::http},
        {"service-set",
         {"service-set signin ok|fail|cancel", "service-set name NAME"},
         &R::service},
        {"service", {"service"}, &R::service},
        {"ads-set", {"ads-set PLACEMENT STATE"}, &R::ads},
        {"ads-show", {"ads-show interstitial|once|rewarded"}, &R::ads},
        {"ads", {"ads"}, &R::ads},
        {"store-set", {"store-set PRODUCT succeed|cancel|fail|pending"}, &R::store},
        {"store", {"store"}, &R::store},
        {"deal", {"deal N"}, &R::solver},
        {"solve", {"solve"}, &R::solver},
        {"quit", {"quit"}, &R::quit},
    };
    return table;
}

std::string ScriptRunner::commandsHelp(std::size_t indent, std::size_t width) {
    const std::string margin(indent, ' ');
    std::string out, line;
    for (const Command& c : commands()) {
        for (std::string_view form : c.forms) {
            // The 3 stands for " | ". With a margin of 4 and a width of 80, a line of 60
            // characters still takes a form of 13 (4 + 60 + 3 + 13 = 80) but not one of 14. A form
            // too long for any line gets one to itself.
            if (!line.empty() && margin.size() + line.size() + 3 + form.size() > width) {
                out += margin + line + "\n";
                line.clear();
            }
            if (!line.empty()) line += " | ";
            line += form;
        }
    }
    if (!line.empty()) out += margin + line + "\n";
    return out;
}

}  // namespace tools
