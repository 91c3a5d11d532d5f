/*
 * Draws miner types from configuration and links the panels that show them. Each panel's init
 * loads a skin, and touches open the next pop-up: the super miners' introduction leads to the
 * paged list, and an item of that list to the recruitment card, which gets a type id and looks the
 * type up itself. Of the player's data only the ids of the miners owned are read, once, when the
 * list is set up.
 */
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"

#include <algorithm>
#include <array>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MineHelpSheets.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kAttributeTip[] = "工人的属性可以强化，括号内就是该工人强化后可达到的属性上限。";

void showPicture(IFarmApplication& app, Container& holder, const std::string& url, int width, int height) {
  // Pages reuse the same holders, so the picture of the type shown before has to go first.
  holder.removeChildren();
  auto picture = make<NatImage>(&app);
  picture->setLink(url, width, height);
  holder.addChild(picture);
}

}  // namespace

std::string minertype::rangeText(int min, int max, int upgraded) {
  // For 10, 40 and 55 the text is "10/40 (55)".
  return toText(min) + "/" + toText(max) + " (" + toText(upgraded) + ")";
}

std::string minertype::starEffect(int star) {
  static constexpr std::array<const char*, 5> kEffects = {
      "1星效果:可以开采到石矿", "2星效果:每次开可采出石、铁矿中的一种", "3星效果：每次开可采出石、铁、铜矿中的一种",
      "4星效果：每次开可采出石、铁、铜、银矿中的一种", "5星效果：每次开可采出石、铁、铜、银、金矿中的一种"};
  // The range check comes before the index, so star 0 and star 6 both give an empty text.
  return star >= 1 && star <= 5 ? kEffects[static_cast<size_t>(star - 1)] : "";
}

// ---- The shop's card.

MinerInfoPanel::MinerInfoPanel(IFarmApplication& app, Ref<MineModel> mineModel, Ref<MinerCfgVO> type)
    : app_(app), mineModel_(std::move(mineModel)), type_(std::move(type)) {}

void MinerInfoPanel::init() {
  MineViewBase::init();
  setName("MinerInfoPanel");
  skin_ = addChild(art::clip("MinerInfoView"));
  if (!type_) return;
  const MinerCfgVO& type = *type_;
  skin_->text("nameTf").setText(type.name);
  // Each prefix takes the suffixes 0, 1 and 2 for minimum, maximum and upgraded maximum, so
  // "zjTf_1" shows pkMax.
  const std::array<std::pair<const char*, std::array<int, 3>>, 5> rows = {{
      {"zjTf_", {type.pkMin, type.pkMax, type.pkMax_new}},
      {"xbTf_", {type.treasureMin, type.treasureMax, type.treasureMax_new}},
      {"tlTf_", {type.powerMin, type.powerMax, type.powerMax_new}},
      {"xlTf_", {type.eficiencyMin, type.eficiencyMax, type.eficiencyMax_new}},
      {"fzTf_", {type.loadMin, type.loadMax, type.loadMax_new}},
  }};
  for (const auto& [prefix, values] : rows) {
    for (size_t k = 0; k < 3; ++k) skin_->text(prefix + toText(double(k))).setText(toText(values[k]));
  }
  skin_->text("infoTf").setText(type.desc);
  skin_->text("skillTf").setText(type.skilldes);
  static_cast<MovieClip&>(skin_->child("starMc")).gotoAndStop(type.star);
  showPicture(app_, static_cast<Container&>(skin_->child("container")), type.imgURL, 200, 200);
  skin_->child("closeBt").addEventListener(MouseEvent::CLICK, this, &MinerInfoPanel::onClose);
  skin_->child("ruleBt").addEventListener(MouseEvent::CLICK, this, &MinerInfoPanel::onRule);
}

void MinerInfoPanel::destory() {
  // Takes off the two listeners that init added; a listener added there needs its counterpart
  // here.
  skin_->child("closeBt").removeEventListener(MouseEvent::CLICK, this, &MinerInfoPanel::onClose);
  skin_->child("ruleBt").removeEventListener(MouseEvent::CLICK, this, &MinerInfoPanel::onRule);
}

void MinerInfoPanel::onClose(MouseEvent&) { closePanel(); }

void MinerInfoPanel::onRule(MouseEvent&) { showMinePopup(app_, make<MinerAttributeInfoPanel>()); }

// ---- The recruitment's card.

WorkerDetailPanel::WorkerDetailPanel(int typeId, IFarmApplication& app) : typeId_(typeId), app_(app) {}

void WorkerDetailPanel::init() {
  MineViewBase::init();
  setName("WorkerDetailPanel");
  skin_ = addChild(art::clip("workerDetailPanel"));
  initBtn(&skin_->child("closeBtn"));
  initBtn(&skin_->child("skillBtn"));
  // type_ stays null for an unknown id; the card is then left unfilled, and onTouchEnd ignores the
  // skill button.
  type_ = MineCfg::getMinerCfg(typeId_);
  if (!type_) return;
  const MinerCfgVO& type = *type_;
  skin_->text("minerName").setText(type.name);
  skin_->text("proValue").setText(minertype::rangeText(type.pkMin, type.pkMax, type.pkMax_new));
  skin_->text("treasureText").setText(minertype::rangeText(type.treasureMin, type.treasureMax, type.treasureMax_new));
  skin_->text("powerText").setText(minertype::rangeText(type.powerMin, type.powerMax, type.powerMax_new));
  skin_->text("eficiencyText")
      .setText(minertype::rangeText(type.eficiencyMin, type.eficiencyMax, type.eficiencyMax_new));
  skin_->text("loadText").setText(minertype::rangeText(type.loadMin, type.loadMax, type.loadMax_new));
  skin_->text("proTitle").setText("");
  skin_->text("starText").setText(minertype::starEffect(type.star));
  skin_->text("descri").setText(type.desc);
  static_cast<MovieClip&>(skin_->child("star")).gotoAndStop(type.star);
  showPicture(app_, static_cast<Container&>(skin_->child("picture")), type.imgURL, 84, 120);
  // The tip is registered with the application under TIP_GROUP, not with the skin, so destory has
  // to clear the group.
  app_.registerToolTips(&skin_->child("btnRule"), kAttributeTip, TIP_GROUP);
  // The button shows only for types with a skill, whose description onTouchEnd puts in a pop-up.
  skin_->child("skillBtn").setVisible(type.skill == 1);
}

void WorkerDetailPanel::destory() { app_.clearGroupToolTips(TIP_GROUP); }

void WorkerDetailPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() != "skillBtn" || !type_) return;
  auto popup = PopupPanel::create(PopupPanel::POPUP_PK_RESULT_PANEL);
  popup->initBtnEx("closeBtn");
  popup->initText("text", type_->skilldes);
  showMinePopup(app_, popup);
}

// ---- The super miners.

SuperMinerDetailPanel::SuperMinerDetailPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void SuperMinerDetailPanel::init() {
  MineViewBase::init();
  setName("SuperMinerDetailPanel");
  skin_ = addChild(art::clip("superMinerDetailPanel"));
  for (const char* name : {"closeBtn", "detailBtn", "supperMinerListBtn"}) initBtn(&skin_->child(name));
}

void SuperMinerDetailPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "detailBtn") {
    auto rules = PopupPanel::create(PopupPanel::POPUP_RECRUIT_DETAIL_PANEL);
    rules->initBtnEx("closeBtn");
    showMinePopup(app_, rules);
  } else if (button->name() == "supperMinerListBtn") {
    // The list goes up before this panel closes; the rules pop-up, by contrast, leaves this panel
    // open.
    showMinePopup(app_, make<SuperMinerListPanel>(app_, mineModel_));
    closePanel();
  }
}

SuperMinerListPanel::SuperMinerListPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void SuperMinerListPanel::init() {
  MineViewBase::init();
  setName("SuperMinerListPanel");
  skin_ = addChild(art::clip("superMinerListPanel"));
  for (const char* name : {"closeBtn", "btn_left", "btn_right"}) initBtn(&skin_->child(name));
  for (int i = 1; i <= PAGE_SIZE; ++i) {
    // The whole item is the button, and its "MinerBtn" part acts. Only its named parts take the pointer, so that a
    // release that the shrunk item no longer covers is the pointer leaving that part, which acts as well.
    auto& item = static_cast<Container&>(skin_->child("item" + toText(i)));
    for (int k = 0; k < item.numChildren(); ++k) {
      const Ref<DisplayObject> child = item.getChildAt(k);
      if (child->name().empty()) child->setMouseEnabled(false);
    }
    initBtn(&item);
  }
  // A snapshot of the ids owned: a miner gained while the list is open is not marked until the
  // list is opened again.
  for (const Value& miner : mineModel_->_homeData.miner().values()) owned_.push_back(miner["id"].toInt());
  types_ = MineCfg::getSuperMinerArr();
  // Rounds up in whole numbers: 23 types give (23 + 9) / 10 = 3 pages. With no types one page
  // still remains, so pageCount_ is at least 1.
  pageCount_ = std::max(1, static_cast<int>((types_.size() + PAGE_SIZE - 1) / PAGE_SIZE));
  drawPage();
}

// Items count from 1 and pages from 0: item 3 on the second page is types_[1 * 10 + 3 - 1], entry
// 12. An empty item gives 0, which onTouchEnd takes as nothing to open.
int SuperMinerListPanel::typeOf(int item) const {
  const size_t k = static_cast<size_t>(page_ * PAGE_SIZE + item - 1);
  return item >= 1 && item <= PAGE_SIZE && k < types_.size() ? types_[k]->id : 0;
}

void SuperMinerListPanel::drawPage() {
  // page_ counts from 0, the label from 1.
  skin_->text("pageText").setText(toText(page_ + 1));
  for (int i = 1; i <= PAGE_SIZE; ++i) {
    auto& item = static_cast<Container&>(skin_->child("item" + toText(i)));
    const size_t k = static_cast<size_t>(page_ * PAGE_SIZE + i - 1);
    item.setVisible(k < types_.size());
    // The last page may be part full; its remaining items are hidden and keep their old picture
    // unseen.
    if (k >= types_.size()) continue;
    const MinerCfgVO& type = *types_[k];
    auto& icon = static_cast<Container&>(item.child("MinerIcon"));
    showPicture(app_, icon, type.headURL, 90, 90);
    StyleUtil::setEnabled(&icon, std::ranges::find(owned_, type.id) == owned_.end());
  }
}

void SuperMinerListPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string& name = button->name();
  if (name == "btn_left") {
    // Turning stops at either end; page_ changes before drawPage, which reads it.
    if (page_ > 0) --page_, drawPage();
  } else if (name == "btn_right") {
    if (page_ + 1 < pageCount_) ++page_, drawPage();
  } else if (name.find("MinerBtn") != std::string::npos) {
    // The part that acts is a child of its item, whose name gives the number: "item7" gives 7. The
    // parent's name needs at least four characters, or substr throws.
    const DisplayObject* item = button->parent();
    const int index = item ? parseInt(std::string_view(item->name()).substr(4)) : 0;
    if (const int type = typeOf(index)) showMinePopup(app_, make<WorkerDetailPanel>(type, app_));
  }
}

}  // namespace tillora
