#include "game/data/Question.h"

namespace {
// SQLite hands NULL for a NULL column; it reads as empty text.
const char* orEmpty(const char* text) { return text ? text : ""; }
}  // namespace

void Question::loadData(const char* q, const char* a, const char* b, const char* c, const char* d) {
    question = orEmpty(q);
    ansA = orEmpty(a);
    ansB = orEmpty(b);
    ansC = orEmpty(c);
    ansD = orEmpty(d);
    loaded = true;
}

void Question::loadData(const std::string& q, const std::string& a, const std::string& b,
                        const std::string& c, const std::string& d) {
    question = q;
    ansA = a;
    ansB = b;
    ansC = c;
    ansD = d;
    loaded = true;
}
