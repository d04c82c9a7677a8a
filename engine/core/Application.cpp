#include "engine/core/Application.h"

#include <cctype>

#include "engine/core/Log.h"

// The build passes the project's version; a build without it says so.
#ifndef HS_VERSION
#define HS_VERSION "0.0.0"
#endif

namespace hs {

std::string Application::BuildVersion() { return HS_VERSION; }

bool Application::IsOpenableUrl(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "mailto") return true;
  return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0;
}

bool Application::OpenURL(const std::string& url) {
  // Links come from scene settings and remote config: only web pages and mail
  // links, never a file, a program or another app's scheme.
  if (!IsOpenableUrl(url)) {
    Log::Warning("OpenURL: refused " + url + " (only http, https and mailto links are opened)");
    return false;
  }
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
