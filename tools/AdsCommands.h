#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

class AppContext;

// The advertising commands of a scripted run:
//   ads-set PLACEMENT STATE  sets what the scripted video network serves on a placement
//                            (default, rewardedVideo or smallBanner; ready, never, fail, skip);
//   ads                      prints what was asked and shown, as one JSON line;
//   ads-show interstitial | once | rewarded
//                            makes the requests of showInterstitial, showInterstitialOneTime
//                            and showRewardedVideo.
// Runs one; false with `error` set when the line is bad or the run has no scripted network.
bool runAdsCommand(AppContext& app, const std::vector<std::string>& words, std::ostream& out,
                   std::string& error);
// {"interstitials":N,"banners":[...],"rewarded":{...},"requested":{...}}.
std::string adsReport(AppContext& app);

}  // namespace tools
