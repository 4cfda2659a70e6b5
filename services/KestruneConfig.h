#pragma once
// The product's settings, in one place: its names and store identifiers, and the keys of the outside
// services (mediation application key, ad units, attribution key, the consent test devices and the
// labels sent with ad revenue). A phone build changes them here and nowhere else.
#include <array>
#include <string_view>

namespace idlefort {

struct KestruneConfig {
  static constexpr std::string_view VersionName = "0.6";
  static constexpr int versionCode = 1000;

  static constexpr std::string_view DisplayName = "idlefort";
  static constexpr std::string_view PackageId = "com.idlefort.towerdefence";
  static constexpr std::string_view StoreAppId = "com.idlefort.towerdefence";
  static constexpr std::string_view RateLink = "market://details?id=com.idlefort.towerdefence";

  // Ad mediation: the application key (8 lowercase hexadecimal characters).
  static constexpr std::string_view MediationAppKey = "1f0e9d8c";
  // App-open ad units; loading uses the third.
  static constexpr std::string_view AppOpenTier1 = "ca-app-pub-0000000000000000/1000000001";
  static constexpr std::string_view AppOpenTier2 = "ca-app-pub-0000000000000000/1000000002";
  static constexpr std::string_view AppOpenTier3 = "ca-app-pub-0000000000000000/1000000003";
  // The collapsible banner's ad unit (publisher and unit, 38 characters).
  static constexpr std::string_view CollapsibleBannerUnit = "ca-app-pub-0000000000000000/2000000001";
  // Attribution developer key.
  static constexpr std::string_view AttributionDevKey = "idlefortDevKey000000";
  // Consent test devices (32 hexadecimal characters each), used when the consent step runs in test mode.
  static constexpr std::array<std::string_view, 2> ConsentTestDevices = {"0123456789ABCDEF0123456789ABCDEF",
                                                                         "FEDCBA9876543210FEDCBA9876543210"};
  // Labels sent with ad revenue: the mediation service's name (lower case) for impressions, the
  // platform label of the interstitial threshold report, and the attribution service's code for the
  // mediation service.
  static constexpr std::string_view AdPlatform = "mediation";
  static constexpr std::string_view ThresholdAdPlatform = "mediation_threshold";
  static constexpr std::string_view AttributionMediationCode = "mediation_sdk";
};

}  // namespace idlefort
