#pragma once
// The rating dialog: the player picks one to five stars and submits. Four or five stars hand over to the
// store's in-app review (a flow is requested, then launched with the token the store gave); fewer are
// only thanked. The dialog opens on five stars.
//
// The review request: an error from the request closes the dialog; otherwise the flow is launched, and
// when it has ended the thank-you view shows (the dialog stays open), or, on an error, the dialog
// closes. No error is shown to the player. Hiding the dialog stops a running request: the client and
// its token are dropped, and an answer that arrives afterwards does nothing.
#include <memory>
#include <optional>
#include <vector>

#include "core/UIBase.h"
#include "engine/core/Handle.h"
#include "engine/services/ReviewService.h"

namespace engine {
class GameObject;
}

namespace idlefort {

class RateController : public engine::Cloneable<RateController, UIBase> {
public:
  static constexpr int kStars = 5;
  static constexpr int kReviewFrom = 3;  // star index from which the store's review is asked (4 stars)

  std::vector<engine::Ref<engine::GameObject>> ListStarOn;  // the lit stars, index 0 = one star
  engine::Ref<engine::GameObject> objThanks, objChoice;
  int indexCache = kStars - 1;  // the chosen star index, 0-based

  void ShowUi() override;
  void HideUi() override;
  void ChoiceStar(int index);  // 0-4; other indexes are ignored
  void SubmitClick();

  bool reviewRunning() const { return client_ != nullptr; }
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroyed() override;

private:
  void ShowStars();
  void ShowThanks();
  void StopReview();
  void OnReviewInfo(int request, const std::optional<engine::services::ServiceError>& error,
                    const engine::services::ReviewInfo& info);
  void OnReviewEnded(int request, const std::optional<engine::services::ServiceError>& error);

  // Shared only so that the component can be copied; a copy starts with no request (OnCloned).
  std::shared_ptr<engine::services::IReviewClient> client_;
  std::optional<engine::services::ReviewInfo> token_;
  int request_ = 0;  // the running request's number; answers of earlier ones are ignored
};

}  // namespace idlefort
