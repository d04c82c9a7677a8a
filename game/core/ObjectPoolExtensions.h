/*
 * Gives gameplay code one set of template functions over ObjectPool, with no state of its own.
 * Overload resolution inside each call picks the path: a GameObject pointer takes the plain
 * functions, while a type derived from Component takes the templates that convert to the owning
 * object and back. Any other T fails to compile.
 */
#pragma once
#include <vector>

#include "game/core/ObjectPool.h"

namespace hs {

// The pool's operations as shortcuts named after what they are called on
// (`ObjectPoolExtensions::Spawn(bulletTemplate, parent)`). Each only forwards to
// ObjectPool; T is GameObject or a component of a template.
class ObjectPoolExtensions {
 public:
  template <class T>
  static void CreatePool(T* templateObject) {
    // Size 0 registers the template without making copies; the first Spawn creates one, and
    // recycling it fills the queue.
    ObjectPool::CreatePool(templateObject, 0);
  }
  template <class T>
  static void CreatePool(T* templateObject, int initialPoolSize) {
    ObjectPool::CreatePool(templateObject, initialPoolSize);
  }

  template <class T>
  static T* Spawn(T* templateObject, Transform* parent, Vec3 position, Vec3 rotation) {
    // For a component, the result is null if the spawn fails or the copy carries no T.
    return ObjectPool::Spawn(templateObject, parent, position, rotation);
  }
  template <class T>
  static T* Spawn(T* templateObject, Vec3 position, Vec3 rotation) {
    return ObjectPool::Spawn(templateObject, position, rotation);
  }
  template <class T>
  static T* Spawn(T* templateObject, Transform* parent, Vec3 position) {
    return ObjectPool::Spawn(templateObject, parent, position);
  }
  template <class T>
  static T* Spawn(T* templateObject, Vec3 position) {
    return ObjectPool::Spawn(templateObject, position);
  }
  template <class T>
  static T* Spawn(T* templateObject, Transform* parent) {
    return ObjectPool::Spawn(templateObject, parent);
  }
  template <class T>
  static T* Spawn(T* templateObject) {
    return ObjectPool::Spawn(templateObject);
  }

  template <class T>
  static void Recycle(T* obj) {
    // One argument suffices for tracked copies, as the pool remembers which template each came
    // from.
    ObjectPool::Recycle(obj);
  }
  template <class T>
  static void RecycleAll(T* templateObject) {
    ObjectPool::RecycleAll(templateObject);
  }
  template <class T>
  static int CountPooled(T* templateObject) {
    return ObjectPool::CountPooled(templateObject);
  }
  template <class T>
  static int CountSpawned(T* templateObject) {
    return ObjectPool::CountSpawned(templateObject);
  }

  template <class T>
  static std::vector<T*> GetSpawned(T* templateObject, std::vector<T*>* list = nullptr,
                                    bool appendList = false) {
    // For a component type, copies without a T are left out, so the result can be shorter than
    // CountSpawned.
    return ObjectPool::GetSpawned(templateObject, list, appendList);
  }
  template <class T>
  static std::vector<T*> GetPooled(T* templateObject, std::vector<T*>* list = nullptr,
                                   bool appendList = false) {
    return ObjectPool::GetPooled(templateObject, list, appendList);
  }
};

}  // namespace hs
