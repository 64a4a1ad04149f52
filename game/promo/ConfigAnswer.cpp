/*
 * Reads the answer in two passes, because the settings arrive as JSON text inside a string of the
 * outer object.
 */
#include "game/promo/ConfigAnswer.h"

#include "game/data/JsonReader.h"

ConfigAnswer ConfigAnswer::parse(const std::string& body) {
    ConfigAnswer answer;
    JsonReader outer;
    answer.parsed = outer.parse(body);
    answer.isBan = outer.isTrue("isBan");
    answer.isUpdate = outer.isTrue("isUpdate");
    answer.idApp = outer.string("idApp");
    answer.linkApk = outer.string("linkApk");

    JsonReader config;
    // Text that does not parse ends here with the outer values kept and hasConfig still false.
    if (!config.parse(outer.string("config").value_or(""))) return answer;
    answer.hasConfig = true;
    answer.event = config.integer("event").value_or(0);
    answer.showAd = config.integer("showad").value_or(0);
    // An absent key stays distinct from false, so applyConfig can leave the present setting alone.
    if (config.has("isReview")) answer.isReview = config.isTrue("isReview");
    answer.linkWeb = config.string("linkWeb");
    answer.linkInstall = config.string("linkInstall");
    answer.packageInstall = config.string("packageInstall");
    return answer;
}
