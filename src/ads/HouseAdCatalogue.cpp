#include "ads/HouseAdCatalogue.h"

#include "core/Main.h"

namespace {
const std::string& StorePage(const TovuGameData& data, EChannelType channel) {
  switch (channel) {
    case EChannelType::GooglePlay: return data.androidUrl;
    case EChannelType::CoolApk: return data.android_COOL_URL;
    case EChannelType::HYKB: return data.android_KB_URL;
    default: return data.android_TAP_URL;
  }
}
} // namespace

std::vector<platform::HouseAdTitle> HouseAdCatalogue::Titles() {
  std::vector<platform::HouseAdTitle> out;
  // Asking for the root would make one, and a new root switches the log by its own flag.
  const Main* root = platform::Runtime::Current().scene().FindObjectOfType<Main>();
  if (!root) return out;
  const Main& main = *root;
  for (const TovuGameData& data : main.tovuGameDataList)
    if (data.gameType != main.gameType) out.push_back({data.name, data.introduce, StorePage(data, main.channelType)});
  return out;
}
