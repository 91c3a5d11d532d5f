/*
 * Runs the window where keys or golden power buy equipment from three furnaces, with a refine tab
 * for decomposing and locking equipment and two small windows for exchanging keys and reading the
 * odds. A tap reaches draw, which checks the limit and the price and sends a request; onDrawn
 * books the answer in the shared MineModel and starts the boxes. From there the boxes' own events
 * drive the show: closeAll leads to onBoxClosed, then openSingle or openTen, and onBoxOpened
 * reveals the rest. boxRow_, markedBox_, wonId_ and openKind_ carry the result between those
 * steps, and no draw starts while boxes play or openTimer_ is pending.
 */
#include "game/modules/mainscene/mine/equip/EquipRongLuPanel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/GroupSelectBoxCtrl.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/equip/GunDongText.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StringUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The art is drawn at full size and shown smaller.
constexpr double kViewScale = 0.8;
// Side of the square, used as both width and height, that an equipment picture is given in
// putPicture.
constexpr int kPictureBox = 60;
// Tabs below this number are furnaces and share the boxes, the ticker and the player's own
// records; code that tests tab_ against it takes the remaining tabs as the refine side.
constexpr int kDrawPages = 3;
constexpr int kTabs = 5;
constexpr double kAlertTime = 2000;
constexpr double kSelfRecordDelay = 1000;
// Pause between the last box closing and the next opening. openTen skips a box that is still past
// frame 1 when the pause ends.
constexpr double kOpenDelay = 200;
constexpr double kYieldsDelay = 1200;
// Both names must match what the box clips dispatch. Without the first, a single draw shows just
// its marked box; without the second, closed boxes do not open again for the new result.
constexpr char kBoxOpenOver[] = "BoxOpenOverEvent";
constexpr char kBoxCloseOver[] = "BoxCloseOverEvent";

// What one furnace takes and gives back. A draw costs one unit and a ten draw costs ten, so the
// unit price is not stored; the essence fields are what each kind of draw adds towards golden
// power.
struct Price {
  int material;  // 0 for golden power.
  const char* shortage;
  int essenceOnce;
  int essenceTen;
};
// Indexed by furnace number, so the rows must stay in the order of the tabs. The golden row earns
// no essence because onDrawn does not read those fields for a furnace without a key.
constexpr Price kPrices[kDrawPages] = {{EquipRongLuPanel::BRONZE_KEY, "青铜钥匙不足", 3, 30},
                                       {EquipRongLuPanel::MITHRIL_KEY, "秘银钥匙不足", 20, 200},
                                       {0, "金鼎灵力不足", 0, 0}};

// The two record sources count furnaces differently, so the caller passes the number its source
// starts at. Type 1 with first 0 is index 1, the second name; type 1 with first 1 is index 0, the
// first name. A number outside the three gets the fallback name.
std::string furnaceName(int type, int first) {
  static constexpr const char* kNames[] = {"青铜熔炉", "秘银熔炉", "金鼎熔炉"};
  const int at = type - first;
  return at >= 0 && at < 3 ? kNames[at] : "神秘熔炉";
}

// The head goes into the html unchanged, so a caller that puts a player's text in it must escape
// that text first, as worldLine does.
std::string drawnLine(const std::string& head, const Xml& cfg) {
  return "<a>" + head + "<font color='" + EquipRongLuPanel::qualityColour(cfg.value("pinzhi").toInt()) + "'>" +
         cfg.attribute("name") + "</font></a>";
}

void putPicture(IFarmApplication& app, Container& holder, const std::string& url) {
  // Emptied before the url is tested, so a reused holder does not keep the last item's picture
  // when the new one has none.
  holder.removeChildren(true);
  if (url.empty()) return;
  auto picture = make<NatImage>(&app);
  picture->setLink(url, kPictureBox, kPictureBox);
  holder.addChild(picture);
}

int intSetting(std::string_view element) { return Addon::xml().child(element).value("num").toInt(); }

}  // namespace

EquipRongLuPanel::EquipRongLuPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

// ---- Rules.

std::string EquipRongLuPanel::qualityColour(int quality) {
  static constexpr const char* kColours[] = {"#000000", "#66CC00", "#0066CC", "#FF00FF", "#FF9900"};
  // Qualities count from 1 while the table counts from 0: quality 3 takes index 2, #0066CC.
  // Anything outside 1 to 5 falls back to black instead of reading past the table.
  return quality >= 1 && quality <= 5 ? kColours[quality - 1] : "#0";
}

// The same colours as qualityColour, as numbers for setTextColor rather than html text. The two
// tables must change together, or an item's name differs in colour between its box and its record
// line.
uint32_t EquipRongLuPanel::qualityTextColour(int quality) {
  static constexpr uint32_t kColours[] = {0x000000, 0x66CC00, 0x0066CC, 0xFF00FF, 0xFF9900};
  return quality >= 1 && quality <= 5 ? kColours[quality - 1] : 0x000000;
}

// Turns tick positions into the quality list sent with a draw, counting from 1. Ticks of false,
// true, true become "2_3"; with nothing ticked the text is empty.
std::string EquipRongLuPanel::resolveText(const std::vector<bool>& ticked) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < ticked.size(); ++i) {
    if (ticked[i]) parts.push_back(toText(static_cast<int>(i) + 1));
  }
  return join(parts, "_");
}

// Reads tokens of id, a capital X and a count, parted by spaces, and adds up repeated ids in the
// order they first appear. "12X3 15X1 12X2" gives 12 with 5 and 15 with 1. Empty tokens, as from
// doubled spaces, are passed over, and one without an X is logged and skipped while the others
// still count.
std::vector<EquipRongLuPanel::Yield> EquipRongLuPanel::parseYields(std::string_view text) {
  std::vector<Yield> sums;
  for (const std::string& token : split(std::string(text), " ")) {
    if (token.empty()) continue;
    const size_t at = token.find('X');
    if (at == std::string::npos) {
      Debugger::log("equipment furnace: a yield without a count, " + token, LogType::SYSTEM);
      continue;
    }
    const int id = Value(token.substr(0, at)).toInt();
    const int num = Value(token.substr(at + 1)).toInt();
    auto found = std::ranges::find_if(sums, [id](const Yield& yield) { return yield.id == id; });
    if (found == sums.end()) {
      sums.push_back({id, num});
    } else {
      found->num += num;
    }
  }
  return sums;
}

std::string EquipRongLuPanel::worldLine(const Value& record) {
  const Xml cfg = MineCfg::getEquipByID(record["id"].toInt());
  // An empty line tells onWorldRecords to leave the record out, so unknown equipment does not put
  // a blank row in the ticker.
  if (!cfg) return "";
  const std::string raw = record["name"].textOr();
  const std::string name = raw.empty() ? "匿名玩家" : StringUtil::htmlEscape(raw);
  return drawnLine("恭喜 [" + name + "] 在 " + furnaceName(record["type"].toInt(), 0) + " 中抽取了", cfg);
}

// Own records count furnaces from 1, unlike the world records, which is why onDrawn passes its
// furnace number plus one.
std::string EquipRongLuPanel::selfLine(int type, int id) {
  const Xml cfg = MineCfg::getEquipByID(id);
  if (!cfg) return "";
  return drawnLine("您在 " + furnaceName(type, 1) + " 中抽取了", cfg);
}

void EquipRongLuPanel::takeYields(const std::string& text) {
  // The materials enter the model at once and just the message waits, so counts drawn right after
  // a draw already include them.
  const std::vector<Yield> yields = parseYields(text);
  if (yields.empty()) return;
  std::string message = "默认分解获得:\n";
  for (const Yield& yield : yields) {
    mineModel_->addEquipSystemItem(yield.id, yield.num);
    message += MineModel::getEquipItemName(yield.id) + "x" + toText(yield.num) + "\n";
  }
  // The toast comes after the panel may have closed; the timer keeps the panel until then.
  setTimeout(this, kYieldsDelay, [this, message] { app_.showAlert(message); });
}

// ---- Building.

void EquipRongLuPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("EquipRongLuView"));
  view_->setScale(kViewScale);
  // Both limits come from the add-on settings. lingQiMax_ may turn out to be zero, so drawPage and
  // onDrawn test it before they divide or take a remainder.
  freeMax_ = intSetting("equipSystemFreeTime");
  lingQiMax_ = intSetting("equipSystemMaxLingQi");
  for (const char* name : {"closeBt", "infoBt"}) initBtn(&view_->child(name));
  for (int i = 0; i < kTabs; ++i) initBtn(&view_->child("p" + toText(i) + "Bt"));
  view_->child("p4Bt").setVisible(false);
  for (int p = 0; p < kDrawPages; ++p) {
    MovieClip& shown = page(p);
    for (const char* name : {"onceBt", "tenBt", "exBt", "freeBt"}) {
      // The furnace pages do not have to carry all four buttons; one that is absent is skipped
      // here.
      if (const Ref<DisplayObject> button = shown.getChildByName(name)) initBtn(button);
    }
    std::vector<Ref<MovieClip>> ticks;
    // A tick's position is its quality minus one in resolveText, so the hidden first tick must
    // stay in the group. Dropping it would shift the others down by one quality.
    for (int i = 0; i < 3; ++i) ticks.emplace_back(&shown.clip("sel_" + toText(i)));
    ticks[0]->setVisible(false);
    resolveBoxes_.push_back(make<GroupSelectBoxCtrl>(ticks, GroupSelectBoxCtrl::Mode::Several));
  }
  page(Bronze).child("exBt").setVisible(false);
  for (int i = 0; i < BOXES; ++i) {
    MovieClip& shown = box(i);
    // These two listeners carry the whole box sequence; destory takes them off again.
    shown.addEventListener(kBoxOpenOver, this, &EquipRongLuPanel::onBoxOpened);
    shown.addEventListener(kBoxCloseOver, this, &EquipRongLuPanel::onBoxClosed);
    shown.child("item/selMc").setVisible(false);
    shown.child("item/lockMc").setVisible(false);
  }
  auto& records = view_->child<Container>("selfRecordMc");
  initBtn(&records.child("upBt"));
  initBtn(&records.child("downBt"));

  // The refine page.
  MovieClip& refine = page(REFINE_TAB);
  std::vector<Ref<MovieClip>> qualities;
  for (int i = 0; i < 5; ++i) qualities.emplace_back(&refine.clip("selGroup_" + toText(i)));
  qualities[0]->setVisible(false);
  filter_ = make<GroupSelectBoxCtrl>(qualities, GroupSelectBoxCtrl::Mode::Several);
  // Set before the listeners below are added, so filling in the starting filter does not call
  // refreshRefine once per tick. The hidden first quality is ticked too.
  filter_->setSelect(std::vector<bool>(5, true));
  for (const Ref<SelectBoxCtrl>& tick : filter_->boxes()) {
    tick->addEventListener(SelectBoxCtrl::SELECT_CHANGE, this, &EquipRongLuPanel::refreshRefine);
  }
  for (int i = 0; i < REFINE_CELLS; ++i) initBtn(&refine.child("item_" + toText(i)));
  for (const char* name : {"fenJieBt", "lockBt", "unLockBt", "upBt", "downBt"}) initBtn(&refine.child(name));
  refine.child("ziYuan_2").setVisible(false);
  refine.child("fenJieMc/zyTf_2").setVisible(false);

  mineModel_->checkLuckyPlayerRequest(weak(this, &EquipRongLuPanel::onWorldRecords));
  selfRecordTimer_ = setTimeout(this, kSelfRecordDelay, [this] {
    selfRecordTimer_ = nullptr;
    mineModel_->checkSelfRecordRequest(weak(this, &EquipRongLuPanel::onSelfRecords));
  });
  // The ticker does not exist yet, as it is made when the world records arrive. selectTab
  // therefore checks ticker_ before starting or stopping it.
  selectTab(0);
  drawSelfRecords();
}

void EquipRongLuPanel::destory() {
  // Stops what could still call into the panel: the ticker, the tick groups, both timers and the
  // listeners on boxes and child windows. The child windows are let go here, not closed.
  if (ticker_) ticker_->destory();
  ticker_ = nullptr;
  for (const Ref<GroupSelectBoxCtrl>& group : resolveBoxes_) group->destory();
  if (filter_) filter_->destory();
  clearTimer(selfRecordTimer_);
  clearTimer(openTimer_);
  for (int i = 0; i < BOXES; ++i) box(i).removeEventListeners(this);
  for (const Ref<MineViewBase>& child : children_) child->removeEventListeners(this);
  children_.clear();
}

MovieClip& EquipRongLuPanel::box(int i) const { return view_->clip("box_" + toText(i)); }
MovieClip& EquipRongLuPanel::page(int tab) const { return view_->clip("page_" + toText(tab)); }

// ---- Taps.

void EquipRongLuPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  // The order of the tests matters. The records block and the refine page both have an upBt and a
  // downBt, so the parent's name is checked before the tab decides what a button means.
  const std::string name = button->name();
  if (name == "closeBt") {
    if (const Ref<MineView> scene = app_.getMineAPI() ? app_.getMineAPI()->getMineView() : Ref<MineView>()) {
      scene->updateRedPoint();
    }
    return closePanel();
  }
  if (name == "infoBt") return openNative(make<GaiLvGongShiPanel>());
  // Matches p, one digit and Bt, so "p2Bt" selects tab 2. selectTab drops digits beyond the refine
  // tab.
  if (name.size() == 4 && name[0] == 'p' && name.ends_with("Bt")) return selectTab(name[1] - '0');
  const std::string owner = button->parent() ? button->parent()->name() : std::string();
  if (owner == "selfRecordMc") {
    // Rounds up and keeps at least one page: with 5 lines a page, 11 records would give (11 + 4) /
    // 5 = 3. A step past either end is ignored.
    const int pages = std::max(1, static_cast<int>((selfRecords_.size() + SELF_PAGE_SIZE - 1) / SELF_PAGE_SIZE));
    const int next = selfPage_ + (name == "upBt" ? -1 : 1);
    if (next >= 0 && next < pages) {
      selfPage_ = next;
      drawSelfRecords();
    }
    return;
  }
  if (tab_ < kDrawPages) {
    if (name == "exBt") return openExchange(2);
    if (name == "freeBt" || name == "onceBt" || name == "tenBt") return draw(tab_, name);
    return;
  }
  if (name.starts_with("item_")) return toggleCell(Value(name.substr(5)).toInt());
  if (name == "fenJieBt") return decompose();
  if (name == "lockBt" || name == "unLockBt") return lock(name == "lockBt");
  if (name == "upBt" || name == "downBt") {
    const int next = refinePage_ + (name == "upBt" ? -1 : 1);
    if (next < 0 || next >= refinePageCount_) return;
    refinePage_ = next;
    drawRefineCells();
    drawPreview();
  }
}

// Switches pages and puts the shared parts in the state the new tab needs. Each furnace tab starts
// with closed boxes in its own colour frame; the refine tab hides the boxes and pauses the ticker.
void EquipRongLuPanel::selectTab(int tab) {
  if (tab < 0 || tab > REFINE_TAB) return;
  tab_ = tab;
  for (int i = 0; i <= REFINE_TAB; ++i) {
    view_->clip("p" + toText(i) + "Bt").gotoAndStop(i == tab ? 2 : 1);
    page(i).setVisible(i == tab);
  }
  const bool drawing = tab < kDrawPages;
  view_->child("gunDongTfMc").setVisible(drawing);
  view_->child("selfRecordMc").setVisible(drawing);
  showBoxes(drawing);
  if (ticker_) {
    if (drawing) {
      ticker_->startGunDong();
    } else {
      ticker_->stopGunDong();
    }
  }
  if (drawing) {
    for (int i = 0; i < BOXES; ++i) {
      MovieClip& shown = box(i);
      shown.gotoAndStop(1);
      shown.child("signMc").setVisible(false);
      shown.clip("backMc").gotoAndStop(tab + 1);
    }
    // With the mark gone, a late opened event from the previous tab finds nothing to reveal.
    // Cancelling the timer likewise keeps that tab's pending result from opening in this tab's
    // boxes.
    markedBox_ = -1;
    clearTimer(openTimer_);
    drawPage(tab);
  } else {
    refreshRefine();
  }
}

void EquipRongLuPanel::showBoxes(bool shown) {
  for (int i = 0; i < BOXES; ++i) box(i).setVisible(shown);
}

void EquipRongLuPanel::drawPage(int tab) {
  if (tab < 0 || tab >= kDrawPages) return;
  MovieClip& shown = page(tab);
  const MineHomeData& home = mineModel_->_homeData;
  const int lingQi = mineModel_->jinDingLingQi();
  // The figures are read from the model and the host afresh, so the balances must be updated
  // before this is called, as onDrawn and onExchanged do.
  shown.text("zuanTf").setText(toText(static_cast<int64_t>(app_.hostPlayerCash())));
  shown.text("keyTf").setText(toText(mineModel_->getEquipSystemItemNumByID(tab == Bronze ? BRONZE_KEY : MITHRIL_KEY)));
  shown.text("jinDingNumTf").setText("金鼎灵力x" + toText(mineModel_->jinDingLingLi()));
  shown.text("stepTf").setText("金鼎精气: " + toText(lingQi) + "/" + toText(lingQiMax_));
  // Rounded down to a whole percent, which doubles as the bar's frame: 45 of 200 is 22.5, so frame
  // 22. Frames start at 1, hence the lower bound for an empty bar or a maximum of zero.
  const int percent = lingQiMax_ > 0 ? toInt(std::floor(static_cast<double>(lingQi) / lingQiMax_ * 100)) : 0;
  shown.clip("stepBar").gotoAndStop(std::max(1, percent));
  if (tab != Bronze) return;
  // While free draws are left, the free button stands in for the single draw button, so the two
  // are not shown together. The sign appears just until the first free draw has been used.
  const int left = freeMax_ - home.freeUseTimes();
  auto& free = shown.child<Container>("freeBt");
  free.setVisible(left > 0);
  shown.child("onceBt").setVisible(left <= 0);
  free.child("freeSign").setVisible(home.freeUseTimes() == 0);
}

// ---- Draws.

bool EquipRongLuPanel::anyBoxPlaying() const {
  for (int i = 0; i < BOXES; ++i) {
    if (box(i).isPlaying()) return true;
  }
  return false;
}

// A closed box rests on frame 1, so any later frame means it is open or moving. onDrawn uses this
// to decide whether the boxes must close before showing a new result.
bool EquipRongLuPanel::anyBoxOpen() const {
  for (int i = 0; i < BOXES; ++i) {
    if (box(i).currentFrame() > 1) return true;
  }
  return false;
}

void EquipRongLuPanel::draw(int furnace, std::string_view button) {
  // The boxes and their fields can show one result at a time. openTimer_ covers the gap in which
  // the boxes have closed and stand still but the next opening is still due.
  if (furnace < 0 || furnace >= kDrawPages || anyBoxPlaying() || openTimer_) return;
  const int owned = static_cast<int>(mineModel_->equipList.size());
  if (owned >= EQUIP_LIMIT) return app_.showAlert("您的装备数量已经达到上限", kAlertTime);
  const bool ten = button == "tenBt";
  const bool isFree = button == "freeBt";
  // A free draw skips the price test, so it works without any keys. The other draws need 1 or 10
  // of the furnace's key, or of golden power where the material is 0.
  if (!isFree) {
    const Price& price = kPrices[furnace];
    const int need = ten ? 10 : 1;
    const int held =
        price.material > 0 ? mineModel_->getEquipSystemItemNumByID(price.material) : mineModel_->jinDingLingLi();
    if (held < need) return app_.showAlert(price.shortage, kAlertTime);
  }
  // Kept beyond the request because onBoxClosed, which has no answer at hand, needs it to choose
  // between openSingle and openTen.
  openKind_ = ten ? 2 : 1;
  const int openType = ten ? 2 : 1;
  const std::string resolve = resolveText(resolveBoxes_[static_cast<size_t>(furnace)]->ticked());
  if (furnace == Bronze) {
    mineModel_->openQingTongRequest(openType, resolve, isFree,
                                    weak(this, [this](const Value& answer, int type, const std::string&, bool free) {
                                      onDrawn(Bronze, answer, type, free);
                                    }));
  } else if (furnace == Mithril) {
    mineModel_->openMiYinRequest(openType, resolve,
                                 weak(this, [this](const Value& answer, int type, const std::string&) {
                                   onDrawn(Mithril, answer, type, false);
                                 }));
  } else {
    mineModel_->openJinDingRequest(openType, resolve,
                                   weak(this, [this](const Value& answer, int type, const std::string&) {
                                     onDrawn(Golden, answer, type, false);
                                   }));
  }
}

// Shows the result, then books it. The boxes may have to close first, so the drawn ids are stored
// in wonId_ or boxRow_ for openSingle or openTen to pick up later, while items, records and prices
// are booked at once.
void EquipRongLuPanel::onDrawn(int furnace, const Value& answer, int openType, bool isFree) {
  const Value drawn = answer["equipList"];
  if (!drawn.isList() || drawn.size() == 0) {
    Debugger::log("equipment furnace: a draw answer without equipment", LogType::SYSTEM);
  } else if (openType == 1) {
    wonId_ = drawn[0]["id"].textOr();
    if (anyBoxOpen()) {
      closeAll();
    } else {
      openSingle();
    }
  } else {
    boxRow_.clear();
    for (const Value& element : drawn.values()) boxRow_.push_back(element["id"].textOr());
    if (anyBoxOpen()) {
      closeAll();
    } else {
      openTen();
    }
  }
  for (const Value& element : drawn.values()) {
    const int id = element["id"].toInt();
    // Skipped before selfLine is asked, which would return an empty line and leave a blank row in
    // the player's records.
    if (!MineCfg::getEquipByID(id)) {
      Debugger::log("equipment furnace: drawn equipment " + toText(id) + " has no entry", LogType::SYSTEM);
      continue;
    }
    // An element without an idx, or with a negative one, does not join the equipment list but
    // still gets a record line.
    if (element["idx"].toInt() >= 0 && element.has("idx")) mineModel_->addEquipToEquipList(id, element["idx"].toInt());
    // Inserted at the front, so the newest stands first; after a ten draw the last element of the
    // answer is on top.
    selfRecords_.insert(selfRecords_.begin(), selfLine(furnace + 1, id));
  }
  if (answer.has("resolve")) takeYields(answer["resolve"].textOr());

  const Price& price = kPrices[furnace];
  const int count = openType == 2 ? 10 : 1;
  if (price.material > 0) {
    // A free draw costs no key but still earns essence, so the step below is not tied to isFree.
    if (!isFree) mineModel_->addEquipSystemItem(price.material, -count);
    int lingQi = mineModel_->jinDingLingQi() + (openType == 2 ? price.essenceTen : price.essenceOnce);
    // Essence that reaches the maximum becomes one golden power and the rest carries over. Were
    // the maximum 100, a ten draw at bronze with 80 held would make 110, leaving 10 and one more
    // golden power.
    if (lingQiMax_ > 0 && lingQi >= lingQiMax_) {
      lingQi %= lingQiMax_;
      mineModel_->setJinDingLingLi(mineModel_->jinDingLingLi() + 1);
    }
    mineModel_->setJinDingLingQi(lingQi);
  } else {
    mineModel_->setJinDingLingLi(mineModel_->jinDingLingLi() - count);
  }
  if (furnace == Bronze && answer.has("freeUseTimes")) {
    // Taken from the answer rather than counted here, so the free button follows the service's
    // number.
    mineModel_->_homeData.set("freeUseTimes", answer["freeUseTimes"].toInt());
  }
  // The player may have changed tabs since the request, so the tab now shown is redrawn, not the
  // furnace that was drawn from. On the refine tab drawPage returns at once.
  drawPage(tab_);
  drawSelfRecords();
}

// Fills the box before it starts to play, so the new item is in place when the lid moves. An empty
// or unknown id still opens the box, with a blank name and background.
void EquipRongLuPanel::openBox(int i, const std::string& id, bool mark) {
  MovieClip& shown = box(i);
  auto& item = shown.child<Container>("item");
  auto& holder = item.child<Container>("container");
  holder.removeChildren(true);
  const Xml cfg = id.empty() ? Xml() : MineCfg::getEquipByID(Value(id).toInt());
  item.clip("star").gotoAndStop(1);
  item.text("lvTf").setText("");
  if (cfg) {
    const int quality = cfg.value("pinzhi").toInt();
    putPicture(app_, holder, cfg.attribute("url"));
    // Frame 1 is the blank background, so qualities start one frame later: quality 4 is frame 5.
    item.clip("bg").gotoAndStop(quality + 1);
    item.text("nameTf").setTextColor(qualityTextColour(quality));
    item.text("nameTf").setText(cfg.attribute("name"));
  } else {
    item.clip("bg").gotoAndStop(1);
    item.text("nameTf").setText("");
  }
  shown.child("signMc").setVisible(mark);
  shown.gotoAndPlay("openFr");
}

void EquipRongLuPanel::openSingle() {
  // The other boxes show sample awards of the furnace. The resize pads a short list with empty
  // ids, because onBoxOpened reads one entry for every box without checking the length.
  boxRow_ = MineCfg::getTenAwards(tab_);
  boxRow_.resize(BOXES);
  // The prize goes into a box picked at random, and that box opens alone; onBoxOpened opens the
  // others once it is done. The clamp keeps the index valid even at the very ends of the random
  // range.
  markedBox_ = std::clamp(toInt(std::floor(randomNumber() * BOXES)), 0, BOXES - 1);
  boxRow_[static_cast<size_t>(markedBox_)] = wonId_;
  openBox(markedBox_, wonId_, true);
}

void EquipRongLuPanel::openTen() {
  // No box is marked in a ten draw, so onBoxOpened ignores the opened events and the boxes open
  // together. Boxes beyond the end of the answer stay closed.
  markedBox_ = -1;
  for (int i = 0; i < BOXES; ++i) {
    if (box(i).currentFrame() > 1 || i >= static_cast<int>(boxRow_.size())) continue;
    openBox(i, boxRow_[static_cast<size_t>(i)], false);
  }
}

void EquipRongLuPanel::closeAll() {
  markedBox_ = -1;
  // All the boxes play the closing part, even those that were not open, because onBoxClosed waits
  // for the last one to report.
  for (int i = 0; i < BOXES; ++i) {
    MovieClip& shown = box(i);
    shown.child("signMc").setVisible(false);
    shown.gotoAndPlay("closeFr");
  }
}

void EquipRongLuPanel::onBoxOpened(Event& event) {
  // Reacts just to the marked box of a single draw. The mark is cleared first, so the boxes opened
  // below do not start another round when they report in turn.
  if (markedBox_ < 0 || event.currentTarget().get() != &box(markedBox_)) return;
  markedBox_ = -1;
  for (int i = 0; i < BOXES; ++i) {
    if (box(i).currentFrame() > 1) continue;
    openBox(i, boxRow_[static_cast<size_t>(i)], false);
  }
}

void EquipRongLuPanel::onBoxClosed(Event& event) {
  // The boxes close together, so the last one speaks for the row and the result is opened once,
  // not once per box.
  if (event.currentTarget().get() != &box(BOXES - 1)) return;
  clearTimer(openTimer_);
  openTimer_ = setTimeout(this, kOpenDelay, [this] {
    openTimer_ = nullptr;
    // Moving to the refine tab leaves this timer running, so the tab is checked again before
    // anything opens.
    if (tab_ >= kDrawPages) return;
    if (openKind_ == 1) {
      openSingle();
    } else {
      openTen();
    }
  });
}

// ---- Records.

void EquipRongLuPanel::onWorldRecords(const Value& answer) {
  worldRecords_.clear();
  for (const Value& record : answer["word_record"].values()) {
    std::string line = worldLine(record);
    if (line.empty()) {
      Debugger::log("equipment furnace: a world record of unknown equipment " + record["id"].textOr(), LogType::SYSTEM);
      continue;
    }
    worldRecords_.push_back(std::move(line));
  }
  // A ticker from an earlier answer is destroyed before the new one takes its place. If the answer
  // arrives on the refine tab, the new ticker is stopped straight away, and selectTab starts it
  // when a furnace is shown.
  if (ticker_) ticker_->destory();
  ticker_ = make<GunDongText>();
  view_->child<Container>("gunDongTfMc/container").addChild(ticker_);
  ticker_->setTxt(worldRecords_, TICKER_WIDTH, TICKER_HEIGHT, TICKER_ROWS);
  if (tab_ >= kDrawPages) ticker_->stopGunDong();
}

void EquipRongLuPanel::onSelfRecords(const Value& answer) {
  // The answer replaces the whole list, including lines that onDrawn put in before it came, and
  // returns to the first page.
  selfRecords_.clear();
  for (const Value& record : answer["self_record"].values()) {
    std::string line = selfLine(record["type"].toInt(), record["id"].toInt());
    if (line.empty()) {
      Debugger::log("equipment furnace: an own record of unknown equipment " + record["id"].textOr(), LogType::SYSTEM);
      continue;
    }
    selfRecords_.push_back(std::move(line));
  }
  selfPage_ = 0;
  drawSelfRecords();
}

void EquipRongLuPanel::drawSelfRecords() {
  auto& block = view_->child<Container>("selfRecordMc");
  const int pages = std::max(1, static_cast<int>((selfRecords_.size() + SELF_PAGE_SIZE - 1) / SELF_PAGE_SIZE));
  // The list can shrink when the service's records arrive, so the page is brought back into range
  // before its rows are read. Rows past the end are blanked to remove old lines.
  selfPage_ = std::clamp(selfPage_, 0, pages - 1);
  for (int i = 0; i < SELF_PAGE_SIZE; ++i) {
    const size_t at = static_cast<size_t>(selfPage_ * SELF_PAGE_SIZE + i);
    block.text("txt_" + toText(i)).setHtmlText(at < selfRecords_.size() ? selfRecords_[at] : std::string());
  }
  block.text("pageTf").setText(toText(selfPage_ + 1) + "/" + toText(pages));
}

// ---- Child windows.

void EquipRongLuPanel::openExchange(int mode) {
  // The page number is fixed now and redrawn after the exchange, so the new key count appears on
  // the page the player came from.
  const int shownTab = tab_;
  openNative(
      make<ExchangeRongLuKeyPanel>(app_, mineModel_, mode, weak(this, [this, shownTab] { drawPage(shownTab); })));
}

void EquipRongLuPanel::openNative(const Ref<MineViewBase>& panel) {
  // children_ holds the window until it closes and lets destory take the listener off any that are
  // still open.
  children_.push_back(panel);
  panel->addEventListener(CLOSE_PANEL, this, &EquipRongLuPanel::onChildClosed);
  app_.popUpWin(panel, Utils::createNatModal);
}

void EquipRongLuPanel::onChildClosed(Event& closing) {
  const Ref<DisplayObject> panel = closing.currentTarget().as<DisplayObject>();
  panel->removeEventListener(CLOSE_PANEL, this, &EquipRongLuPanel::onChildClosed);
  // The local reference keeps the window alive after it leaves children_, so it can still be
  // handed to removePopUpWin.
  std::erase_if(children_, [&panel](const Ref<MineViewBase>& child) { return child.get() == panel.get(); });
  app_.removePopUpWin(panel);
}

// ---- The key exchange.

ExchangeRongLuKeyPanel::ExchangeRongLuKeyPanel(IFarmApplication& app, Ref<MineModel> mineModel, int mode,
                                               Callback<> onExchanged)
    : app_(app), mineModel_(std::move(mineModel)), mode_(mode == 1 ? 1 : 2), onExchanged_(std::move(onExchanged)) {}

// Mode 1 pays for bronze keys from the mine's own balance; mode 2 pays for mithril keys from the
// host's cash. onExchanged must charge the same purse.
int ExchangeRongLuKeyPanel::balance() const {
  return mode_ == 1 ? mineModel_->_homeData.baoshi() : toInt(app_.hostPlayerCash());
}

void ExchangeRongLuKeyPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("ExchangeRongLuKeyView"));
  for (const char* name : {"jianBt", "jiaBt", "noBt", "yesBt"}) initBtn(&view_->child(name));
  for (const char* name : {"moneyMc", "itemMc", "huoBiMc"}) view_->clip(name).gotoAndStop(mode_);
  view_->text("moneyTf").setText(toText(balance()));
  // Whole keys the balance can pay for: at a unit price of 10, a balance of 25 would allow 2. The
  // count starts at one key, or at zero when not even one is affordable.
  maximum_ = std::max(0, balance() / UNIT_PRICE);
  count_ = maximum_ > 0 ? 1 : 0;
  TextField& field = view_->text("numTf");
  field.setInput(true);
  field.setRestrict("0-9");
  field.addEventListener(Event::CHANGE, this, &ExchangeRongLuKeyPanel::onTyped);
  field.addEventListener(TextField::FOCUS_IN, this, &ExchangeRongLuKeyPanel::onFocusIn);
  field.addEventListener(TextField::FOCUS_OUT, this, &ExchangeRongLuKeyPanel::onFocusOut);
  drawNumbers();
}

void ExchangeRongLuKeyPanel::setCount(int count) {
  count_ = std::clamp(count, 0, maximum_);
  drawNumbers();
}

void ExchangeRongLuKeyPanel::drawNumbers() {
  view_->text("numTf").setText(toText(count_));
  view_->text("priceTf").setText(toText(UNIT_PRICE * count_));
  TextField& list = view_->text("yuanJiaTf");
  list.setText(toText(LIST_PRICE * count_));
  // The bar follows the width of the text, so it has to be set after the new price is in the
  // field.
  view_->child("bar").setWidth(list.textWidth() + 5);
}

// Updates the prices while the player types, without going through drawNumbers, which would
// rewrite the field at every key. An empty field leaves count_ as it was, so the number can be
// retyped.
void ExchangeRongLuKeyPanel::onTyped() {
  const std::string typed = view_->text("numTf").text();
  if (typed.empty()) return;
  count_ = std::clamp(Value(typed).toInt(), 0, maximum_);
  view_->text("priceTf").setText(toText(UNIT_PRICE * count_));
  TextField& list = view_->text("yuanJiaTf");
  list.setText(toText(LIST_PRICE * count_));
  view_->child("bar").setWidth(list.textWidth() + 5);
  // Rewritten just when the text is not the plain allowed number: "007" becomes "7", and 99 with a
  // maximum of 12 becomes "12".
  if (toText(count_) != typed) view_->text("numTf").setText(toText(count_));
}

// Clears the text alone; count_ keeps its value until a digit is typed or the field loses focus.
void ExchangeRongLuKeyPanel::onFocusIn() { view_->text("numTf").setText(""); }

void ExchangeRongLuKeyPanel::onFocusOut() {
  // A field left empty returns to one key, or to zero if none can be paid for; a typed number has
  // already been limited by onTyped.
  if (!view_->text("numTf").text().empty()) return;
  setCount(std::min(1, maximum_));
}

void ExchangeRongLuKeyPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string name = button->name();
  if (name == "noBt") return closePanel();
  if (name == "jianBt") return setCount(std::max(0, count_ - 1));
  if (name == "jiaBt") return setCount(std::min(maximum_, count_ + 1));
  if (name == "yesBt") exchange();
}

// Sent also for no keys at all: the service's answer tells the player.
void ExchangeRongLuKeyPanel::exchange() {
  // The exchange is booked locally in onExchanged and nowhere else, so the model and the balance
  // stay unchanged until the answer comes.
  mineModel_->exchangeKeyRequest(mode_, count_, strong(this, &ExchangeRongLuKeyPanel::onExchanged));
}

// Works from the type and number passed to the callback, not from count_, which the player can
// still change while waiting.
void ExchangeRongLuKeyPanel::onExchanged(const Value&, int type, int num) {
  const bool bronze = type == 1;
  app_.showAlert("您兑换了" + toText(num) + (bronze ? "个青铜钥匙" : "个秘银钥匙"));
  mineModel_->addEquipSystemItem(bronze ? EquipRongLuPanel::BRONZE_KEY : EquipRongLuPanel::MITHRIL_KEY, num);
  if (bronze) {
    if (const Ref<MineAPI>& api = app_.getMineAPI()) api->updateHostInfo(-UNIT_PRICE * num, 0);
  } else {
    app_.updateHostAccount(0, 0, -UNIT_PRICE * num);
  }
  // Comes after the keys and the payment are booked, because the listener redraws the furnace page
  // from those very numbers.
  notify(onExchanged_);
  closePanel();
}

// ---- The odds.

void GaiLvGongShiPanel::init() {
  // A new panel is made for each tap on infoBt, so the text is read from the settings every time
  // and no state outlives the window.
  MineViewBase::init();
  view_ = addChild(art::clip("GaiLvGongShiView"));
  initBtn(&view_->child("closeBt"));
  // The add-on file breaks its lines as text; the field shows html.
  view_->text("msgTf").setHtmlText(replaceAll(Addon::xml().child("gaiLvGongShi").text(), "\n", "<br/>"));
}

void GaiLvGongShiPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "closeBt") closePanel();
}

}  // namespace tillora
