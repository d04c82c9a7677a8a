#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace hs {

void Application::OpenURL(const std::string& url) {
  s().lastOpenedUrl = url;
  if (s().urlOpener) {
    if (!s().urlOpener(url)) Log::Warning("OpenURL: the platform could not open " + url);
  } else {
    Log::Info("OpenURL: " + url);
  }
}

}  // namespace hs
