#pragma once
#include <string>

namespace hs {

// Facts about the device, for support mails and logs. The window layer
// reports the graphics device it opened; until then those read "unknown".
class SystemInfo {
 public:
  static std::string deviceModel();
  // Megabytes; 0 when unknown.
  static int systemMemorySize();
  static int graphicsMemorySize();
  static std::string graphicsDeviceName();
  static std::string graphicsDeviceVendor();
  static std::string graphicsDeviceVersion();
  static void SetGraphicsDevice(std::string name, std::string vendor, std::string version,
                                int memoryMegabytes);
};

}  // namespace hs
