#pragma once

#include <string>
#include <utility>

// A server event: a banner with a link shown at the main menu, and how far the
// player has gone with it. The game grants nothing for `reward`.
class Events {
public:
    Events() = default;

    [[nodiscard]] int getIdEvent() const { return idEvent; }
    void setIdEvent(int value) { idEvent = value; }
    [[nodiscard]] std::string getLinkBanner() const { return linkBanner; }
    void setLinkBanner(std::string value) { linkBanner = std::move(value); }
    [[nodiscard]] std::string getLinkEvent() const { return linkEvent; }
    void setLinkEvent(std::string value) { linkEvent = std::move(value); }
    [[nodiscard]] int getTypeEvent() const { return typeEvent; }
    void setTypeEvent(int value) { typeEvent = value; }
    // 0 new, 1 banner tapped (type 0), 2 finished.
    [[nodiscard]] int getStateEvent() const { return stateEvent; }
    void setState(int value) { stateEvent = value; }
    [[nodiscard]] int getReward() const { return reward; }
    void setReward(int value) { reward = value; }
    [[nodiscard]] std::string getPackage() const { return package; }
    void setPackage(std::string value) { package = std::move(value); }
    [[nodiscard]] std::string getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }

    // The event dialog of this record is on screen; not stored.
    bool isShowing = false;

private:
    int idEvent = 0;
    std::string linkBanner;
    std::string linkEvent;
    int typeEvent = 0;
    int stateEvent = 0;
    int reward = 0;
    std::string package;
    std::string name;
};
