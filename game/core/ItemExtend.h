#pragma once

namespace hs {

class ItemExtend {
 public:
  // Every catalog item can be unlocked; the hook stays for catalogs that gate them.
  template <class Item>
  static bool IsCanUnlock(const Item& /*item*/) {
    return true;
  }
};

}  // namespace hs
