#pragma once
#include <string>

#include "core/EGameType.h"
#include "core/ETipType.h"
#include "platform/reflect/TypeInfo.h"

/// One entry of the cross-promotion carousel.
struct AdsPanelData {
  ETipType tipType = ETipType::OPEN_URL; ///< what a tap does
  EGameType gameType = EGameType::None;  ///< the promoted title (not read by the panel)
  std::string appID;                     ///< market id for APP_STORE
  std::string url;                       ///< address for OPEN_URL and QUN
  std::string imagePath;                 ///< resource path of the picture

  AdsPanelData() = default;
  /// Stores the picture as "UI/Art/AdsImage/" + `imageName`.
  AdsPanelData(ETipType tip, EGameType game, std::string appId, std::string address, const std::string& imageName);

  static const platform::StructInfo& Describe();
};
