#pragma once
#include <string>
#include <string_view>

/// Keys, layer names, event names, resource folders and panel names every user writes the same.
struct UConst {
  static constexpr std::string_view KEY_IS_CHAPTER_OPEN = "IsChapterOpen{0}";
  static constexpr std::string_view KEY_CHAPTER_MAX_LEVEL_ID = "Chapter{0}MaxLevel";
  static constexpr std::string_view KEY_CHAPTER_NAME = "ChpaterName{0}";
  static constexpr std::string_view KEY_SHOW_STORY = "ShowStory";
  static constexpr std::string_view Layer_Player = "Player";
  static constexpr std::string_view Layer_Key = "Key";
  static constexpr std::string_view Layer_Monster = "Monster";
  static constexpr std::string_view Event_Game_State_Change = "event_game_state_change";
  /// A request to play an effect; its one argument is the clip's name under "Sound/" (std::string).
  static constexpr std::string_view Event_Play_Sound = "event_play_sound";
  static constexpr std::string_view TipDataImagePath = "UI/Art/AdsImage/";
  static constexpr std::string_view TovuGameIconPath = "UI/Art/ICON/";
  static constexpr std::string_view EnterGameNumber = "EnterGameNumber_u";
  static constexpr std::string_view APP_ID = "";
  static constexpr std::string_view AdsPanel_PrefabName = "AdsPanel";
  static constexpr std::string_view MessageBoxUI_PrefabName = "MessageBoxUI";
  static constexpr std::string_view MessageTipUI_PrefabName = "MessageTipUI";
  static constexpr std::string_view Item_TovuGameItem = "TovuGameItem";
  static constexpr std::string_view UM_Event_RewardVideo_KirraAds = "RewardVideo_KirraAds";
  static constexpr std::string_view UM_Event_RewardVideo_Admob = "RewardVideo_Admob";
  static constexpr std::string_view UM_Event_RewardVideo_GDT = "RewardVideo_GDT";
  static constexpr std::string_view Event_HYKBLogicFinish = "HYKB_LogicFinish";

  /// `key` with "{0}" replaced by `n` in decimal.
  static std::string Format(std::string_view key, int n) {
    std::string out(key);
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
  }
};
