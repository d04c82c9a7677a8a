#pragma once
#include "engine/core/Component.h"

namespace hs {

// Starts the attribution service at launch with the developer key and app id
// from the settings (services/attributionDevKey, services/attributionAppId).
// How the install was attributed is only logged.
class AttributionStartup : public Component {
  HS_COMPONENT(AttributionStartup)

 protected:
  void Start() override;
};

}  // namespace hs
