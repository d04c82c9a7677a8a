/*
 * Takes a component through its life: Awake once, OnDisable only after an OnEnable, and Start
 * queued with the scene. Changes of the object's active state and of the component's own enabled
 * flag both lead to Activate, and awoken_, onEnableCalled_ and started_ tell it which hooks are
 * still due. Transform, scene and routines are reached through the owning object, so a detached
 * component has none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
Scene* Component::scene() const { return gameObject_ ? gameObject_->scene() : nullptr; }

const std::string& Component::name() const {
  return gameObject_ ? gameObject_->name() : Object::name();
}
void Component::name(std::string n) {
  if (gameObject_)
    gameObject_->name(std::move(n));
  else
    Object::name(std::move(n));
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

std::unique_ptr<Component> Component::Clone() const {
  Log::Error(std::string("Component type ") + TypeName() + " cannot be copied", gameObject_);
  return nullptr;
}

void Component::enabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyed()) return;
  if (v) {
    Activate();
  } else if (onEnableCalled_) {
    // Cleared before the hook, so a deactivation from inside OnDisable does not run it a second
    // time.
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Component::Activate() {
  if (IsDestroyed()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have destroyed or disabled this component, or toggled enabled and so already run
  // OnEnable; check again.
  if (IsDestroyed() || !enabled_ || onEnableCalled_) return;
  if (!gameObject_->activeInHierarchy()) return;
  onEnableCalled_ = true;
  OnEnable();
  if (!started_) scene()->QueueStart(this);
}

void Component::Deactivate() {
  if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
  // Runs for disabled components too; switching enabled off does not by itself stop routines.
  if (Scene* s = scene()) s->routines().StopAll(this);
}

void Component::RunStart() {
  started_ = true;
  Start();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyed()) {
    Log::Error(std::string("Cannot start a routine on inactive ") + TypeName(), gameObject_);
    return {};
  }
  return scene()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Scene* s = scene()) s->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Scene* s = scene()) s->routines().StopAll(this);
}

}  // namespace hs
