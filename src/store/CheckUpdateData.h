#pragma once
#include <string>

#include "platform/reflect/TypeInfo.h"
#include "store/CheckUpdateResultData.h"

/// The store's version reply.
struct CheckUpdateData {
  std::string code;             ///< "100" means success
  CheckUpdateResultData result; ///< the reply's details (check that the reply had them)

  static const platform::StructInfo& Describe();
};
