// The equipment furnace: equipment is drawn from the bronze, mithril and golden furnaces for keys or golden power,
// shown in ten turning boxes, and the items owned are refined (decomposed), locked and unlocked on a fourth page. The
// server decides every draw; the panel checks what it can beforehand and patches the home data after the answer. The
// lucky draws of all players scroll in a ticker beside the player's own draws.
//
// Two small windows belong to it: the key exchange, which sells mithril keys for star diamonds (and bronze keys for
// mine gems, which nothing offers), and the notice of the odds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "runtime/core/Callback.h"

namespace tillora {

class GroupSelectBoxCtrl;
class GunDongText;
class IFarmApplication;
class MineModel;
class MovieClip;
class NumberChooser;
class TextField;
class Timer;

class EquipRongLuPanel final : public MineViewBase {
 public:
  static constexpr int EQUIP_LIMIT = 2000;
  static constexpr int BOXES = 10;
  static constexpr int SELF_PAGE_SIZE = 7;
  static constexpr int REFINE_CELLS = 21;
  static constexpr int REFINE_TAB = 3;
  static constexpr int BRONZE_KEY = 4;
  static constexpr int MITHRIL_KEY = 5;
  static constexpr double TICKER_WIDTH = 230;
  static constexpr double TICKER_HEIGHT = 160;
  static constexpr int TICKER_ROWS = 8;

  enum Furnace { Bronze = 0, Mithril = 1, Golden = 2 };

  EquipRongLuPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // ---- Rules that the pages share.

  // The html colour of a quality, "#0" for one outside 1 to 5.
  static std::string qualityColour(int quality);
  // The text colour of a quality, black outside 1 to 5.
  static uint32_t qualityTextColour(int quality);
  // "2", "3", "2_3" or "" from the ticks of the boxes sel_0 to sel_2.
  static std::string resolveText(const std::vector<bool>& ticked);
  struct Yield {
    int id = 0;
    int num = 0;
  };
  // The tokens "idXcount" of a yields text, summed per material in the order of first appearance.
  static std::vector<Yield> parseYields(std::string_view text);
  // A record line, or "" when the equipment has no entry. World records number the furnaces from 0, own ones from 1.
  static std::string worldLine(const Value& record);
  static std::string selfLine(int type, int id);
  // Credits a yields text to the equipment store and announces it 1200 ms later.
  void takeYields(const std::string& text);

  // ---- Tabs and draws.

  void selectTab(int tab);
  int tab() const { return tab_; }
  // A press of a draw button of a draw page: "freeBt", "onceBt" or "tenBt".
  void draw(int furnace, std::string_view button);
  bool anyBoxPlaying() const;
  bool anyBoxOpen() const;
  const std::vector<std::string>& worldRecords() const { return worldRecords_; }
  const Ref<GunDongText>& ticker() const { return ticker_; }
  const Ref<MovieClip>& view() const { return view_; }
  MovieClip& box(int i) const;
  MovieClip& page(int tab) const;

  // ---- The refine page.

  // The items listed with their quality filter, worn ones left out, locked first, then by quality, star, level and id.
  std::vector<EquipItem> refineEntries() const;
  // The items of the selected cells of the shown page.
  std::vector<EquipItem> refineSelection() const;
  void toggleCell(int cell);
  void decompose();
  void lock(bool locked);
  void refreshRefine();

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  void drawPage(int tab);
  void drawSelfRecords();
  void onWorldRecords(const Value& answer);
  void onSelfRecords(const Value& answer);
  void onDrawn(int furnace, const Value& answer, int openType, bool isFree);
  void openBox(int i, const std::string& id, bool mark);
  void openSingle();
  void openTen();
  void closeAll();
  void onBoxOpened(Event& event);
  void onBoxClosed(Event& event);
  void showBoxes(bool shown);
  void openExchange(int mode);
  void openNative(const Ref<MineViewBase>& panel);
  void onChildClosed(Event& closing);

  void drawRefineCells();
  void drawPreview();
  void onRefined(const Value& answer, int type, const std::vector<std::string>& sent);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> view_;
  int tab_ = 0;
  int openKind_ = 1;
  std::string wonId_;
  std::vector<std::string> boxRow_;
  int markedBox_ = -1;
  std::vector<std::string> worldRecords_;
  std::vector<std::string> selfRecords_;
  int selfPage_ = 0;
  int freeMax_ = 0;
  int lingQiMax_ = 0;
  Ref<GunDongText> ticker_;
  std::vector<Ref<GroupSelectBoxCtrl>> resolveBoxes_;
  Ref<GroupSelectBoxCtrl> filter_;
  Ref<Timer> selfRecordTimer_;
  Ref<Timer> openTimer_;
  std::vector<Ref<MineViewBase>> children_;
  // The refine page: the entries of the cells shown, and which are selected.
  std::vector<EquipItem> cellEntries_;
  std::vector<bool> cellSelected_;
  int refinePage_ = 0;
  int refinePageCount_ = 0;
};

// Sells furnace keys: mode 2 mithril keys for star diamonds, mode 1 bronze keys for mine gems. The count runs from 1
// (0 when nothing is affordable) up to what the balance pays for.
class ExchangeRongLuKeyPanel final : public MineViewBase {
 public:
  static constexpr int UNIT_PRICE = 32;
  static constexpr int LIST_PRICE = 40;

  ExchangeRongLuKeyPanel(IFarmApplication& app, Ref<MineModel> mineModel, int mode, Callback<> onExchanged);

  int count() const { return count_; }
  int maximum() const { return maximum_; }
  void setCount(int count);
  void exchange();
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  int balance() const;
  void drawNumbers();
  void onTyped();
  void onFocusIn();
  void onFocusOut();
  void onExchanged(const Value& answer, int type, int num);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  int mode_;
  Callback<> onExchanged_;
  Ref<MovieClip> view_;
  int count_ = 0;
  int maximum_ = 0;
};

// The odds of the furnaces, as the add-on file words them.
class GaiLvGongShiPanel final : public MineViewBase {
 public:
  const Ref<MovieClip>& view() const { return view_; }

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  Ref<MovieClip> view_;
};

}  // namespace tillora
