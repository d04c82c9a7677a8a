/*
 * Hands out copies of template objects and takes them back for reuse, so that a busy scene need
 * not build and destroy them each time. The static calls go through instance() to one component,
 * whose object is also the parent of the parked copies. A copy moves between two records: the
 * queue of its template's pool while parked, and the spawned list with its index while out.
 * Templates are known by instance ID. A template needs a pool before its spawns are tracked;
 * without one, spawning makes a plain copy and recycling destroys it.
 */
#include "game/core/ObjectPool.h"

#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace hs {

// Uses the cached pool, then one already in the scene, then a new object. In the last case
// instance_ is filled by Awake while the component is being added, which is why it is read again
// at the end.
ObjectPool* ObjectPool::instance() {
  if (ObjectPool* p = instance_.get()) return p;
  Scene* s = Scene::Active();
  HS_CHECK(s, "ObjectPool: there is no active scene", nullptr);
  if (ObjectPool* found = s->FindObjectOfType<ObjectPool>()) {
    instance_ = found;
    return found;
  }
  GameObject* go = s->CreateGameObject("ObjectPool");
  go->transform()->localPosition({0, 0, 0});
  go->transform()->localEulerAngles({0, 0, 0});
  go->transform()->localScale({1, 1, 1});
  go->AddComponent<ObjectPool>();
  return instance_.get();
}

void ObjectPool::Awake() {
  // Registered before the startup pools are built, so hooks that run meanwhile and use the static
  // calls reach this pool.
  instance_ = this;
  if (startupPoolMode == StartupPoolMode::OnCreate) DoCreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::OnFirstFrame) DoCreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  if (ObjectPool* p = instance()) p->DoCreateStartupPools();
}

void ObjectPool::DoCreateStartupPools() {
  if (startupPoolsCreated) return;
  // Set before the work starts: a hook that asks for the startup pools again returns at once
  // instead of building them inside this loop.
  startupPoolsCreated = true;
  // Index loop: a copy's hooks could touch the list.
  for (size_t i = 0; i < startupPools.size(); ++i)
    DoCreatePool(startupPools[i].templateObject.get(), startupPools[i].size);
}

void ObjectPool::CreatePool(GameObject* templateObject, int initialPoolSize) {
  if (ObjectPool* p = instance()) p->DoCreatePool(templateObject, initialPoolSize);
}

// An existing pool is left as it is, neither refilled nor enlarged. A size of zero or less still
// registers the template, so its spawns are tracked and come back to the queue.
void ObjectPool::DoCreatePool(GameObject* templateObject, int initialPoolSize) {
  if (!templateObject || templateObject->IsDestroyed()) return;
  const uint64_t id = templateObject->GetInstanceID();
  if (pooledObjects_.count(id)) return;
  Pool& pool = pooledObjects_[id];
  pool.templateObject = templateObject;
  if (initialPoolSize <= 0) return;
  // Copies of an inactive template start inactive: none of their hooks run.
  const bool wasActive = templateObject->activeSelf();
  templateObject->SetActive(false);
  Ref<GameObject> keep(templateObject);
  // With size 3 the loop runs at 0, 1 and 2 parked copies, then stops. The entry is looked up on
  // each pass because a reference would dangle if a hook erased the pool; `keep` ends the loop if
  // the template is destroyed.
  while (static_cast<int>(pooledObjects_[id].items.size()) < initialPoolSize && keep) {
    GameObject* copy = scene()->Instantiate(templateObject, transform());
    if (!copy) break;
    pooledObjects_[id].items.emplace_back(copy);
  }
  if (keep) templateObject->SetActive(wasActive);
}

GameObject* ObjectPool::Spawn(GameObject* templateObject, Transform* parent, Vec3 position,
                              Vec3 rotation) {
  ObjectPool* p = instance();
  return p ? p->DoSpawn(templateObject, parent, position, rotation) : nullptr;
}

namespace {
// The parent comes first because the local values that follow are relative to it. Scale is reset
// to 1, so neither the template's scale nor one left from earlier use survives a spawn.
void Place(GameObject* obj, Transform* parent, Vec3 position, Vec3 rotation) {
  Transform* t = obj->transform();
  t->SetParent(parent, true);
  t->localPosition(position);
  t->localEulerAngles(rotation);
  t->localScale({1, 1, 1});
}
}  // namespace

GameObject* ObjectPool::DoSpawn(GameObject* templateObject, Transform* parent, Vec3 position,
                                Vec3 rotation) {
  HS_CHECK(templateObject && !templateObject->IsDestroyed(),
           "ObjectPool.Spawn: the template is missing or destroyed", nullptr);
  const uint64_t id = templateObject->GetInstanceID();
  auto it = pooledObjects_.find(id);
  // No pool for this template: the copy is not tracked, so IsSpawned is false for it and Recycle
  // destroys it.
  if (it == pooledObjects_.end()) {
    GameObject* copy = scene()->Instantiate(templateObject, parent);
    if (!copy) return nullptr;
    Place(copy, parent, position, rotation);
    copy->SetActive(true);
    return copy;
  }
  GameObject* obj = nullptr;
  auto& items = it->second.items;
  // Oldest parked copy first. With a destroyed copy A ahead of a living B, A is dropped and B is
  // used; if none is left, a new copy is made and joins the pool when recycled.
  while (!obj && !items.empty()) {
    obj = items.front().get();  // null when someone destroyed the parked copy
    items.pop_front();
  }
  if (!obj) obj = scene()->Instantiate(templateObject, parent);
  if (!obj) return nullptr;
  Place(obj, parent, position, rotation);
  // Tracked before its hooks run, so OnEnable may already recycle it.
  Ref<GameObject> ref(obj);
  spawnedObjects_.push_back(Spawned{ref, obj->GetInstanceID(), id});
  // Keeps the copy's position in the list, so recycling can erase it without a search.
  spawnedIndex_[obj->GetInstanceID()] = std::prev(spawnedObjects_.end());
  obj->SetActive(true);
  // Read through the reference, so a copy destroyed by its own hooks comes back as null.
  return ref.get();
}

void ObjectPool::Recycle(GameObject* obj) {
  if (ObjectPool* p = instance()) p->DoRecycle(obj);
}

// A tracked copy goes to the pool of the template it was spawned from. An untracked one is refused
// if already parked and destroyed otherwise.
void ObjectPool::DoRecycle(GameObject* obj) {
  if (!obj) return;
  auto it = spawnedIndex_.find(obj->GetInstanceID());
  if (it != spawnedIndex_.end()) {
    DoRecycle(obj, it->second->templateId);
    return;
  }
  if (obj->IsDestroyed()) return;
  if (IsParked(obj)) {
    Log::Warning("ObjectPool.Recycle: \"" + obj->name() + "\" is already back in its pool");
    return;
  }
  obj->transform()->SetParent(transform(), true);
  Destroy(obj);
}

// Searches every queue, so its cost grows with all parked copies. `obj` must not be null: a
// destroyed parked copy also reads as null and would match.
bool ObjectPool::IsParked(const GameObject* obj) const {
  for (const auto& [id, pool] : pooledObjects_)
    for (const auto& item : pool.items)
      if (item.get() == obj) return true;
  return false;
}

// The caller's template picks the pool, even if the copy was tracked under another one.
void ObjectPool::Recycle(GameObject* obj, GameObject* templateObject) {
  ObjectPool* p = instance();
  if (!p || !obj) return;
  p->DoRecycle(obj, templateObject ? templateObject->GetInstanceID() : 0);
}

void ObjectPool::DoRecycle(GameObject* obj, uint64_t templateId) {
  auto sp = spawnedIndex_.find(obj->GetInstanceID());
  if (sp != spawnedIndex_.end()) {
    // The list entry goes first, since its position is stored in the index entry erased next.
    spawnedObjects_.erase(sp->second);
    spawnedIndex_.erase(sp);
  }
  // A copy destroyed while out cannot be parked.
  if (obj->IsDestroyed()) return;
  // Parked twice, one copy would be handed out to two spawns.
  if (IsParked(obj)) {
    Log::Warning("ObjectPool.Recycle: \"" + obj->name() + "\" is already back in its pool");
    return;
  }
  auto pool = pooledObjects_.find(templateId);
  // Queued before Park deactivates it, so a Recycle call from its OnDisable is caught by IsParked.
  // If the pool has been removed meanwhile, the copy is parked without being queued.
  if (pool != pooledObjects_.end()) pool->second.items.emplace_back(obj);
  Park(obj);
}

void ObjectPool::PruneSpawned() {
  // Copies someone destroyed while they were out can never come back.
  for (auto it = spawnedObjects_.begin(); it != spawnedObjects_.end();) {
    if (it->obj) {
      ++it;
      continue;
    }
    // The stored ID is needed here because the object can no longer be asked for it.
    spawnedIndex_.erase(it->objId);
    it = spawnedObjects_.erase(it);
  }
}

void ObjectPool::Park(GameObject* obj) {
  obj->transform()->SetParent(transform(), true);
  obj->SetActive(false);
}

void ObjectPool::RecycleAll(GameObject* templateObject) {
  ObjectPool* p = instance();
  if (!p || !templateObject) return;
  p->PruneSpawned();
  const uint64_t id = templateObject->GetInstanceID();
  for (const Spawned& s : p->spawnedObjects_)
    if (s.templateId == id) tempList_.push_back(s.obj);
  // Recycling runs hooks that might recycle again: work on our own copy.
  std::vector<Ref<GameObject>> work = std::move(tempList_);
  tempList_.clear();
  // The references turn null for copies destroyed by an earlier copy's hooks, and DoRecycle skips
  // those.
  for (const Ref<GameObject>& r : work) p->DoRecycle(r.get());
}

void ObjectPool::RecycleAll() {
  ObjectPool* p = instance();
  if (!p) return;
  p->PruneSpawned();
  for (const Spawned& s : p->spawnedObjects_) tempList_.push_back(s.obj);
  std::vector<Ref<GameObject>> work = std::move(tempList_);
  tempList_.clear();
  for (const Ref<GameObject>& r : work) p->DoRecycle(r.get());
}

bool ObjectPool::IsSpawned(const GameObject* obj) {
  ObjectPool* p = instance();
  if (!p || !obj || obj->IsDestroyed()) return false;
  return p->spawnedIndex_.count(obj->GetInstanceID()) > 0;
}

// Counts living copies. Destroyed ones stay in the queue until a spawn reaches them, so three
// entries with one destroyed give 2.
int ObjectPool::CountPooled(const GameObject* templateObject) {
  ObjectPool* p = instance();
  if (!p || !templateObject) return 0;
  auto it = p->pooledObjects_.find(templateObject->GetInstanceID());
  if (it == p->pooledObjects_.end()) return 0;
  int n = 0;
  for (const auto& r : it->second.items)
    if (r) ++n;
  return n;
}

int ObjectPool::CountSpawned(const GameObject* templateObject) {
  ObjectPool* p = instance();
  if (!p || !templateObject) return 0;
  const uint64_t id = templateObject->GetInstanceID();
  int n = 0;
  for (const Spawned& s : p->spawnedObjects_)
    if (s.templateId == id && s.obj) ++n;
  return n;
}

int ObjectPool::CountAllPooled() {
  ObjectPool* p = instance();
  if (!p) return 0;
  int n = 0;
  for (const auto& [id, pool] : p->pooledObjects_)
    for (const auto& r : pool.items)
      if (r) ++n;
  return n;
}

// Fills `list` when given and returns a copy of the result as well. Without appendList the list is
// emptied even if the template is null or has no pool; with it, two entries plus three parked
// copies give five.
std::vector<GameObject*> ObjectPool::GetPooled(const GameObject* templateObject,
                                               std::vector<GameObject*>* list, bool appendList) {
  std::vector<GameObject*> local;
  std::vector<GameObject*>& out = list ? *list : local;
  if (!appendList) out.clear();
  ObjectPool* p = instance();
  if (!p || !templateObject) return out;
  auto it = p->pooledObjects_.find(templateObject->GetInstanceID());
  if (it == p->pooledObjects_.end()) return out;
  for (const auto& r : it->second.items)
    if (r) out.push_back(r.get());
  return out;
}

std::vector<GameObject*> ObjectPool::GetSpawned(const GameObject* templateObject,
                                                std::vector<GameObject*>* list, bool appendList) {
  std::vector<GameObject*> local;
  std::vector<GameObject*>& out = list ? *list : local;
  if (!appendList) out.clear();
  ObjectPool* p = instance();
  if (!p || !templateObject) return out;
  const uint64_t id = templateObject->GetInstanceID();
  for (const Spawned& s : p->spawnedObjects_)
    if (s.templateId == id && s.obj) out.push_back(s.obj.get());
  return out;
}

// Looks at direct children of the pool object, not at the queues. The match is a case-sensitive
// substring: "Box" also finds "BigBox". After an exception, the children gathered so far are
// returned.
std::vector<GameObject*> ObjectPool::ChildrenNamed(const std::string& name, const char* operation) {
  std::vector<GameObject*> out;
  try {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
      GameObject* g = t->GetChild(i)->gameObject();
      if (g->name().find(name) != std::string::npos) out.push_back(g);
    }
  } catch (const std::exception& e) {
    // No portable stack trace in C++20; the message is all there is.
    Log::Error(std::string(operation) + " throw exception: " + e.what() + "  ");
  }
  return out;
}

std::vector<GameObject*> ObjectPool::GetPooledByName(const std::string& name) {
  ObjectPool* p = instance();
  return p ? p->ChildrenNamed(name, "GetPooledByName") : std::vector<GameObject*>{};
}

// Returns before anything is removed; the routine does the work after its wait.
void ObjectPool::RemovePooledByName(const std::string& name) {
  if (ObjectPool* p = instance()) p->StartRoutine(p->RemovePooledByNameRoutine(name));
}

// `name` is taken by value because the routine outlives the caller's string.
Routine ObjectPool::RemovePooledByNameRoutine(std::string name) {
  co_await WaitSeconds(0.05f);
  std::vector<GameObject*> children = ChildrenNamed(name, "GetPooledByName");
  for (GameObject* g : children) {
    // Detached first, so the pool object no longer lists it as a child, whenever the destruction
    // takes effect.
    g->transform()->SetParent(nullptr, true);
    Destroy(g);
  }
  int removed = 0;
  for (auto it = pooledObjects_.begin(); it != pooledObjects_.end();) {
    GameObject* t = it->second.templateObject.get();
    // Pools are matched by template name and children by their own, so the two logged counts can
    // differ. A pool whose template is destroyed is kept.
    if (t && t->name().find(name) != std::string::npos) {
      it = pooledObjects_.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  Log::Info("--RemovePooledByName '" + name + "' realObj: " + std::to_string(children.size()) +
            "   poolObj: " + std::to_string(removed));
}

}  // namespace hs
