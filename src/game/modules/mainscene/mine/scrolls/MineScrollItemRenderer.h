// The frame of every row of the mine's lists. A row has a fixed height and no width of its own, so the list stacks
// the rows with their origin on its centre line, and the row draws at signed offsets from that line. Rows are reused
// for other entries: each entry is drawn afresh into the one drawing layer, and nothing of the last one is kept. A row
// that leaves the stage forgets its entry and lets all it drew go.
//
// Places and sizes given to the helpers below are nominal units; they are multiplied by the screen scale.
#pragma once

#include <string>
#include <string_view>

#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "runtime/core/Geometry.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class MineModel;
class MineView;

namespace gpu {
class Image;
class Scale9Image;
}  // namespace gpu

class MineScrollItemRenderer : public ui::ItemRenderer {
 public:
  // Remembers the entry and, unless it is null, draws it in place of what was drawn before.
  void setData(const Value& item) final;

  double rowHeight() const { return rowHeight_; }

 protected:
  explicit MineScrollItemRenderer(double rowHeight);
  void init() override;
  virtual void draw(const Value& item) = 0;

  // An atlas picture placed by its origin, or with `centred` by its middle; empty when the texture is missing.
  Ref<gpu::Image> addImage(std::string_view texture, Point place, double zoom = 1, bool centred = false);
  // A nine-slice picture stretched to `size` and centred on `centre`.
  Ref<gpu::Scale9Image> addPanel(std::string_view texture, Point centre, Point size);
  // Text whose top left corner is at `place`; with `centreWidth` it is centred in that width around `place.x`.
  Ref<GlintImageTextField> addText(std::string_view text, Point place, double size, uint32_t color, bool bold = false,
                                   double centreWidth = 0);
  // A button placed by its centre.
  Ref<MineCommonButton> addButton(std::string_view label, Point centre, double zoom,
                                  MineCommonButton::TapCallback callback);

  // The mine window that shows the list, found among the row's ancestors; empty when there is none.
  Ref<DisplayObject> owningPanel() const;

  const double scale_;
  Ref<gpu::Sprite> layer_;

 private:
  void clearLayer();
  void onRemovedFromStage();

  const double rowHeight_;
};

// A row that acts on the mine window holding its list (`parentPanel_`), on the mine's view and on its model.
class MinePanelScrollItemRenderer : public MineScrollItemRenderer {
 protected:
  MinePanelScrollItemRenderer(double rowHeight, Weak<DisplayObject> parentPanel, Weak<MineView> mineView,
                              IFarmApplication& app, Ref<MineModel> mineModel);

  Weak<DisplayObject> parentPanel_;
  Weak<MineView> mineView_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
};

}  // namespace tillora
