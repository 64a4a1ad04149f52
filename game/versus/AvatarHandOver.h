#pragma once

// Where the avatar picker hands over once the player has chosen: the opponent
// search, which the picker knows only by this.
class AvatarHandOver {
public:
    virtual ~AvatarHandOver() = default;
    // Builds the avatar row with the chosen picture and shows the stakes.
    virtual void showFindLayer() = 0;
};
