/*
 * Runs the star choice and, for high ratings, a two-step asynchronous review: request a token,
 * then launch the flow with it. client_ being set marks a review as running and blocks a second
 * submit. Each request carries a number, and both answers are dropped unless it still equals
 * request_ and the client is still there. StopReview changes that number, so hiding or destroying
 * the dialog cuts off any late answer.
 */
#include "lobby/RateController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/OutsideServices.h"

namespace idlefort {

void RateController::OnCloned(const engine::CloneMap& map) {
  UIBase::OnCloned(map);
  for (auto& star : ListStarOn) star = map.Map(star);
  objThanks = map.Map(objThanks);
  objChoice = map.Map(objChoice);
  // A copy must not share the running request of its source: dropping the client here makes
  // reviewRunning() false for the copy.
  client_.reset();
  token_.reset();
}

void RateController::OnDestroyed() { StopReview(); }

void RateController::ShowUi() {
  if (engine::GameObject* c = objChoice.Get()) c->SetActive(true);
  if (engine::GameObject* t = objThanks.Get()) t->SetActive(false);
  indexCache = kStars - 1;
  ShowStars();
  UIBase::ShowUi();
}

void RateController::HideUi() {
  StopReview();
  UIBase::HideUi();
}

void RateController::ChoiceStar(int index) {
  if (index < 0 || index >= kStars) return;
  indexCache = index;
  ShowStars();
}

void RateController::ShowStars() {
  for (size_t i = 0; i < ListStarOn.size(); ++i) {
    // Stars light up cumulatively: index 2 lights stars 0, 1 and 2.
    if (engine::GameObject* star = ListStarOn[i].Get()) star->SetActive(static_cast<int>(i) <= indexCache);
  }
}

void RateController::ShowThanks() {
  if (engine::GameObject* t = objThanks.Get()) t->SetActive(true);
  if (engine::GameObject* c = objChoice.Get()) c->SetActive(false);
}

void RateController::SubmitClick() {
  if (indexCache < kReviewFrom) {
    ShowThanks();
    return;
  }
  if (client_) return;  // a request runs already
  engine::services::IReviewService* review = engine::services::OutsideServices::Of(engine::Runtime::Get()).review;
  // Without a review service the dialog simply closes, with no thank-you view.
  if (!review) {
    HideUi();
    return;
  }
  client_ = review->CreateClient();
  // The number is captured by value, so the answer can be matched against request_ even after
  // later requests have moved it on.
  const int request = ++request_;
  engine::Ref<RateController> self(this);
  client_->RequestReviewFlow([self, request](const std::optional<engine::services::ServiceError>& error,
                                             const engine::services::ReviewInfo& info) {
    if (RateController* r = self.Get()) r->OnReviewInfo(request, error, info);
  });
}

void RateController::OnReviewInfo(int request, const std::optional<engine::services::ServiceError>& error,
                                  const engine::services::ReviewInfo& info) {
  if (request != request_ || !client_) return;
  if (error) {
    engine::LogWarning("RateController: review request failed: " + error->message);
    // HideUi also runs StopReview, which drops the client and lets a later submit start afresh.
    HideUi();
    return;
  }
  token_ = info;
  engine::Ref<RateController> self(this);
  client_->LaunchReviewFlow(*token_, [self, request](const std::optional<engine::services::ServiceError>& e) {
    if (RateController* r = self.Get()) r->OnReviewEnded(request, e);
  });
}

void RateController::OnReviewEnded(int request, const std::optional<engine::services::ServiceError>& error) {
  if (request != request_ || !client_) return;
  // Token and client are released on success and on error alike, so the dialog can submit again
  // while the thank-you view is showing.
  token_.reset();
  client_.reset();
  if (error) {
    engine::LogWarning("RateController: review flow failed: " + error->message);
    HideUi();
    return;
  }
  ShowThanks();
}

void RateController::StopReview() {
  // The number moves on before the client is released, so an answer set off by the release itself
  // would already count as outdated.
  ++request_;
  token_.reset();
  client_.reset();
}

}  // namespace idlefort
