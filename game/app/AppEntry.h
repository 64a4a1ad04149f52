#pragma once

class GameApplication;

// What the engine calls first on a phone (and the desktop host likewise): it
// logs one line and creates the application object, replacing any earlier one.
class AppEntry {
public:
    static GameApplication* start();
    // Deletes the application object, if any.
    static void stop();
};
