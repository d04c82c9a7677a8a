/*
 * Gives each object a fresh id and a shared handle that its destructor nulls so that Refs read
 * empty, and keeps remap scopes as a per-thread stack that must unwind in reverse order.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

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

void RefBase::DeadAccess() const {
  const char* what = h_ ? "Ref: -> or * on a destroyed object" : "Ref: -> or * on an empty Ref";
  Log::Error(what);
  HS_ASSERT(false, what);
}

RefRemapScope::RefRemapScope() : previous_(tCurrentScope) { tCurrentScope = this; }
RefRemapScope::~RefRemapScope() { tCurrentScope = previous_; }
RefRemapScope* RefRemapScope::Current() { return tCurrentScope; }

// Drops a Ref that dies before Apply, which would otherwise write through a dangling pointer. The
// search runs from the back, and `std::next(it).base()` turns the reverse iterator into a forward
// one for the same element.
void RefRemapScope::Forget(RefBase* r) {
  auto it = std::find(refs_.rbegin(), refs_.rend(), r);
  if (it != refs_.rend()) refs_.erase(std::next(it).base());
}

void RefRemapScope::Apply() {
  // Remapping assigns Refs; keep this scope from recording those.
  tCurrentScope = previous_;
  for (RefBase* r : refs_) {
    auto it = map_.find(r->GetObject());
    if (it != map_.end()) r->SetObject(it->second);
  }
  refs_.clear();
  tCurrentScope = this;
}

}  // namespace hs
