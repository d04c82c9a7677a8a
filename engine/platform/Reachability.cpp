#include "engine/platform/Reachability.h"

#include "engine/core/GlobalServices.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace hs {
namespace {
std::mutex gMutex;
std::optional<NetworkReachability> gForced;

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
}  // namespace

void Reachability::Force(std::optional<NetworkReachability> forced) {
  std::lock_guard l(gMutex);
  gForced = forced;
}

NetworkReachability Reachability::Current() {
  {
    std::lock_guard l(gMutex);
    if (gForced) return *gForced;
  }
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

HS_REGISTER_RESET(Reachability, GlobalServices::kPlatform,
                  [] { Reachability::Force(std::nullopt); })

}  // namespace hs
