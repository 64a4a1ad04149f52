#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/platform/Ref.h"

namespace engine {

// The area every screen is laid out in, in design units: a 9:16 portrait
// phone screen, which the view stretches over whatever frame the device has.
inline constexpr Size kDesignSize{720, 1280};

enum class ResolutionPolicy {
    // The design area is stretched to the whole frame on both axes.
    EXACT_FIT,
};

// The window (frame) the game draws into and the design resolution the game
// lays out in. With exact fit the visible size is the design size at origin
// (0, 0), whatever the frame size.
class View : public Ref {
public:
    [[nodiscard]] static View* create(const std::string& name);
    [[nodiscard]] bool init(const std::string& name);

    [[nodiscard]] const std::string& getName() const { return name_; }
    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    [[nodiscard]] const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] const Size& getDesignResolutionSize() const { return designSize_; }
    [[nodiscard]] ResolutionPolicy getResolutionPolicy() const { return policy_; }
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return Vec2(); }
    // Frame pixels (origin top left, y down) to design units (origin bottom left).
    [[nodiscard]] Vec2 convertFrameToDesign(const Vec2& pixel) const;
    // The other way: design units to frame pixels.
    [[nodiscard]] Vec2 convertDesignToFrame(const Vec2& point) const;

private:
    std::string name_;
    Size frameSize_ = kDesignSize;
    Size designSize_ = kDesignSize;
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
};

}  // namespace engine
