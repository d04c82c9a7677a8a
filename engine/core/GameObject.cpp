#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs {

GameObject::GameObject(Scene* scene, std::string n) : scene_(scene) {
  name_ = std::move(n);
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  t->awoken_ = true;
  t->started_ = true;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  scene_->MarkHierarchyChanged();
  if (activeInHierarchy_) raw->Activate();
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  bool shouldBe = active && (!p || p->gameObject()->activeInHierarchy());
  if (shouldBe != activeInHierarchy_) SetActiveInHierarchy(shouldBe);
}

void GameObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  scene_->MarkHierarchyChanged();
  // Walk snapshots: a hook may destroy a component or child at once, and the
  // next one must not shift out of turn. What a hook adds is activated as it
  // is attached. Nothing is freed before the end of the frame.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  std::vector<GameObject*> kids;
  kids.reserve(transform_->children_.size());
  for (Transform* k : transform_->children_) kids.push_back(k->gameObject());
  auto stillChild = [this](GameObject* g) {
    return !g->IsDestroyed() && g->transform_->parent_ == transform_;
  };
  if (active) {
    // Parent first.
    for (Component* c : comps) {
      if (!activeInHierarchy_) return;
      c->Activate();
    }
    for (GameObject* g : kids) {
      if (!activeInHierarchy_) return;
      if (stillChild(g) && g->activeSelf_ && !g->activeInHierarchy_) g->SetActiveInHierarchy(true);
    }
  } else {
    // Reverse: children first, last component first.
    for (size_t i = kids.size(); i-- > 0;)
      if (stillChild(kids[i]) && kids[i]->activeInHierarchy_) kids[i]->SetActiveInHierarchy(false);
    for (size_t i = comps.size(); i-- > 0;)
      if (!comps[i]->IsDestroyed()) comps[i]->Deactivate();
  }
}

GameObject* GameObject::Find(const std::string& name) {
  Scene* s = Scene::Active();
  return s ? s->Find(name) : nullptr;
}

}  // namespace hs
