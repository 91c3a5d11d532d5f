// Lets the host choose the frame around their portrait, from tabs and pages of ten.
#pragma once

#include "game/control/http/RequestEvent.h"
#include "game/modules/common/DreamyArenaViewBase.h"
#include "game/modules/personinfo/HeadFrameData.h"

namespace tillora {

class SelectBoxCtrl;

class HeadFramePanelCtrl final : public DreamyArenaViewBase {
 public:
  // Raised on the application once the host's record has the new frame.
  static constexpr EventType HEAD_FRAME_CHANGE = "HeadFrameChange";

  using DreamyArenaViewBase::DreamyArenaViewBase;

  void show() override;
  void closeView() override;

 private:
  void onClick(MouseEvent& click) override;
  void request(std::string_view path, const RequestParams& form, Callback<const Value&> onAnswer);
  void onIndex(const Value& answer);
  void showRegion();
  void useSelected();

  void chooseTab(int tab);
  void refresh(int page = 0);
  void showTabs();
  MovieClip& cell(int index) const;
  void fillCell(MovieClip& cell, const HeadFrame& frame);
  // Of the cells of this page; -1 for none.
  void select(int index);

  HeadFrameData data_;
  Ref<SelectBoxCtrl> ownedOnly_;
  std::vector<HeadFrame> list_;  // Of the current tab and filter.
  int tab_ = 0;
  int page_ = 0;
  int pageCount_ = 0;
  int selectedId_ = 0;
};

}  // namespace tillora
