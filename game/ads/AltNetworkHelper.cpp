#include "game/ads/AltNetworkHelper.h"

#include "engine/core/Application.h"
#include "game/ads/AdsBase.inl"

namespace hs {

// The header declares this instantiation extern, so the template bodies from AdsBase.inl are
// compiled here; without this line, code that uses them would not link.
template class AdsBase<AltNetworkHelper>;

namespace {
bool InEditor() { return Application::platform() == RuntimePlatform::Editor; }
}  // namespace

void AltNetworkHelper::Init(bool) { TAG = "[AltNetwork] "; }

void AltNetworkHelper::Show(AdType format, AdCallback callback, const std::string& placement,
                            const std::string& item, float wait) {
  // Developer mode succeeds at once.
  if (InEditor()) {
    if (callback) callback(AdEvent::Success);
    return;
  }
  StartWaitToShow(format, std::move(callback), placement, item, wait);
}

// This network shows nothing at once: the waiting show above ends here.
void AltNetworkHelper::ShowNow(AdType, AdCallback callback, const std::string&,
                               const std::string&) {
  if (!instance()) Log::Info(TAG + "instance NULL");
  if (callback) callback(AdEvent::Fail);
}

}  // namespace hs
