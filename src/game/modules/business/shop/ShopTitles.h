// The titles of the shop's three pages.
#pragma once

#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/TitleElement.h"

namespace tillora {

// The plain case, with the icon at the shared middle. The other two titles count from the same
// point, so moving kIconMiddle moves all three.
class ShopTitle : public TitleElement {
 public:
  using TitleElement::TitleElement;

 private:
  void layetIcon() override { centerIconAt(kIconMiddle); }
};

class SeedTitle : public TitleElement {
 public:
  using TitleElement::TitleElement;

 private:
  void init() override {
    TitleElement::init();
    setLabelPostionOffset(business::scaled(2), 0);
  }
  void layetIcon() override { centerIconAt(kIconMiddle - Point(0, 1)); }
};

// Takes its label shift from SeedTitle::init(); its icon offset replaces SeedTitle's and does not
// add to it.
class CashTitle final : public SeedTitle {
 public:
  using SeedTitle::SeedTitle;

 private:
  void layetIcon() override { centerIconAt(kIconMiddle + Point(4, 3)); }
};

}  // namespace tillora
