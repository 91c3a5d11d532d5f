/*
 * Puts toasts on the tip layer, dialogs on the dialog layer and floating lines on the GPU stage.
 * The confirm dialog is a single reused object whose callbacks are replaced on each showing, while
 * each custom dialog has an entry in customDialogs_ from showing until its closing animation ends.
 * Both kinds close in two steps: a flag blocks a second closing while the dialog shrinks, then a
 * completion method takes it off the layer and gives input back to the GPU scene.
 */
#include "game/mobile/MessageBoxHelper.h"

#include "game/app/Consts.h"
#include "game/control/IApplication.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapTextField.h"
#include "game/gpu/GPUTextureField.h"
#include "game/gpu/TextureLoader.h"
#include "game/mobile/GraphicsUtil.h"
#include "game/mobile/NativeSystemDialog.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr std::string_view kDialogLayer = "dialogLayer";
constexpr std::string_view kTipLayer = "tipLayer";

constexpr double kToastTextSize = 24;
// Both sides together: half of it lies on each side of the text.
constexpr Point kToastPadding{180, 40};
constexpr double kToastCorner = 15;
constexpr double kToastRise = 80;
constexpr double kRiseSecondsPerDelay = 0.0003;
constexpr double kFadeSeconds = 0.5;
constexpr double kFloatSeconds = 1;

void setGpuRootTouchable(bool touchable) {
  if (StageInstance::glintRoot) StageInstance::glintRoot->setTouchable(touchable);
}

void setGpuSceneLocked(bool locked) {
  stage().setGpuRunning(!locked);
  stage().gpuStage().setTouchable(!locked);
}

bool closesDialog(std::string_view button) {
  return button == "btnOK" || button == "btnCancel" || button == "btnClose";
}

// There is one text field, so a later text moves it.
Ref<gpu::Sprite> makeFloatingLine(const Ref<GPUTextureField>& field, double height,
                                  const std::vector<FloatTipItem>& items) {
  auto line = make<gpu::Sprite>();
  line->setTouchable(false);
  line->addChild(make<gpu::Image>(gpu::Texture::empty(1, height)))->setVisible(false);
  double width = 0;
  const auto place = [&](const Ref<DisplayObject>& piece, double x) {
    piece->setPosition(x, (height - piece->height()) / 2);
    line->addChild(piece);
    width = std::max(width, piece->bounds().right());
  };
  for (const FloatTipItem& item : items) {
    if (!item.text.empty()) {
      field->setText(item.text);
      // The field is placed by its middle: with a running width of 60, a text 40 wide goes to x =
      // 80.
      place(field, width + field->width() / 2);
    }
    if (item.icon) place(item.icon, line->localBounds().right());
  }
  return line;
}

// Disposes the texture of each image directly in the line, and that includes icons the caller
// passed as images. Such an icon must not share a texture that is needed after the line has gone.
void disposeFloatingLine(const Ref<gpu::Sprite>& line) {
  killTweensOf(line);
  for (const auto& child : line->children()) {
    if (auto image = child.as<gpu::Image>(); image && image->texture()) image->texture()->dispose();
  }
  line->removeFromParent(true);
}

}  // namespace

MessageBoxHelper::MessageBoxHelper(IApplication* app, std::string fontName, double stageWidth, double stageHeight,
                                   const std::string& /*tipUI*/, std::string dialogUI, double scale, double scaleV)
    : app_(app),
      fontName_(std::move(fontName)),
      stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      dialogUI_(std::move(dialogUI)),
      scale_(scale),
      scaleV_(scaleV) {}

// Both objects serve every confirm dialog, and showDialog uses them without a null test, so this
// has to run before it.
void MessageBoxHelper::init() {
  confirm_ = make<NativeSystemDialog>(dialogUI_, fontName_, scale_);
  backdrop_ = Utils::createNatModal();
}

Container& MessageBoxHelper::layer(std::string_view name) const { return app_->appStage()->child<Container>(name); }

// Toasts do not wait for each other: each starts at the centre on its own, and two quick calls
// overlap.
void MessageBoxHelper::showAlert(const std::string& msg, double delay) {
  if (msg.empty()) return;
  Container& tips = layer(kTipLayer);
  tips.setTouchable(false);
  const Ref<Sprite> toast = tips.addChild(makeToast(msg));
  // It has one line, however long the message.
  if (toast->width() > stageWidth_) toast->setScale(stageWidth_ / toast->width());
  toast->setPosition((stageWidth_ - toast->width()) / 2, (stageHeight_ - toast->height()) / 2);

  // The steps run one after the other: with a delay of 1000 the toast rises for 0.3 s, then fades
  // for 0.5 s.
  auto motion = make<TweenSequence>();
  motion->append(toast, delay * kRiseSecondsPerDelay)
      .y(toast->y() - kToastRise * Consts::GLINT_SCREEN_SCALE)
      .ease(Ease::Linear);
  motion->append(toast, kFadeSeconds).alpha(0).ease(Ease::Linear);
  motion->onComplete([toast] { toast->removeFromParent(true); });
}

Ref<Sprite> MessageBoxHelper::makeToast(const std::string& msg) const {
  auto toast = make<Sprite>();
  auto text = toast->addChild(make<BitmapTextField>(fontName_, scale_, kToastTextSize, EmbedFont::normalColor));
  text->setHtmlText(msg);
  const Point padding = kToastPadding * scale_;
  text->setPosition(padding * 0.5);
  // Drawn last because the box is sized from the text.
  toast->graphics()
      .beginFill(0xFFFFFF, 0.8)
      .drawRoundRect(0, 0, text->width() + padding.x, text->height() + padding.y, kToastCorner * scale_)
      .endFill();
  return toast;
}

void MessageBoxHelper::showDialog(const std::string& msg, Callback<> okCall, bool single, Callback<> cancelCall,
                                  const std::string& tip) {
  if (confirm_->parent()) return;
  setGpuRootTouchable(false);
  // The previous closing left this true, and removeSystemDialog would refuse to close the dialog
  // again.
  confirmClosing_ = false;
  confirm_->okCallbackFuntion = answerWith(std::move(okCall));
  confirm_->cancelCallbackFunction = answerWith(std::move(cancelCall));
  confirm_->setSingleStyle(single);
  confirm_->setText(msg);
  confirm_->setTip(tip);
  // The backdrop goes in first, so that it lies under the dialog.
  layer(kDialogLayer).addChild(backdrop_);
  layer(kDialogLayer).addChild(confirm_);
  // The last closing shrank the dialog, so its scale is restored before it zooms in.
  confirm_->setScale(1);
  EffHelper::DisplayZoomIn(confirm_);
}

// Wraps a button's callback so that the dialog closes after it. An empty callback is wrapped too,
// because the dialog does not close itself and a button without an action must still dismiss it.
Callback<> MessageBoxHelper::answerWith(Callback<> call) {
  return weak(this, [this, call = std::move(call)] {
    guarded("confirm dialog", [&] { notify(call); });
    removeSystemDialog();
  });
}

void MessageBoxHelper::removeSystemDialog() {
  // The flag is set only when the dialog is on the layer, so a call while it is hidden has no
  // effect on the next showing.
  if (!confirm_->parent() || std::exchange(confirmClosing_, true)) return;
  // The buttons can still be hit while it shrinks, and must not spend twice.
  confirm_->okCallbackFuntion = nullptr;
  confirm_->cancelCallbackFunction = nullptr;
  EffHelper::DisplayZoomOut(confirm_, strong(this, &MessageBoxHelper::onConfirmClosed));
}

// Runs when the shrinking ends. Leaving the parent is what lets showDialog accept a new message.
void MessageBoxHelper::onConfirmClosed() {
  backdrop_->removeFromParent();
  confirm_->removeFromParent();
  setGpuRootTouchable(true);
}

void MessageBoxHelper::showCustomDialog(const Ref<DisplayObject>& dialog, ClickHandler clickHandler, bool modal,
                                        Callback<> effComplete, double modalAlpha, bool /*clickModalClose*/) {
  // A dialog that is still closing keeps its entry, so showing it again before the animation ends
  // is ignored too.
  if (!dialog || dialog->tree() != Tree::Native || customDialogs_.contains(dialog)) return;
  CustomDialog& shown = customDialogs_[dialog];
  shown.clickHandler = clickHandler;
  if (modal) {
    // The mask gets its own copy of the handler and is added before the dialog, so it lies beneath
    // it.
    shown.mask = layer(kDialogLayer).addChild(makeMask(modalAlpha, clickHandler));
    setGpuSceneLocked(true);
  }
  dialog->setScale(scaleV_);
  layer(kDialogLayer).addChild(dialog);
  EffHelper::DisplayZoomIn(dialog, std::move(effComplete));
  listenForClosing(dialog.get());
}

// A press on the mask reports to the handler but does not close the dialog. The handler is taken
// out before it is called, so later presses are stopped here and reported to no one.
Ref<Sprite> MessageBoxHelper::makeMask(double alpha, ClickHandler clickHandler) const {
  Ref<Sprite> mask = GraphicsUtil::createMaskSprite(0, 0, stageWidth_, stageHeight_);
  mask->setName("maskMC");
  mask->setAlpha(alpha);
  mask->addEventListener(MouseEvent::MOUSE_DOWN, mask.get(), [once = std::move(clickHandler)](Event& press) mutable {
    press.stopPropagation();
    notify(std::exchange(once, nullptr), "");
  });
  return mask;
}

// Takes a plain pointer so that the listeners do not hold the dialog that owns them; the key in
// customDialogs_ keeps it alive meanwhile. Event::CLOSE closes without calling the click handler.
void MessageBoxHelper::listenForClosing(DisplayObject* dialog) {
  dialog->addEventListener(Event::CLOSE, this, [this, dialog] { removeDialog(dialog); });
  dialog->addEventListener(MouseEvent::CLICK, this, [this, dialog](MouseEvent& click) {
    const std::string button = click.targetName();
    if (!closesDialog(button)) return;
    removeDialog(dialog);
    // Closing has begun, but the entry lasts until the animation ends, so the lookup still finds
    // it. A handler that calls removeDialog again does nothing.
    notify(customDialogs_.at(dialog).clickHandler, button);
  });
}

// Null, the default, matches no entry, since showCustomDialog refuses null. Dropping the listeners
// at once keeps a second click during the animation from being reported.
void MessageBoxHelper::removeDialog(const Ref<DisplayObject>& dialog) {
  const auto shown = customDialogs_.find(dialog);
  if (shown == customDialogs_.end() || std::exchange(shown->second.closing, true)) return;
  dialog->removeEventListeners(this);
  EffHelper::DisplayZoomOut(dialog, strong(this, [this, dialog] { onCustomDialogClosed(dialog); }));
}

void MessageBoxHelper::onCustomDialogClosed(const Ref<DisplayObject>& dialog) {
  // Copied out because the erase destroys the entry that holds it.
  const Ref<Sprite> mask = customDialogs_[dialog].mask;
  customDialogs_.erase(dialog);
  if (mask) mask->removeFromParent(true);
  dialog->removeFromParent();
  setGpuSceneLocked(false);
}

void MessageBoxHelper::showFloatTxtTip(const std::string& tfNameConst, double size, Point spt, Point ept,
                                       const std::vector<FloatTipItem>& append) {
  if (append.empty()) return;
  // A name that TextureConsts does not know becomes an empty text.
  const auto constant = [](const std::string& name) { return std::string(TextureConsts::byName(name).value_or("")); };
  auto field = make<GPUTextureField>(app_->textureLoader()->mainTexture(), constant(tfNameConst),
                                     constant(tfNameConst + "_CHARSET"));
  // Set before the line is built, which measures the field to place the pieces.
  field->setScale(Consts::GLINT_SCREEN_SCALE);

  const Ref<gpu::Sprite> line = stage().gpuStage().addChild(makeFloatingLine(field, size, append));
  const Point middle = line->localBounds().center();
  // Subtracting the middle makes the line's centre travel from `spt` to `ept`. With a middle of
  // (60, 20), a start at (500, 300) puts the origin at (440, 280).
  line->setPosition(spt - middle);
  line->setAlpha(0.5);
  tween(line, kFadeSeconds).alpha(1);
  // The two fades of 0.5 s fill the 1 s of floating, so the line becomes invisible just as it
  // arrives and is disposed. Changing one duration means changing the other.
  tween(line, kFadeSeconds).delay(kFadeSeconds).alpha(0);
  tween(line, kFloatSeconds).position(ept - middle).onComplete([line] { disposeFloatingLine(line); });
}

}  // namespace tillora
