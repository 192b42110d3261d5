/*
 * Builds the whole manual page as one roff string, section after section in page order. The fixed
 * prose already carries its roff escapes, while mode names, keys, option texts and the version go
 * through roffEscape on their way in. Keys come from the table of modes and options from
 * optionHelp(), so a change in either table reaches the page with no edit here.
 */
#include "main/ManPage.h"

#include "app/ModeTable.h"
#include "main/Options.h"

namespace tessellon {

// The start of the text counts as the start of a line, as does the place after each line break:
// "a", a line break and ".b" come out with the guard before the dot. The guard prints nothing, so
// it does no harm when the result lands in the middle of a line, as after ".B ".
std::string roffEscape(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        // A line opening with '.' or '\'' would be read as a request.
        if (lineStart && (c == '.' || c == '\'')) {
            out += "\\&";
        }
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be typeset as a typographic one; the escaped form stays a plain
            // minus, so an option name can be searched for and copied.
            out += "\\-";
        } else {
            out += c;
        }
        lineStart = c == '\n';
    }
    return out;
}

namespace {

// Each mode's keys from the table of modes; modes in a row with the same
// keys share an entry ("Classic, Bomb, Time").
std::string modeKeys() {
    std::string text;
    const auto& modes = modetable::kModes;
    // Only the first kModeCount entries are listed; the replay parser's bound for an open is
    // another constant, kAllModeCount.
    const auto onMenu = static_cast<size_t>(modetable::kModeCount);
    for (size_t i = 0; i < onMenu;) {
        std::string names = modes[i].name;
        size_t next = i + 1;
        // Wrapping one side in a std::string compares the characters, not the addresses. Only
        // neighbours are joined: modes with equal keys but another mode between them get an entry
        // each.
        while (next < onMenu && std::string(modes[next].keys) == modes[i].keys) {
            names += std::string(", ") + modes[next].name;
            ++next;
        }
        text += ".TP\n.B " + roffEscape(names) + "\n" + roffEscape(modes[i].keys) + "\n";
        // next is at least i + 1, so the loop moves on even when a mode shares its keys with no
        // other. With the first three modes alike, i goes from 0 to 3.
        i = next;
    }
    return text;
}

} // namespace

std::string manPage(const std::string& version) {
    std::string page;
    page += ".TH TESSELLON 6 \"\" \"tessellon ";
    page += roffEscape(version);
    page += "\" \"Games\"\n";
    // Taken from the table once and used in both NAME and DESCRIPTION, so the two sections name
    // the same number of games.
    const std::string count = modetable::countInWords();
    page += ".SH NAME\ntessellon \\- " + count + " casual puzzle games in one program\n";
    page += ".SH SYNOPSIS\n.B tessellon\n[\\fIoptions\\fR]\n";
    page += ".SH DESCRIPTION\n"
            "Tessellon opens on a menu of " +
            count +
            " puzzle games; pick one by its icon. "
            "The mouse, or a finger on a touch screen, is the touch. "
            "Every start deals new games and logs its seed; \\fB\\-\\-seed\\fR deals them "
            "again.\n"
            ".PP\nP pauses every game and continues it. F1 shows the game's rules card "
            "again; before the first game of each mode the card shows by itself, and any "
            "touch or key sends it away (\\fB\\-\\-no\\-tips\\fR: no cards). "
            "F11 toggles fullscreen. Ctrl+Q quits from anywhere.\n"
            ".PP\nEscape or Backspace is the back key, with each game's own rule: in Classic, "
            "Bomb and Time it pauses and closes the pause panel (not while the first game's "
            "demonstration runs, nor once the game is lost); in Line and Jewel it pauses and "
            "closes the pause panel; Pop and Colour ignore it (pause them with P). On the menu "
            "it quits.\n";
    page += ".SH KEYS\n"
            "Every scene can be played with the keys alone; a key makes the touch or the drag "
            "a finger would. The first key shows the cursor, a touch hides it.\n"
            ".TP\n.B Menu and panels\n"
            "The arrow keys move the focus, Enter or Space presses; Tab and Shift+Tab step "
            "through a panel's buttons. On the menu S opens the scores panel; a touch, "
            "Escape or S closes it.\n"
            ".TP\n.B Every game\n"
            "Tab takes the focus from the board to the game's own buttons (pause, undo) and "
            "back; an open panel takes every key. Keys pressed while a panel slides in or out "
            "are acted on once it has stopped.\n";
    // These entries continue the .TP list opened by the fixed text above, so they must follow it
    // before the next .SH.
    page += modeKeys();
    page += ".SH OPTIONS\n";
    for (const OptionHelp& option : optionHelp()) {
        page += ".TP\n.B ";
        page += roffEscape(option.name);
        // An option without an argument has "" here, not a null pointer, so looking at the first
        // character is enough.
        if (*option.argument) {
            page += " \\fI";
            page += roffEscape(option.argument);
            page += "\\fR";
        }
        page += '\n';
        std::string text;
        for (const char* line : option.lines) {
            // The short lines are broken to fit the usage text; here they become one paragraph
            // that roff fills again. For --data-dir that gives "keep the stored records in DIR
            // (default: the per-user data directory)".
            if (!text.empty()) {
                text += ' ';
            }
            text += line;
        }
        // Escaped after joining, so only the start of the paragraph is guarded as the start of a
        // line.
        page += roffEscape(text);
        page += '\n';
    }
    page += ".SH FILES\n"
            ".TP\n.I ~/.local/share/tessellon/tessellon/UserDefault.json\n"
            "The stored records (best scores, the mode chosen last). "
            "\\fB\\-\\-data\\-dir\\fR keeps them elsewhere.\n"
            ".TP\n.I leaderboard.json\n"
            "Beside the records: the best score of each mode played, with its date.\n"
            ".TP\n.I window.json\n"
            "Beside the records: the size and place of the window when it last closed.\n"
            ".TP\n.I tessellon.lock\n"
            "Beside the records: the lock that keeps the directory to one game. Anything "
            "else on that name (a link, a directory, a FIFO) refuses the start.\n";
    // These numbers are typed by hand, not taken from the constants: the 2 for a bad script line,
    // for one, is HeadlessDriver::exitBadScript, and both have to change together.
    page += ".SH EXIT STATUS\n"
            "0 when the game ends normally, or a replay arrives as recorded; 1 when it cannot "
            "start (the data directory is in use, or its lock file is not a file); 2 for a bad "
            "command line, a bad line in a driver script, or a replay that cannot be read or is "
            "damaged; 3 for a replay that diverges; 4 for a replay cut short (no end line); "
            "128 + the signal for a headless run that SIGTERM or SIGINT ended.\n";
    return page;
}

} // namespace tessellon
