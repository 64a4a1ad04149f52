#pragma once

#include <string>

namespace engine {

// Percent-encoding for building request addresses. curl refuses an address with
// a raw space, and a raw '&' or '=' would split a query value, so callers encode
// each value before putting it into a query.
class UrlEncoding {
public:
    // Keeps the RFC 3986 unreserved characters (A-Z a-z 0-9 - . _ ~) and writes
    // every other byte as %XX with upper-case hex digits.
    static std::string encodeQueryValue(const std::string& value);
};

}  // namespace engine
