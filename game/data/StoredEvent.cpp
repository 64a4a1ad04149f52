/*
 * Decodes the stored JSON into an Events value, giving each missing or mistyped member its
 * default; a record without "s" thus reads as state 0, new.
 */
#include "game/data/StoredEvent.h"

#include "game/data/JsonReader.h"

Events StoredEvent::read(const std::string& text) {
    Events event;
    JsonReader reader;
    if (text.empty() || !reader.parse(text)) return event;
    event.setIdEvent(reader.integer("i").value_or(0));
    event.setLinkBanner(reader.string("lb").value_or(""));
    event.setLinkEvent(reader.string("le").value_or(""));
    event.setPackage(reader.string("p").value_or(""));
    event.setReward(reader.integer("r").value_or(0));
    event.setState(reader.integer("s").value_or(0));
    event.setTypeEvent(reader.integer("t").value_or(0));
    event.setName(reader.string("n").value_or(""));
    return event;
}
