/*
 * Serves promotion answers over HTTP on the loopback address, with failures that can be switched
 * on per route. A request is logged first, then goes to the command, event or file handler, which
 * asks sendFault() before sending its fixture, so a fault takes the place of the normal answer.
 * The order of use is construct, bind(), then listen(), which blocks its thread until stop() is
 * called from another. Handlers run on the server's worker threads, so the fault table sits behind
 * a mutex and the stop flag is atomic.
 */
#include "tools/promo-test-server/PromoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace promoserver {

namespace {

const char kHost[] = "127.0.0.1";
const char kAddressPlaceholder[] = "{{server}}";

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string contentTypeFor(const std::string& name) {
    if (endsWith(name, ".json")) return "application/json";
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg")) return "image/jpeg";
    if (endsWith(name, ".png")) return "image/png";
    if (endsWith(name, ".txt")) return "text/plain";
    return "application/octet-stream";
}

// The search resumes behind the inserted text, so a replacement that itself holds `from` is not
// expanded again. `from` must not be empty.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

constexpr size_t kChunkBytes = 64 * 1024;

// A socket bound to a free loopback port without listening; -1 on failure.
int bindRefusingSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sin_port is still zero here, so the kernel picks the port and getsockname() reads it back
    // into the same structure. `port` is written only on success.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Bytes that no JSON or image reader takes: a fixed pattern with high bytes.
std::string garbage() {
    std::string bytes;
    uint32_t state = 2463534242u;
    for (int i = 0; i < 512; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The fixed starting state gives the same 512 bytes on every call. Setting the top bit
        // keeps each of them between 0x80 and 0xff, outside ASCII.
        bytes.push_back(static_cast<char>(0x80 | (state & 0x7f)));
    }
    return "\x01<garbage>" + bytes;
}

// Nine digits at most, so that std::stoi() in answerEvent() cannot overflow: 999999999 fits a
// 32-bit int, while ten digits may not.
bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

PromoServer::PromoServer(FixtureFolder fixtures, RequestLog& log)
    : fixtures_(std::move(fixtures)), log_(log) {
    // Without TCP_NODELAY every kept-alive answer waits for the delayed ACK.
    server_.set_tcp_nodelay(true);
    // cpp-httplib's own options add SO_REUSEPORT, with which a second server
    // could take the same port and share its requests unnoticed. Only
    // SO_REUSEADDR is kept: a restarted server gets its port back at once, and
    // a port another server listens on is refused.
    server_.set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Held until destruction, so that no other program is given the port while redirects still
    // point to it.
    refusingSocket_ = bindRefusingSocket(refusingPort_);
    installRoutes();
}

PromoServer::~PromoServer() {
    // This only ends the serving; the thread that runs listen() is the caller's to join before the
    // object goes.
    stop();
    if (refusingSocket_ >= 0) ::close(refusingSocket_);
}

std::optional<PromoServer::Fault> PromoServer::faultNamed(const std::string& name) {
    static const std::map<std::string, Fault> names = {{"refuse", Fault::Refuse},
                                                       {"stall", Fault::Stall},
                                                       {"truncated", Fault::Truncated},
                                                       {"oversized", Fault::Oversized},
                                                       {"garbage", Fault::Garbage}};
    auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

// A route holds one fault, so a second call replaces the first.
void PromoServer::setFault(const std::string& route, Fault fault) {
    std::lock_guard<std::mutex> lock(faultsMutex_);
    faults_[route] = fault;
}

void PromoServer::clearFaults() {
    std::lock_guard<std::mutex> lock(faultsMutex_);
    faults_.clear();
}

int PromoServer::bind(int port) {
    // Port 0 stores whichever port the system gave; a fixed port is stored only after its bind
    // succeeds. Either failure leaves port_ at -1, which listen() refuses.
    const bool bound =
        port == 0 ? (port_ = server_.bind_to_any_port(kHost)) > 0 : server_.bind_to_port(kHost, port);
    if (!bound) return port_ = -1;
    if (port != 0) port_ = port;
    return port_;
}

bool PromoServer::listen() { return port_ > 0 && server_.listen_after_bind(); }

void PromoServer::stop() {
    // Set before the server is stopped, since stalled handlers poll this flag and listen() cannot
    // return until its workers finish. It is never cleared, so a stall ends at once afterwards.
    stopping_ = true;
    server_.stop();
}

std::string PromoServer::baseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_);
}

void PromoServer::installRoutes() {
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        log_.append(request.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/Promoly/processRequest.php",
                [this](const httplib::Request& request, httplib::Response& response) {
                    answerCommand(request, response);
                });
    server_.Get("/Promoly/getEvent.php",
                [this](const httplib::Request& request, httplib::Response& response) {
                    answerEvent(request, response);
                });
    // Names this server and its fixture folder, so that a host recording a
    // game can say which fixtures its replay needs.
    server_.Get("/promo-test-server", [this](const httplib::Request&, httplib::Response& response) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::canonical(fixtures_.root(), ec);
        response.status = 200;
        response.set_content("promo-test-server\nfixtures=" + (ec ? fixtures_.root() : folder).string() + "\n",
                             "text/plain");
    });
    // Registered last, because the library tries the patterns in order and this one would also
    // match the paths above.
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        answerFile(request, response);
    });
}

void PromoServer::answerCommand(const httplib::Request& request, httplib::Response& response) const {
    const std::string command = request.get_param_value("cmd");
    const char* fixture = command == "0" ? "config.json" : command == "1" ? "promoly.json" : "";
    if (sendFault("cmd" + command, fixture, response)) return;
    if (command == "0") {
        sendFixture("config.json", response);
    } else if (command == "1") {
        sendFixture("promoly.json", response);
    } else if (command == "6") {
        response.status = 200;
    } else {
        sendError(400, "unknown cmd '" + command + "'", response);
    }
}

void PromoServer::answerEvent(const httplib::Request& request, httplib::Response& response) const {
    const std::string id = request.get_param_value("idEvent");
    if (!isDecimal(id)) {
        sendError(400, "idEvent must be a decimal number", response);
        return;
    }
    // The number passes through an int, so idEvent=007 reads event_7.json. All events share the
    // one fault route "event".
    if (sendFault("event", "event_" + std::to_string(std::stoi(id)) + ".json", response)) return;
    sendFixture("event_" + std::to_string(std::stoi(id)) + ".json", response);
}

void PromoServer::answerFile(const httplib::Request& request, httplib::Response& response) const {
    // The route pattern guarantees a leading slash, so "/house_ad.jpg" gives "house_ad.jpg", which
    // is both the file name and the fault route.
    const std::string name = request.path.substr(1);
    if (!FixtureFolder::isSafeName(name)) {
        sendError(403, "refused path '" + request.path + "'", response);
        return;
    }
    if (sendFault(name, name, response)) return;
    sendFixture(name, response);
}

void PromoServer::sendFixture(const std::string& name, httplib::Response& response) const {
    std::optional<std::string> content = fixtures_.read(name);
    if (!content) {
        sendError(404, "no fixture '" + name + "'", response);
        return;
    }
    // Pictures and text go out byte for byte. The address is filled in per answer, since the port
    // is known only after bind().
    if (endsWith(name, ".json")) replaceAll(*content, kAddressPlaceholder, baseUrl());
    response.status = 200;
    response.set_content(*content, contentTypeFor(name));
}

bool PromoServer::sendFault(const std::string& route, const std::string& fixture,
                            httplib::Response& response) const {
    // Copied out so that the lock is released before answering; a stall under the lock would block
    // setFault(), clearFaults() and the other requests.
    Fault fault;
    {
        std::lock_guard<std::mutex> lock(faultsMutex_);
        auto found = faults_.find(route);
        if (found == faults_.end()) return false;
        fault = found->second;
    }
    switch (fault) {
        case Fault::Refuse:
            // The client is already connected here, so the refusal comes one step later, when it
            // follows the redirect.
            response.set_redirect("http://127.0.0.1:" + std::to_string(refusingPort_) + "/refused");
            break;
        case Fault::Stall:
            stallUntilStopped();
            sendError(503, "stalled", response);
            break;
        case Fault::Truncated: {
            // A 1000-byte body is announced in full; the first call sends 500 bytes and the next,
            // at offset 500, returns false, which makes the library drop the connection. Without a
            // readable fixture the body is 1024 braces, of which 512 are sent. The lambda owns its
            // copy of the body because it runs after this method has returned.
            std::string body = fixtures_.read(fixture).value_or(std::string(1024, '{'));
            const size_t half = body.size() / 2;
            response.set_content_provider(body.size(), contentTypeFor(fixture),
                                          [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset < half)
                                                  sink.write(body.data() + offset, half - offset);
                                              return offset < half;
                                          });
            break;
        }
        case Fault::Oversized:
            response.set_content_provider(
                kOversizedBytes, "application/octet-stream",
                [](size_t offset, size_t length, httplib::DataSink& sink) {
                    // A call sends at most 64 KiB, so the 9 MiB go out in at least 144 pieces
                    // without the whole body in memory. The last term keeps the final piece within
                    // the announced length.
                    const std::string chunk(std::min({kChunkBytes, length, kOversizedBytes - offset}), ' ');
                    return sink.write(chunk.data(), chunk.size());
                });
            break;
        case Fault::Garbage:
            response.set_content(garbage(), contentTypeFor(fixture));
            break;
    }
    return true;
}

// In short steps, so that stop() is not held up by a stalled answer.
void PromoServer::stallUntilStopped() const {
    while (!stopping_ && server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void PromoServer::sendError(int status, const std::string& message, httplib::Response& response) {
    std::fprintf(stderr, "promo-test-server: %d %s\n", status, message.c_str());
    response.status = status;
    response.set_content(message + "\n", "text/plain");
}

}  // namespace promoserver
