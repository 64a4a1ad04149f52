#include "game/promo/Promoly.h"

#include <cstdio>
#include <ctime>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlEncoding.h"
#include "game/data/DataGameManager.h"
#include "game/promo/AdPlacements.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdMobPlugin.h"

using engine::Log;

namespace {
Promoly* instance = nullptr;
std::string serverAddress;

constexpr float kClientVersion = 3.3f;
constexpr double kInterstitialSpacing = 40;

std::string encoded(const std::string& value) { return engine::UrlEncoding::encodeQueryValue(value); }
}  // namespace

Promoly* Promoly::GI() {
    Log::print("Promoly GI start");
    if (!instance) instance = new Promoly();
    return instance;
}

void Promoly::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

void Promoly::setServerAddress(const std::string& address) { serverAddress = address; }

const std::string& Promoly::getServerAddress() { return serverAddress; }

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
    setOrientation("ver");
}

bool Promoly::getIsLoadFinish() { return isLoadFinish; }
void Promoly::setIsLoadFinish(bool value) { isLoadFinish = value; }
int Promoly::getTypeOs() { return typeOs; }
void Promoly::setTypeOs(int value) { typeOs = value; }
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

void Promoly::sendRequest(const std::string& path,
                          void (Promoly::*handler)(engine::HttpClient*, engine::HttpResponse*)) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(serverAddress + path);
    request->setTarget(this);
    if (handler) {
        request->setResponseCallback(
            [this, handler](engine::HttpClient* client, engine::HttpResponse* response) {
                (this->*handler)(client, response);
            });
    }
    engine::HttpClient::getInstance()->send(request);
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
    Log::print("urlinfo %s", path);
    sendRequest(path, &Promoly::onGetRequestInfoMyApp);
}

void Promoly::onGetRequestInfoMyApp(engine::HttpClient*, engine::HttpResponse* response) {
    if (response) Log::print("response %d", static_cast<int>(response->getResponseCode()));
}

void Promoly::reportExit() {
    char path[1024];
    std::snprintf(path, sizeof path, "/Promoly/processRequest.php?cmd=6&user=%s&typeos=%d",
                  encoded(DataGameManager::getInstance()->getEmail()).c_str(), getTypeOs());
    Log::print("urlinfo %s", path);
    sendRequest(path, nullptr);
}

void Promoly::showAdmob(int chance, bool force) {
    isInterstitialRequested = true;
    const int draw = engine::Random::random(1, 10);
    const double now = static_cast<double>(std::time(nullptr));
    plugins::AdMobPlugin& adMob = plugins::Plugins::adMob();
    if (draw < chance && adMob.isAvailable(AdPlacements::kInterstitial) &&
        (force || now - lastInterstitialTime >= kInterstitialSpacing)) {
        adMob.show(AdPlacements::kInterstitial);
        lastInterstitialTime = now;
    }
}

void Promoly::showBanner() {
    plugins::AdMobPlugin& adMob = plugins::Plugins::adMob();
    if (adMob.isAvailable(AdPlacements::kBanner)) adMob.show(AdPlacements::kBanner);
}

void Promoly::hideAdmob(const std::string& name) { plugins::Plugins::adMob().hide(name); }
