#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace hs {

// Runs work handed over from any thread on the main thread, in the order it
// was queued, during the dispatcher's next Update. It must be placed in the
// scene; it does not make itself.
class MainThreadDispatcher : public Component {
  HS_COMPONENT(MainThreadDispatcher)

 public:
  // Keep the dispatcher's object across scene loads (scene setting).
  bool dontDestroyOnLoad = true;

  // The registered dispatcher; throws when the scene has none.
  static MainThreadDispatcher& Instance();
  static bool Exists();

  // Any thread. `action` runs in the dispatcher's next Update.
  void Enqueue(std::function<void()> action);
  // Any thread. The routine is started (its first step run) in the next Update.
  void Enqueue(Routine routine);

  // Entries waiting (tests).
  static size_t PendingCount();

  // Called at the start of every frame (recorded and replayed runs): that
  // frame's Update runs only what was queued by then, so an entry another
  // thread adds while the frame runs waits for the next one whatever the
  // machine's speed.
  static void SealFrame();
  // Back to draining everything queued (tests).
  static void StopSealing();

  MainThreadDispatcher() = default;
  MainThreadDispatcher(const MainThreadDispatcher& o)
      : Component(o), dontDestroyOnLoad(o.dontDestroyOnLoad) {}
  // Unregisters also when the scene is torn down without the destruction hooks.
  ~MainThreadDispatcher() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Recursive: an entry may enqueue more from the main thread while the drain
  // holds the lock; those run in the same drain.
  static std::recursive_mutex& QueueLock();
  static std::deque<Routine>& ExecutionQueue();
  // A plain pointer under the queue lock, not a Ref: other threads look it up,
  // and a Ref's target is cleared by the main thread without that lock.
  static MainThreadDispatcher*& RegisteredInstance();
  // SealFrame's count of entries the next drain may run; -1 while not sealing.
  static long& Sealed();
};

}  // namespace hs
