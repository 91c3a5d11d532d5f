/*
 * Keeps the fetched ranking in list_ and draws one page of it into a fixed set of rows. init draws
 * the rows empty and asks the model for the ranking; the answer is filtered, sorted and drawn over
 * them. A row button carries only its row number, so drawing and opening a card both combine it
 * with page_ to reach a team. An open card holds its team in cardTeam_, which the report uses.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativeRankPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr int kMedals = 3;

}  // namespace

CooperativeRankPanel::CooperativeRankPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void CooperativeRankPanel::init() {
  MineViewBase::init();
  setName("CooperativeRankPanel");
  _scale *= kEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("CooperativeRankPanel"));
  for (const char* name : {"closeBtn", "btntzLess", "btntzNext"}) initBtn(&skin_->child(name));
  for (int row = 1; row <= PAGE_SIZE; ++row) initBtn(&skin_->child("btnTzLook" + toText(row)));
  drawPage();
  // Both page buttons stay off until the ranking arrives. This follows drawPage because that call
  // hands the same buttons to the pager.
  StyleUtil::disable(&skin_->child("btntzLess"));
  StyleUtil::disable(&skin_->child("btntzNext"));
  mineModel_->getSocietyRanK(weak(this, &CooperativeRankPanel::onSocietyRanK));
}

void CooperativeRankPanel::onSocietyRanK(const Value& answer) {
  // Starting from a new list means a second answer replaces the ranking instead of adding to it.
  list_ = Value::list();
  for (const Value& team : answer["rank_list"].values()) {
    if (team.isMap()) {
      list_.push(team);
    } else {
      Debugger::log("co-op ranking entry skipped: ", team);
    }
  }
  coop::sortRanking(list_);
  drawPage();
}

void CooperativeRankPanel::drawPage() {
  const coop::Page shown =
      coop::drawPager(*skin_, static_cast<int>(list_.size()), PAGE_SIZE, page_, "pageT", "btntzLess", "btntzNext");
  page_ = shown.page;
  const std::string most = toText(TeamBaseInfo(mineModel_->_cooperativeList.baseInfo()).maxTeamMember());
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    const std::string n = toText(row);
    // Ranks count from 1 across pages: row 3 of page 2 is (2 - 1) * 7 + 3 = 10, stored at
    // list_[9]. The page_ test below keeps a page under 1 from giving a negative index.
    const int rank = (page_ - 1) * PAGE_SIZE + row;
    const TeamSummary team(page_ >= 1 && rank <= static_cast<int>(list_.size()) ? list_[rank - 1] : Value());
    // Cleared for each row before the team is known, which is why the empty-row branch does not
    // name this field.
    skin_->text("masterT" + n).setText("");
    MovieClip& medal = skin_->clip("rankT" + n);
    medal.setVisible(static_cast<bool>(team));
    skin_->child("btnTzLook" + n).setVisible(static_cast<bool>(team));
    if (!team) {
      for (const char* text : {"serialIdT", "nameT", "lvT", "numT"}) skin_->text(text + n).setText("");
      continue;
    }
    // Ranks 1 to 3 show the frame of the same number. Later ones share frame 4, where the rank is
    // written as text.
    medal.gotoAndStop(rank <= kMedals ? rank : kMedals + 1);
    if (rank > kMedals) medal.text("rankNum").setText(toText(rank));
    skin_->text("serialIdT" + n).setText(toText(team.serialId()));
    skin_->text("nameT" + n).setText(StringUtil::htmlUnescape(team.shownName()));
    skin_->text("lvT" + n).setText(toText(team.teamLv()));
    skin_->text("numT" + n).setText(team.hasMemberCount() ? toText(team.memberCount()) + "/" + most : "");
    skin_->text("masterT" + n).setText(coop::shortName(team.leaderName()));
    EmbedFont::useEmbedFont(&skin_->text("nameT" + n));
    EmbedFont::useEmbedFont(&skin_->text("masterT" + n));
  }
}

void CooperativeRankPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string& name = button->name();
  if (coop::turnPage(name, "btntzLess", "btntzNext", page_)) {
    drawPage();
  } else if (name.starts_with("btnTzLook")) {
    openCard(coop::numberAfter(name, "btnTzLook"));
  } else if (name == "closeDetailPanel") {
    closeCard();
  } else if (name == "reportBt" && card_) {
    coop::report(report_, TeamSummary(cardTeam_));
  }
}

void CooperativeRankPanel::openCard(int row) {
  // One card at a time: a second press is ignored until closeCard resets card_.
  if (card_) return;
  const int rank = (page_ - 1) * PAGE_SIZE + row;
  if (row < 1 || rank < 1 || rank > static_cast<int>(list_.size())) return;
  cardTeam_ = list_[rank - 1];
  card_ = addChild(art::clip("cooperativeDetailPanel"));
  card_->setName("cooperativeDetailPanel");
  coop::showTeamCard(*card_, TeamSummary(cardTeam_));
  initBtn(&card_->child("closeDetailPanel"));
  initBtn(&card_->child("reportBt"));
}

void CooperativeRankPanel::closeCard() {
  if (card_) removeChild(card_);
  // The null reference lets openCard work again and stops the report branch in onTouchEnd.
  card_ = nullptr;
}

}  // namespace tillora
