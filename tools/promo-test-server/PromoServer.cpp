#include "tools/promo-test-server/PromoServer.h"

#include <cstdio>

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

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

PromoServer::PromoServer(FixtureFolder fixtures, RequestLog& log)
    : fixtures_(std::move(fixtures)), log_(log) {
    // Without TCP_NODELAY every kept-alive answer waits for the delayed ACK.
    server_.set_tcp_nodelay(true);
    installRoutes();
}

int PromoServer::bind(int port) {
    const bool bound =
        port == 0 ? (port_ = server_.bind_to_any_port(kHost)) > 0 : server_.bind_to_port(kHost, port);
    if (!bound) return port_ = -1;
    if (port != 0) port_ = port;
    return port_;
}

bool PromoServer::listen() { return port_ > 0 && server_.listen_after_bind(); }

void PromoServer::stop() { server_.stop(); }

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
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        answerFile(request, response);
    });
}

void PromoServer::answerCommand(const httplib::Request& request, httplib::Response& response) const {
    const std::string command = request.get_param_value("cmd");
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
    sendFixture("event_" + std::to_string(std::stoi(id)) + ".json", response);
}

void PromoServer::answerFile(const httplib::Request& request, httplib::Response& response) const {
    const std::string name = request.path.substr(1);
    if (!FixtureFolder::isSafeName(name)) {
        sendError(403, "refused path '" + request.path + "'", response);
        return;
    }
    sendFixture(name, response);
}

void PromoServer::sendFixture(const std::string& name, httplib::Response& response) const {
    std::optional<std::string> content = fixtures_.read(name);
    if (!content) {
        sendError(404, "no fixture '" + name + "'", response);
        return;
    }
    if (endsWith(name, ".json")) replaceAll(*content, kAddressPlaceholder, baseUrl());
    response.status = 200;
    response.set_content(*content, contentTypeFor(name));
}

void PromoServer::sendError(int status, const std::string& message, httplib::Response& response) {
    std::fprintf(stderr, "promo-test-server: %d %s\n", status, message.c_str());
    response.status = status;
    response.set_content(message + "\n", "text/plain");
}

}  // namespace promoserver
