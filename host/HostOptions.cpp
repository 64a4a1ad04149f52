#include "host/HostOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

namespace {

constexpr long kMinSide = 1;
constexpr long kMaxSide = 8192;

bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || x + 1 == text.size()) return false;
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const long port = std::strtol(text.c_str(), nullptr, 10);
    return port >= 1 && port <= 65535;
}

// A name or IPv4 address, or an IPv6 address in brackets.
bool isHost(const std::string& host) {
    if (host.empty()) return false;
    const bool bracketed = host.front() == '[';
    if (bracketed && (host.size() < 3 || host.back() != ']')) return false;
    const std::string inner = bracketed ? host.substr(1, host.size() - 2) : host;
    const char* extra = bracketed ? ":." : ".-";
    for (char c : inner) {
        const bool hex = bracketed ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                   : std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (!hex && std::strchr(extra, c) == nullptr) return false;
    }
    return true;
}

// Scheme, host and optional port and path: "http://127.0.0.1:8080", "https://promo.example/base".
// Empty means no server. A trailing '/' is dropped, since request paths start with one.
bool parseServer(const std::string& text, std::string& server) {
    if (text.empty()) {
        server.clear();
        return true;
    }
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = text.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return false;
    const size_t hostStart = schemeEnd + 3;
    const size_t pathStart = std::min(text.find('/', hostStart), text.size());
    const std::string authority = text.substr(hostStart, pathStart - hostStart);
    const size_t colon = authority.rfind(':');
    const bool hasPort = colon != std::string::npos && authority.find(']', colon) == std::string::npos;
    if (!isHost(hasPort ? authority.substr(0, colon) : authority)) return false;
    if (hasPort && !parsePort(authority.substr(colon + 1))) return false;
    for (size_t i = pathStart; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c >= 0x7f || c == '?' || c == '#') return false;
    }
    server = text;
    while (server.size() > pathStart && server.back() == '/') server.pop_back();
    return true;
}

// Digits only: no sign, blank or trailing text.
bool parseSeed(const std::string& text, uint32_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    if (text.size() - first > 10) return false;
    const unsigned long long value = std::strtoull(text.c_str() + first, nullptr, 10);
    if (value > UINT32_MAX) return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// The placements by the names the ad plugin knows them; "interstitial", the
// usual spelling, stands for the plugin's "interestial".
bool parseAds(const std::string& text, std::vector<std::string>& ads, std::string& error) {
    const std::vector<std::string> all{"rewarded", "banner", "interestial"};
    if (text == "all") {
        ads = all;
        return true;
    }
    ads.clear();
    if (text == "none") return true;
    for (const std::string& item : splitList(text)) {
        const std::string name = item == "interstitial" ? "interestial" : item;
        if (std::find(all.begin(), all.end(), name) == all.end()) {
            error = "--ads: unknown placement \"" + item +
                    "\" (rewarded, banner, interestial or interstitial, all or none)";
            return false;
        }
        ads.push_back(name);
    }
    return true;
}

using ValueOption = std::function<bool(HostOptions&, const std::string&, std::string&)>;

// Each option that takes a value: how it is stored, false with an error text.
const std::map<std::string, ValueOption>& valueOptions() {
    static const std::map<std::string, ValueOption> options{
        {"--assets",
         [](HostOptions& o, const std::string& v, std::string&) {
             o.assetsDir = v;
             return true;
         }},
        {"--data",
         [](HostOptions& o, const std::string& v, std::string& e) {
             o.dataDir = v;
             if (v.empty()) e = "--data: expected a folder, got \"\"";
             return !v.empty();
         }},
        {"--server",
         [](HostOptions& o, const std::string& v, std::string& e) {
             if (parseServer(v, o.server)) return true;
             e = "--server: expected an http:// or https:// address such as http://127.0.0.1:8080 (or \"\" "
                 "for none), got \"" +
                 v + "\"";
             return false;
         }},
        {"--script",
         [](HostOptions& o, const std::string& v, std::string&) {
             o.scriptFile = v;
             return true;
         }},
        {"--record",
         [](HostOptions& o, const std::string& v, std::string&) {
             o.recordFile = v;
             return true;
         }},
        {"--window",
         [](HostOptions& o, const std::string& v, std::string& e) {
             o.windowGiven = parseSize(v, o.windowWidth, o.windowHeight);
             if (!o.windowGiven)
                 e = "--window: expected WxH, each side " + std::to_string(kMinSide) + " to " +
                     std::to_string(kMaxSide) + " pixels (for example 450x800), got \"" + v + "\"";
             return o.windowGiven;
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v, std::string& e) {
             uint32_t seed = 0;
             if (!parseSeed(v, seed)) {
                 e = "--seed: expected a whole number 0..4294967295, got \"" + v + "\"";
                 return false;
             }
             o.seed = seed;
             return true;
         }},
        {"--exit-after",
         [](HostOptions& o, const std::string& v, std::string& e) {
             double seconds = 0;
             if (!parseSeconds(v, seconds)) {
                 e = "--exit-after: expected seconds (0 or more), got \"" + v + "\"";
                 return false;
             }
             o.exitAfter = seconds;
             return true;
         }},
        {"--ads", [](HostOptions& o, const std::string& v, std::string& e) { return parseAds(v, o.ads, e); }},
        {"--installed",
         [](HostOptions& o, const std::string& v, std::string&) {
             o.installed = v == "none" ? std::vector<std::string>() : splitList(v);
             return true;
         }},
    };
    return options;
}

}  // namespace

std::string HostOptions::defaultDataDir() {
    // Only an absolute XDG_DATA_HOME counts, as the XDG base directories say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/quorro-mindrung";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/quorro-mindrung";
    return "";
}

bool HostOptions::parse(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    options.assetsDir = QM_DEFAULT_ASSETS;
    options.dataDir = defaultDataDir();
    bool dataGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (valueOptions().count(arg)) {
            if (i + 1 >= argc) {
                error = arg + ": a value is missing";
                return false;
            }
            if (!valueOptions().at(arg)(options, argv[++i], error)) return false;
            dataGiven = dataGiven || arg == "--data";
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    if (!dataGiven && options.dataDir.empty() && !options.help) {
        error = "no data folder: HOME is not set (nor an absolute XDG_DATA_HOME); give one with --data DIR";
        return false;
    }
    return true;
}

std::string HostOptions::usage() {
    return "usage: quorro-mindrung [options]\n"
           "  --assets DIR         resource folder (default: the build's assets); checked before the first\n"
           "                       frame: res/ with the 20 pictures the menu draws (PNG signature),\n"
           "                       fonts/TCCB.TTF (TrueType header), DB_Anh.sqlite and subject_quiz.sqlite\n"
           "                       (as long as their header says, open, hold their 15 and 6 tables),\n"
           "                       dblevel_param.json and dbsubject_param.json (JSON arrays)\n"
           "  --data DIR           writable folder (default: $XDG_DATA_HOME/quorro-mindrung)\n"
           "  --server URL         promotion server base, http:// or https:// (default: none)\n"
           "  --window WxH         window or frame size, 1..8192 each (default 450x800; headless 720x1280)\n"
           "  --seed N             seed of the shared random engine\n"
           "  --headless           no window and no sound; virtual clock as fast as it runs\n"
           "  --script FILE        run the script's lines, then exit\n"
           "  --record FILE        write what is played as a script that replays it headless\n"
           "  --exit-after S       exit after S seconds (wall clock in the window, game time headless)\n"
           "  --ads LIST           placements with an ad loaded: rewarded,banner,interestial (or\n"
           "                       interstitial), all or none (default all)\n"
           "  --installed LIST     app identifiers reported as installed, comma-separated (default none)\n"
           "  --help               this text\n"
           "script lines (design units, '#' starts a comment):\n"
           "  wait S | tap X Y | down X Y | move X Y | up X Y | cancel | tap-text TEXT | shot FILE.png\n"
           "  (a relative FILE.png goes to the data folder's shots/ and may not climb out of it)\n"
           "  background S | notify FILE | ad reward|close|fail | share success|fail|cancel|fail-messenger\n"
           "  signin ok|fail | facebook share success|fail|cancel | facebook login ok|fail\n"
           "  facebook permission ok|fail | dump-store | set-store KEY N | dump-scene | wait-network\n"
           "  hold-answers | answer N | tap-answer right|wrong | quit\n"
           "a script line that fails or is not understood stops the run with exit status 2\n";
}
