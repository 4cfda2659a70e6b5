#include "engine/core/MainLoopQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Sums of 1/60 s frames fall short of whole seconds by rounding; a wait due within this is due.
constexpr double kDueTolerance = 1e-9;
}  // namespace

void MainLoopQueue::Post(Task task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  items_.push_back({frame_.load(), now_, nextOrder_++, std::move(task)});
}

void MainLoopQueue::PostAfter(double realSeconds, Task task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  items_.push_back({frame_.load(), now_ + std::max(0.0, realSeconds), nextOrder_++, std::move(task)});
}

void MainLoopQueue::BeginFrame(uint64_t frame, double realTime) {
  std::lock_guard lock(mutex_);
  frame_.store(frame);
  now_ = realTime;
}

void MainLoopQueue::RunDue() {
  std::vector<Item> due;
  {
    std::lock_guard lock(mutex_);
    const uint64_t frame = frame_.load();
    // Tasks posted from here on carry a frame number that is not below this one, so they wait.
    auto split = std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) {
      return !(i.postedFrame < frame && i.due <= now_ + kDueTolerance);
    });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
    items_.erase(split, items_.end());
  }
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Item& item : due) {
    try {
      item.task();
    } catch (const std::exception& e) {
      LogError(std::string("main-loop task failed: ") + e.what());
    } catch (...) {
      LogError("main-loop task failed with an unknown error");
    }
  }
}

size_t MainLoopQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void MainLoopQueue::Clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

}  // namespace engine
