#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/ActionInterval.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Runs actions one after another. Time left over when one ends goes to the
// next within the same frame, so a chain ends exactly when its durations add
// up; instant actions (CallFunc) run when they are reached.
class Sequence : public ActionInterval {
public:
    [[nodiscard]] static Sequence* create(const std::vector<Action*>& actions);
    template <typename... A>
    [[nodiscard]] static Sequence* create(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    [[nodiscard]] bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<Action>> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
