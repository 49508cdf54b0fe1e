/*
 * Builds the manual page as troff source, streaming fixed text and three live sources into one
 * string: the option table, the runner's commands and the script notes. Text from those sources
 * goes through escaped, while the fixed text already carries its own escapes and macros and would
 * be spoilt by it. A macro such as .TP counts only at the start of a line, so the piece before it
 * has to end in a newline.
 */
#include "tools/ManPage.h"

#include <sstream>
#include <string_view>

#include "tools/CommandLine.h"
#include "tools/ScriptRunner.h"

namespace tools {

namespace {
// Text as troff reads it: hyphens that are minus signs in options, backslashes doubled, and no
// line that starts with a control character.
std::string escaped(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        // troff would take such a line for a request and not print it. \& has no width and only
        // moves the character off the first place.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        // A bare backslash would start an escape; \e prints one.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

// "--prefs PATH": the option in bold, its value in italics.
std::string optionForm(std::string_view form) {
    // "--prefs PATH" becomes \fB\-\-prefs\fR \fIPATH\fR; "--help" has no blank and is bold only.
    const auto space = form.find(' ');
    if (space == std::string_view::npos) return "\\fB" + escaped(form) + "\\fR";
    return "\\fB" + escaped(form.substr(0, space)) + "\\fR \\fI" + escaped(form.substr(space + 1)) +
           "\\fR";
}

void options(std::ostream& out, bool scripted) {
    for (const OptionHelp& o : optionTable()) {
        if (o.scripted != scripted) continue;
        // .TP takes the next line as the tag and what follows as its indented text, so form and
        // text each need a line.
        out << ".TP\n" << optionForm(o.form) << "\n" << escaped(o.text) << "\n";
    }
}
}  // namespace

std::string manPage() {
    std::ostringstream out;
    out << ".TH SOLITAIRE\\-COLLECTION 6 \"\" \"" << escaped(APP_VERSION) << "\" \"Games\"\n"
        << ".SH NAME\n"
        << "solitaire\\-collection \\- patience card games: Klondike, FreeCell and Spider\n"
        << ".SH SYNOPSIS\n"
        << ".B solitaire\\-collection\n"
        << "[\\fIoptions\\fR]\n"
        << ".br\n"
        << ".B solitaire\\-collection \\-\\-headless \\-\\-script\n"
        << "\\fIFILE\\fR [\\fIoptions\\fR]\n"
        << ".SH DESCRIPTION\n"
        << "Patience card games for one player: Klondike with a Spanish 48\\-card or a poker "
           "52\\-card deck, turning one or three cards from the stock, FreeCell, and Spider with "
           "one, two or four suits, with scores, clocks, records and finish screens.\n"
        << ".PP\n"
        << "Without options the game opens in a window. Drag a card onto a pile or a "
           "foundation, or tap it to send it to its best place. Escape goes back a screen; on "
           "the main menu it leaves the program.\n"
        << ".SH OPTIONS\n";
    options(out, false);
    out << ".SH SCRIPTED RUNS\n"
        << "With \\fB\\-\\-headless \\-\\-script\\fR \\fIFILE\\fR the program runs without a "
           "window and reads one command a line from \\fIFILE\\fR.\n";
    options(out, true);
    out << ".SS Commands\n"
        << "One a line:\n"
        << ".PP\n"
        << ".RS\n"
        << ".nf\n";
    // Between .nf and .fi troff keeps line breaks, so each form stands on its own line.
    for (const auto& command : ScriptRunner::commands())
        for (const std::string_view form : command.forms) out << escaped(form) << "\n";
    out << ".fi\n"
        << ".RE\n";
    out << ".SS Notes\n"
        << ".nf\n";
    std::istringstream notes(scriptNotes());
    for (std::string line; std::getline(notes, line);) {
        const auto first = line.find_first_not_of(' ');
        // substr would throw on npos, so a line of blanks is turned into an empty one first.
        out << escaped(first == std::string::npos ? "" : line.substr(first)) << "\n";
    }
    out << ".fi\n"
        << ".SH FILES\n"
        << ".TP\n"
        << ".I $XDG_DATA_HOME/solitaire\\-collection/prefs.sqlite\n"
        << "The preferences: settings, coins and records (\\fI~/.local/share\\fR when "
           "\\fBXDG_DATA_HOME\\fR is not set); \\fB\\-\\-prefs\\fR picks another file. The "
           "purchase ledger and the local game service keep their files beside it.\n"
        << ".SH EXIT STATUS\n"
        << "0 when the program ends normally; 1 when it cannot start (no display for the "
           "window, a malformed command line); 2 when a script stops on a bad line or a failed "
           "\\fBexpect\\fR.\n";
    return out.str();
}

}  // namespace tools
