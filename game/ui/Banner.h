#pragma once

#include <functional>
#include <string>

#include "engine/media/Sprite.h"
#include "engine/platform/RefPtr.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// A picture that acts when a finger goes down on it. A touch that begins
// elsewhere and slides onto it does nothing.
class Banner : public engine::Sprite {
public:
    // nullptr when the picture (a full path) cannot be loaded.
    static Banner* create(const std::string& file);
    ~Banner() override;
    [[nodiscard]] const char* getClassName() const override { return "Banner"; }

    // Runs `callback` when a touch begins inside the banner; that touch is
    // claimed and swallowed, others pass on.
    void addEvents(const std::function<void()>& callback);

    void setLink(const std::string& value) { link = value; }
    [[nodiscard]] const std::string& getLink() const { return link; }

private:
    bool onTouchBegan(const engine::Vec2& location);

    std::function<void()> callback;
    std::string link;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
};
