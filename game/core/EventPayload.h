#pragma once
#include <any>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hs {

// The untyped argument of a bus event: empty, a bool, a 32-bit integer, a
// component (held weakly, so a handler never sees a destroyed one) or any other
// small value. The common kinds are held inline; only records use std::any.
class EventPayload {
 public:
  EventPayload() = default;
  EventPayload(std::nullptr_t) {}  // NOLINT: posts read `PostEvent(id, nullptr)`
  // Only a real bool: a pointer must not quietly become one.
  template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
  EventPayload(B value) : value_(value) {}  // NOLINT
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  EventPayload(I value) : value_(static_cast<int32_t>(value)) {}             // NOLINT
  EventPayload(Component* component) : value_(Ref<Component>(component)) {}  // NOLINT

  // Any other value (a small record).
  template <class T>
  static EventPayload Of(T value) {
    EventPayload p;
    p.value_ = std::any(std::move(value));
    return p;
  }

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInt() const { return std::holds_alternative<int32_t>(value_); }
  bool IsComponent() const { return std::holds_alternative<Ref<Component>>(value_); }

  // The value, or the fallback when the payload holds something else.
  bool AsBool(bool fallback = false) const {
    const bool* b = std::get_if<bool>(&value_);
    return b ? *b : fallback;
  }
  int32_t AsInt(int32_t fallback = 0) const {
    const int32_t* i = std::get_if<int32_t>(&value_);
    return i ? *i : fallback;
  }
  // The component when it is a T and still alive, otherwise null.
  template <class T = Component>
  T* AsComponent() const {
    const Ref<Component>* r = std::get_if<Ref<Component>>(&value_);
    return r ? dynamic_cast<T*>(r->get()) : nullptr;
  }
  // The record given to Of<T>, or null.
  template <class T>
  const T* As() const {
    const std::any* a = std::get_if<std::any>(&value_);
    return a ? std::any_cast<T>(a) : nullptr;
  }

 private:
  std::variant<std::monostate, bool, int32_t, Ref<Component>, std::any> value_;
};

}  // namespace hs
