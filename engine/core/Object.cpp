/*
 * Gives every object a unique id and a shared handle through which weak references see its death,
 * and keeps the remap scopes of each thread as a stack linked by previous_.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>

namespace hs {
namespace {
std::atomic<uint64_t> gNextId{1};
thread_local RefRemapScope* tCurrentScope = nullptr;
}  // namespace

Object::Object() : id_(gNextId++), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
}

Object::Object(const Object& other)
    : name_(other.name_), id_(gNextId++), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
}

Object::~Object() { handle_->object = nullptr; }

RefRemapScope::RefRemapScope() : previous_(tCurrentScope) { tCurrentScope = this; }
RefRemapScope::~RefRemapScope() { tCurrentScope = previous_; }
RefRemapScope* RefRemapScope::Current() { return tCurrentScope; }

// Apply writes through the recorded pointers, so a Ref that dies earlier must leave the list. The
// search runs from the back, and next(it).base() is the forward iterator to the same element.
void RefRemapScope::Forget(RefBase* r) {
  auto it = std::find(refs_.rbegin(), refs_.rend(), r);
  if (it != refs_.rend()) refs_.erase(std::next(it).base());
}

void RefRemapScope::Apply() {
  // Remapping assigns Refs; keep this scope from recording those.
  tCurrentScope = previous_;
  for (RefBase* r : refs_) {
    auto it = map_.find(r->GetObject());
    // Targets outside the copied tree are not in the map, so those Refs keep pointing at the
    // original.
    if (it != map_.end()) r->SetObject(it->second);
  }
  refs_.clear();
  tCurrentScope = this;
}

}  // namespace hs
