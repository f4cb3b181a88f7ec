#pragma once
#include "platform/object/Component.h"

/// Fills its object with catalogue items of the maker's other titles, in catalogue order.
class MoreGamesRow : public platform::Component {
  TF_COMPONENT(MoreGamesRow)
public:
  int count = 3;     ///< how many titles
  bool isKb = false; ///< the items open the HYKB store app on store builds

  void Start() override;
};
