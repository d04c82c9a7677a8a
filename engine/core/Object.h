#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace hs {

class Object;

// Shared between an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
  Object* object = nullptr;
};

// Base of everything in a scene (game objects and components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object& other);  // a copy is a new object: fresh id and handle
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void name(std::string n) { name_ = std::move(n); }
  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
  // True once the object is destroyed (Ref reads empty from then on).
  bool IsDestroyed() const { return handle_->object == nullptr; }

 protected:
  void MarkDead() { handle_->object = nullptr; }
  std::string name_;

 private:
  uint64_t id_;
  std::shared_ptr<ObjectHandle> handle_;
};

class RefBase;

// While Instantiate copies a tree, every Ref copied along with it is recorded so
// that references into the copied tree can be pointed at the copy afterwards.
class RefRemapScope {
 public:
  RefRemapScope();
  ~RefRemapScope();
  RefRemapScope(const RefRemapScope&) = delete;
  RefRemapScope& operator=(const RefRemapScope&) = delete;
  void Map(const Object* from, Object* to) { map_[from] = to; }
  // Points every recorded Ref whose target was copied at the copy.
  void Apply();
  static RefRemapScope* Current();
  void Record(RefBase* r) { refs_.push_back(r); }
  void Forget(RefBase* r);

 private:
  std::vector<RefBase*> refs_;
  std::unordered_map<const Object*, Object*> map_;
  RefRemapScope* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) : h_(o ? o->handle() : nullptr) {}
  RefBase(const RefBase& o) : h_(o.h_) {
    if (auto* s = RefRemapScope::Current()) s->Record(this);
  }
  RefBase(RefBase&& o) noexcept : h_(std::move(o.h_)) {}
  RefBase& operator=(const RefBase& o) = default;
  RefBase& operator=(RefBase&& o) noexcept = default;
  ~RefBase() {
    if (auto* s = RefRemapScope::Current()) s->Forget(this);
  }
  Object* GetObject() const { return h_ ? h_->object : nullptr; }
  void SetObject(const Object* o) { h_ = o ? o->handle() : nullptr; }
  // Set at some point, whether or not the target still lives.
  bool WasSet() const { return h_ != nullptr; }
  void Reset() { h_.reset(); }

 protected:
  // The target, for -> and *: a dead or empty Ref there is the caller's
  // fault, logged (and fatal in checked builds) rather than a silent null.
  Object* Dereferenced() const {
    Object* o = GetObject();
    if (!o) [[unlikely]]
      DeadAccess();
    return o;
  }
  std::shared_ptr<ObjectHandle> h_;

 private:
  void DeadAccess() const;
};

// A weak reference that reads as empty once its target is destroyed. It
// keeps the constness of the pointer it was made from: a const object is
// held by a Ref<const T>, which hands back a const T*.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}     // NOLINT
  Ref(T* p) : RefBase(p) {}  // NOLINT: raw pointers convert implicitly
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : RefBase(o.get()) {}  // NOLINT

  // Null once the target is gone: test it (or the Ref) before use.
  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return static_cast<T*>(Dereferenced()); }
  T& operator*() const { return *static_cast<T*>(Dereferenced()); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
};

}  // namespace hs
