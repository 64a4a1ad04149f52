/*
 * Feeds a script to the command table one line at a time: a line loses its comment and outer
 * blanks and is split into a command word and the rest. Failure travels as text: the first
 * non-empty error ends the loop and becomes the exit status.
 */
#include "host/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/Host.h"
#include "host/ScriptCommands.h"

namespace {
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// '#' starts a comment at the start of the line or after a blank, so a title
// such as "No#1" stays whole.
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}
}  // namespace

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "quorro-mindrung: cannot read the script \"%s\"\n", path.c_str());
        return kFailed;
    }
    std::stringstream text;
    // An empty file leaves text empty, so runText runs no lines and returns 0.
    text << file.rdbuf();
    return runText(text.str(), path);
}

int ScriptRunner::runText(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    // The host is asked before the next line is read, so a line that ends the run leaves the later
    // ones unread. Blank and comment lines are counted too, which keeps number equal to the line
    // in the file.
    for (int number = 1; !host_.isDone() && std::getline(lines, line); ++number) {
        const std::string error = runLine(line);
        if (!error.empty()) {
            std::fprintf(stderr, "quorro-mindrung: %s line %d: %s\n", name.c_str(), number, error.c_str());
            return kFailed;
        }
    }
    return 0;
}

std::string ScriptRunner::runLine(const std::string& line) {
    const std::string content = trimmed(withoutComment(line));
    if (content.empty()) return "";
    // The line "  foo  1 2 # x" gives the command "foo" and the argument "1 2"; a lone word gives
    // an empty argument.
    const size_t blank = content.find_first_of(" \t");
    const std::string command = content.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : trimmed(content.substr(blank));
    return commands_.run(command, argument);
}
