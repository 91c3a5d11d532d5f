// The panels and controls of the hive's window. Their buttons report bubbling "dialogEvent"s.
#pragma once

#include <string>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

class HiveModel;
class TextureClip;
struct HiveVO;

// The level, the number of bees and the upgrade button.
class HiveTitle final : public gpu::Sprite {
 public:
  // Empty, with the button blocked.
  void initialize();
  // The first call frees the button. At the top level it stays grey, but takes taps.
  void setInfo(uint32_t level);

 private:
  void init() override;

  Ref<gpu::TextBox> level_;
  Ref<gpu::TextBox> count_;
  Ref<DisplayObject> button_;
  bool hasLevel_ = false;
};

// The free and the bought pollen, and the button that leads to more.
class HivePollen final : public gpu::Sprite {
 public:
  void setVO(const HiveVO& record);

 private:
  void init() override;
  Ref<gpu::TextBox> addCounter(double x, std::string_view name);

  Ref<gpu::TextBox> free_;
  Ref<gpu::TextBox> bought_;
};

// The jar of honey.
class HiveBottle final : public gpu::Sprite {
 public:
  void setAmount(uint32_t amount);

 private:
  void init() override;

  Ref<TextureClip> jar_;
  Ref<TextureClip> honey_;
  Ref<gpu::TextBox> text_;
};

// The one thing that can be done with the bees now. It is positioned by its centre.
class HiveOpButton final : public gpu::Sprite {
 public:
  explicit HiveOpButton(Ref<HiveModel> model) : model_(std::move(model)) {}

  // One of HiveConsts::CAN_WORK to FEED_BEE; any other shows nothing.
  int node() const { return node_; }
  void setNode(int node);

 private:
  void init() override;
  Ref<DisplayObject> addButton(std::string text, const std::string& event);

  Ref<HiveModel> model_;
  Ref<DisplayObject> work_;
  Ref<DisplayObject> harvest_;
  Ref<DisplayObject> feed_;
  int node_ = 0;
};

// The countdown of a phase.
class HiveProgress final : public gpu::Sprite {
 public:
  HiveProgress(double p, std::string_view desc);

  void setInfo(double p, std::string_view desc);
  // At most 1.
  double p() const { return p_; }
  const std::string& desc() const { return text_->text(); }

 private:
  double p_ = 0;
  Ref<gpu::Image> bar_;
  Ref<gpu::TextBox> text_;
};

}  // namespace tillora
