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
//   EventHandler(this, &Level::OnShowHint)            identity (this, method)
//   EventHandler(this, "OnShowHint", [this](auto& p) {...})  identity (this, key)
//   EventHandler(&FreeFunction)                        identity (function)
class EventHandler {
 public:
  using Function = std::function<void(const EventPayload&)>;

  EventHandler() = default;

  template <class O, class C>
  EventHandler(O* owner, void (C::*method)(const EventPayload&)) {
    Bind<C, decltype(method), &InvokeMember<C, decltype(method)>>(owner, method);
  }
  template <class O, class C>
  EventHandler(O* owner, void (C::*method)(const EventPayload&) const) {
    Bind<C, decltype(method), &InvokeMember<C, decltype(method)>>(owner, method);
  }
  // A handler that ignores the payload.
  template <class O, class C>
  EventHandler(O* owner, void (C::*method)()) {
    Bind<C, decltype(method), &InvokeMemberNoArg<C, decltype(method)>>(owner, method);
  }
  EventHandler(void (*function)(const EventPayload&));  // NOLINT
  EventHandler(const void* owner, std::string key, Function function);

  void operator()(const EventPayload& payload) const { invoke_(*this, payload); }
  bool operator==(const EventHandler& other) const;
  explicit operator bool() const { return invoke_ != nullptr; }
  const void* owner() const { return owner_; }

 private:
  using Invoker = void (*)(const EventHandler&, const EventPayload&);
  struct Keyed {
    std::string key;
    Function function;
  };

  template <class C, class M, Invoker I, class O>
  void Bind(O* owner, M method) {
    static_assert(std::is_base_of_v<C, O> || std::is_same_v<C, O>,
                  "the owner must be of the class the method belongs to");
    static_assert(sizeof(M) <= sizeof(code_), "member function pointer too large");
    owner_ = static_cast<C*>(owner);
    std::memcpy(code_, &method, sizeof(M));
    invoke_ = I;
  }
  template <class C, class M>
  static void InvokeMember(const EventHandler& h, const EventPayload& p) {
    M m;
    std::memcpy(&m, h.code_, sizeof(M));
    (static_cast<C*>(h.owner_)->*m)(p);
  }
  template <class C, class M>
  static void InvokeMemberNoArg(const EventHandler& h, const EventPayload&) {
    M m;
    std::memcpy(&m, h.code_, sizeof(M));
    (static_cast<C*>(h.owner_)->*m)();
  }
  static void InvokeFree(const EventHandler& h, const EventPayload& p);
  static void InvokeKeyed(const EventHandler& h, const EventPayload& p);

  void* owner_ = nullptr;
  Invoker invoke_ = nullptr;
  // The function's bits (member pointer or function pointer), zero-padded so
  // that identity is a plain byte comparison.
  alignas(void*) unsigned char code_[2 * sizeof(void*)]{};
  std::shared_ptr<const Keyed> keyed_;
};

}  // namespace hs
