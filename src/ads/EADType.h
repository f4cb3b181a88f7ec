#pragma once
#include "platform/reflect/EnumNames.h"

/// An advertising network the mediation can route a request to.
enum class EADType : int {
  KirraAds = 0,
  Admob = 1,
  Gad = 2,
  TT = 3,
  Yomob = 4,
  None = 5,
};

template <>
struct platform::EnumNames<EADType> {
  static constexpr platform::EnumEntry entries[] = {
      {"KirraAds", 0}, {"Admob", 1}, {"Gad", 2}, {"TT", 3}, {"Yomob", 4}, {"None", 5},
  };
};
