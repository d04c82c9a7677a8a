/*
 * Owns the game objects of a scene and runs its frames. Frame advances the shared Time, takes in
 * outside work, then goes through start, update, routines, tweens, destruction and rendering in a
 * fixed order. Each walks a cached list of active components for the hooks. Destruction has two
 * stages: an object is unlinked and marked dead, so Refs read empty, while its memory waits in a
 * dead list until FlushDestroyed, because callers further up the stack may still hold raw
 * pointers. Other threads hand in work through Post, and DrainPosted runs it within the frame.
 */
#include "engine/core/Scene.h"

#include "engine/core/GlobalServices.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"

namespace hs {
namespace {
Scene* gActive = nullptr;
}

Scene::Scene(std::unique_ptr<Clock> clock, bool makeActive)
    : postBox_(std::make_shared<ScenePostBox>()) {
  postBox_->scene_ = this;
  if (clock) {
    clock_ = std::move(clock);
  } else {
    auto m = std::make_unique<ManualClock>();
    manual_ = m.get();
    clock_ = std::move(m);
  }
  if (makeActive) MakeActive();
}

Scene::~Scene() {
  {
    // ScenePostBox::Post holds this mutex while it uses the scene, so the destructor waits for a
    // post in progress, and later ones return false.
    std::lock_guard lock(postBox_->mutex_);
    postBox_->scene_ = nullptr;
  }
  // Tear down without hooks: the world is going away as a whole.
  tweens_.reset();
  // Marking everything first makes Refs between these objects read empty before their destructors
  // run.
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
  if (gActive == this) gActive = nullptr;
}

Scene* Scene::Active() { return gActive; }

// Time is shared by all scenes, so a switch restarts it, and clearing `started_` makes the next
// AdvanceTime take a new origin with a first delta of 0. On the scene that is already active this
// changes nothing.
void Scene::MakeActive() {
  if (gActive != this) {
    gActive = this;
    Time::Reset();
    started_ = false;
  }
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* raw = go.get();
  raw->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
  } else {
    roots_.push_back(raw->transform_);
  }
  MarkHierarchyChanged();
  if (!parent || parent->gameObject()->activeInHierarchy()) raw->SetActiveInHierarchy(true);
  return raw;
}

namespace {
// Children and roots go from the end first (a subtree is destroyed last child
// first), so the search starts there and each removal is short.
void EraseFromBack(std::vector<Transform*>& list, Transform* t) {
  for (size_t i = list.size(); i-- > 0;)
    if (list[i] == t) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// Copies one object and its subtree; the copy starts inactive so that no hook
// runs before the whole tree and its references are in place.
GameObject* CloneTree(Scene& scene, const GameObject* src, Transform* parent, RefRemapScope& scope,
                      bool rootInactive) {
  GameObject* dst = scene.CreateGameObject(src->name(), parent);
  // Switching off the root is enough: descendants are created under an inactive parent, so
  // CreateGameObject does not activate them.
  if (rootInactive) dst->SetActive(false);
  dst->tag(src->tag());
  dst->layer(src->layer());
  Transform* st = src->transform();
  Transform* dt = dst->transform();
  dt->localPosition(st->localPosition());
  dt->localEulerAngles(st->localEulerAnglesRaw());
  dt->localScale(st->localScale());
  // A Ref may point at an object, its Transform or another component, so all three kinds are
  // mapped.
  scope.Map(src, dst);
  scope.Map(st, dt);
  for (const auto& c : src->components()) {
    if (c.get() == st || c->IsDestroyed()) continue;
    std::unique_ptr<Component> copy = c->Clone();
    if (!copy) continue;
    scope.Map(c.get(), copy.get());
    dst->AddComponent(std::move(copy));
  }
  for (Transform* child : st->children()) {
    if (child->IsDestroyed()) continue;
    GameObject* cc = CloneTree(scene, child->gameObject(), dt, scope, false);
    if (!child->gameObject()->activeSelf()) cc->SetActive(false);
  }
  return dst;
}
}  // namespace

GameObject* Scene::Instantiate(const GameObject* original, Transform* parent) {
  HS_CHECK(original && !original->IsDestroyed(),
           "Instantiate: the object to copy is missing or destroyed", nullptr);
  GameObject* copy;
  {
    // The scope ends before activation, so Refs copied by hooks are not recorded. After Apply, a
    // Ref between two copied objects leads to the copy, while one to something outside the tree
    // keeps its target.
    RefRemapScope scope;
    copy = CloneTree(*this, original, parent, scope, true);
    scope.Apply();
  }
  if (original->activeSelf()) copy->SetActive(true);
  return copy;
}

void Scene::Destroy(Object* object) {
  if (!object || object->IsDestroyed()) return;
  HS_CHECK(!dynamic_cast<Transform*>(object),
           "Destroy: a Transform cannot be removed from its object; destroy the object");
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  pendingDestroy_.emplace_back(object);
}

// Transform is tested before Component because it is one too, and the last branch would otherwise
// remove it.
void Scene::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (dynamic_cast<Transform*>(object)) {
    Log::Error("DestroyImmediate: a Transform cannot be removed from its object");
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  }
}

// Deactivate and OnDestroy run while the component is still alive and attached, and StopAll
// compares live host pointers, so all of them precede MarkDead. A component that never awoke gets
// no OnDestroy; a standard exception from the hook is logged and removal goes on.
void Scene::DestroyComponentNow(Component* c) {
  if (c->IsDestroyed()) return;
  GameObject* go = c->gameObject();
  if (go && go->activeInHierarchy()) c->Deactivate();
  routines_.StopAll(c);
  if (c->awoken_) {
    try {
      c->OnDestroy();
    } catch (const std::exception& e) {
      Log::Error(std::string("OnDestroy failed: ") + e.what(), go);
    }
  }
  if (tweens_) tweens_->ObjectDestroyed(c);
  c->MarkDead();
  if (go) {
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
        break;
      }
  }
  MarkHierarchyChanged();
}

void Scene::DestroyObjectNow(GameObject* go) {
  if (go->IsDestroyed()) return;
  Transform* t = go->transform();
  // A child's hooks may destroy its siblings, so the index is checked again. If removing index 2
  // of three children also takes out index 1, one is left: 1 < 1 fails, and the loop goes on to 0.
  for (size_t i = t->children_.size(); i-- > 0;)
    if (i < t->children_.size()) DestroyObjectNow(t->children_[i]->gameObject());
  if (go->activeInHierarchy()) {
    for (size_t i = go->components_.size(); i-- > 0;) go->components_[i]->Deactivate();
    go->activeInHierarchy_ = false;
  }
  // These OnDestroy calls finish before the loop below marks the components dead, so a hook can
  // still reach its siblings through Refs.
  for (size_t i = go->components_.size(); i-- > 0;) {
    Component* c = go->components_[i].get();
    routines_.StopAll(c);
    if (c->awoken_ && c != t) {
      try {
        c->OnDestroy();
      } catch (const std::exception& e) {
        Log::Error(std::string("OnDestroy failed: ") + e.what(), go);
      }
    }
  }
  for (auto& c : go->components_) {
    if (tweens_) tweens_->ObjectDestroyed(c.get());
    c->MarkDead();
  }
  if (tweens_) tweens_->ObjectDestroyed(go);
  if (t->parent_) {
    EraseFromBack(t->parent_->children_, t);
    t->parent_ = nullptr;
  } else {
    RemoveRoot(t);
  }
  go->MarkDead();
  // The object list has no order: the last one takes the freed slot.
  size_t slot = go->sceneSlot_;
  // With five objects and slot 1 freed, the object at 4 moves to 1 and its `sceneSlot_` becomes 1.
  // If the freed slot is the last, the entry there is already empty and must not be dereferenced.
  if (slot < objects_.size() && objects_[slot].get() == go) {
    deadObjects_.push_back(std::move(objects_[slot]));
    if (slot + 1 != objects_.size()) {
      objects_[slot] = std::move(objects_.back());
      objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
  }
  MarkHierarchyChanged();
}

void Scene::RemoveRoot(Transform* t) { EraseFromBack(roots_, t); }

void Scene::QueueStart(Component* c) { startQueue_.emplace_back(c); }

// Walks the tree in pre-order with an explicit stack; pushing from the end makes the first root or
// child pop first. Roots A and B with C under A give A, C, B. An inactive object is dropped with
// its whole subtree.
const std::vector<Component*>& Scene::ActiveOrder() {
  if (!orderDirty_) return order_;
  order_.clear();
  std::vector<Transform*> stack;
  for (size_t r = roots_.size(); r-- > 0;) stack.push_back(roots_[r]);
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyed()) continue;
    for (auto& c : go->components_)
      if (c.get() != t) order_.push_back(c.get());
    for (size_t i = t->children_.size(); i-- > 0;) stack.push_back(t->children_[i]);
  }
  orderDirty_ = false;
  return order_;
}

template <class F>
void Scene::Each(const char* phase, F&& f) {
  // Hooks may change the hierarchy (or run a nested phase), so iterate a copy;
  // one buffer per nesting level keeps this free of per-frame allocation.
  if (eachDepth_ >= scratch_.size()) scratch_.resize(eachDepth_ + 1);
  std::vector<Component*>& list = scratch_[eachDepth_];
  list = ActiveOrder();
  ++eachDepth_;
  for (Component* c : list) {
    // Tested at each component's turn, because an earlier hook in the same pass may have destroyed
    // or disabled it.
    if (c->IsDestroyed() || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
    try {
      f(c);
    } catch (const std::exception& e) {
      Log::Error(std::string(phase) + " of " + c->TypeName() + " failed: " + e.what(),
                 c->gameObject_);
    }
  }
  --eachDepth_;
}

// The cap limits the step, not `realtime`. With a maximum of 0.1 and a time scale of 0.5, a stall
// of 0.5 seconds gives an unscaled delta of 0.1 and a delta of 0.05, while `realtime` moves on by
// 0.5. A clock that steps back counts as 0.
void Scene::AdvanceTime() {
  double now = clock_->Now();
  auto& t = Time::state();
  if (!started_) {
    started_ = true;
    originNow_ = now;
    lastNow_ = now;
  }
  double raw = now - lastNow_;
  lastNow_ = now;
  if (raw < 0) raw = 0;
  double unscaled = std::min(raw, static_cast<double>(t.maximumDeltaTime));
  t.realtime = now - originNow_;
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = unscaled * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += unscaled;
  t.frameCount += 1;
}

bool Scene::Frame() {
  if (quitHandled_) return false;
  // Must precede AdvanceTime, since a switch of scene resets Time.
  MakeActive();
  AdvanceTime();

  // 1. Jobs of the workers that run inline (the page, the manual clock),
  // platform events, then work posted from other threads.
  SerialWorker::RunInlineJobs();
  if (hooks.pollEvents) hooks.pollEvents();
  DrainPosted();
  if (Application::quitRequested()) quit_ = true;
  // Tested after the drain, so a quit requested by an event or by posted work takes effect before
  // Update.
  if (quit_) {
    Quit();
    return false;
  }

  // 2. Start.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    // Read by index because a Start hook may queue more components, which then start in this same
    // pass.
    Component* c = startQueue_[i].get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    try {
      c->RunStart();
    } catch (const std::exception& e) {
      Log::Error(std::string("Start of ") + c->TypeName() + " failed: " + e.what(), c->gameObject_);
    }
  }
  startQueue_.clear();

  // 3. Update (components that have started).
  Each("Update", [](Component* c) {
    if (c->started_) c->Update();
  });

  // 4. Routines.
  routines_.ResumeFrame();

  // 5. Tweens and delayed calls.
  if (tweens_) tweens_->Tick(Time::deltaTime(), Time::unscaledDeltaTime());

  // 6. LateUpdate.
  Each("LateUpdate", [](Component* c) {
    if (c->started_) c->LateUpdate();
  });

  // 7. Deferred destruction.
  FlushDestroyed();

  // 8. Render.
  if (hooks.render) hooks.render();

  // 9. End of frame.
  routines_.ResumeEndOfFrame();
  for (auto& f : hooks.afterFrame) f();
  return !quit_;
}

void Scene::FlushDestroyed() {
  // Destroying may queue more; take the list each round.
  while (!pendingDestroy_.empty()) {
    auto list = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : list) {
      Object* o = r.get();
      // Null when the entry has already died, for example along with its parent earlier in the
      // list.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyObjectNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
  }
  if (!deadObjects_.empty() || !deadComponents_.empty()) {
    // The update list may point at what is freed here.
    MarkHierarchyChanged();
    order_.clear();
    deadComponents_.clear();
    deadObjects_.clear();
  }
}

void Scene::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
  }
  // Called with the lock released, so the wake function may itself call Post or NextDue without
  // deadlock.
  if (wake_) wake_();
}

// 0 asks for a frame now. Otherwise the nearer wait wins: a routine due in 4 seconds and a tween
// due in 1.5 give 1.5.
double Scene::NextDue() {
  if (!startQueue_.empty() || !pendingDestroy_.empty() || SerialWorker::InlinePending()) return 0;
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return 0;
  }
  double due = routines_.NextDue();
  if (tweens_) due = std::min(due, tweens_->NextDue());
  return due;
}

bool ScenePostBox::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (!scene_) return false;
  scene_->Post(std::move(fn));
  return true;
}

void Scene::DrainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Swapping empties the queue and releases the lock before the work runs, so work may call
    // Post; what it posts waits for the next drain.
    work.swap(posted_);
  }
  for (auto& f : work) {
    try {
      f();
    } catch (const std::exception& e) {
      Log::Error(std::string("Posted work failed: ") + e.what());
    }
  }
}

void Scene::SendApplicationFocus(bool focus) {
  Each("OnApplicationFocus", [focus](Component* c) { c->OnApplicationFocus(focus); });
}
void Scene::SendApplicationPause(bool paused) {
  Each("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::Quit() {
  quit_ = true;
  if (quitHandled_) return;
  // Set before the hooks run, so a hook that calls Quit again returns at the check above instead
  // of sending the event twice.
  quitHandled_ = true;
  if (Application::exitCode() != 0) return;  // a failed start saves nothing
  Each("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

void Scene::Unload() {
  // Collected first because DestroyObjectNow removes entries from `roots_`. Only the root's own
  // flag counts; its children share its fate.
  std::vector<GameObject*> doomed;
  for (Transform* r : roots_)
    if (!r->gameObject()->dontDestroyOnLoad()) doomed.push_back(r->gameObject());
  for (GameObject* g : doomed) DestroyObjectNow(g);
}

GameObject* Scene::Find(const std::string& name) const {
  GameObject* found = nullptr;
  for (Transform* r : roots_) {
    r->VisitDepthFirst([&](Transform* t) {
      // An inactive object cannot match, and once one is found later visits leave the result
      // alone, so the first match wins.
      if (found || !t->gameObject()->activeInHierarchy()) return false;
      if (t->gameObject()->name() == name) found = t->gameObject();
      return !found;
    });
    if (found) break;
  }
  return found;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  Scene* s = Scene::Active();
  HS_CHECK(s, "Instantiate: there is no active scene", nullptr);
  return s->Instantiate(original, parent);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Vec3 eulerAngles,
                        Transform* parent) {
  GameObject* g = Instantiate(original, parent);
  if (g) {
    // The copy may already be active here, so hooks run by its activation see the placement copied
    // from the source, not this one.
    g->transform()->position(position);
    g->transform()->eulerAngles(eulerAngles);
  }
  return g;
}

void Destroy(Object* object) {
  if (!object) return;
  Scene* s = nullptr;
  // The object's own scene takes precedence; the active one is used only when no owner is found.
  if (auto* go = dynamic_cast<GameObject*>(object))
    s = go->scene();
  else if (auto* c = dynamic_cast<Component*>(object))
    s = c->scene();
  if (!s) s = Scene::Active();
  if (s) s->Destroy(object);
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  Scene* s = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(object))
    s = go->scene();
  else if (auto* c = dynamic_cast<Component*>(object))
    s = c->scene();
  if (!s) s = Scene::Active();
  if (s) s->DestroyImmediate(object);
}

// Header-only state of the frame: registered here, where every program with a
// scene links it.
HS_REGISTER_RESET(Application, GlobalServices::kCore, [] { Application::Reset(); })
HS_REGISTER_RESET(Time, GlobalServices::kCore, [] { Time::Reset(); })

}  // namespace hs
