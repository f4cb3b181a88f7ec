/*
 * Declares list helpers, with the templates defined in place so they work for each element type.
 */
#pragma once
#include <random>
#include <vector>

#include "platform/math/Vec3.h"

/// Searches and sums over lists.
class UtilLists {
public:
  static bool IsIntExistArray(int val, const std::vector<int>* arr);
  static bool IsIntExistIntList(int val, const std::vector<int>* arr) { return IsIntExistArray(val, arr); }
  static float Vector3ListDistance(const std::vector<platform::Vec3>& vList, platform::Vec3 currentPos);

  template <class T>
  static bool IsTExistTList(const T* val, const std::vector<T*>& arr) {
    // Compares addresses, not contents: an equal but separate object is not found.
    if (!val || arr.empty()) return false;
    for (const T* e : arr)
      if (e == val) return true;
    return false;
  }
  template <class T>
  static T GetRandomValueInArray(const std::vector<T>& tarray) {
    // Seeded once, then kept for later calls; each T has its own generator.
    static std::mt19937 random{std::random_device{}()};
    // The list must not be empty: the bounds are inclusive, and size() - 1 would wrap around at 0.
    return tarray[std::uniform_int_distribution<size_t>(0, tarray.size() - 1)(random)];
  }
};
