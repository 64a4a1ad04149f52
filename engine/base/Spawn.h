#pragma once

#include <vector>

#include "engine/base/ActionInterval.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Runs actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    [[nodiscard]] static Spawn* create(const std::vector<Action*>& actions);
    template <typename... A>
    [[nodiscard]] static Spawn* create(A*... actions) {
        return create(std::vector<Action*>{actions...});
    }
    [[nodiscard]] bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<Action>> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
