#pragma once

#include <functional>

#include "engine/base/ActionInstant.h"

namespace engine {

// Calls a function when reached (once per start).
class CallFunc : public ActionInstant {
public:
    [[nodiscard]] static CallFunc* create(const std::function<void()>& callback);
    [[nodiscard]] bool init(const std::function<void()>& callback);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::function<void()> callback_;
    bool called_ = false;
};

}  // namespace engine
