/*
 * Owns the registered network adapters in one process-wide list and answers lookups with borrowed
 * pointers. Every operation reaches the list through Networks(), which adds the game's own
 * networks on first use, so callers need no set-up call. Each adapter is held by a unique_ptr, so
 * its address survives growth of the list and stays valid until Remove.
 */
#include "game/ads/AdNetworks.h"

#include <utility>

#include "engine/core/Log.h"

namespace hs {

namespace {

std::vector<std::unique_ptr<AdNetworkAdapter>>& Networks() {
  static std::vector<std::unique_ptr<AdNetworkAdapter>> list;
  static bool shipped = false;
  if (!shipped) {
    shipped = true;  // before the call: it adds through Add, which comes back here
    RegisterShippedAdNetworks();
  }
  return list;
}

}  // namespace

bool AdNetworks::Add(std::unique_ptr<AdNetworkAdapter> network) {
  if (!network) return false;
  auto& list = Networks();
  for (const auto& n : list) {
    // Both keys must be unique, since each lookup returns its first match. A refused adapter is
    // destroyed with the parameter.
    if (n->Name() == network->Name() || n->Option() == network->Option()) {
      Log::Error("[AdNetworks] " + network->Name() + " (" + network->Option() + ") is taken by " +
                 n->Name() + " (" + n->Option() + ")");
      return false;
    }
  }
  list.push_back(std::move(network));
  return true;
}

bool AdNetworks::Remove(const std::string& name) {
  // Destroys the adapter, so pointers obtained earlier from Find or All must not be used
  // afterwards.
  return std::erase_if(Networks(), [&name](const auto& n) { return n->Name() == name; }) > 0;
}

AdNetworkAdapter* AdNetworks::Find(const std::string& name) {
  for (const auto& n : Networks())
    if (n->Name() == name) return n.get();
  return nullptr;
}

AdNetworkAdapter* AdNetworks::FindByOption(const std::string& option) {
  for (const auto& n : Networks())
    if (n->Option() == option) return n.get();
  return nullptr;
}

std::vector<AdNetworkAdapter*> AdNetworks::All() {
  std::vector<AdNetworkAdapter*> out;
  for (const auto& n : Networks()) out.push_back(n.get());
  return out;
}

std::string AdNetworks::OptionsText() {
  std::vector<AdNetworkAdapter*> all = All();
  std::string text;
  for (size_t i = 0; i < all.size(); ++i) {
    // With two options, i = 1 is the last entry and gives "a or b"; a single option gets no
    // separator.
    if (i > 0) text += i + 1 == all.size() ? " or " : ", ";
    text += all[i]->Option();
  }
  return text;
}

}  // namespace hs
