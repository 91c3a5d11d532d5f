/*
 * Builds the picker from its skin, asks the server which frames the host owns, and fills ten cells
 * with one page of the chosen tab. A change of tab, page or filter goes through refresh(), which
 * rebuilds list_ and drops the selection, since a cell number has a meaning only together with
 * page_ and list_. On success a new frame is written to the host's record first, and
 * HEAD_FRAME_CHANGE is raised after it. Answers may come after closing, so their handlers test
 * view before they touch it.
 */
#include "game/modules/personinfo/HeadFramePanelCtrl.h"

#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/SelectBoxCtrl.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/resource/NatImage.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kCells = 10;
constexpr int kPictureSize = 130;
constexpr int kNoCell = -1;
constexpr std::string_view kTabButton = "tabBtn";
constexpr char kNotOpen[] = "暂未开放";

struct Tab {
  const char* name;
  int showType;
};
// The first has its name drawn in the skin.
constexpr Tab kTabs[] = {{"", 0}, {"通用", 3}, {"节日", 1}, {kNotOpen, 5}, {kNotOpen, 7}};
// Tabs are numbered by their place in kTabs, not by show type: 0 to 2 can be opened, while 3 and 4
// bring up the alert. Tab 1 lists show type 3.
constexpr int kOpenTabs = 3;

using friends::succeeded;

}  // namespace

void HeadFramePanelCtrl::show() {
  initPanel(art::clip("HeadFrameMainView"));
  showTabs();
  ownedOnly_ = make<SelectBoxCtrl>(&view->clip("selBox"));
  for (int i = 0; i < kCells; ++i) cell(i).setVisible(false);
  showRegion();
  DreamyArenaViewBase::show();
  _app.showLoading();
  request("/cgi-bin/cgi_farm_nickicon?act=index", {}, [this](const Value& answer) { onIndex(answer); });
}

// PersonInfo calls this on the last picker that it opened, perhaps after that was closed, so a
// second call has to do nothing. The listeners come off first because cell() looks the cells up in
// view.
void HeadFramePanelCtrl::closeView() {
  if (!view) return;
  ownedOnly_->destory();
  for (int i = 0; i < kCells; ++i) cell(i).removeEventListeners(this);
  DreamyArenaViewBase::closeView();
}

// A refusal is shown here, and reaches `onAnswer` as well. The picker may have been closed by then.
void HeadFramePanelCtrl::request(std::string_view path, const RequestParams& form, Callback<const Value&> onAnswer) {
  const auto onResult = [this, onAnswer](const RequestResultEvent& answer) {
    if (!succeeded(answer.data)) onNetFail(answer.data);
    onAnswer(answer.data);
  };
  // Only an answer from the server reaches `onAnswer`; when the request itself fails, onNetFail()
  // is all that happens.
  ScriptUtil::requestByURL(fmt::format("https://{}{}", setting("hosts.main"), path), {}, form, strong(this, onResult),
                           strong(this, [this] { onNetFail(); }), /*showLoading=*/true);
}

void HeadFramePanelCtrl::onIndex(const Value& answer) {
  if (!view || !succeeded(answer)) return;
  data_.getedHeadFrameArr = answer["frameList"];
  data_.nowUseID = answer["ncframeid"].toInt();
  // Connected only now, so that no cell is selected and no filter applied before the owned frames
  // are known.
  for (int i = 0; i < kCells; ++i) cell(i).addEventListener(MouseEvent::CLICK, this, [this, i] { select(i); });
  ownedOnly_->addEventListener(SelectBoxCtrl::SELECT_CHANGE, this, [this] { refresh(); });
  refresh();
}

void HeadFramePanelCtrl::showRegion() {
  const Xml option = Addon::xml().child("openPlayerIP");
  if (!option) return;
  const bool open = option.value("open").toInt() == 1;
  view->child("ipTf").setVisible(open);
  if (!open) return;
  request("/cgi-bin/cgi_farm_ip_real_addr", {{"act", "index"}, {"uin", _app.hostPlayer()->uin}},
          [this](const Value& answer) {
            if (view) view->text("ipTf").setText(friends::regionLine(answer));
          });
}

void HeadFramePanelCtrl::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "changeBt") {
    useSelected();
  } else if (name == "upBt") {
    if (page_ > 0) refresh(page_ - 1);
  } else if (name == "downBt") {
    // page_ counts from 0: with 3 pages, page_ 2 is the last, as 2 + 1 < 3 fails.
    if (page_ + 1 < pageCount_) refresh(page_ + 1);
  } else if (name == "totalBtn") {
    chooseTab(0);
  } else if (name.starts_with(kTabButton)) {
    // The number follows the prefix: "tabBtn2" chooses tab 2.
    chooseTab(toInt(parseInt(name.substr(kTabButton.size()))));
  } else {
    DreamyArenaViewBase::onClick(click);
  }
}

// The selection may change while the request is under way; the frame that counts is the one that was sent.
void HeadFramePanelCtrl::useSelected() {
  _app.showLoading();
  request("/cgi-bin/cgi_farm_nickicon?act=set", {{"id", selectedId_}, {"type", 2}, {"af", 1}},
          [this, id = selectedId_, host = _app.hostPlayer()](const Value& answer) {
            if (!succeeded(answer)) return;
            // PersonInfo reads the id from the host's record when the event arrives, so the record
            // is written before the dispatch, and even when the picker has been closed.
            data_.nowUseID = host->headFrame = id;
            _app.dispatch(HEAD_FRAME_CHANGE);
            if (view) refresh();
          });
}

void HeadFramePanelCtrl::chooseTab(int tab) {
  if (tab >= kOpenTabs) return _app.showAlert(kNotOpen);
  tab_ = tab;
  refresh();
}

void HeadFramePanelCtrl::refresh(int page) {
  showTabs();
  list_ = data_.getDataListByShowType(kTabs[tab_].showType, ownedOnly_->isSelect());
  const int count = static_cast<int>(list_.size());
  // Rounds up: 23 frames give (23 + 9) / 10 = 3 pages, and none give 0.
  pageCount_ = (count + kCells - 1) / kCells;
  page_ = page;
  for (int i = 0; i < kCells; ++i) {
    // On page_ 2, cell 3 stands for index 23; in a list of 23 frames that is past the end, and the
    // cell is hidden.
    const int index = page_ * kCells + i;
    cell(i).setVisible(index < count);
    if (index < count) fillCell(cell(i), list_[index]);
  }
  select(kNoCell);
  view->text("pageNum").setText(fmt::format("{}/{}", page_ + 1, pageCount_));
}

void HeadFramePanelCtrl::showTabs() {
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    MovieClip& tab = view->clip(i == 0 ? "totalTab" : fmt::format("tab{}", i));
    tab.gotoAndStop(i == tab_ ? 2 : 1);
    if (i > 0) tab.text("tabName").setText(kTabs[i].name);
  }
}

MovieClip& HeadFramePanelCtrl::cell(int index) const { return view->clip(fmt::format("item_{}", index)); }

void HeadFramePanelCtrl::fillCell(MovieClip& cell, const HeadFrame& frame) {
  cell.child("usingMc").setVisible(frame.id == data_.nowUseID);
  cell.child("lockMc").setVisible(!data_.isGetHeadFrame(frame.id));
  auto& holder = cell.child<Container>("container");
  // Cells are reused from page to page, so the previous picture has to go before the next is
  // added.
  holder.removeChildren(true);
  holder.addChild(make<NatImage>(&_app))->setLink(HeadFrameData::pictureUrl(frame.id), kPictureSize, kPictureSize);
}

void HeadFramePanelCtrl::select(int index) {
  for (int i = 0; i < kCells; ++i) cell(i).child("selMc").setVisible(i == index);
  // page_ and list_ must already belong to the cells on show; at() throws if the index lies past
  // the end of the list.
  const HeadFrame* frame = index == kNoCell ? nullptr : &list_.at(page_ * kCells + index);
  selectedId_ = frame ? frame->id : 0;
  view->text("nameTf").setText(frame ? frame->name : "");
  view->text("infoTf").setText(frame ? frame->text1 + "\n" + frame->text2 : "");
}

}  // namespace tillora
