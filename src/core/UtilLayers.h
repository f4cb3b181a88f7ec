/*
 * Declares the test for a layer's membership in a mask.
 */
#pragma once
#include "platform/reflect/ValueType.h"

/// Layer tests.
class UtilLayers {
public:
  // Layers outside 0..31 wrap around, so 32 tests bit 0.
  static bool IsInLayerMask(int layer, platform::LayerMask layerMask);
};
