#pragma once

#include "engine/base/ActionInterval.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Runs an inner action with a back-out easing: it overshoots slightly past the
// end and settles.
class EaseBackOut : public ActionInterval {
public:
    [[nodiscard]] static EaseBackOut* create(ActionInterval* inner);
    [[nodiscard]] bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
