/*
 * Lets the player choose an amount of one warehouse item, sends it to the server and, on the
 * reply, brings the local records into line. init looks up the unit price and sets up the chooser,
 * whose changes redraw the total. sell picks the request by kind_, and onSold updates the item
 * list, the hall and the balance without loading them again.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativeSalePanel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/CooperativeInfo.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kSaleEnlarge = 1.2;

}  // namespace

CooperativeSalePanel::CooperativeSalePanel(int id, int num, int kind, int index, IFarmApplication& app,
                                           Weak<CooperativePanel> hall, Ref<MineModel> mineModel)
    : id_(id),
      num_(num),
      kind_(kind),
      index_(index),
      app_(app),
      hall_(std::move(hall)),
      mineModel_(std::move(mineModel)) {}

// The team's warehouse sells at the first list's prices, the own items at the second's, as the file names them.
int CooperativeSalePanel::unitPrice(int kind, int id) {
  // Kind 1 reads the team list; any other kind reads the list of own items.
  const bool team = kind == 1;
  const Xml list = CooperativeInfo::xml().child(team ? "self_warehouse_salelist" : "cooperation_tool_salelist");
  for (const Xml& sale : list.children(team ? "self_warehouse_sale" : "cooperation_tool_sale")) {
    if (const Xml item = sale.childWhere("itemlist", "itemId", toText(id))) return item.value("num").toInt();
  }
  return 0;
}

void CooperativeSalePanel::init() {
  MineViewBase::init();
  setName("CooperativeSalePanel");
  _scale *= kSaleEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("CooperativeSalePanel"));
  initBtn(&skin_->child("closeBtn"));
  initBtn(&skin_->child("saleBtn"));
  // The price must be known before draw runs, since the total is the chosen amount times price_.
  price_ = unitPrice(kind_, id_);
  chooser_.initUI(&skin_->child("leftBtn"), &skin_->child("rightBtn"), &skin_->text("num"));
  chooser_.setTxtInput();
  chooser_.setTextChangeFun(weak(this, &CooperativeSalePanel::draw));
  chooser_.setValue(num_);
  chooser_.setMax(num_);
  chooser_.setMin(1);
  skin_->text("saleBtn/cT").setText(kind_ == 1 ? "出售" : "贡献");
  draw();
}

void CooperativeSalePanel::draw() {
  // Widening to 64 bits before the multiplication keeps a large amount at a high price from
  // overflowing int.
  const int64_t total = int64_t{chooser_.getValue()} * price_;
  skin_->text("price").setText((kind_ == 1 ? "社团金币:" : "个人贡献:") + toText(total));
}

void CooperativeSalePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const DisplayObject* parent = button->parent();
  // The button holds a label, cT, so the touch may arrive from a child; the parent's name is
  // checked too.
  if (button->name() == "saleBtn" || (parent && parent->name() == "saleBtn")) sell();
}

void CooperativeSalePanel::sell() {
  // The amount is fixed here and captured, so the reply books what was sent even if the chooser
  // has changed since.
  const int sold = std::max(1, chooser_.getValue());
  const Callback<const Value&> done = weak(this, [this, sold](const Value&) { onSold(sold); });
  if (kind_ == 1) {
    mineModel_->getSocietyTeamSale(id_, sold, done);
  } else {
    mineModel_->getSocietySelfSale(id_, sold, done);
  }
}

void CooperativeSalePanel::onSold(int sold) {
  const Value items = mineModel_->_cooperativeWarehouseList["item_list"];
  const Value item = index_ >= 1 && static_cast<size_t>(index_) <= items.size() ? items[index_ - 1] : Value();
  // The list may have changed while the request ran, so the place must still hold the same id.
  // Selling 5 of 5 at index_ 3 erases offset 2; selling 5 of 8 leaves 3.
  if (item.isMap() && item["id"].toInt() == id_) {
    if (item["num"].toInt() == sold) {
      items.items().erase(items.items().begin() + (index_ - 1));
    } else {
      item.set("num", item["num"].toInt() - sold);
    }
  }
  // The own items are the mine's warehouse: what was given leaves it, and its room with it.
  if (kind_ == 2) mineModel_->updateItemNum(id_, -sold);
  if (const Ref<CooperativePanel> hall = hall_.lock())
    hall->onSocietyWarehouse(kind_, mineModel_->_cooperativeWarehouseList);
  const int64_t gained = int64_t{sold} * price_;
  app_.showAlert("出售成功，获得" + toText(gained) + (kind_ == 1 ? "个社团金币" : "点个人贡献"));
  if (kind_ == 1) {
    mineModel_->_cooperativeList.set("coin", mineModel_->_cooperativeList.coin() + gained);
  } else {
    const Value base = mineModel_->_cooperativeList.baseInfo();
    // Without a base record there is no contribution to add to, and the panel still closes.
    if (base.isMap()) base.set("contribution", base["contribution"].toInt64() + gained);
  }
  closePanel();
}

}  // namespace tillora
