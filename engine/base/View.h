#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/platform/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    // The design area is stretched to the whole frame on both axes.
    EXACT_FIT,
};

// The window (frame) the game draws into and the design resolution the game
// lays out in. With exact fit the visible size is the design size at origin
// (0, 0), whatever the frame size.
class View : public Ref {
public:
    static View* create(const std::string& name);
    bool init(const std::string& name);

    const std::string& getName() const { return name_; }
    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    // Frame pixels (origin top left, y down) to design units (origin bottom left).
    Vec2 convertFrameToDesign(const Vec2& pixel) const;

private:
    std::string name_;
    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
};

}  // namespace engine
