#pragma once
#include "core/UtilDates.h"
#include "core/UtilDigest.h"
#include "core/UtilItems.h"
#include "core/UtilLayers.h"
#include "core/UtilLinks.h"
#include "core/UtilLists.h"
#include "core/UtilPictures.h"
#include "core/UtilText.h"

/// Every helper under the one name `Util::`; code that needs one topic includes just that
/// topic's header and calls it by the topic's name (`UtilLayers::IsInLayerMask`).
class Util
    : public UtilLinks,
      public UtilText,
      public UtilDates,
      public UtilLists,
      public UtilDigest,
      public UtilPictures,
      public UtilLayers,
      public UtilItems {};
