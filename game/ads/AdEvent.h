#pragma once

namespace hs {

// The outcome handed to an ad requester's callback, and the status the ad
// network adapters record.
enum class AdEvent {
  Fail = -1,
  Load = 0,
  Offer = 1,
  Show = 2,
  Success = 3,
  Click = 4,
  Close = 5,
  Cancel = 6,
  NotInternet = 7,
  NotAvailable = 8,
  NotTimeToShow = 9
};

enum class AdType { Interstitial = 0, VideoReward = 1, Banner = 2 };

enum class BannerPos { NONE = 0, TOP = 1, BOTTOM = 2 };

enum class AdBannerPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

const char* AdEventName(AdEvent e);
const char* AdTypeName(AdType t);

}  // namespace hs
