#pragma once

namespace engine {

// The event passed with a touch; touch handlers may stop its propagation.
class Event {
public:
    enum class Type { TOUCH };

    explicit Event(Type type) : type_(type) {}
    [[nodiscard]] Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

}  // namespace engine
