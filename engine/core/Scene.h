#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"

namespace hs {

class TweenManager;
class Scene;

// Lets other threads post work to a scene that may be destroyed meanwhile
// (asset loads finishing after a test tore its world down).
class ScenePostBox {
 public:
  // Posts to the scene; drops the work and returns false once the scene is gone.
  bool Post(std::function<void()> fn);

 private:
  friend class Scene;
  std::mutex mutex_;
  Scene* scene_ = nullptr;
};

// The world: owns every game object, runs the frame and holds the scene's
// routines and tweens.
//
// One frame, in this order:
//   1. platform events (input, focus, pause, quit)
//   2. Start of components that have not started
//   3. Update, in hierarchy order (depth first, creation order)
//   4. routines waiting for a frame, seconds or a condition
//   5. tweens and delayed calls
//   6. LateUpdate
//   7. deferred destruction
//   8. render
//   9. routines waiting for the end of the frame
class Scene {
 public:
  // Without a clock the scene runs on a manual clock (see manualClock()).
  // makeActive false keeps the active scene (a hidden store of templates).
  explicit Scene(std::unique_ptr<Clock> clock = nullptr, bool makeActive = true);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that static helpers (Instantiate, Find, Time) work on.
  static Scene* Active();
  void MakeActive();

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies an object tree (from any scene) into this one; references inside the
  // copied tree point into the copy.
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // Marks for destruction at the end of the frame.
  void Destroy(Object* object);
  // Runs the destruction hooks now; memory is freed at the end of the frame.
  void DestroyImmediate(Object* object);

  // Runs one frame; false once the application has quit.
  bool Frame();

  Clock& clock() { return *clock_; }
  // The manual clock, or null when the scene runs on another clock.
  ManualClock* manualClock() { return manual_; }
  RoutineScheduler& routines() { return routines_; }
  // The scene's tweens, made on first use (engine/tween installs them as a
  // system ticked in phase 5; the scene itself does not know the module).
  TweenManager& tweens();

  const std::vector<Transform*>& roots() const { return roots_; }
  std::vector<Transform*>& rootsMutable() { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  void SendApplicationFocus(bool focus);
  void SendApplicationPause(bool paused);
  // Runs OnApplicationQuit everywhere; the next Frame() returns false.
  void Quit();
  bool hasQuit() const { return quit_; }

  // Destroys every object that is not marked DontDestroyOnLoad.
  void Unload();

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Transform* r : roots_)
      if (auto* c = r->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* r : roots_)
      for (T* c : r->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
  }
  GameObject* Find(const std::string& name) const;

  // Thread-safe: runs `fn` on the main thread at the start of a later frame
  // (phase 1, before input). Engine services (asset loads, HTTP) complete here.
  void Post(std::function<void()> fn);
  // Runs what has been posted so far (also done by Frame()).
  void DrainPosted();
  // Called (on the posting thread) after each Post: a window resting between
  // frames wakes up for the work. Set before any worker posts.
  void wakeOnPost(std::function<void()> wake) { wake_ = std::move(wake); }
  // Seconds of game time until the scene has work on its own: 0 when a
  // tween plays, a routine waits on the next frame or a condition, or work
  // is queued; until the first delayed call or timed wait; infinity when
  // nothing is scheduled. Components' Update is not counted.
  double NextDue();
  // For worker threads that may outlive the scene.
  std::shared_ptr<ScenePostBox> postBox() const { return postBox_; }

  // Platform layers plug in here.
  struct Hooks {
    std::function<void()> pollEvents;  // phase 1
    std::function<void()> render;      // phase 8
    std::vector<std::function<void()>> afterFrame;
  };
  Hooks hooks;

  // Engine internals.
  void MarkHierarchyChanged() {
    orderDirty_ = true;
    ++hierarchyVersion_;
  }
  // Grows whenever objects, components, parents, order or activation change;
  // systems that cache a walk of the hierarchy compare it to know when to redo it.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void RemoveRoot(Transform* t);
  void QueueStart(Component* c);
  // Every active component in hierarchy order (rebuilt when the hierarchy changes).
  const std::vector<Component*>& ActiveOrder();

 private:
  friend class GameObject;
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void FlushDestroyed();
  void AdvanceTime();
  template <class F>
  void Each(const char* phase, F&& f);

  std::unique_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> order_;
  std::vector<std::vector<Component*>> scratch_;
  size_t eachDepth_ = 0;
  bool orderDirty_ = true;
  uint64_t hierarchyVersion_ = 1;
  RoutineScheduler routines_;
  std::unique_ptr<SceneSystem> tweens_;
  bool started_ = false;
  double lastNow_ = 0, originNow_ = 0;
  bool quit_ = false;
  bool quitHandled_ = false;
  std::mutex postedMutex_;
  std::function<void()> wake_;
  std::vector<std::function<void()>> posted_;
  std::shared_ptr<ScenePostBox> postBox_;
};

// Static helpers on the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vec3 position, Vec3 eulerAngles,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(component->gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}
void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace hs
