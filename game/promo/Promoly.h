#pragma once

#include <string>

#include "engine/base/Node.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class DialogMessage;
struct ConfigAnswer;
struct HouseAdAnswer;

// The client of the maker's promotion and remote-configuration server, and the
// game's use of AdMob. A node by type only: it is never added to a scene and
// serves as the target that network answers keep alive.
class Promoly : public engine::Node {
public:
    // Logs "Promoly GI start" at every call; creates the singleton on first use.
    static Promoly* GI();
    // Drops the singleton (answers still in flight keep it alive until they
    // are delivered); the next GI() makes a new one. For tests.
    static void destroyInstance();
    // The server's base address (scheme, host and port); empty: no server, every
    // request fails and is logged.
    static void setServerAddress(const std::string& address);
    static const std::string& getServerAddress();

    virtual bool getIsLoadFinish();
    virtual void setIsLoadFinish(bool value);
    virtual int getTypeOs();
    virtual void setTypeOs(int value);
    virtual std::string getPackage();
    virtual void setPackage(std::string value);
    virtual int getTypeAdmob();
    virtual void setTypeAdmob(int value);
    virtual std::string getIdMyApp();
    virtual void setIdMyApp(std::string value);
    virtual bool getIsBan();
    virtual void setIsBan(bool value);
    virtual bool getIsUpdate();
    virtual void setIsUpdate(bool value);
    virtual std::string getLinkMyApp();
    virtual void setLinkMyApp(std::string value);
    virtual std::string getIdAdmobBanner();
    virtual void setIdAdmobBanner(std::string value);
    virtual std::string getIdAdmobIn();
    virtual void setIdAdmobIn(std::string value);
    virtual std::string getIdAppPromoly();
    virtual void setIdAppPromoly(std::string value);
    virtual std::string getUniqIdAppPromoly();
    virtual void setUniqIdAppPromoly(std::string value);
    virtual std::string getLinkImagePromoly();
    virtual void setLinkImagePromoly(std::string value);
    virtual std::string getLinkDownloadGamePromoly();
    virtual void setLinkDownloadGamePromoly(std::string value);
    virtual std::string getPathImagePromoly();
    virtual void setPathImagePromoly(std::string value);
    virtual std::string getPathImageEvent();
    virtual void setPathImageEvent(std::string value);
    virtual std::string getOrientation();
    virtual void setOrientation(std::string value);

    bool checkNetwork() const { return isNetworkOk; }

    // The writable folder's file for a picture name (made safe), with ".jpg".
    static std::string picturePath(const std::string& name);
    // "event_<id>": the picture name of an event's banner.
    static std::string eventPictureName(int idEvent);

    // Sends the configuration request (cmd 0).
    void onPostRequestInfoMyApp();
    // Applies the remote settings, raises the ban prompt and asks for the house
    // ad or the event description. No answer or a failed one changes nothing.
    void onGetRequestInfoMyApp(engine::HttpClient* client, engine::HttpResponse* response);
    // Sends the house-ad request (cmd 1); clears isLoadFinish first.
    void onPostRequestPromoly(int local);
    // Stores the house ad and finds its cached picture or downloads it.
    void onGetRequestPromoly(engine::HttpClient* client, engine::HttpResponse* response);
    // Sends the event description request.
    void onGetEvent(int idEvent);
    // Replaces the current event with the one described and downloads its banner.
    void onResponseGetEvent(engine::HttpClient* client, engine::HttpResponse* response);
    // Downloads the picture at `link` into the writable folder as `name` (made
    // safe for a file name) followed by ".jpg".
    void onDownloadImagePromoly(const std::string& link, const std::string& name);
    // Saves the picture as JPEG (RGB) through a temporary file, so a failed
    // download never leaves half a picture; sets the picture path and isLoadFinish.
    void onRequestDownloadImagePromoly(engine::HttpClient* client, engine::HttpResponse* response);
    // Sends the exit report (cmd 6); nothing waits for it.
    void reportExit();

    // The house-ad dialog, shown and auto-hiding, or nullptr when its picture is
    // missing, no advertised app is named, or that app is installed.
    DialogMessage* showPromoly();
    // The current event's dialog, or nullptr before its banner is on disk or
    // once the event has finished. Marks the event as showing.
    DialogMessage* showEvents();

    // May show the interstitial: a draw 1..10 below `chance`, an ad loaded, and
    // `force` or 40 s since the last one. Always marks the request.
    void showAdmob(int chance, bool force);
    // Shows the AdMob banner when one is loaded.
    void showBanner();
    void hideAdmob(const std::string& name);

    bool isInterstitialRequested = false;
    double lastInterstitialTime = 0;

private:
    Promoly();
    using Handler = void (Promoly::*)(engine::HttpClient*, engine::HttpResponse*);
    // Sends a GET for `path` (appended to the server address).
    void sendRequest(const std::string& path, Handler handler);
    // Sends a GET for a full address; the answer goes to `handler` (none: ignored).
    void sendGet(const std::string& url, const std::string& tag, Handler handler);
    void applyConfig(const ConfigAnswer& answer);
    void fetchAfterConfig(int idEvent);
    void applyHouseAd(const HouseAdAnswer& answer);

    bool isNetworkOk = false;
    bool isLoadFinish = false;
    int typeOs = 1;
    std::string package;
    int typeAdmob = 1;
    std::string idMyApp;
    bool isBan = false;
    bool isUpdate = false;
    std::string linkMyApp;
    std::string idAdmobBanner;
    std::string idAdmobIn;
    std::string idAppPromoly;
    std::string uniqIdAppPromoly;
    std::string linkImagePromoly;
    std::string linkDownloadGamePromoly;
    std::string pathImagePromoly;
    std::string pathImageEvent;
    std::string orientation;

public:
    // Question sets for the pushed-question round.
    // Fetches the question document at `link` (http or https only; any other
    // link is logged and ignored); its questions are appended to the slots.
    void loadQuesFromLink(const std::string& link);
    void onLoadQuestionFromLink(engine::HttpClient* client, engine::HttpResponse* response);
};
