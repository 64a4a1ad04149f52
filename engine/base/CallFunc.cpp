#include "engine/base/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& callback) {
    return createAutoreleased<CallFunc>(callback);
}

bool CallFunc::init(const std::function<void()>& callback) {
    callback_ = callback;
    return static_cast<bool>(callback_);
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float) {
    if (called_) return;
    called_ = true;
    std::function<void()> callback = callback_;
    callback();
}

}  // namespace engine
