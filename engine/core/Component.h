#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hs {

class GameObject;
class Transform;
class Scene;

// What the pointer hooks receive.
struct PointerEvent {
  int pointerId = 0;
  Vec2 screenPosition;  // pixels, origin at the top left
  Vec2 worldPosition;   // world units through the main camera
};

// Gives a component class its type name and its copy for Instantiate.
#define HS_COMPONENT(T)                                                                          \
 public:                                                                                         \
  static constexpr const char* kTypeName = #T;                                                   \
  const char* TypeName() const override { return kTypeName; }                                    \
  std::unique_ptr<::hs::Component> Clone() const override { return std::make_unique<T>(*this); } \
                                                                                                 \
 private:

// For components whose state is all run time (tables, queues): a copy for
// Instantiate starts fresh, as the component would when first added.
#define HS_COMPONENT_FRESH(T)                                 \
 public:                                                      \
  static constexpr const char* kTypeName = #T;                \
  const char* TypeName() const override { return kTypeName; } \
  std::unique_ptr<::hs::Component> Clone() const override {   \
    auto c = std::make_unique<T>();                           \
    c->enabled(enabled());                                    \
    return c;                                                 \
  }                                                           \
                                                              \
 private:

// Same, for components that cannot be copied.
#define HS_COMPONENT_NOCOPY(T)                                \
 public:                                                      \
  static constexpr const char* kTypeName = #T;                \
  const char* TypeName() const override { return kTypeName; } \
                                                              \
 private:

// Base of everything attached to a game object.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // a copy is detached and not yet awake
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  Scene* scene() const;
  const std::string& name() const;
  void name(std::string n) override;

  bool enabled() const { return enabled_; }
  void enabled(bool v);
  bool isActiveAndEnabled() const;

  virtual const char* TypeName() const { return "Component"; }
  // Copy for Instantiate; components declared with HS_COMPONENT have one.
  virtual std::unique_ptr<Component> Clone() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Same as gameObject()->GetComponent<T>() (include GameObject.h to use it).
  template <class T, class G = GameObject>
  T* GetComponent() const {
    return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponent<T>() : nullptr;
  }

 protected:
  // Lifecycle hooks, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Pointer hooks: sent to the topmost collider's object under a press.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Activate();    // object became active in the hierarchy (or component enabled)
  void Deactivate();  // object became inactive
  void RunStart();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyQueued_ = false;
};

}  // namespace hs
