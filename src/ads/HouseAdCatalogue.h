#pragma once
#include <vector>

#include "platform/host/HouseAdTitle.h"

/// The maker's other titles, as the ad networks may promote them in place of a paid ad.
class HouseAdCatalogue {
public:
  /// The catalogue of the application root without the running title, each with the store
  /// page of this build's channel; empty when there is no application root.
  static std::vector<platform::HouseAdTitle> Titles();
};
