#pragma once
// InAppReviewClient: asks the store's in-app review for a rating. The local
// review service stands in for the store: a request is answered on the next
// frame with a ticket (or an error while another review is running);
// launching the review logs it and opens the store page set as
// "ui.reviewUrl" in content/settings.json, when there is one.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace hs {

// The local review service.
class ReviewManager {
 public:
  struct ReviewInfo {
    int id = 0;
  };
  struct Answer {
    bool done = false;
    std::string error;
    std::shared_ptr<ReviewInfo> info;
  };
  // Asks for a review flow; the answer fills in on a later frame.
  std::shared_ptr<Answer> RequestReviewFlow();
  // Shows the review; done on a later frame.
  std::shared_ptr<Answer> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  // Reviews launched in this process (tests read it).
  static int launched;
  // The page a launched review opens ("" to open nothing); read from settings
  // when empty and not yet looked up.
  static std::string& StorePage();
  static void ResetForTests();

 private:
  static bool busy_;
};

class InAppReviewClient : public Component {
  HS_COMPONENT(InAppReviewClient)

 public:
  std::shared_ptr<ReviewManager> reviewManager;
  std::shared_ptr<ReviewManager::ReviewInfo> playReviewInfo;

  void StartRequestReview();

 private:
  static Routine RequestReview(Ref<InAppReviewClient> self);
};

}  // namespace hs
