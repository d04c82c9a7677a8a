/*
 * Configures the attribution service from the current settings, then starts it, logging the
 * conversion data it hands back.
 */
#include "game/services/AttributionStartup.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"

namespace hs {

void AttributionStartup::Start() {
  ServiceSettings settings = ServiceSettings::Current();
  try {
    AttributionService& service = Services::Attribution();
    service.SetDebug(false);
    // The callback captures nothing, so it does not depend on this component still existing when
    // it runs.
    service.Init(settings.attributionDevKey, settings.attributionAppId,
                 [](const std::map<std::string, std::string>& data) {
                   std::string line = "[Attribution] conversion data:";
                   for (const auto& [k, v] : data) line += " " + k + "=" + v;
                   Log::Info(line);
                 });
    // Not reached when Init throws; the catch below logs the error instead.
    service.Start();
  } catch (const std::exception& e) {
    Log::Error(std::string("[Attribution] start failed: ") + e.what(), this);
  }
}

}  // namespace hs
