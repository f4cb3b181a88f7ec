#pragma once
#include <string>

#include "platform/reflect/TypeInfo.h"

/// The `result` object of the store's version reply; every field is text, absent ones empty.
struct CheckUpdateResultData {
  std::string msg;                 ///< server message (not shown)
  std::string download_url;        ///< download address (not used)
  std::string force_update;        ///< "-1": no update handling; "1": forced; "2": optional
  std::string tiptxt;              ///< text for the prompt; empty: the default text
  std::string last_client_version; ///< newest version, dotted; only its last part is compared

  static const platform::StructInfo& Describe();
};
