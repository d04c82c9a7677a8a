// The remote config's background work on the page, which has no threads: it
// runs on the main thread between frames, so its answers still come after the
// call that asked, as from a worker. Fetches over HTTP go through the
// browser's fetch (FetchHttp.cpp) and end in its callbacks.
#include "engine/platform/web/MainThreadWork.h"
#include "engine/services/LocalRemoteConfig.h"

namespace hs {

void LocalRemoteConfig::Spawn(std::function<void()> work) { web::Defer(this, std::move(work)); }

void LocalRemoteConfig::JoinWorkers() { web::Finish(this); }

}  // namespace hs
