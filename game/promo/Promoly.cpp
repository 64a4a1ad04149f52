/*
 * Talks to the promotion server by HTTP GET and turns its answers into shared state that the
 * dialogs later read. The configuration answer comes first: its settings go to DataGameManager and
 * UserDefault, and its event number then decides whether a house ad, an event description or
 * nothing is requested next. Either of those answers may start a picture download, whose handler
 * saves the file and raises isLoadFinish. Requests return at once and each step continues in its
 * answer handler, so showPromoly and showEvents give nullptr until the state they need is there.
 * AdMob calls and the question download stand apart from this chain.
 */
#include "game/promo/Promoly.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/media/Image.h"
#include "engine/media/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlEncoding.h"
#include "engine/platform/UserDefault.h"
#include "game/bridge/NativeAdapter.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/promo/AdPlacements.h"
#include "game/promo/ConfigAnswer.h"
#include "game/promo/EventAnswer.h"
#include "game/promo/HouseAdAnswer.h"
#include "game/promo/PictureName.h"
#include "game/ui/DialogMessage.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdMobPlugin.h"

using engine::FileUtils;
using engine::Log;

namespace {
Promoly* instance = nullptr;
// Kept outside the object, so it can be set before the first GI() and survives destroyInstance().
std::string serverAddress;

// Sent with one decimal, so the server reads "3.3"; a second decimal here would be rounded away by
// the request's format.
constexpr float kClientVersion = 3.3f;
// In seconds, like the std::time values it is compared with.
constexpr double kInterstitialSpacing = 40;
// The getStateEvent() value of an event that is over: showEvents no longer offers it and
// fetchAfterConfig asks for a house ad instead.
constexpr int kFinished = 2;
// Shown for the ban flag, not for the update flag.
constexpr const char* kBanText = "Cập nhật để có những tính năng mới nhất bạn nhé";
constexpr const char* kBanButton = "Cập nhật";

// Returns a temporary: c_str() on it is valid only until the end of the full expression, so it is
// called directly inside the snprintf argument lists.
std::string encoded(const std::string& value) { return engine::UrlEncoding::encodeQueryValue(value); }

// Logs the outcome of an answer the way every handler does; true when it can be read.
bool answered(engine::HttpResponse* response) {
    if (!response) {
        Log::print("no response");
        return false;
    }
    // Logged before the success test, so that a failed answer leaves its code in the log too.
    Log::print("responseis %d", static_cast<int>(response->getResponseCode()));
    if (!response->isSucceed()) {
        Log::print("failed");
        Log::print("error buffer: %s", response->getErrorBuffer().c_str());
        return false;
    }
    return true;
}
}  // namespace

Promoly* Promoly::GI() {
    Log::print("Promoly GI start");
    if (!instance) instance = new Promoly();
    return instance;
}

void Promoly::destroyInstance() {
    if (instance) instance->release();
    // Cleared so that the next GI() builds a fresh object instead of returning the released one.
    instance = nullptr;
}

void Promoly::setServerAddress(const std::string& address) { serverAddress = address; }

const std::string& Promoly::getServerAddress() { return serverAddress; }

// The setters are virtual, but during construction the calls reach Promoly's own versions, even if
// a subclass overrides them.
Promoly::Promoly() {
    Log::print("Promoly new");
    setIsLoadFinish(false);
    setTypeOs(1);
    setPackage("studio.tb.zodivarizo");
    setTypeAdmob(1);
    setIdMyApp("");
    setIsBan(false);
    setIsUpdate(false);
    setLinkMyApp("");
    setIdAdmobBanner("");
    setIdAdmobIn("");
    setIdAppPromoly("");
    setUniqIdAppPromoly("");
    setLinkImagePromoly("");
    setLinkDownloadGamePromoly("");
    setPathImagePromoly("");
    setPathImageEvent("");
    // Goes out as the orientation parameter of both the house-ad and the event request.
    setOrientation("ver");
}

bool Promoly::getIsLoadFinish() { return isLoadFinish; }
void Promoly::setIsLoadFinish(bool value) { isLoadFinish = value; }
int Promoly::getTypeOs() { return typeOs; }
void Promoly::setTypeOs(int value) { typeOs = value; }
// The string getters return copies, so a c_str() taken from one must be used within the same
// expression or the string kept in a variable.
std::string Promoly::getPackage() { return package; }
void Promoly::setPackage(std::string value) { package = std::move(value); }
int Promoly::getTypeAdmob() { return typeAdmob; }
void Promoly::setTypeAdmob(int value) { typeAdmob = value; }
std::string Promoly::getIdMyApp() { return idMyApp; }
void Promoly::setIdMyApp(std::string value) { idMyApp = std::move(value); }
bool Promoly::getIsBan() { return isBan; }
void Promoly::setIsBan(bool value) { isBan = value; }
bool Promoly::getIsUpdate() { return isUpdate; }
void Promoly::setIsUpdate(bool value) { isUpdate = value; }
std::string Promoly::getLinkMyApp() { return linkMyApp; }
void Promoly::setLinkMyApp(std::string value) { linkMyApp = std::move(value); }
std::string Promoly::getIdAdmobBanner() { return idAdmobBanner; }
void Promoly::setIdAdmobBanner(std::string value) { idAdmobBanner = std::move(value); }
std::string Promoly::getIdAdmobIn() { return idAdmobIn; }
void Promoly::setIdAdmobIn(std::string value) { idAdmobIn = std::move(value); }
std::string Promoly::getIdAppPromoly() { return idAppPromoly; }
void Promoly::setIdAppPromoly(std::string value) { idAppPromoly = std::move(value); }
std::string Promoly::getUniqIdAppPromoly() { return uniqIdAppPromoly; }
void Promoly::setUniqIdAppPromoly(std::string value) { uniqIdAppPromoly = std::move(value); }
std::string Promoly::getLinkImagePromoly() { return linkImagePromoly; }
void Promoly::setLinkImagePromoly(std::string value) { linkImagePromoly = std::move(value); }
std::string Promoly::getLinkDownloadGamePromoly() { return linkDownloadGamePromoly; }
void Promoly::setLinkDownloadGamePromoly(std::string value) { linkDownloadGamePromoly = std::move(value); }
std::string Promoly::getPathImagePromoly() { return pathImagePromoly; }
void Promoly::setPathImagePromoly(std::string value) { pathImagePromoly = std::move(value); }
std::string Promoly::getPathImageEvent() { return pathImageEvent; }
void Promoly::setPathImageEvent(std::string value) { pathImageEvent = std::move(value); }
std::string Promoly::getOrientation() { return orientation; }
void Promoly::setOrientation(std::string value) { orientation = std::move(value); }

void Promoly::sendRequest(const std::string& path, Handler handler) {
    // The two parts are joined without a separator, so a path has to begin with a slash.
    sendGet(serverAddress + path, "", handler);
}

// Every request of this class leaves through here. The tag travels with the request and can be
// read back from its answer, which is how a picture download remembers its file name.
void Promoly::sendGet(const std::string& url, const std::string& tag, Handler handler) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setTag(tag);
    // The callback below holds a bare `this`; being the request's target keeps the object alive
    // until the answer is delivered, even after destroyInstance().
    request->setTarget(this);
    // Without a handler no callback is set and the answer is dropped, as reportExit wants.
    if (handler) {
        request->setResponseCallback(
            [this, handler](engine::HttpClient* client, engine::HttpResponse* response) {
                (this->*handler)(client, response);
            });
    }
    engine::HttpClient::getInstance()->send(request);
}

std::string Promoly::eventPictureName(int idEvent) {
    char name[32];
    std::snprintf(name, sizeof name, "event_%d", idEvent);
    return name;
}

// Must build the same file name as onDownloadImagePromoly does for its tag, or the cached picture
// would not be found. Both pass the name through PictureName::of and add ".jpg", so "event_7"
// gives "event_7.jpg" in both places.
std::string Promoly::picturePath(const std::string& name) {
    return FileUtils::getInstance()->getWritablePath() + PictureName::of(name) + ".jpg";
}

void Promoly::onPostRequestInfoMyApp() {
    Log::print("urlinfo start");
    DataGameManager* data = DataGameManager::getInstance();
    char path[2048];
    std::snprintf(
        path, sizeof path,
        "/Promoly/"
        "processRequest.php?cmd=0&typeos=%d&version=%1.1f&package=%s&typeadmob=%d&user=%s&country=%s",
        getTypeOs(), static_cast<double>(kClientVersion), encoded(getPackage()).c_str(), getTypeAdmob(),
        encoded(data->getEmail()).c_str(), encoded(data->getCountry()).c_str());
    // The encoded values contain percent signs, so the path is passed as an argument and never as
    // the format itself.
    Log::print("urlinfo %s", path);
    sendRequest(path, &Promoly::onGetRequestInfoMyApp);
}

void Promoly::onGetRequestInfoMyApp(engine::HttpClient*, engine::HttpResponse* response) {
    if (response) Log::print("response %d", static_cast<int>(response->getResponseCode()));
    if (!response || !response->isSucceed()) {
        if (response) Log::print("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    // Set by any successful configuration answer, even one that is not JSON, and not cleared again
    // during the object's life.
    isNetworkOk = true;
    const ConfigAnswer answer = ConfigAnswer::parse(response->getResponseDataString());
    // Read as an answer without any of the keys: no ban, event 0.
    if (!answer.parsed) Log::print("configuration answer is not JSON");
    // Has to come before the alert and the next request: the ban flag, the link shown and the
    // idapp value sent are all taken from this answer.
    applyConfig(answer);
    if (getIsBan() && isNetworkOk)
        NativeAdapter::showAlert(kBanText, kBanButton, getLinkMyApp().c_str(), false);
    // A ban does not stop this step. An answer without settings counts as event 0, so it also
    // clears the stored event.
    fetchAfterConfig(answer.hasConfig ? answer.event : 0);
}

void Promoly::applyConfig(const ConfigAnswer& answer) {
    // Both flags are overwritten by each answer, so one that no longer carries a ban lifts the
    // earlier one. The optional values below differ: when absent, the previous value stays.
    setIsBan(answer.isBan);
    Log::print("%d", getIsBan() ? 1 : 0);
    setIsUpdate(answer.isUpdate);
    if (answer.idApp) {
        setIdMyApp(*answer.idApp);
        Log::print("%s idmyapp ", getIdMyApp().c_str());
    }
    if (answer.linkApk) setLinkMyApp(*answer.linkApk);
    if (!answer.hasConfig) return;
    DataGameManager* data = DataGameManager::getInstance();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // These two have no absent state, so they are written whenever there are settings, as 0 if
    // nothing else was read.
    data->setShowAd(answer.showAd);
    data->setIdEvent(answer.event);
    if (answer.isReview) data->isReview = *answer.isReview;
    if (answer.linkWeb) {
        // Each of these three values is written twice: the store keeps it beyond this run, the
        // manager serves it now.
        store->setStringForKey(StoreKeys::kLinkWeb, *answer.linkWeb);
        data->setLinkWeb(*answer.linkWeb);
    }
    if (answer.linkInstall) {
        store->setStringForKey(StoreKeys::kLinkInstall, *answer.linkInstall);
        data->setLinkInstall(*answer.linkInstall);
    }
    if (answer.packageInstall) {
        store->setStringForKey(StoreKeys::kPackageInstall, *answer.packageInstall);
        data->setPackageInstall(*answer.packageInstall);
    }
}

// Event 0 clears the stored event and asks for a house ad; the current event
// asks for one once it has finished; another event is described unless the
// current one's dialog is on screen.
void Promoly::fetchAfterConfig(int idEvent) {
    DataGameManager* data = DataGameManager::getInstance();
    if (idEvent == 0) {
        // Empty text is the stored form of no event; StoredEvent reads an empty record from it.
        engine::UserDefault::getInstance()->setStringForKey(StoreKeys::kEvents, "");
        data->initEvent();
        onPostRequestPromoly(0);
        return;
    }
    const Events* current = data->currentEvent.get();
    // Without a current event nothing is requested, not even a house ad.
    if (!current) return;
    // With event 7 current, an answer of 7 asks for a house ad if 7 is finished and otherwise does
    // nothing, as 7 is already described. An answer of 9 fetches 9, unless showEvents has marked 7
    // as showing; then it waits for a later configuration answer.
    if (current->getIdEvent() == idEvent) {
        if (current->getStateEvent() == kFinished) onPostRequestPromoly(0);
    } else if (!current->isShowing) {
        onGetEvent(idEvent);
    }
}

// Sends the server identity set by applyConfig, which is still empty if no configuration answer
// has supplied one.
void Promoly::onPostRequestPromoly(int local) {
    setIsLoadFinish(false);
    DataGameManager* data = DataGameManager::getInstance();
    char path[2048];
    std::snprintf(path, sizeof path,
                  "/Promoly/processRequest.php?cmd=1&typeos=%d&local=%d&idapp=%s&country=%s&orientation=%s",
                  getTypeOs(), local, encoded(getIdMyApp()).c_str(), encoded(data->getCountry()).c_str(),
                  encoded(getOrientation()).c_str());
    Log::print("%s", path);
    sendRequest(path, &Promoly::onGetRequestPromoly);
}

void Promoly::onGetRequestPromoly(engine::HttpClient*, engine::HttpResponse* response) {
    if (!answered(response)) return;
    const HouseAdAnswer answer = HouseAdAnswer::parse(response->getResponseDataString());
    if (!answer.parsed) {
        Log::print("promoly answer is not JSON");
        // The previous ad's values stay, but isLoadFinish remains false since the request cleared
        // it.
        return;
    }
    applyHouseAd(answer);
}

void Promoly::applyHouseAd(const HouseAdAnswer& answer) {
    // Stored before the picture is handled, because the picture's file is named after this id.
    if (answer.id) setIdAppPromoly(*answer.id);
    if (answer.uniqueId) setUniqIdAppPromoly(*answer.uniqueId);
    if (answer.linkImage) {
        setLinkImagePromoly(*answer.linkImage);
        // One download per house ad: later starts find the picture on disk.
        const std::string cached = picturePath(getIdAppPromoly());
        // The file is looked up by the ad's id, not by its link: while it exists, another link
        // under the same id starts no download.
        if (FileUtils::getInstance()->isFileExist(cached)) {
            setPathImagePromoly(cached);
            setIsLoadFinish(true);
        } else {
            // isLoadFinish stays false until the download's own handler raises it.
            onDownloadImagePromoly(getLinkImagePromoly(), getIdAppPromoly());
        }
    }
    if (answer.linkApk) setLinkDownloadGamePromoly(*answer.linkApk);
}

void Promoly::onGetEvent(int idEvent) {
    Log::print("urlinfo start");
    char path[1024];
    std::snprintf(path, sizeof path, "/Promoly/getEvent.php?idEvent=%d&orientation=%s", idEvent,
                  encoded(getOrientation()).c_str());
    Log::print("urlinfo %s", path);
    sendRequest(path, &Promoly::onResponseGetEvent);
}

void Promoly::onResponseGetEvent(engine::HttpClient*, engine::HttpResponse* response) {
    // A failed request leaves the current event alone; only an answer that arrived successfully
    // goes on to replace it.
    if (!answered(response)) return;
    const EventAnswer answer = EventAnswer::parse(response->getResponseDataString());
    DataGameManager* data = DataGameManager::getInstance();
    // The answer replaces the current event even when it cannot be read.
    engine::UserDefault::getInstance()->setStringForKey(StoreKeys::kEvents, "");
    data->initEvent();
    if (!answer.parsed) {
        Log::print("event answer is not JSON");
        return;
    }
    // Taken after initEvent, so that it points to the new record; the setters below need that call
    // to have left one.
    Events* event = data->currentEvent.get();
    if (answer.id) {
        event->setIdEvent(*answer.id);
        // Names the file before it has been downloaded; showEvents holds back until isLoadFinish
        // is set.
        setPathImageEvent(picturePath(eventPictureName(event->getIdEvent())));
    }
    if (answer.banner) event->setLinkBanner(*answer.banner);
    if (answer.linkEvent) event->setLinkEvent(*answer.linkEvent);
    if (answer.name) event->setName(*answer.name);
    if (answer.typeEvent) event->setTypeEvent(*answer.typeEvent);
    if (answer.reward) event->setReward(*answer.reward);
    // Comes last because the download uses the banner link and the id set above. An answer without
    // a package starts no download.
    if (answer.package) {
        event->setPackage(*answer.package);
        onDownloadImagePromoly(event->getLinkBanner(), eventPictureName(event->getIdEvent()));
    }
}

void Promoly::onDownloadImagePromoly(const std::string& link, const std::string& name) {
    // The tag is the bare file name; the handler puts the writable folder in front of it.
    sendGet(link, PictureName::of(name) + ".jpg", &Promoly::onRequestDownloadImagePromoly);
}

void Promoly::onRequestDownloadImagePromoly(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) {
        Log::print("no response");
        setIsLoadFinish(false);
        return;
    }
    Log::print("response %d", static_cast<int>(response->getResponseCode()));
    if (!response->isSucceed()) {
        Log::print("failed");
        Log::print("error buffer: %s", response->getErrorBuffer().c_str());
        setIsLoadFinish(false);
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    engine::RefPtr<engine::Image> image(
        engine::Image::createWithImageData(std::vector<uint8_t>(body.begin(), body.end())));
    const std::string tag = response->getHttpRequest()->getTag();
    FileUtils* files = FileUtils::getInstance();
    const std::string target = files->getWritablePath() + tag;
    // Named apart from every picture name, and found by the next launch if a
    // kill leaves it half written.
    const std::string partial = FileUtils::temporaryPathFor(target);
    // Each step runs only if the one before it worked: decode, write the temporary file, rename.
    // The target changes only at the rename, so a failure before it leaves an earlier picture
    // intact.
    if (!image || !image->saveToFile(partial, false) || !files->renameFile(partial, target)) {
        Log::print("picture %s not saved", tag.c_str());
        // Whatever was written of it goes; there may be nothing to remove.
        (void)files->removeFile(partial);
        setIsLoadFinish(false);
        return;
    }
    // A picture shown before from this file must be read again.
    engine::TextureCache::getInstance()->removeTextureForKey(target);
    setPathImagePromoly(target);
    setIsLoadFinish(true);
}

void Promoly::reportExit() {
    char path[1024];
    std::snprintf(path, sizeof path, "/Promoly/processRequest.php?cmd=6&user=%s&typeos=%d",
                  encoded(DataGameManager::getInstance()->getEmail()).c_str(), getTypeOs());
    Log::print("urlinfo %s", path);
    sendRequest(path, nullptr);
}

// The draw must be below `chance`, so 4 passes on 1, 2 or 3, three times in ten; 1 or less never
// passes and 11 or more always does. `force` skips only the spacing, not the draw or the need for
// a loaded ad.
void Promoly::showAdmob(int chance, bool force) {
    isInterstitialRequested = true;
    const int draw = engine::Random::random(1, 10);
    const double now = static_cast<double>(std::time(nullptr));
    plugins::AdMobPlugin& adMob = plugins::Plugins::adMob();
    // lastInterstitialTime starts at 0, so spacing does not hold back the first ad. After one at
    // 1000, a time of 1039 is too early and 1040 is enough.
    if (draw < chance && adMob.isAvailable(AdPlacements::kInterstitial) &&
        (force || now - lastInterstitialTime >= kInterstitialSpacing)) {
        adMob.show(AdPlacements::kInterstitial);
        // A forced ad restarts the spacing as well.
        lastInterstitialTime = now;
    }
}

void Promoly::showBanner() {
    plugins::AdMobPlugin& adMob = plugins::Plugins::adMob();
    // With no banner loaded the call does nothing, and nothing here tries again later.
    if (adMob.isAvailable(AdPlacements::kBanner)) adMob.show(AdPlacements::kBanner);
}

void Promoly::hideAdmob(const std::string& name) { plugins::Plugins::adMob().hide(name); }

DialogMessage* Promoly::showPromoly() {
    const std::string picture = getPathImagePromoly();
    // Asks the disk rather than isLoadFinish, so a picture already saved can be shown while a new
    // request is running.
    if (picture.empty() || !FileUtils::getInstance()->isFileExist(picture)) return nullptr;
    // Without the identifier the installed check below could not be made.
    if (getUniqIdAppPromoly().empty()) return nullptr;
    // A player who already has the advertised app never sees its ad.
    if (NativeAdapter::isAppInstalled(getUniqIdAppPromoly().c_str())) return nullptr;
    DialogMessage* dialog = DialogMessage::createVerticalBanner(picture, getLinkDownloadGamePromoly());
    if (dialog) dialog->setAutoHide(true);
    return dialog;
}

DialogMessage* Promoly::showEvents() {
    Events* event = DataGameManager::getInstance()->currentEvent.get();
    if (!event || !getIsLoadFinish() || event->getStateEvent() == kFinished) return nullptr;
    DialogMessage* dialog = DialogMessage::createVerticalEvent(getPathImageEvent(), event->getLinkEvent());
    // Marked only when a dialog was really built; otherwise fetchAfterConfig would hold back a new
    // event for a dialog that is not there.
    if (dialog) event->isShowing = true;
    return dialog;
}

// Question sets for the pushed-question round.

namespace {
bool hasPrefixIgnoringCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        // The length test comes first so that no character past the end is read. The cast is
        // needed because std::tolower is undefined for negative char values, which bytes beyond
        // ASCII can be.
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool isWebLink(const std::string& link) {
    return hasPrefixIgnoringCase(link, "http://") || hasPrefixIgnoringCase(link, "https://");
}
}  // namespace

void Promoly::loadQuesFromLink(const std::string& link) {
    if (!isWebLink(link)) {
        // At most the first 80 bytes of the link reach the log.
        Log::print("question link ignored: not an http or https address: %.80s", link.c_str());
        return;
    }
    // The link is already a full address, so it bypasses sendRequest, which would put the server
    // address in front.
    sendGet(link, "", &Promoly::onLoadQuestionFromLink);
}

void Promoly::onLoadQuestionFromLink(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) {
        Log::print("no response");
        return;
    }
    Log::print("responseis %d", static_cast<int>(response->getResponseCode()));
    if (!response->isSucceed()) {
        Log::print("failed");
        Log::print("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    // The body is handed over unparsed; after a missing or failed answer this line is not reached
    // and no questions are added.
    DataGameManager::getInstance()->loadQuestionFromJSON(response->getResponseDataString());
}
