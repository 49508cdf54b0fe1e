#pragma once

#include <cstdint>
#include <string>

#include "app/DeploymentSettings.h"

namespace app {

// The parameters of the outside services that the whole program shares. Fixed values are
// constants; the identifiers of this deployment come from the deployment settings file, read
// at first use and kept for the whole run (the setting's key is the field's name).
class AppParams {
  public:
    static constexpr char admobIphoneIdentifier[] = "";
    static constexpr char placementVideoSmallId[] = "smallBanner";
    static constexpr char deleteDBB[] = "DELETE_DBB_1";
    // Preference key of the first-run coins mark.
    static constexpr char firtsTimeCoins[] = "firts_time_coins_1";
    static constexpr char firtsTime[] = "isFirstTime1";
    // Coins paid for a finished rewarded video.
    static constexpr std::int32_t rewardedCoins = 10;
    // Banner size: adaptive full width when true.
    static constexpr bool isAdaptativaSmallAdmob = false;
    // Seconds before the next interstitial after one from the banner network.
    static constexpr std::int32_t SECONDS_AFTER_ADMOB = 80;
    // Seconds before the next interstitial after one from the video network.
    static constexpr std::int32_t SECONDS_AFTER_VIDEO = 120;

    // The app's package id as deployed (the running app's id comes from the device).
    static std::string appPackage();
    // The banner network's app identifier for Android.
    static std::string admobAndroidIdentifier();
    // Banner ad unit, Android.
    static std::string admobAndroidSmallid();
    // Interstitial ad unit, Android.
    static std::string admobAndroidFullid();
    // Banner ad unit, Apple platforms.
    static std::string admobIphoneSmallid();
    // Interstitial ad unit, Apple platforms.
    static std::string admobIphoneFullid();
    // The video network's game identifier.
    static std::string gameId();

    // This run's deployment settings, for the services that read further identifiers.
    static const DeploymentSettings& deployment();
};

}  // namespace app
