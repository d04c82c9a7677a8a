#pragma once
#include <type_traits>
#include <utility>

namespace hs {

// Run-time state of a component (caches, pointer state, playing channels):
// a copy of the component (Instantiate, a piece template) starts it afresh
// instead of carrying it over (assigning one member from another still
// copies the value). The rest of a component is copied member by
// member by its default copy constructor, so a field added later is copied
// without anyone remembering to.
//
// Transient<T> is a T for class types (containers, pointers, vectors);
// TransientValue<T, Initial> holds a number, flag or enum that restarts at
// `Initial`. Take a Transient's value out as the T it is
// (`static_cast<T&>(member)`): a std::function built from the Transient
// itself would wrap a (fresh, empty) copy of it.
template <class T>
class Transient : public T {
  static_assert(std::is_class_v<T>, "TransientValue holds numbers, flags and enums");

 public:
  using T::T;
  Transient() = default;
  Transient(const T& v) : T(v) {}  // NOLINT: reads as the T it holds
  Transient(const Transient&) : T() {}
  Transient(Transient&&) noexcept : T() {}
  // Assignment is of values (one member set from another); only a copied
  // component starts afresh.
  Transient& operator=(const Transient& o) {
    static_cast<T&>(*this) = static_cast<const T&>(o);
    return *this;
  }
  template <class U, class = std::enable_if_t<!std::is_same_v<std::decay_t<U>, Transient>>>
  Transient& operator=(U&& v) {
    static_cast<T&>(*this) = std::forward<U>(v);
    return *this;
  }
};

// `Initial` is a whole number (or the value itself for flags and enums): the
// browser build's compiler takes no floating-point template arguments.
template <class T, auto Initial = 0>
class TransientValue {
 public:
  TransientValue() = default;
  TransientValue(T v) : v_(v) {}  // NOLINT: reads as the value it holds
  TransientValue(const TransientValue&) {}
  TransientValue& operator=(const TransientValue& o) {
    v_ = o.v_;
    return *this;
  }
  TransientValue& operator=(T v) {
    v_ = v;
    return *this;
  }
  operator T&() { return v_; }
  operator const T&() const { return v_; }
  template <class U>
  TransientValue& operator+=(U d) {
    v_ += d;
    return *this;
  }
  template <class U>
  TransientValue& operator-=(U d) {
    v_ -= d;
    return *this;
  }
  TransientValue& operator++() {
    ++v_;
    return *this;
  }

 private:
  static T Start() {
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Initial)>, T>)
      return Initial;
    else if constexpr (std::is_arithmetic_v<T>)
      return static_cast<T>(Initial);
    else
      return T{};
  }
  T v_ = Start();
};

}  // namespace hs
