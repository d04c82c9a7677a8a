#include "game/core/EventHandler.h"

namespace hs {

EventHandler::EventHandler(void (*function)(const EventPayload&)) {
  if (!function) return;
  kind_ = Kind::Free;
  std::memcpy(code_, &function, sizeof(function));
  invoke_ = &InvokeFree;
}

EventHandler::EventHandler(const void* owner, std::string key, Function function)
    : owner_(const_cast<void*>(owner)) {
  if (!function) return;
  kind_ = Kind::Keyed;
  keyed_ = std::make_shared<const Keyed>(Keyed{std::move(key), std::move(function)});
  invoke_ = &InvokeKeyed;
}

void EventHandler::InvokeFree(const EventHandler& h, const EventPayload& p) {
  void (*f)(const EventPayload&);
  std::memcpy(&f, h.code_, sizeof(f));
  f(p);
}

void EventHandler::InvokeKeyed(const EventHandler& h, const EventPayload& p) {
  h.keyed_->function(p);
}

bool EventHandler::operator==(const EventHandler& other) const {
  if (kind_ != other.kind_ || owner_ != other.owner_) return false;
  if (kind_ == Kind::Keyed) return keyed_->key == other.keyed_->key;
  // Member pointers compare by their bits: the same method gives the same bits
  // whether it was bound at compile time or at run time.
  return std::memcmp(code_, other.code_, sizeof(code_)) == 0;
}

}  // namespace hs
