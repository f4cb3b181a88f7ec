#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/EGameType.h"
#include "core/Singleton.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "store/CheckUpdateData.h"
#include "store/HYKBConfig.h"
#include "store/KBUpdatePanel.h"

/// The start-up gate of the store builds: the splash clip plays while the main scene loads held
/// back, then the gate's interface covers the game until the version check against the HYKB
/// store has decided whether the player must update; then it hides and pushes "HYKB_LogicFinish".
/// Also the store-app link, the device id file and the request signature.
class HYKBManager : public Singleton<HYKBManager> {
  TF_COMPONENT(HYKBManager)
public:
  platform::Ref<platform::Image> bgImage;           ///< the gate's background; opaque white once the clip ends
  platform::Ref<platform::GameObject> uiRoot;       ///< covers the game until the gate finishes
  platform::Ref<KBUpdatePanel> kbUpdatePanel;       ///< the update prompt
  EGameType gameType = EGameType::None;             ///< the title whose store id the check sends
  std::string checkUpdateUrl;                       ///< the store's game-version service (from the configuration)
  std::string mainScene;                            ///< the scene loaded behind the clip
  std::shared_ptr<platform::SceneLoad> gameScene;   ///< its background load
  platform::Ref<platform::VideoPlayer> videoPlayer; ///< plays the splash clip
  std::string fileDir = "/tovugame";                ///< folder of the id file (full path from the first frame)
  std::string txtDir = "/tovu.txt";                 ///< the id file (full path from the first frame)
  std::string uniqueId;                             ///< the device id
  std::vector<std::string> workdayList;             ///< filled by CallFcm
  std::vector<std::string> holidayList;             ///< filled by CallFcm
  platform::ResourcePath config{"Config/HYKB"};     ///< address, salt and store ids
  platform::VoidEvent onGateFinished;               ///< run when the gate finishes, after "HYKB_LogicFinish"

  void Awake() override;
  void Start() override;

  void PlayVideo();
  void LoadMainScene();
  void InitTextFileDir();
  /// Called from the main scene: checks the version when online, else lets the player in.
  void Init();
  platform::Routine CheckUpdate();
  void CheckUpdate(const CheckUpdateData& cud);
  /// Finishes the gate: hides its interface and pushes "HYKB_LogicFinish".
  void HideUIRoot();
  /// True once the gate has finished.
  bool finished() const { return finished_; }

  std::string GetHYKBGameId(EGameType type) const;
  void OpenOnHYKBApp(std::string gameId);
  /// Opens the title's page in the HYKB store app through the running gate; false when this run
  /// has no gate (a build started straight in the main scene).
  static bool OpenInStoreApp(EGameType type);
  static std::string MD5Str(const std::string& input);
  static std::string GetTimeSpan();
  /// Local date and time minus 1970-01-01 00:00:00 in whole milliseconds.
  static std::string GetMillisecondStamp();

  std::string GetDeveiceId(bool havePermission);
  void InitTxtFile();
  void InitTovuTxt();
  void ReadTovuTxt();
  void CallFcm();
  void InitFCMDay();

private:
  void CheckConfig() const;
  void OnVideoEnd();
  HYKBConfig config_;
  bool finished_ = false;
};
