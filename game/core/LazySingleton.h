#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace hs {

// Base of the game's singleton managers: Instance() returns the registered
// component, or makes an object named after the class and adds one.
template <class T>
class LazySingleton : public Component {
 public:
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    Scene* s = Scene::Active();
    if (!s) {
      Log::Error("[Singleton] No active scene to create " + PlainTypeName<T>() + " in");
      return nullptr;
    }
    GameObject* go = s->CreateGameObject(PlainTypeName<T>());
    go->AddComponent<T>();
    return instance_.get();
  }
  // The registered instance without creating one.
  static T* InstanceIfAny() { return instance_.get(); }

 protected:
  // Derived classes that override these call the base first.
  void Awake() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
    } else if (instance_.get() != this) {
      DestroyImmediate(this);
    }
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_ = nullptr;
  }

 private:
  static inline Ref<T> instance_;
};

// Like LazySingleton, but once the registered instance is destroyed (at quit)
// it is never made again.
template <class T>
class PersistentLazySingleton : public Component {
 public:
  static T* Instance() {
    if (singletonDestroyed_) {
      Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
      return nullptr;
    }
    if (T* t = instance_.get()) return t;
    Scene* s = Scene::Active();
    if (!s) return nullptr;
    GameObject* go = s->CreateGameObject(PlainTypeName<T>());
    go->DontDestroyOnLoad();
    go->AddComponent<T>();
    return instance_.get();
  }
  static bool singletonDestroyed() { return singletonDestroyed_; }
  // Tests only: a new process would start with the flag cleared.
  static void ResetForTests() {
    singletonDestroyed_ = false;
    instance_ = nullptr;
  }

 protected:
  void Awake() override {
    if (!instance_ && !singletonDestroyed_) {
      instance_ = static_cast<T*>(this);
    } else if (instance_.get() != this) {
      DestroyImmediate(this);
    }
  }
  void OnDestroy() override {
    if (instance_.get() == this) {
      singletonDestroyed_ = true;
      instance_ = nullptr;
    }
  }

 private:
  static inline Ref<T> instance_;
  static inline bool singletonDestroyed_ = false;
};

}  // namespace hs
