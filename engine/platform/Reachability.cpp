#include "engine/platform/Reachability.h"

#include "engine/core/GlobalServices.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace hs {
namespace {
using Steady = std::chrono::steady_clock;

std::mutex gMutex;
std::optional<NetworkReachability> gForced;
// The last reading of the route table and when it was made.
std::optional<NetworkReachability> gLast;
Steady::time_point gReadAt;

bool InterfaceUp(const std::string& name) {
  int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  ifreq req{};
  std::strncpy(req.ifr_name, name.c_str(), IFNAMSIZ - 1);
  bool up = ::ioctl(s, SIOCGIFFLAGS, &req) == 0 && (req.ifr_flags & IFF_UP) &&
            (req.ifr_flags & IFF_RUNNING) && !(req.ifr_flags & IFF_LOOPBACK);
  ::close(s);
  return up;
}

NetworkReachability ReadRoutes() {
  // /proc/net/route: Iface Destination Gateway Flags ...; a default route has
  // destination 00000000.
  std::ifstream in("/proc/net/route");
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream ss(line);
    std::string iface, dest;
    if (!(ss >> iface >> dest)) continue;
    if (dest == "00000000" && InterfaceUp(iface))
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  return NetworkReachability::NotReachable;
}
}  // namespace

void Reachability::Force(std::optional<NetworkReachability> forced) {
  std::lock_guard l(gMutex);
  gForced = forced;
  gLast.reset();
}

NetworkReachability Reachability::Current() {
  // Ads and downloads ask many times a frame: the route table is read again
  // once the last reading is a second old.
  {
    std::lock_guard l(gMutex);
    if (gForced) return *gForced;
    if (gLast && Steady::now() - gReadAt < std::chrono::seconds(1)) return *gLast;
  }
  NetworkReachability now = ReadRoutes();
  std::lock_guard l(gMutex);
  gLast = now;
  gReadAt = Steady::now();
  return now;
}

HS_REGISTER_RESET(Reachability, GlobalServices::kPlatform,
                  [] { Reachability::Force(std::nullopt); })

}  // namespace hs
