#include "game/promo/PictureName.h"

#include <cstdint>
#include <cstdio>

namespace {
// Longer names are hashed too: a file name has a length limit.
constexpr size_t kMaxPlainLength = 100;

bool isPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// 64-bit FNV-1a: stable across runs and builds, so a cached picture is found again.
uint64_t fnv1a(const std::string& value) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : value) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}
}  // namespace

std::string PictureName::of(const std::string& value) {
    bool plain = !value.empty() && value.size() <= kMaxPlainLength;
    for (char c : value) plain = plain && isPlain(c);
    if (plain) return value;
    char name[32];
    std::snprintf(name, sizeof name, "picture_%016llx", static_cast<unsigned long long>(fnv1a(value)));
    return name;
}
