#pragma once

// Tells the player, once a run and in the game's own dialog, that the phone's
// storage refused a write: what was won is held until it can be saved.
class StorageNotice {
public:
    static constexpr const char* kText =
        "Your phone's storage is full, so your money can't be saved. Free some space and it will be "
        "saved again.";
    // Listens for refused writes from now on; a relaunch listens afresh and
    // may tell the player again.
    static void install();

private:
    // Shows the dialog above whatever runs at the next frame.
    static void show();
};
