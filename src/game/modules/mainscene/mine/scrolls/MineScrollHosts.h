// What the rows of the mine's lists ask of the panels that hold them. A panel implements the one of its kind, and the
// rows reach it through the panel that their list was given; a panel of another kind is simply not asked.
#pragma once

namespace tillora {

// The work-progress panel of the classic and the remote list.
class IProgressPanel {
 public:
  // Harvests a finished miner, shows what it brought and refills the classic list.
  virtual void harvest(int minerId) = 0;
  // Spends a speed-up card on a working miner, reloads and refills the classic list.
  virtual void reqWKComplete(int minerId) = 0;
  // Drops the expedition of row `index` (from 1) from the remote list and draws the list again.
  virtual void onProgressRef(int index) = 0;

 protected:
  ~IProgressPanel() = default;
};

// The mineral handbook.
class IHandbookPanel {
 public:
  // One more row was claimed: the completion is drawn again.
  virtual void completebook() = 0;

 protected:
  ~IHandbookPanel() = default;
};

// A warehouse list, native or GPU, from which the sale window was opened.
class IWarehousePanel {
 public:
  // Draws the current category again after a sale.
  virtual void onRefresh() = 0;

 protected:
  ~IWarehousePanel() = default;
};

// The remote-mine hub.
class IRemoteMinesPanel {
 public:
  // Draws the hub again from the model, and refills its mine and fragment lists.
  virtual void refresh() = 0;

 protected:
  ~IRemoteMinesPanel() = default;
};

}  // namespace tillora
