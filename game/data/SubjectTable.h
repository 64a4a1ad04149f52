#pragma once

#include <array>

// The six categories of the category bank; the index is a category's identity
// everywhere (its table, its display name, which is also its score key).
struct SubjectTable {
    struct Entry {
        const char* table;
        const char* name;
    };
    static constexpr int kCount = 6;
    static constexpr std::array<Entry, kCount> kEntries{{
        {"geoques", "Geography"},
        {"sciques", "Science"},
        {"hisques", "History"},
        {"entques", "Entertainment"},
        {"natques", "Nature"},
        {"spoques", "Sport"},
    }};
};
