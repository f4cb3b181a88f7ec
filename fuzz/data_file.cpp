// A level, scene or template file: any text is an error or a tree, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/GameTypes.h"
#include "platform/data/DataLoader.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
platform::Runtime& Game() {
  static std::unique_ptr<platform::Runtime> rt = [] {
    platform::Log::SetEnabled(false);
    platform::RuntimeOptions o;
    o.headless = true;
    o.settingsFile = ":memory:";
    auto r = std::make_unique<platform::Runtime>(o);
    GameTypes::Register(r->types());
    return r;
  }();
  return *rt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::DataLoader loader(Game().resources());
  auto loaded = loader.Load("Level/Fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  (void)loaded;
  return 0;
}
