#pragma once
// The store's in-app review. A client asks for a review flow and gets a token for it (or an error),
// then launches the flow with that token: the store shows its own review sheet and says when it has
// ended (or that it could not run). It never tells whether or how the player rated.
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ServiceTypes.h"

namespace engine::services {

struct ReviewInfo {
  std::string token;  // the store's handle of one review flow
};

using ReviewInfoDone = std::function<void(const std::optional<ServiceError>& error, const ReviewInfo& info)>;

class IReviewClient {
public:
  // Answers still pending when the client is destroyed are dropped.
  virtual ~IReviewClient() = default;
  virtual void RequestReviewFlow(ReviewInfoDone done) = 0;
  // `done` runs when the store's sheet has closed, with an error when the flow could not run.
  virtual void LaunchReviewFlow(const ReviewInfo& info, Completion done) = 0;
};

class IReviewService {
public:
  virtual ~IReviewService() = default;
  virtual std::unique_ptr<IReviewClient> CreateClient() = 0;
};

}  // namespace engine::services
