/*
 * Adds the ad component types to the registry the caller passes in, and keeps no state itself.
 */
#include "ads/AdsTypes.h"

#include "ads/AdmobSDK.h"
#include "ads/GdtSDK.h"
#include "ads/KirraAdsSDK.h"
#include "ads/SDKManager.h"
#include "ads/TTSDK.h"
#include "platform/reflect/TypeRegistry.h"

void AdsTypes::Register(platform::TypeRegistry& types) {
  types.Add<SDKManager>();
  types.Add<GdtSDK>();
  types.Add<AdmobSDK>();
  types.Add<KirraAdsSDK>();
  types.Add<TTSDK>();
}
