// A BrowseBox with up to four buttons, which it greys out when their move is not possible. It tears itself down when it
// leaves the stage.
#pragma once

#include <map>

#include "game/widgets/BrowseBox.h"

namespace tillora {

class NMXPage : public BrowseBox {
 public:
  using Button = const Ref<DisplayObject>&;

  // Any of them may be empty.
  void initUI(Button prevIndexBtn, Button nextIndexBtn, Button prevPageBtn, Button nextPageBtn);

  // From 1.
  int currentPage() const { return currentPage_; }
  void setCurrentPage(int page);
  void destory();

 protected:
  void init() override;
  void setMoveEnabled(Move move, bool enabled) override;

 private:
  void wire(Move move, Button button, void (BrowseBox::*action)(), int pages);

  std::map<Move, Ref<DisplayObject>> buttons_;
};

}  // namespace tillora
