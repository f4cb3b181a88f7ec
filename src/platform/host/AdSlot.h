#pragma once
#include <string>

#include "platform/reflect/EnumNames.h"

namespace platform {

/// What kind of ad a slot asks for.
enum class AdKind {
  RewardedVideo, ///< full screen; the reward is earned by watching to the end
  Interstitial,  ///< full screen; closable at once
  Banner,        ///< a strip over the game that stays until closed
};

/// Which way a full-screen video is played.
enum class AdOrientation { Vertical = 1, Horizontal = 2 };

template <>
struct EnumNames<AdOrientation> {
  static constexpr EnumEntry entries[] = {{"Vertical", 1}, {"Horizontal", 2}};
};

/// The definition of one ad request: the placement and what the game accepts there.
struct AdSlot {
  AdKind kind = AdKind::Interstitial;                    ///< what is asked for
  std::string placementId;                               ///< the network's position / code id
  bool videoMuted = false;                               ///< start video ads without sound
  int width = 0;                                         ///< banner or express size in points (0: the network's choice)
  int height = 0;                                        ///< banner or express size in points (0: automatic)
  int imageWidth = 0;                                    ///< accepted image size in pixels (0: any)
  int imageHeight = 0;                                   ///< accepted image size in pixels (0: any)
  bool supportDeepLink = true;                           ///< the ad may open another app directly
  int adCount = 1;                                       ///< how many ads one load fetches
  std::string rewardName;                                ///< reward name reported back with the reward
  int rewardAmount = 0;                                  ///< reward amount reported back with the reward
  std::string userId;                                    ///< the player, for server-side reward checks
  std::string mediaExtra;                                ///< passed through to server-side reward checks
  AdOrientation orientation = AdOrientation::Horizontal; ///< video orientation
};

} // namespace platform
