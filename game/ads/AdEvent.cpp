/*
 * Turns the ad outcome and ad format enums into fixed text, which the ad facade puts into its log
 * lines.
 */
#include "game/ads/AdEvent.h"

namespace hs {

const char* AdEventName(AdEvent e) {
  switch (e) {
    case AdEvent::Fail:
      return "Fail";
    case AdEvent::Load:
      return "Load";
    case AdEvent::Offer:
      return "Offer";
    case AdEvent::Show:
      return "Show";
    case AdEvent::Success:
      return "Success";
    case AdEvent::Click:
      return "Click";
    case AdEvent::Close:
      return "Close";
    case AdEvent::Cancel:
      return "Cancel";
    case AdEvent::NotInternet:
      return "NotInternet";
    case AdEvent::NotAvailable:
      return "NotAvailable";
    case AdEvent::NotTimeToShow:
      return "NotTimeToShow";
  }
  // Reached only by a value that matches no enumerator, such as a cast integer. The switch has no
  // default, so a compiler can warn when a new enumerator lacks a name.
  return "Unknown";
}

const char* AdTypeName(AdType t) {
  switch (t) {
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::VideoReward:
      return "VideoReward";
    case AdType::Banner:
      return "Banner";
  }
  return "Unknown";
}

}  // namespace hs
