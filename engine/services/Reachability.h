#pragma once
// Whether the device can reach the internet now, and the wall clock as the services see it.
namespace engine::services {

class IReachability {
public:
  virtual ~IReachability() = default;
  virtual bool IsReachable() const = 0;
};

class IWallClock {
public:
  virtual ~IWallClock() = default;
  // Unix seconds (UTC), with fractions.
  virtual double UtcNow() const = 0;
};

}  // namespace engine::services
