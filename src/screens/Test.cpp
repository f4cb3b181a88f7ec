/*
 * Gives debug builds of the game keys that bring up the message boxes, the promotion panel and a
 * short tip for trying them out. Nothing happens unless Main has isDebug set, which is read anew
 * each frame.
 */
#include "screens/Test.h"

#include <random>

#include "core/Main.h"
#include "core/UConst.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/AdsPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/UIManager.h"

const platform::TypeInfo& Test::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<Test>("Test", &Component::StaticType()).Build();
  return info;
}

namespace {
// Both ends can come up: 0 and 9 give one of ten values. The generator is seeded once, on the
// first call, and kept for later ones.
int RandomBelow(int lo, int hi) {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(lo, hi)(random);
}
} // namespace

void Test::Update() {
  if (!Main::Instance()->isDebug) return;
  using platform::Input;
  UIManager* ui = UIManager::Instance();
  if (Input::GetKeyDown("O"))
    if (MessageBoxUI* box = ui->GetMessageBoxUI())
      box->ShowMessageOneBtn(
          "内容", [] { platform::Log::Info("点击好的"); }, "好的");
  if (Input::GetKeyDown("T"))
    if (MessageBoxUI* box = ui->GetMessageBoxUI())
      box->ShowMessageTwoBtn(
          "测试测试测试测试测", "确定", "取消", [] { platform::Log::Info("点击确定按钮"); },
          [] { platform::Log::Info("点击取消按钮"); });
  if (Input::GetKeyDown("A"))
    if (AdsPanel* ads = ui->GetPanel<AdsPanel>("AdsPanel")) ads->ShowAds();
  // The values 0 to 5 out of 0 to 9 give the short text, six times in ten on average; otherwise
  // the long text ends in a number from 1 to 9999.
  if (Input::GetKeyDown("B"))
    if (auto* tip = ui->GetPanel<MessageTipUI>(std::string(UConst::MessageTipUI_PrefabName)))
      tip->ShowTip(
          RandomBelow(0, 9) < 6 ? "123" : "好好学习天天向上，金币 + " + std::to_string(RandomBelow(1, 9999)), 1);
}
