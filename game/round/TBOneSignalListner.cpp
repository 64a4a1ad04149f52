/*
 * Turns an opened push notification into a running round. The text is parsed, then refused while a
 * round is being played or its result is still unpaid, and only then are its questions loaded into
 * the shared game data and the scene changed. Refusals before the load leave that data as it was.
 */
#include "game/round/TBOneSignalListner.h"

#include <optional>

#include "engine/platform/Log.h"
#include "game/data/DataGameManager.h"
#include "game/promo/Promoly.h"
#include "game/round/GameNoti.h"
#include "game/social/NotificationPayload.h"
#include "game/ui/SceneFade.h"

void TBOneSignalListner::onNotificationOpened(const std::string& json) {
    const std::optional<NotificationPayload> payload = NotificationPayload::parse(json);
    if (!payload) {
        engine::Log::print("notification opened: not a notification the game reads; ignored");
        return;
    }
    DataGameManager* data = DataGameManager::getInstance();
    if (data->isPlaying) {
        engine::Log::print("notification opened during a round; ignored");
        return;
    }
    if (data->isResultPending) {
        engine::Log::print("notification opened before the round's result was paid; ignored");
        return;
    }
    // Past this line both quesArray and link hold a value, which the two dereferences below rely
    // on.
    if (!payload->startsQuestionRound()) return;
    // The pushed round opens with the notification's questions, whatever an
    // earlier round left in the slots.
    const int loadedBefore = data->loadedQuestionCount;
    // Zeroed first, so the count covers this notification alone. A load that yields nothing puts
    // the old number back: 7 before, 0 loaded, 7 again.
    data->loadedQuestionCount = 0;
    if (data->loadQuestionFromJSON(*payload->quesArray) == 0) {
        data->loadedQuestionCount = loadedBefore;
        engine::Log::print("notification opened: its quesArray holds no playable question; ignored");
        return;
    }
    Promoly::GI()->loadQuesFromLink(*payload->link);
    SceneFade::replace(GameNoti::createScene());
}
