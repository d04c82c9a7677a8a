/*
 * Runs a review request as a routine: get a ticket, wait, launch the review, wait again, then drop
 * the ticket. ReviewManager answers through shared Answer objects that the routine polls for done.
 * The busy flag, launch counter and store page are static, so they are shared by all managers.
 */
#include "game/services/InAppReviewClient.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Value.h"

namespace hs {

int ReviewManager::launched = 0;
bool ReviewManager::busy_ = false;

namespace {
bool pageRead = false;

// Without an active scene the function runs at once, so the answer is already done when the caller
// gets it.
void Later(std::function<void()> fn) {
  if (Scene* s = Scene::Active())
    s->Post(std::move(fn));
  else
    fn();
}
}  // namespace

std::string& ReviewManager::StorePage() {
  static std::string page;
  if (!pageRead) {
    // Set before loading, so a missing file or setting is not looked up again.
    pageRead = true;
    if (std::optional<std::string> text = Resources::LoadText("settings")) {
      Value root = Value::ParseJson(*text);
      if (const Value* v = root["ui"].Find("reviewUrl"); v && v->IsString()) page = v->AsString();
    }
  }
  return page;
}

void ReviewManager::ResetForTests() {
  launched = 0;
  busy_ = false;
  pageRead = false;
  StorePage().clear();
  // Needed a second time: the StorePage call above has just read the settings and set the flag.
  pageRead = false;
}

std::shared_ptr<ReviewManager::Answer> ReviewManager::RequestReviewFlow() {
  auto answer = std::make_shared<Answer>();
  // Taken now, as busy_ may change before the posted function runs.
  const bool refused = busy_;
  Later([answer, refused] {
    if (refused) {
      answer->error = "a review is already running";
    } else {
      static int next = 0;
      // Numbers start at 1, so request 0 in the log means a launch without a ticket.
      answer->info = std::make_shared<ReviewInfo>(ReviewInfo{++next});
    }
    answer->done = true;
  });
  return answer;
}

std::shared_ptr<ReviewManager::Answer> ReviewManager::LaunchReviewFlow(
    const std::shared_ptr<ReviewInfo>& info) {
  auto answer = std::make_shared<Answer>();
  ++launched;
  busy_ = true;
  Log::Info("[Review] in-app review shown (request " + std::to_string(info ? info->id : 0) + ")");
  if (!StorePage().empty()) Application::OpenURL(StorePage());
  Later([answer] {
    busy_ = false;
    answer->done = true;
  });
  return answer;
}

void InAppReviewClient::StartRequestReview() {
  StartRoutine(RequestReview(Ref<InAppReviewClient>(this)));
}

Routine InAppReviewClient::RequestReview(Ref<InAppReviewClient> self) {
  if (!self) co_return;
  self->reviewManager = std::make_shared<ReviewManager>();
  auto request = self->reviewManager->RequestReviewFlow();
  // Named awaiters: g++ 12 frees a capturing temporary of a co_await twice
  // when the routine is stopped while it waits.
  WaitUntil answered([request] { return request->done; });
  co_await answered;
  // The component may have gone during the wait, so self is tested again before use.
  if (!self) co_return;
  if (!request->error.empty()) {
    Log::Warning("[Review] " + request->error);
    co_return;
  }
  self->playReviewInfo = request->info;
  auto flow = self->reviewManager->LaunchReviewFlow(self->playReviewInfo);
  WaitUntil finished([flow] { return flow->done; });
  co_await finished;
  if (self) self->playReviewInfo = nullptr;
}

}  // namespace hs
