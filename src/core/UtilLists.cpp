/*
 * Searches a list of ints and measures a path through points.
 */
#include "core/UtilLists.h"

bool UtilLists::IsIntExistArray(int val, const std::vector<int>* arr) {
  // A null list counts as empty.
  if (!arr) return false;
  for (int v : *arr)
    if (v == val) return true;
  return false;
}

float UtilLists::Vector3ListDistance(const std::vector<platform::Vec3>& vList, platform::Vec3 currentPos) {
  float total = 0;
  // The first leg starts at currentPos, so a single point still adds a distance.
  platform::Vec3 from = currentPos;
  for (const auto& p : vList) {
    total += platform::Vec3::Distance(from, p);
    from = p;
  }
  return total;
}
