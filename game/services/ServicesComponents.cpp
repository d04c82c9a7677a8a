/*
 * Adds four service components to a registry and binds one field on each of two of them to a
 * string name; the other two are added without fields.
 */
#include "game/services/ServicesComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionHelper.h"
#include "game/services/AttributionStartup.h"
#include "game/services/NotificationManager.h"

namespace hs {

void RegisterServiceComponents(ComponentRegistry& r) {
  r.Add<AnalyticsManager>().Field("_typeDefault", &AnalyticsManager::_typeDefault);
  r.Add<AttributionHelper>();
  r.Add<AttributionStartup>();
  r.Add<NotificationManager>().Field("dontDestroyOnLoad", &NotificationManager::dontDestroyOnLoad);
}

}  // namespace hs
