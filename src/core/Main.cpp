/*
 * Sets up the running build and serves its list of titles and their store links. Awake loads the
 * settings into the fields and then derives the version suffix from the channel. Start fills the
 * title list from the rows Awake loaded, and brings logging to its final state. Lookups return
 * copies from that list, so they find nothing until InitTovuGameData has run. Opening a store
 * picks one of a title's links by channel and hands it to the host.
 */
#include "core/Main.h"

#include <random>

#include "core/BuildConfig.h"
#include "core/UConst.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

using platform::Log;

const platform::TypeInfo& Main::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Main>("Main", &Component::StaticType())
          .Field<&Main::isDebug>("isDebug")
          .Field<&Main::showVersion>("showVersion")
          .Field<&Main::identifier>("identifier")
          .Field<&Main::curVersion>("curVersion")
          .Field<&Main::gameType>("gameType")
          .Field<&Main::channelType>("channelType")
          .Field<&Main::buildConfig>("buildConfig")
          .Op<&Main::OpenCurGameOnMarket>("OpenCurGameOnMarket")
          .Op<&Main::AndroidNativeShare>("AndroidNativeShare")
          .Op<&Main::SetEnterGameNumber>("SetEnterGameNumber")
          .Build();
  return info;
}

namespace {
bool IsAndroid() { return platform::Runtime::Current().options().platform == "android"; }

std::string ChannelName(EChannelType c) {
  return std::string(platform::EnumName(platform::EnumNames<EChannelType>::entries, static_cast<int>(c)));
}

// Matches the host's text against the enum names of the channels listed here; any other text gives
// None.
EChannelType ChannelFromAndroidName(const std::string& name) {
  for (EChannelType c :
       {EChannelType::TapTap, EChannelType::HYKB, EChannelType::CoolApk, EChannelType::GooglePlay, EChannelType::WDJ})
    if (ChannelName(c) == name) return c;
  return EChannelType::None;
}
} // namespace

void Main::Awake() {
  // Must come first: the debug flag, version text and channel used below are settled here.
  ReadBuildConfig();
  // A debug build logs from its first line on, not only from its start.
  if (isDebug) Log::SetEnabled(true);
  platform::Runtime::Current().SetTargetFrameRate(m_targetFrameRate);
  // Copied before GetChannel appends its suffix, so this field keeps the plain text.
  startShowVersion = showVersion;
  GetChannel();
  gameObject()->DontDestroyOnLoad();
}

// Later sources win: the fields as configured, then the record at buildConfig, then the runtime's
// options. A record that fails to load is reported and its values are not applied, but the options
// still are.
void Main::ReadBuildConfig() {
  auto& options = platform::Runtime::Current().options();
  if (!buildConfig.path.empty()) {
    BuildConfig config;
    auto read = platform::Runtime::Current().resources().LoadRecord(buildConfig.path, config);
    if (!read.ok()) {
      Log::UserError(read.error);
    } else {
      identifier = config.identifier;
      showVersion = config.showVersion;
      curVersion = config.curVersion;
      gameType = config.gameType;
      isDebug = config.isDebug;
      channelType = config.channel;
      marketDetailsUrl_ = config.marketDetailsUrl;
      qqGroupUrl_ = config.qqGroupUrl;
      developerPageTapTap_ = config.developerPageTapTap;
      developerPageHYKB_ = config.developerPageHYKB;
      rows_ = config.catalogue;
    }
  }
  // The option can only turn debug on; when it is off, the value set so far stands.
  if (options.debug) isDebug = true;
  if (options.channel.empty()) return;
  // An option that matches no entry leaves the channel as it was.
  for (const auto& e : platform::EnumNames<EChannelType>::entries)
    if (e.name == options.channel) channelType = static_cast<EChannelType>(e.value);
}

// Each call appends another suffix to showVersion. The host's channel name is returned on Android,
// an empty string elsewhere.
std::string Main::GetChannel() {
  if (!IsAndroid()) {
    // The suffix is the first letter of the channel's name: "1.2" with a channel named AppleStore
    // becomes "1.2_A".
    showVersion += "_" + ChannelName(channelType).substr(0, 1);
    return "";
  }
  std::string name = platform::HostBridge::Get().CallStatic(identifier + ".App", "GetChannel");
  // On Android the host's answer replaces whatever channel the configuration or options chose.
  channelType = ChannelFromAndroidName(name);
  Log::Info("cur channel " + name);
  // Here the suffix is the channel's numeric value, not a letter.
  showVersion += "_" + std::to_string(static_cast<int>(channelType));
  return name;
}

void Main::Start() {
  platform::HostBridge::Get().SetScreenAlwaysOn(true);
  InitTovuGameData();
  std::string game(platform::EnumName(platform::EnumNames<EGameType>::entries, static_cast<int>(gameType)));
  Log::Info("当前游戏：" + game + " 当前渠道：" + ChannelName(channelType));
  // From here on logging follows isDebug alone; the summary above is issued before a non-debug
  // build goes quiet.
  Log::SetEnabled(isDebug);
}

void Main::OnDestroy() { platform::HostBridge::Get().SetScreenAlwaysOn(false); }

// Clears the list first, so a repeated call adds no duplicates. The first pass takes the general
// rows, the second the appleOnly ones, and the second runs for AppleStore alone. Rows A, B
// (appleOnly), C become A, C, B there and A, C elsewhere.
void Main::InitTovuGameData() {
  tovuGameDataList.clear();
  for (bool appleOnly : {false, true}) {
    if (appleOnly && channelType != EChannelType::AppleStore) break;
    for (const CatalogueRow& r : rows_)
      if (r.appleOnly == appleOnly)
        tovuGameDataList.push_back(CreateTovuGameData(
            r.nameCN, r.introduceCN, r.nameEN, r.introduceEN, r.appleId, r.androidUrl, r.tapUrl, r.coolApkUrl, r.kbUrl,
            r.iconFileName, r.gameType));
  }
}

TovuGameData Main::CreateTovuGameData(
    const std::string& nameCN, const std::string& introduceCN, const std::string& nameEN,
    const std::string& introduceEN, const std::string& appleId, const std::string& androidUrl,
    const std::string& tapUrl, const std::string& coolApkUrl, const std::string& kbUrl, const std::string& iconFileName,
    EGameType type) const {
  // A prefix test, so "ChineseSimplified" counts too. The text is chosen now; a later language
  // change shows only after the list is rebuilt.
  bool chinese = platform::HostBridge::Get().SystemLanguage().rfind("Chinese", 0) == 0;
  TovuGameData d;
  d.gameType = type;
  d.name = chinese ? nameCN : nameEN;
  d.introduce = chinese ? introduceCN : introduceEN;
  d.appleId = appleId;
  d.androidUrl = androidUrl;
  d.android_TAP_URL = tapUrl;
  d.android_COOL_URL = coolApkUrl;
  d.android_KB_URL = kbUrl;
  d.iconName = iconFileName;
  return d;
}

std::optional<TovuGameData> Main::GetTovuGameData(EGameType type) const {
  for (const auto& d : tovuGameDataList)
    if (d.gameType == type) return d;
  return std::nullopt;
}

std::optional<TovuGameData> Main::GetCurTovuGameData() {
  // Overwrites the last result, also with an empty one when the list has no such title.
  curGameData = GetTovuGameData(gameType);
  return curGameData;
}

// Gathers pointers into tovuGameDataList, which does not change during the call, and returns a
// copy of the pick. Empty when the list holds no title but the current one.
std::optional<TovuGameData> Main::GetRandomTovuGameData() const {
  std::vector<const TovuGameData*> others;
  for (const auto& d : tovuGameDataList)
    if (d.gameType != gameType) others.push_back(&d);
  if (others.empty()) return std::nullopt;
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one; the empty case has already returned, so it
  // cannot wrap.
  return *others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(random)];
}

void Main::OpenCurGameOnMarket(bool isKB) {
  curGameData = GetTovuGameData(gameType);
  OpenGameOnMarket(curGameData, isKB);
}

void Main::OpenGameOnMarket(const std::optional<TovuGameData>& data, bool isKB) {
  if (!data) {
    Log::Error("data is null");
    return;
  }
  std::string url;
  // GooglePlay keeps its own link even when isKB is set. Without isKB, a channel that has no
  // branch here, None included, gets the TAP link.
  if (isKB) url = channelType == EChannelType::GooglePlay ? data->androidUrl : data->android_KB_URL;
  else if (channelType == EChannelType::GooglePlay) url = data->androidUrl;
  else if (channelType == EChannelType::CoolApk) url = data->android_COOL_URL;
  else if (channelType == EChannelType::HYKB) url = data->android_KB_URL;
  else url = data->android_TAP_URL;
  platform::HostBridge::Get().OpenUrl(url);
}

void Main::AndroidNativeShare(std::string shareText) {
  // An identifier of "a.b" calls the class "a.b.App".
  platform::HostBridge::Get().CallStatic(identifier + ".App", "Share", {shareText});
}

void Main::SetEnterGameNumber() {
  auto& settings = platform::Runtime::Current().settings();
  // A missing entry reads as 0, so the first launch counts as 1, in the field and in the settings
  // alike.
  int n = settings.GetInt(UConst::EnterGameNumber, 0);
  enterGameNumber = n + 1;
  settings.SetInt(UConst::EnterGameNumber, n + 1);
}
