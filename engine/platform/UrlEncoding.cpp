/*
 * Escapes a query value byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "engine/platform/UrlEncoding.h"

namespace engine {

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string UrlEncoding::encodeQueryValue(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    // Unsigned, so that bytes above 0x7F stay positive and both hex indexes fall in 0..15: 0xC3
    // becomes %C3.
    for (unsigned char c : value) {
        if (isUnreserved(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0x0F]);
        }
    }
    return encoded;
}

}  // namespace engine
