#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// One finger, with its locations in design units (world space).
class Touch {
public:
    Touch(int id, const Vec2& location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    [[nodiscard]] int getID() const { return id_; }
    [[nodiscard]] const Vec2& getLocation() const { return location_; }
    [[nodiscard]] const Vec2& getPreviousLocation() const { return previous_; }
    [[nodiscard]] const Vec2& getStartLocation() const { return start_; }
    [[nodiscard]] Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
