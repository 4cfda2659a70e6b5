#pragma once
// The ad network service that the game reaches directly (not through mediation): app-open ads and the
// collapsible adaptive banner.
//
// The objects it hands out (an app-open ad, a banner view) belong to the caller. Their callbacks stop
// once the object is destroyed (Destroy or the end of its owner): a pending callback of a destroyed ad is
// dropped. The app's foreground and background changes reach the game through the engine's
// application notifications (Behaviour::OnApplicationPause), which a phone build raises from the
// platform, so this interface carries none.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ServiceTypes.h"

namespace engine::services {

struct FullScreenCallbacks {
  std::function<void()> opened;
  std::function<void(const ServiceError&)> failedToShow;
  std::function<void()> closed;
};

class IAppOpenAd {
public:
  virtual ~IAppOpenAd() = default;
  virtual void SetCallbacks(FullScreenCallbacks callbacks) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

struct BannerViewCallbacks {
  std::function<void()> loaded;
  std::function<void(const ServiceError&)> loadFailed;
  std::function<void()> fullScreenOpened;  // the player opened the banner's full-screen content
};

class IBannerView {
public:
  virtual ~IBannerView() = default;
  virtual void SetCallbacks(BannerViewCallbacks callbacks) = 0;
  // Loads with a request whose extras are key-value pairs ("collapsible" = "bottom"); a loaded view
  // shows unless hidden.
  virtual void Load(const std::map<std::string, std::string>& extras) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  // The network's text about the last response (for the log).
  virtual std::string ResponseInfo() const = 0;
};

using AppOpenLoaded = std::function<void(std::unique_ptr<IAppOpenAd> ad, const std::optional<ServiceError>& error)>;

class IAdNetwork {
public:
  virtual ~IAdNetwork() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  // Loads an app-open ad with a plain request; `loaded` gets the ad or an error.
  virtual void LoadAppOpenAd(const std::string& adUnit, ScreenOrientation orientation, AppOpenLoaded loaded) = 0;
  virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnit, BannerSize size,
                                                        BannerPosition position) = 0;
};

}  // namespace engine::services
