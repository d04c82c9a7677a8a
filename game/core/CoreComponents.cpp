/*
 * Tells the component registry which core components exist and which of their fields and methods
 * can be reached by name. Each string is tied to a member pointer, so renaming a C++ member leaves
 * the name used in data unchanged, while editing the string breaks data that uses it.
 */
#include "game/core/CoreComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventDispatcher.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/ObjectPool.h"
#include "game/core/RaiseEventHelper.h"
#include "game/core/RaiseEventInListHelper.h"
#include "game/core/SelfRecycle.h"
#include "game/core/TimerManager.h"

namespace hs {

void RegisterCoreComponents(ComponentRegistry& r) {
  r.Add<EventDispatcher>();
  r.Add<TimerManager>();
  r.Add<MainThreadDispatcher>().Field("dontDestroyOnLoad",
                                      &MainThreadDispatcher::dontDestroyOnLoad);
  // Event ids are the fixed numbers of EventID.
  r.Add<RaiseEventHelper>()
      .Field("eventID", &RaiseEventHelper::eventID)
      .Method("In_Raise", &RaiseEventHelper::In_Raise);
  r.Add<RaiseEventInListHelper>()
      .Field("eventList", &RaiseEventInListHelper::eventList)
      .Method("In_Raise", &RaiseEventInListHelper::In_Raise);
  // The key "template" maps to templateObject because template is a reserved word in C++.
  r.Record<StartupPool>("StartupPool")
      .Field("size", &StartupPool::size)
      .Field("template", &StartupPool::templateObject);
  r.Add<ObjectPool>()
      .Field("startupPoolMode", &ObjectPool::startupPoolMode)
      .Field("startupPools", &ObjectPool::startupPools);
  r.Add<SelfRecycle>().Field("timeExist", &SelfRecycle::timeExist);
}

}  // namespace hs
