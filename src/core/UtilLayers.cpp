/*
 * Tests one bit of a layer mask.
 */
#include "core/UtilLayers.h"

bool UtilLayers::IsInLayerMask(int layer, platform::LayerMask layerMask) {
  // Maps any int to 0..31, keeping the shift defined: -1 becomes 31.
  int bit = ((layer % 32) + 32) % 32;
  return (layerMask.bits >> bit) & 1u;
}
