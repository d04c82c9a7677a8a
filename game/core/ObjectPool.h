#pragma once
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/StartupPool.h"
#include "game/core/StartupPoolMode.h"

namespace hs {

// Reusable copies of template objects. A template gets a pool with CreatePool;
// Spawn hands out a parked copy (or a new one), Recycle parks it again under
// the pool's object, inactive. A template without a pool still spawns, but its
// copies are not tracked and recycling one destroys it.
//
// Every operation also takes a component of a template: the component's object
// is the template and the result is the same component on the copy.
class ObjectPool : public Component {
  HS_COMPONENT_NOCOPY(ObjectPool)

 public:
  // A copy (a scene file made live) keeps the scene settings; pools and
  // spawned copies are run time and start empty.
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ObjectPool>();
    c->startupPoolMode = startupPoolMode;
    c->startupPools = startupPools;
    c->enabled(enabled());
    return c;
  }

 private:
  template <class T>
  using IfComponent = std::enable_if_t<std::is_base_of_v<Component, T>, int>;

 public:
  using StartupPoolMode = hs::StartupPoolMode;
  using StartupPool = hs::StartupPool;

  StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
  std::vector<StartupPool> startupPools;
  bool startupPoolsCreated = false;

  // The registered pool, else the first one in the scene, else a new object
  // "ObjectPool" with one. Null only without an active scene.
  static ObjectPool* instance();

  static void CreateStartupPools();
  static void CreatePool(GameObject* templateObject, int initialPoolSize);

  static GameObject* Spawn(GameObject* templateObject, Transform* parent, Vec3 position,
                           Vec3 rotation);
  static GameObject* Spawn(GameObject* templateObject, Vec3 position, Vec3 rotation) {
    return Spawn(templateObject, nullptr, position, rotation);
  }
  static GameObject* Spawn(GameObject* templateObject, Transform* parent, Vec3 position) {
    return Spawn(templateObject, parent, position, Vec3{});
  }
  static GameObject* Spawn(GameObject* templateObject, Vec3 position) {
    return Spawn(templateObject, nullptr, position, Vec3{});
  }
  static GameObject* Spawn(GameObject* templateObject, Transform* parent) {
    return Spawn(templateObject, parent, Vec3{}, Vec3{});
  }
  static GameObject* Spawn(GameObject* templateObject) {
    return Spawn(templateObject, nullptr, Vec3{}, Vec3{});
  }

  static void Recycle(GameObject* obj);
  static void Recycle(GameObject* obj, GameObject* templateObject);
  static void RecycleAll(GameObject* templateObject);
  static void RecycleAll();

  static bool IsSpawned(const GameObject* obj);
  static int CountPooled(const GameObject* templateObject);
  static int CountSpawned(const GameObject* templateObject);
  static int CountAllPooled();
  // Fills `list` (or a new list when null), emptied first unless appendList,
  // and returns what it holds.
  static std::vector<GameObject*> GetPooled(const GameObject* templateObject,
                                            std::vector<GameObject*>* list = nullptr,
                                            bool appendList = false);
  static std::vector<GameObject*> GetSpawned(const GameObject* templateObject,
                                             std::vector<GameObject*>* list = nullptr,
                                             bool appendList = false);
  // Children of the pool's object whose name contains `name` (case-sensitive).
  static std::vector<GameObject*> GetPooledByName(const std::string& name);
  // After a short wait, destroys the pool's children and drops the pools whose
  // names contain `name`.
  static void RemovePooledByName(const std::string& name);

  // --- the same for a component of a template ---
  template <class T, IfComponent<T> = 0>
  static void CreatePool(T* templateComponent, int initialPoolSize) {
    CreatePool(ObjectOf(templateComponent), initialPoolSize);
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent, Transform* parent, Vec3 position, Vec3 rotation) {
    return ComponentOn<T>(Spawn(ObjectOf(templateComponent), parent, position, rotation));
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent, Vec3 position, Vec3 rotation) {
    return Spawn(templateComponent, nullptr, position, rotation);
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent, Transform* parent, Vec3 position) {
    return Spawn(templateComponent, parent, position, Vec3{});
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent, Vec3 position) {
    return Spawn(templateComponent, nullptr, position, Vec3{});
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent, Transform* parent) {
    return Spawn(templateComponent, parent, Vec3{}, Vec3{});
  }
  template <class T, IfComponent<T> = 0>
  static T* Spawn(T* templateComponent) {
    return Spawn(templateComponent, nullptr, Vec3{}, Vec3{});
  }
  template <class T, IfComponent<T> = 0>
  static void Recycle(T* obj) {
    Recycle(ObjectOf(obj));
  }
  template <class T, IfComponent<T> = 0>
  static void Recycle(T* obj, T* templateComponent) {
    Recycle(ObjectOf(obj), ObjectOf(templateComponent));
  }
  template <class T, IfComponent<T> = 0>
  static void RecycleAll(T* templateComponent) {
    RecycleAll(ObjectOf(templateComponent));
  }
  template <class T, IfComponent<T> = 0>
  static bool IsSpawned(const T* obj) {
    return IsSpawned(ObjectOf(obj));
  }
  template <class T, IfComponent<T> = 0>
  static int CountPooled(const T* templateComponent) {
    return CountPooled(ObjectOf(templateComponent));
  }
  template <class T, IfComponent<T> = 0>
  static int CountSpawned(const T* templateComponent) {
    return CountSpawned(ObjectOf(templateComponent));
  }
  template <class T, IfComponent<T> = 0>
  static std::vector<T*> GetPooled(const T* templateComponent, std::vector<T*>* list = nullptr,
                                   bool appendList = false) {
    return Components<T>(GetPooled(ObjectOf(templateComponent)), list, appendList);
  }
  template <class T, IfComponent<T> = 0>
  static std::vector<T*> GetSpawned(const T* templateComponent, std::vector<T*>* list = nullptr,
                                    bool appendList = false) {
    return Components<T>(GetSpawned(ObjectOf(templateComponent)), list, appendList);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Pool {
    Ref<GameObject> templateObject;
    std::deque<Ref<GameObject>> items;
  };
  struct Spawned {
    Ref<GameObject> obj;
    uint64_t objId;
    uint64_t templateId;
  };

  static GameObject* ObjectOf(const Component* c) { return c ? c->gameObject() : nullptr; }
  bool IsParked(const GameObject* obj) const;
  template <class T>
  static T* ComponentOn(GameObject* g) {
    return g ? g->GetComponent<T>() : nullptr;
  }
  template <class T>
  static std::vector<T*> Components(const std::vector<GameObject*>& objects, std::vector<T*>* list,
                                    bool appendList) {
    std::vector<T*> local;
    std::vector<T*>& out = list ? *list : local;
    if (!appendList) out.clear();
    for (GameObject* g : objects)
      if (T* c = g->GetComponent<T>()) out.push_back(c);
    return out;
  }

  void DoCreateStartupPools();
  void DoCreatePool(GameObject* templateObject, int initialPoolSize);
  GameObject* DoSpawn(GameObject* templateObject, Transform* parent, Vec3 position, Vec3 rotation);
  void DoRecycle(GameObject* obj);
  void DoRecycle(GameObject* obj, uint64_t templateId);
  std::vector<GameObject*> ChildrenNamed(const std::string& name, const char* operation);
  Routine RemovePooledByNameRoutine(std::string name);
  void Park(GameObject* obj);
  void PruneSpawned();

  // Template id -> its parked copies.
  std::unordered_map<uint64_t, Pool> pooledObjects_;
  // Copies handed out from a pooled template, in the order they were handed out.
  std::list<Spawned> spawnedObjects_;
  std::unordered_map<uint64_t, std::list<Spawned>::iterator> spawnedIndex_;

  static inline Ref<ObjectPool> instance_;
  static inline std::vector<Ref<GameObject>> tempList_;
};

}  // namespace hs
