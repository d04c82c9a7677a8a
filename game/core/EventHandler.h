#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "game/core/EventPayload.h"

namespace hs {

// A bus handler and its identity. Two handlers are equal when they belong to
// the same owner and run the same function, so registering one twice runs it
// twice and removing it once leaves one registration:
//   EventHandler::Bind<&Level::OnShowHint>(this)   identity (this, method)
//   EventHandler(this, &Level::OnShowHint)         the same identity, chosen at run time
//   EventHandler(this, "hint", [this](auto& p) {}) identity (this, key)
//   EventHandler(&FreeFunction)                    identity (function)
// Bind<> calls the method directly, as fast as a plain std::function call;
// the run-time form goes through a member pointer (one more indirect call).
class EventHandler {
 public:
  using Function = std::function<void(const EventPayload&)>;

  EventHandler() = default;

  // Methods taking the payload (const or not) or nothing.
  template <auto Method, class O>
  static EventHandler Bind(O* owner) {
    using M = decltype(Method);
    using C = typename MethodTraits<M>::Class;
    static_assert(std::is_base_of_v<C, O>, "the owner must be of the method's class");
    EventHandler h;
    if (!owner) return h;  // empty: refused by RegisterListener
    h.SetMember<C>(owner, Method);
    h.invoke_ = &InvokeBound<C, Method>;
    return h;
  }
  template <class O, class M, std::enable_if_t<std::is_member_function_pointer_v<M>, int> = 0>
  EventHandler(O* owner, M method) {
    using C = typename MethodTraits<M>::Class;
    static_assert(std::is_base_of_v<C, O>, "the owner must be of the method's class");
    if (!owner || method == nullptr) return;  // empty: refused by RegisterListener
    SetMember<C>(owner, method);
    invoke_ = &InvokeMember<C, M>;
  }
  EventHandler(void (*function)(const EventPayload&));  // NOLINT
  EventHandler(const void* owner, std::string key, Function function);

  void operator()(const EventPayload& payload) const { invoke_(*this, payload); }
  bool operator==(const EventHandler& other) const;
  explicit operator bool() const { return invoke_ != nullptr; }
  const void* owner() const { return owner_; }

 private:
  using Invoker = void (*)(const EventHandler&, const EventPayload&);
  enum class Kind : unsigned char { None, Member, Free, Keyed };
  struct Keyed {
    std::string key;
    Function function;
  };

  template <class M>
  struct MethodTraits;
  template <class C>
  struct MethodTraits<void (C::*)(const EventPayload&)> {
    using Class = C;
  };
  template <class C>
  struct MethodTraits<void (C::*)(const EventPayload&) const> {
    using Class = C;
  };
  template <class C>
  struct MethodTraits<void (C::*)()> {
    using Class = C;
  };
  template <class C>
  struct MethodTraits<void (C::*)() const> {
    using Class = C;
  };

  template <class C, class O, class M>
  void SetMember(O* owner, M method) {
    static_assert(sizeof(M) <= sizeof(code_), "member function pointer too large");
    kind_ = Kind::Member;
    owner_ = static_cast<C*>(owner);
    std::memcpy(code_, &method, sizeof(M));
  }
  template <class C, class M>
  static void Call(C* self, M m, const EventPayload& p) {
    if constexpr (std::is_invocable_v<M, C*, const EventPayload&>)
      (self->*m)(p);
    else
      (self->*m)();
  }
  template <class C, auto Method>
  static void InvokeBound(const EventHandler& h, const EventPayload& p) {
    Call(static_cast<C*>(h.owner_), Method, p);
  }
  template <class C, class M>
  static void InvokeMember(const EventHandler& h, const EventPayload& p) {
    M m;
    std::memcpy(&m, h.code_, sizeof(M));
    Call(static_cast<C*>(h.owner_), m, p);
  }
  static void InvokeFree(const EventHandler& h, const EventPayload& p);
  static void InvokeKeyed(const EventHandler& h, const EventPayload& p);

  Invoker invoke_ = nullptr;
  void* owner_ = nullptr;
  Kind kind_ = Kind::None;
  // The function's bits (member pointer or function pointer), zero-padded so
  // that identity is a plain byte comparison whichever way it was bound.
  alignas(void*) unsigned char code_[2 * sizeof(void*)]{};
  std::shared_ptr<const Keyed> keyed_;
};

}  // namespace hs
