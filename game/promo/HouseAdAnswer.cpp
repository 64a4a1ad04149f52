/*
 * Copies the strings of a house-ad body into optionals, leaving them all empty when the body does
 * not parse.
 */
#include "game/promo/HouseAdAnswer.h"

#include "game/data/JsonReader.h"

HouseAdAnswer HouseAdAnswer::parse(const std::string& body) {
    HouseAdAnswer answer;
    JsonReader reader;
    answer.parsed = reader.parse(body);
    if (!answer.parsed) return answer;
    answer.id = reader.string("id");
    answer.uniqueId = reader.string("unique_id");
    answer.linkImage = reader.string("linkImage");
    answer.linkApk = reader.string("linkApk");
    return answer;
}
