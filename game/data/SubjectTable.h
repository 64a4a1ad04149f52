#pragma once

#include <array>
#include <cstring>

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

    // The index of the category whose table is `table`, or -1 when it is none
    // of them.
    [[nodiscard]] static int indexOf(const char* table) {
        for (int i = 0; table && i < kCount; ++i) {
            if (std::strcmp(kEntries[static_cast<size_t>(i)].table, table) == 0) return i;
        }
        return -1;
    }
};
