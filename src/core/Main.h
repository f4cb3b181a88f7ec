#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CatalogueRow.h"
#include "core/EChannelType.h"
#include "core/EGameType.h"
#include "core/Singleton.h"
#include "core/TovuGameData.h"
#include "platform/reflect/ValueType.h"

/// The application root: channel, version text, the catalogue of the maker's titles, store links.
class Main : public Singleton<Main> {
  TF_COMPONENT(Main)
public:
  bool isDebug = false;                          ///< debug build: log on, debug-only objects shown
  std::string showVersion;                       ///< version text; the channel suffix is appended at creation
  std::string startShowVersion;                  ///< showVersion as configured
  std::string identifier;                        ///< Android application id, names the host's "{0}.App" class
  int curVersion = 0;                            ///< version number compared by the update check
  EGameType gameType = EGameType::None;          ///< the title of this build
  EChannelType channelType = EChannelType::None; ///< distribution channel
  platform::ResourcePath buildConfig; ///< per-build configuration record ("Config/Build"); empty: fields as configured
  std::vector<TovuGameData> tovuGameDataList; ///< the catalogue of titles
  std::optional<TovuGameData> curGameData;    ///< the running title, once looked up
  static constexpr int m_targetFrameRate = 30;
  int enterGameNumber = 0; ///< launch count

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string GetChannel();
  void InitTovuGameData();
  TovuGameData CreateTovuGameData(
      const std::string& nameCN, const std::string& introduceCN, const std::string& nameEN,
      const std::string& introduceEN, const std::string& appleId, const std::string& androidUrl,
      const std::string& tapUrl, const std::string& coolApkUrl, const std::string& kbUrl,
      const std::string& iconFileName, EGameType type) const;
  std::optional<TovuGameData> GetTovuGameData(EGameType type) const;
  std::optional<TovuGameData> GetCurTovuGameData();
  std::optional<TovuGameData> GetRandomTovuGameData() const;
  void OpenCurGameOnMarket(bool isKB);
  void OpenGameOnMarket(const std::optional<TovuGameData>& data, bool isKB);
  /// A Chinese store build: every channel but AppleStore and GooglePlay.
  bool IsStoreChannel() const {
    return channelType != EChannelType::AppleStore && channelType != EChannelType::GooglePlay;
  }
  void AndroidNativeShare(std::string shareText);
  void SetCurGameType(EGameType type) { gameType = type; }
  void SetEnterGameNumber();
  int EnterGameNumber() const { return enterGameNumber; }
  /// Store and chat links of the build (from the build's configuration).
  const std::string& marketDetailsUrl() const { return marketDetailsUrl_; }
  const std::string& qqGroupUrl() const { return qqGroupUrl_; }
  const std::string& developerPage(bool hykb) const { return hykb ? developerPageHYKB_ : developerPageTapTap_; }

private:
  void ReadBuildConfig();
  std::string marketDetailsUrl_, qqGroupUrl_, developerPageTapTap_, developerPageHYKB_;
  std::vector<CatalogueRow> rows_;
};
