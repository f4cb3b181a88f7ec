/*
 * Describes the gate's settings, from the service address to the calendar lists, in a static
 * object that is built on the first call and shared by later ones.
 */
#include "store/HYKBConfig.h"

const platform::StructInfo& HYKBConfig::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<HYKBConfig>("HYKBConfig")
          .Field<&HYKBConfig::checkUpdateUrl>("checkUpdateUrl")
          .Field<&HYKBConfig::salt>("salt")
          .Field<&HYKBConfig::gameIds>("gameIds")
          .Field<&HYKBConfig::storePageUrl>("storePageUrl")
          .Field<&HYKBConfig::workdays>("workdays")
          .Field<&HYKBConfig::holidays>("holidays")
          .Build();
  return info;
}
