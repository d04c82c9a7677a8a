#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldTraits.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace hs {

struct MethodInfo;

// An event list: bindings to registered methods of components, invoked in
// order (a Button2D's "action", a button's onClick). In a file:
//   "action": [ { "target": "/", "method": "RightOption" },
//               { "target": "Option2:LevelCreativeOne", "method": "ChoseOption", "arg": 2 } ]
// The target is a reference path (ComponentRegistry.h); without ":Type" the
// first component of that object that has the method is bound. Copies made by
// Instantiate point at the copied targets.
class Action {
 public:
  struct Binding {
    Ref<Component> target;
    std::string method;
    Value arg;
    const MethodInfo* info = nullptr;
    std::function<void()> listener;  // set instead of target/method by AddListener
  };

  // Calls every binding in order; bindings whose target is gone are skipped.
  // The list may be changed by what it calls (the change applies next time).
  void Invoke() const;
  // Binds a registered method of `target`; false (and an error logged) when
  // the target's type has no such method or the argument does not fit.
  bool Add(Component* target, const std::string& method, Value arg = {});
  void AddListener(std::function<void()> fn);
  void RemoveAllListeners() { bindings_.clear(); }
  size_t size() const { return bindings_.size(); }
  bool empty() const { return bindings_.empty(); }
  const std::vector<Binding>& bindings() const { return bindings_; }
  std::vector<Binding>& bindingsMutable() { return bindings_; }

 private:
  std::vector<Binding> bindings_;
};

template <>
struct FieldTraits<Action> {
  static bool Read(const Value& v, Action& out, const FieldContext& ctx);
};

}  // namespace hs
