/*
 * Carries out the script commands that drive the engine from outside: waiting, touches,
 * screenshots, background visits, the store and scene listings. registerInto() ties each command
 * word to a method that takes the rest of the line as text and returns an empty string on success
 * or a message on failure. Arguments are checked before anything is done, so a refused line has no
 * effect. Touch commands share the last touch point, which cancel() uses again, and tapText() ends
 * in the same path as a plain tap.
 */
#include "host/EngineCommands.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/base/Director.h"
#include "engine/base/SceneLister.h"
#include "engine/media/Screenshot.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "host/Host.h"
#include "host/ScriptCommands.h"

using engine::Director;

namespace {
// Longer waits are taken for typing mistakes: they would keep a headless run
// busy for a long time.
constexpr double kMaxSeconds = 3600;

std::string noArgument(const std::string& name, const std::string& argument) {
    return argument.empty() ? "" : name + " takes no argument, got \"" + argument + "\"";
}

// Relative names go to the data folder's shots/, made on first use, so that
// a script run from a source tree leaves no pictures in it. A relative name
// stays inside shots/ (sub-folders of it are fine); "" for one that climbs out.
std::string shotPath(const std::string& file) {
    // An absolute path is taken as it stands. front() needs a non-empty name, which shot() checks
    // beforehand.
    if (file.front() == '/') return file;
    // Normalising first exposes a hidden climb: "a/../b.png" becomes "b.png" and is accepted,
    // while "a/../../b.png" becomes "../b.png" and is refused.
    const std::filesystem::path inside = std::filesystem::path(file).lexically_normal();
    if (inside.empty() || *inside.begin() == "..") return "";
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath() + "shots/";
    // With an error code the call does not throw. If the folder cannot be made, the failure shows
    // when the screenshot is written. Only shots/ itself is created here, not a sub-folder named
    // in the argument.
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    return folder + inside.string();
}

// Accepts one number from 0 to 3600, both ends included. On failure `seconds` keeps its old value,
// so callers must test the result first.
bool secondsFrom(const std::string& argument, double& seconds) {
    auto values = ScriptCommands::numbers(argument, 1);
    if (!values || (*values)[0] < 0 || (*values)[0] > kMaxSeconds) return false;
    seconds = (*values)[0];
    return true;
}

// Why a store line failed when the store cannot be opened (its file is
// damaged beyond repair, a folder, or locked elsewhere).
std::string storeNotOpen() {
    return "the store \"" + engine::UserDefault::getInstance()->getFilePath() +
           "\" cannot be opened (the log above says why)";
}

// The top-most visible button with this title: the overlay above the scene,
// later nodes in drawing order above earlier ones.
const engine::Button* topButtonTitled(const std::string& text) {
    Director* director = Director::getInstance();
    for (const engine::Node* root :
         {director->getOverlay(), static_cast<engine::Node*>(director->getRunningScene())}) {
        const auto entries = engine::SceneLister::list(root, true);
        // The list is in drawing order, so walking it backwards meets the top button first. When
        // two buttons share a title, the one drawn later is returned.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto* button = dynamic_cast<const engine::Button*>(it->node);
            if (button && button->getTitleText() == text) return button;
        }
    }
    return nullptr;
}
}  // namespace

// The handlers capture this object by pointer, so it has to outlive every use of the commands
// registered here.
void EngineCommands::registerInto(ScriptCommands& commands) {
    commands.add("wait", [this](const std::string& a) { return wait(a); });
    commands.add("wait-network", [this](const std::string& a) { return waitNetwork(a); });
    for (const char* name : {"tap", "down", "move", "up"}) {
        // The four words share one handler. Capturing the pointer is enough because the names are
        // string literals, which live as long as the program.
        commands.add(name, [this, name](const std::string& a) { return touch(name, a); });
    }
    commands.add("cancel", [this](const std::string& a) { return cancel(a); });
    commands.add("tap-text", [this](const std::string& a) { return tapText(a); });
    commands.add("shot", [this](const std::string& a) { return shot(a); });
    commands.add("background", [this](const std::string& a) { return background(a); });
    commands.add("dump-store", [this](const std::string& a) { return dumpStore(a); });
    commands.add("set-store", [this](const std::string& a) { return setStore(a); });
    commands.add("dump-scene", [this](const std::string& a) { return dumpScene(a); });
    commands.add("quit", [this](const std::string& a) { return quit(a); });
}

std::string EngineCommands::wait(const std::string& argument) {
    double seconds = 0;
    if (!secondsFrom(argument, seconds)) return "wait: expected seconds 0..3600, got \"" + argument + "\"";
    host_.runFor(seconds);
    return "";
}

// Frames run on while the answers travel, in real time: a request chained
// from an answer (a picture after its house ad) is waited for as well.
std::string EngineCommands::waitNetwork(const std::string& argument) {
    std::string error = noArgument("wait-network", argument);
    if (!error.empty()) return error;
    // The limit is measured on the steady clock, so a change of the system time cannot shorten or
    // stretch it. With nothing pending the loop is skipped and no frame runs.
    const auto deadline = std::chrono::steady_clock::now() + kNetworkLimit;
    const double interval = Director::getInstance()->getAnimationInterval();
    while (engine::HttpClient::getInstance()->getPendingCount() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return "wait-network: requests still pending after " + std::to_string(kNetworkLimit.count()) +
                   " s";
        // A false result from the host ends the wait early, and that does not count as an error of
        // this command.
        if (!host_.runFor(interval)) return "";
        // A short real pause in each round gives the requests time to progress and keeps the loop
        // from spinning at full speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "";
}

// "tap 360 640" sends Down and then Up at the same point, with no frame run here in between;
// "down", "move" and "up" send one phase each, so a script can build a drag from them.
std::string EngineCommands::touch(const std::string& name, const std::string& argument) {
    auto values = ScriptCommands::numbers(argument, 2);
    if (!values) return name + ": expected X Y in design units, got \"" + argument + "\"";
    // Kept for cancel(), which takes no coordinates and ends the touch where it was last seen.
    lastTouch_ = engine::Vec2(static_cast<float>((*values)[0]), static_cast<float>((*values)[1]));
    if (name == "tap" || name == "down") host_.touch(TouchPhase::Down, lastTouch_);
    if (name == "move") host_.touch(TouchPhase::Move, lastTouch_);
    if (name == "tap" || name == "up") host_.touch(TouchPhase::Up, lastTouch_);
    return "";
}

std::string EngineCommands::cancel(const std::string& argument) {
    std::string error = noArgument("cancel", argument);
    if (error.empty()) host_.touch(TouchPhase::Cancel, lastTouch_);
    return error;
}

std::string EngineCommands::tapText(const std::string& text) {
    if (text.empty()) return "tap-text: the button's title is missing";
    const engine::Button* button = topButtonTitled(text);
    if (!button) return "tap-text: no visible button titled \"" + text + "\"";
    // The centre goes through touch() as text, just as a script would write it, so lastTouch_ is
    // updated too. The button pointer is used before any further frame can remove the node.
    return touch("tap", centreOf(*button));
}

// Transforms the node's own rectangle to world space and takes the middle of the box around it.
// For a turned or scaled node this is still its centre. A box from (260, 600) to (460, 680) gives
// "360.000 640.000", the form touch() parses.
std::string EngineCommands::centreOf(const engine::Node& node) {
    const engine::Rect box = node.getNodeToWorldTransform().applyToRect(
        engine::Rect(0, 0, node.getContentSize().width, node.getContentSize().height));
    char point[64];
    std::snprintf(point, sizeof point, "%.3f %.3f", box.getMidX(), box.getMidY());
    return point;
}

std::string EngineCommands::shot(const std::string& file) {
    if (file.empty()) return "shot: the file name is missing";
    const std::string extension = ".png";
    // The length test comes first: it refuses a bare ".png" and keeps the subtraction from
    // wrapping below zero for shorter names. The comparison is case-sensitive, so "a.PNG" is
    // refused.
    if (file.size() <= extension.size() ||
        file.compare(file.size() - extension.size(), extension.size(), extension))
        return "shot: the file name must end in .png, got \"" + file + "\"";
    const std::string path = shotPath(file);
    if (path.empty())
        return "shot: a relative name stays inside the data folder's shots/, got \"" + file +
               "\" (give an absolute path to write elsewhere)";
    std::string reason;
    if (!engine::Screenshot::save(path, host_.frameWidth(), host_.frameHeight(), &reason))
        return "shot: cannot write \"" + path + "\": " + reason;
    engine::Log::print("host: shot written to %s", path.c_str());
    return "";
}

std::string EngineCommands::background(const std::string& argument) {
    double seconds = 0;
    if (!secondsFrom(argument, seconds))
        return "background: expected seconds 0..3600, got \"" + argument + "\"";
    host_.visitBackground(seconds);
    return "";
}

std::string EngineCommands::dumpStore(const std::string& argument) {
    std::string error = noArgument("dump-store", argument);
    if (!error.empty()) return error;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Opening is checked on its own, so that a store that cannot be opened is reported as an error
    // and not printed as an empty list.
    if (!store->ensureOpen()) return "dump-store: " + storeNotOpen();
    for (const auto& entry : store->entries()) {
        std::printf("%s=%s\n", entry.first.c_str(), entry.second.c_str());
    }
    // Flushed at once, so a reader on a pipe gets the whole listing before the script goes on.
    std::fflush(stdout);
    return "";
}

// A stored whole number, as a saved game would hold it (a script's money).
std::string EngineCommands::setStore(const std::string& argument) {
    std::istringstream words(argument);
    std::string key;
    std::string value;
    std::string rest;
    words >> key >> value;
    char* end = nullptr;
    const long number = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
    // The order of the tests matters: `end` is still null when the value is empty, and the earlier
    // test stops before it is read. "12x" fails because parsing stops at the x, and a third word
    // fails too. The range test keeps the cast to int below from changing the number.
    if (key.empty() || value.empty() || *end != '\0' || (words >> rest) || number < INT_MIN ||
        number > INT_MAX) {
        return "set-store: expected KEY and a whole number, got \"" + argument + "\"";
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->ensureOpen()) return "set-store: " + storeNotOpen();
    if (!store->setIntegerForKey(key.c_str(), static_cast<int>(number)))
        return "set-store: cannot store " + key + " in \"" + store->getFilePath() +
               "\" (SQLite's reason is logged above)";
    // Recorded only after the store has accepted the value, so a failed line leaves no record.
    host_.recordScriptLine("set-store " + key + " " + value);
    return "";
}

std::string EngineCommands::dumpScene(const std::string& argument) {
    std::string error = noArgument("dump-scene", argument);
    if (!error.empty()) return error;
    Director* director = Director::getInstance();
    std::string listing = engine::SceneLister::dump(director->getRunningScene(), true);
    // The overlay is listed after the scene, which matches the drawing order, and is left out when
    // there is none.
    if (director->getOverlay()) listing += engine::SceneLister::dump(director->getOverlay(), true);
    std::fputs(listing.c_str(), stdout);
    std::fflush(stdout);
    return "";
}

std::string EngineCommands::quit(const std::string& argument) {
    std::string error = noArgument("quit", argument);
    // This only asks the host to stop; the command itself returns normally.
    if (error.empty()) host_.requestQuit();
    return error;
}
