#pragma once

#include <string>

#include "game/data/Events.h"

// The stored form of the current server event under "events": one JSON object
// with "i", "t", "s", "r" (integers) and "lb", "le", "p", "n" (strings).
class StoredEvent {
public:
    // The record the text describes; an empty record when the text is empty or
    // not JSON. A missing or mistyped member reads as 0 or empty.
    static Events read(const std::string& text);
};
