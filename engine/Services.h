/*
 * Keeps one pointer for each platform service, filled in through the `with` overloads and read
 * back through accessors that return references. The argument's static type picks the slot, so a
 * caller never names it. Both directions go through two private templates: `set` stores an
 * address, and `need` turns an empty slot into an exception. The service classes are only forward
 * declared, so code that calls into a service must include that service's own header.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Prefs;
class Audio;
class Device;
class WallClock;
class PictureBank;
class GameService;
class Launcher;
class BannerNetwork;
class VideoNetwork;
class Speech;
class Http;
class PurchaseService;

// The platform services a running tree hands to its components, reached as
// tree.services().prefs() and so on. Not owned. A service to come is one member, one `with`
// overload and one accessor here; nothing else changes.
class Services {
  public:
    // Returns the object itself, so calls chain: services.with(prefs).with(audio). Passing the
    // same type again replaces the earlier pointer.
    Services& with(Prefs& s) { return set(prefs_, s); }
    Services& with(Audio& s) { return set(audio_, s); }
    Services& with(Device& s) { return set(device_, s); }
    Services& with(WallClock& s) { return set(clock_, s); }
    Services& with(PictureBank& s) { return set(pictures_, s); }
    Services& with(GameService& s) { return set(gameService_, s); }
    Services& with(Launcher& s) { return set(launcher_, s); }
    Services& with(BannerNetwork& s) { return set(bannerAds_, s); }
    Services& with(VideoNetwork& s) { return set(videoAds_, s); }
    Services& with(Speech& s) { return set(speech_, s); }
    Services& with(Http& s) { return set(http_, s); }
    Services& with(PurchaseService& s) { return set(purchases_, s); }

    // Each throws std::logic_error when the run was not given that service.
    Prefs& prefs() const { return need(prefs_, "preference store"); }
    Audio& audio() const { return need(audio_, "audio"); }
    Device& device() const { return need(device_, "device"); }
    WallClock& clock() const { return need(clock_, "clock"); }
    PictureBank& pictures() const { return need(pictures_, "picture bank"); }
    GameService& gameService() const { return need(gameService_, "game service"); }
    Launcher& launcher() const { return need(launcher_, "launcher"); }
    BannerNetwork& bannerAds() const { return need(bannerAds_, "banner advertising"); }
    VideoNetwork& videoAds() const { return need(videoAds_, "video advertising"); }
    Speech& speech() const { return need(speech_, "speech"); }
    Http& http() const { return need(http_, "HTTP"); }
    PurchaseService& purchases() const { return need(purchases_, "purchase"); }
    // For callers that can do without a service: asking first avoids the exception its accessor
    // would throw.
    bool hasPrefs() const { return prefs_ != nullptr; }
    bool hasClock() const { return clock_ != nullptr; }
    bool hasGameService() const { return gameService_ != nullptr; }
    bool hasDevice() const { return device_ != nullptr; }

  private:
    // T is deduced from the slot and from the argument, and the two must agree, so a service
    // cannot land in another type's slot.
    template <class T>
    Services& set(T*& slot, T& s) {
        slot = &s;
        return *this;
    }
    template <class T>
    static T& need(T* s, const char* what) {
        // With no clock given, clock() throws "no clock service in this run".
        if (!s) throw std::logic_error(std::string("no ") + what + " service in this run");
        return *s;
    }

    // Null means not given. A copy of Services shares these pointers, so each service must outlive
    // the copies too.
    Prefs* prefs_ = nullptr;
    Audio* audio_ = nullptr;
    Device* device_ = nullptr;
    WallClock* clock_ = nullptr;
    PictureBank* pictures_ = nullptr;
    GameService* gameService_ = nullptr;
    Launcher* launcher_ = nullptr;
    BannerNetwork* bannerAds_ = nullptr;
    VideoNetwork* videoAds_ = nullptr;
    Speech* speech_ = nullptr;
    Http* http_ = nullptr;
    PurchaseService* purchases_ = nullptr;
};

}  // namespace engine
