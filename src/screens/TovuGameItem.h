#pragma once
#include <optional>

#include "core/EGameType.h"
#include "core/TovuGameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// One title of the maker's catalogue in a list: icon, name, introduction and an "AD" tag; a tap
/// opens its store page.
class TovuGameItem : public platform::Component {
  TF_COMPONENT(TovuGameItem)
public:
  bool isKb = false;                       ///< open the title in the HYKB store app (store builds)
  EGameType gameType = EGameType::None;    ///< the title (not read: `data` says which)
  std::optional<TovuGameData> data;        ///< the title shown
  platform::Ref<platform::Button> btn;     ///< the whole item
  platform::Ref<platform::Image> icon;     ///< the title's icon
  platform::Ref<platform::Text> name;      ///< its name
  platform::Ref<platform::Text> introduce; ///< its one-line introduction
  platform::Ref<platform::Text> adText;    ///< "AD" in the player's language

  void Start() override { BtnEvent(); }
  /// Shows `gameData`.
  void Init(const TovuGameData& gameData);
  void BtnEvent();
  /// Opens the title's page in the store of this build.
  void OnClick();
};
