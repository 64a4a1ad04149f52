/*
 * Makes one blocking request to the server and reads the fixture folder out of the reply. A failed
 * transfer, a status other than 200 or a reply of another shape all give nothing.
 */
#include "host/ServerProbe.h"

#include <curl/curl.h>

namespace {

constexpr long kTimeoutMilliseconds = 1000;
constexpr size_t kMaxAnswerBytes = 4096;
const std::string kPrefix = "promo-test-server\nfixtures=";

size_t collect(char* bytes, size_t size, size_t count, void* userData) {
    auto* text = static_cast<std::string*>(userData);
    const size_t length = size * count;
    // Returning fewer bytes than were handed over makes curl abort with a write error, so an
    // oversized reply counts as no answer.
    if (text->size() + length > kMaxAnswerBytes) return 0;
    text->append(bytes, length);
    return length;
}

}  // namespace

std::optional<std::string> ServerProbe::fixtureFolder(const std::string& server) {
    if (server.empty()) return std::nullopt;
    CURL* easy = curl_easy_init();
    if (!easy) return std::nullopt;
    std::string answer;
    const std::string url = server + "/promo-test-server";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    if (code != CURLE_OK || status != 200 || answer.compare(0, kPrefix.size(), kPrefix) != 0)
        return std::nullopt;
    // The folder is the text between the prefix and the next newline; a reply without that newline
    // is taken as incomplete.
    const size_t end = answer.find('\n', kPrefix.size());
    if (end == std::string::npos) return std::nullopt;
    return answer.substr(kPrefix.size(), end - kPrefix.size());
}
