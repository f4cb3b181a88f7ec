/*
 * Describes AdmobSDK for reflection, with no fields or operations of its own.
 */
#include "ads/AdmobSDK.h"

const platform::TypeInfo& AdmobSDK::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<AdmobSDK>("AdmobSDK", &Component::StaticType()).Build();
  return info;
}
