#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/runtime/Runtime.h"


/// Stateless helpers: store links, formatting, dates, conversions, digests, snapshots, masks.
class Util {
public:
  static void OpenOnMarket(const std::string& bundleId);
  static void JionQQ();
  static void MoreGame();
  static std::string NumFormatting(int num);
  static std::string GetStringByTime(int sec);
  /// True when today's local date is on or after year-month-day.
  static bool DateTimeLimit(int year, int month, int day);
  static std::int64_t DateTime2Mesc(const DateTime& date);
  static DateTime Msec2DateTime(std::int64_t t);
  static bool IsIntExistArray(int val, const std::vector<int>* arr);
  static bool IsIntExistIntList(int val, const std::vector<int>* arr) { return IsIntExistArray(val, arr); }
  static std::optional<std::vector<int>> ConventStringList2IntList(const std::vector<std::string>* strList);
  static std::vector<int> ConventString2IntBySplitSign(const std::string& splitStr, char sign);
  static std::map<std::string, std::string> GetDicFromText(const std::string& path);
  static std::map<std::string, std::string> String2Map(const std::vector<std::string>& lines);
  static float Vector3ListDistance(const std::vector<platform::Vec3>& vList, platform::Vec3 currentPos);
  static std::string GetMD5HashFromFile(const std::string& filePath);
  /// The camera's view rendered once at half the screen's size, as an RGB picture; none without a camera.
  static std::optional<platform::Picture> GetCamViewTex(const platform::Camera* cam);
  /// Writes the picture as a PNG (created or replaced); nothing without a picture or a path.
  static void SaveTexToPng(const platform::Picture* tex, const std::string& pngPath);
  /// Every image and text of `go` and its descendants, inactive ones too, grey or normal.
  static void SetGreyWithChildren(platform::GameObject* go, bool changeGrey);
  /// Only `go`'s own image and text, grey or normal.
  static void SetGrey(platform::GameObject* go, bool changeGrey);
  static bool IsTodayFirstEnterGame();
  static bool IsFirstEnterGame();
  static bool IsInLayerMask(int layer, platform::LayerMask layerMask);

  template <class T>
  static bool IsTExistTList(const T* val, const std::vector<T*>& arr) {
    if (!val || arr.empty()) return false;
    for (const T* e : arr)
      if (e == val) return true;
    return false;
  }
  template <class T>
  static T GetRandomValueInArray(const std::vector<T>& tarray) {
    static std::mt19937 random{std::random_device{}()};
    return tarray[std::uniform_int_distribution<size_t>(0, tarray.size() - 1)(random)];
  }
  /// Instantiates `original` under `parent` at its origin with unit scale, active; its T, if any.
  template <class T>
  static T* CreateItem(const platform::GameObject& original, platform::GameObject* parent) {
    platform::GameObject* item = platform::Runtime::Current().scene().Instantiate(original, parent);
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalScale(platform::Vec3::One());
    item->SetActive(true);
    return item->GetComponent<T>();
  }
};
