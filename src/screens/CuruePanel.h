#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/CurueItem.h"

/// A test display: a hundred bars of made-up values; U makes new ones.
class CuruePanel : public platform::Component {
  TF_COMPONENT(CuruePanel)
public:
  static constexpr int kBars = 100;

  float times = 1;                                  ///< scale of every bar
  platform::Color barColor{0.94f, 0.28f, 0.44f, 1}; ///< colour of the bars
  platform::Ref<platform::GridLayoutGroup> grid;    ///< holds the bars
  platform::Ref<platform::GameObject> itemObj;      ///< template of one bar
  std::vector<float> valueList;                     ///< the values
  std::vector<platform::Ref<CurueItem>> itemList;   ///< the bars, in order

  void Start() override;
  void Update() override;

private:
  /// k + a random whole number in lo..hi, for k = 0..99.
  void FillValues(int lo, int hi);
};
