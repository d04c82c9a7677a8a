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
  if (active) {
    // Parent first; index loops because hooks may add components or children.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
      components_[i]->Activate();
    auto& kids = transform_->children_;
    for (size_t i = 0; i < kids.size() && activeInHierarchy_; ++i) {
      GameObject* g = kids[i]->gameObject();
      if (g->activeSelf_ && !g->activeInHierarchy_) g->SetActiveInHierarchy(true);
    }
  } else {
    // Reverse: children first, last component first.
    auto& kids = transform_->children_;
    for (size_t i = kids.size(); i-- > 0;) {
      if (i >= kids.size()) continue;
      GameObject* g = kids[i]->gameObject();
      if (g->activeInHierarchy_) g->SetActiveInHierarchy(false);
    }
    for (size_t i = components_.size(); i-- > 0;)
      if (i < components_.size()) components_[i]->Deactivate();
  }
}

GameObject* GameObject::Find(const std::string& name) {
  Scene* s = Scene::Active();
  return s ? s->Find(name) : nullptr;
}

}  // namespace hs
