#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// One NativeAdapter call and what the activity must receive for it: the Java
// method and its arguments (a boolean as "true" or "false"). The same table is
// checked against the Java test activity and the desktop stand-in.
struct ActivityCallCase {
    std::string name;
    std::function<void()> call;
    std::string method;
    std::vector<std::string> args;

    static const std::vector<ActivityCallCase>& all();
};

std::ostream& operator<<(std::ostream& out, const ActivityCallCase& callCase);

// Names a parameterised test after its case.
struct ActivityCallCaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};
