// The summary of a miner's unlocked bonuses, five lines to a page, the total rank and stamina first. The opener sets
// `_data` before show(): texts for the totals, then the summary's entries.
#pragma once

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class DreamyArenaMinerAttributeDescribeView final : public DreamyArenaViewBase {
 public:
  static constexpr int ROWS = 5;

  explicit DreamyArenaMinerAttributeDescribeView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  void show() override;
  Value _data = Value::list();
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  // The text of one line.
  static std::string lineText(const Value& line);

 private:
  void init() override;
  void onClick(MouseEvent& click) override;
  void reset();
  void hideRows();
  void refresh();

  int page_ = 1;
  int pageCount_ = 1;
};

}  // namespace tillora
