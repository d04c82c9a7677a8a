/*
 * Answers questions about the machine on Linux. The model and total memory are read from sysfs and
 * procfs on each call, while the graphics details come from one mutex-guarded record that
 * SetGraphicsDevice fills and the getters copy out.
 */
#include "engine/platform/SystemInfo.h"

#include <fstream>
#include <mutex>

namespace hs {

namespace {
struct Graphics {
  std::mutex m;
  std::string name = "unknown", vendor = "unknown", version = "unknown";
  int memory = 0;
};
Graphics& G() {
  static Graphics g;
  return g;
}

// A string of nothing but blanks leaves a at npos, so the empty result is chosen before b - a + 1
// is worked out.
std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

std::string SystemInfo::deviceModel() {
  std::ifstream f("/sys/devices/virtual/dmi/id/product_name");
  std::string line;
  if (f && std::getline(f, line) && !Trim(line).empty()) return Trim(line);
  return "PC";
}

int SystemInfo::systemMemorySize() {
  std::ifstream f("/proc/meminfo");
  std::string key;
  long kb = 0;
  // Each pass takes a line's first word and skips the rest. The value is in kB, so 16384000 gives
  // 16000 MB.
  while (f >> key) {
    if (key == "MemTotal:") {
      f >> kb;
      return static_cast<int>(kb / 1024);
    }
    f.ignore(1 << 10, '\n');
  }
  return 0;
}

int SystemInfo::graphicsMemorySize() {
  std::lock_guard l(G().m);
  return G().memory;
}
std::string SystemInfo::graphicsDeviceName() {
  std::lock_guard l(G().m);
  return G().name;
}
std::string SystemInfo::graphicsDeviceVendor() {
  std::lock_guard l(G().m);
  return G().vendor;
}
std::string SystemInfo::graphicsDeviceVersion() {
  std::lock_guard l(G().m);
  return G().version;
}

void SystemInfo::SetGraphicsDevice(std::string name, std::string vendor, std::string version,
                                   int memory) {
  std::lock_guard l(G().m);
  G().name = std::move(name);
  G().vendor = std::move(vendor);
  G().version = std::move(version);
  G().memory = memory;
}

}  // namespace hs
