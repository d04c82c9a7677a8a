#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace hs {

bool Application::OpenURL(const std::string& url) {
  s().lastOpenedUrl = url;
  if (s().urlOpener) {
    if (s().urlOpener(url)) return true;
    Log::Warning("OpenURL: the platform could not open " + url);
    return false;
  }
  Log::Info("OpenURL: " + url);  // no platform opener (headless): the address is logged
  return true;
}

}  // namespace hs
