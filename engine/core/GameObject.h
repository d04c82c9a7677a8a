/*
 * Holds a scene object, the components it owns and the Transform that links it to parent and
 * children. New components go through Attach, which takes ownership and, on an active object,
 * wakes them at once. Lookups scan the component list by dynamic type and pass over destroyed
 * entries; the subtree and parent searches repeat that scan along the transform links.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace hs {

class Component;
class Transform;
class Scene;

// A scene object: name, tag, layer, active flag, one Transform and components.
// Owned by its Scene.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void layer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Under an inactive parent this only records the wish: SetActive(true) sets activeSelf but
  // leaves activeInHierarchy false, and no hook runs until the parent becomes active.
  void SetActive(bool active);
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // On an active object Awake and OnEnable run inside this call, so values the caller sets on
    // the returned pointer come too late for them.
    Attach(std::move(c));
    return raw;
  }
  // Attaches an already made component (the loader and Instantiate use this).
  Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  template <class T>
  T* GetComponent() const {
    // A base class or interface as T matches too; the first match in order of attachment wins.
    // Destroyed components can still be in the list, hence the check.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Unlike GetComponents, this may include destroyed entries.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // First active object with this name in the active scene.
  static GameObject* Find(const std::string& name);

 private:
  friend class Scene;
  friend class Transform;
  explicit GameObject(Scene* scene, std::string name);
  Component* Attach(std::unique_ptr<Component> c);
  void SetActiveInHierarchy(bool active);  // runs the hooks over the subtree

  Scene* scene_;
  Transform* transform_ = nullptr;
  // The Transform is the first entry, put there by the constructor.
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Own flag and all ancestors' flags combined; Attach reads it to decide whether to wake a
  // component.
  bool activeInHierarchy_ = false;
  bool dontDestroyOnLoad_ = false;
  bool destroyQueued_ = false;
  size_t sceneSlot_ = 0;  // where the scene keeps it, so freeing it is not a search
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object hides its whole subtree, itself included.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* c : transform_->children())
    if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  transform_->VisitDepthFirst([&](Transform* t) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy()) return false;
    for (T* c : g->GetComponents<T>()) out.push_back(c);
    return true;
  });
  return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object itself and, unlike the downward searches, ignores active flags.
  for (Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}
}  // namespace hs
