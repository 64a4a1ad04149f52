#pragma once

#include <string>

namespace engine {

class Image;

// The frame as the player sees it (the running scene, then the overlay, on
// black), drawn by the software renderer at a frame size of its own: the
// design area is stretched over the frame as the exact-fit view does.
class Screenshot {
public:
    // Autoreleased; nullptr (logged) for a bad size.
    static Image* capture(int width, int height);
    // Writes the capture as PNG (or JPEG, by extension); false (logged) when it
    // cannot, with the reason in `reason` when one is given.
    static bool save(const std::string& path, int width, int height, std::string* reason = nullptr);
};

}  // namespace engine
