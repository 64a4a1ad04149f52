#pragma once

#include <string>
#include <vector>

namespace plugins {

// The calls a stand-in received, in order. Each call is kept as its method
// and arguments, and as one line of them separated by spaces
// ("cache rewarded", "submitScore Goldvane 2000").
class CallRecord {
public:
    void add(const std::string& method, const std::vector<std::string>& args = {});
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool contains(const std::string& line) const;
    [[nodiscard]] size_t count(const std::string& line) const;
    // The arguments of the last call of `method`; empty when there was none.
    [[nodiscard]] std::vector<std::string> lastArgs(const std::string& method) const;
    void clear();

private:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    std::vector<Call> calls_;
    std::vector<std::string> lines_;
};

}  // namespace plugins
