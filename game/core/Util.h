#pragma once

namespace hs {

class Util {
 public:
  // Whether the device reports any network reachability (carrier data or local
  // network). Sends no request.
  static bool InternetConnection();
};

}  // namespace hs
