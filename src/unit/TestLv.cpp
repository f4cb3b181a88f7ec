#include "unit/TestLv.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TestLv::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TestLv>("TestLv", &Component::StaticType()).Op<&TestLv::TestDebug>("TestDebug").Build();
  return info;
}

void TestLv::Start() {
  // The first terms of the Fibonacci sequence: a visible sign that start ran once, in order.
  int a = 0, b = 1;
  for (int i = 0; i < 4; ++i) {
    platform::Log::Info(std::to_string(a));
    int next = a + b;
    a = b;
    b = next;
  }
}

void TestLv::TestDebug() { platform::Log::Info("trigger event"); }
