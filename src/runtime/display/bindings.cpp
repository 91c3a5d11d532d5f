// The display trees for scripts: what both share, and the native tree's classes.
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;
using Display = const Ref<DisplayObject>&;

// The words for the values of an enumeration, in their order.
constexpr std::array<std::string_view, 3> kAlignments = {"left", "center", "right"};
// Reading and writing a field's autoSize both go by position in this list, so the words must keep
// the order of the AutoSize enumerators: "center" stands at 2, as AutoSize::Center does.
constexpr std::array<std::string_view, 4> kAutoSizes = {"none", "left", "center", "right"};
// Only read, to name the phase of a touch, whose value indexes it directly. A further phase needs
// its word here, or the lookup runs past the end.
constexpr std::array<std::string_view, 3> kPhases = {"began", "moved", "ended"};

// Turns a script's word into an enumerator by its place in kWords, so "right" among kAutoSizes
// gives 3, which is AutoSize::Right. The match is exact, capitals included. An unknown word throws
// before the calling setter has changed anything.
template <class Enum, const auto& kWords>
Enum fromWord(Text word) {
  const auto found = std::ranges::find(kWords, word);
  if (found == kWords.end()) throw Error("ArgumentError: \"" + word + "\" is not one of the accepted values");
  // Correct only while the enumeration's values run from 0 without gaps, as the positions in the
  // list do.
  return static_cast<Enum>(found - kWords.begin());
}

// ---- Objects and containers.

// Scripts and activities turn native objects by degrees, and GPU objects by radians.
double rotation(DisplayObject& object) {
  return object.tree() == Tree::Gpu ? object.rotation() : object.rotationDegrees();
}

// Picks the unit by the same test as rotation(), so a value that was read can be written back as
// it is. A quarter turn is 90 for a native object and about 1.571 for a GPU one.
void setRotation(DisplayObject& object, double angle) {
  object.tree() == Tree::Gpu ? object.setRotation(angle) : object.setRotationDegrees(angle);
}

// Containers, shapes, bitmaps and text fields name DisplayObject as their base, directly or
// through another type, so a change here reaches them too. buttonMode and useHandCursor are two
// names for one setting. stage is null while the object is off stage. mouseX and mouseY are worked
// out at each read, by mapping the stage's pointer into the object's own coordinates.
const Binding kDisplayObject(
    type<DisplayObject, EventDispatcher>("runtime.display.DisplayObject"),
    {
        property("name", &DisplayObject::name, &DisplayObject::setName),
        property("x", &DisplayObject::x, &DisplayObject::setX),
        property("y", &DisplayObject::y, &DisplayObject::setY),
        property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX),
        property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY),
        property("pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX),
        property("pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY),
        property("width", &DisplayObject::width, &DisplayObject::setWidth),
        property("height", &DisplayObject::height, &DisplayObject::setHeight),
        property("rotation", &rotation, &setRotation),
        property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha),
        property("visible", &DisplayObject::visible, &DisplayObject::setVisible),
        property("filters", &DisplayObject::filters, &DisplayObject::setFilters),
        property("mask", &DisplayObject::mask, &DisplayObject::setMask),
        property("clipRect", &DisplayObject::clipRect, &DisplayObject::setClipRect),
        property("touchable", &DisplayObject::touchable, &DisplayObject::setTouchable),
        property("mouseEnabled", &DisplayObject::mouseEnabled, &DisplayObject::setMouseEnabled),
        property("useHandCursor", &DisplayObject::useHandCursor, &DisplayObject::setUseHandCursor),
        property("buttonMode", &DisplayObject::useHandCursor, &DisplayObject::setUseHandCursor),
        property("stage", [](DisplayObject& object) { return object.isOnStage() ? &stage() : nullptr; }),
        property("mouseX", [](DisplayObject& object) { return object.globalToLocal(stage().pointer()).x; }),
        property("mouseY", [](DisplayObject& object) { return object.globalToLocal(stage().pointer()).y; }),
        BIND_GETTER(DisplayObject, parent),
        BIND_GETTER(DisplayObject, bounds),
        method("getBounds", [](DisplayObject& object, DisplayObject* space) { return object.getBounds(space); }),
        BIND_METHOD(DisplayObject, localToGlobal),
        BIND_METHOD(DisplayObject, globalToLocal),
        BIND_METHOD(DisplayObject, removeFromParent),
        BIND_METHOD(DisplayObject, dispose),
    });

// The empty name gives an empty Value even when getChildByName() finds a child for it, so an
// unnamed child is not returned by accident. A name that no child has gives the same empty Value.
Value namedChild(Container& container, Text name) {
  const auto child = container.getChildByName(name);
  return child && !name.empty() ? Value(child) : Value();
}

// addChild and addChildAt are templates and are instantiated here for DisplayObject, so that one
// entry serves children of different kinds. removeChildren goes through a lambda that passes no
// arguments, which is the only form scripts get.
const Binding kContainer(type<Container, DisplayObject>("runtime.display.Container"),
                         {
                             method(kLookUp, &namedChild),
                             property("mouseChildren", &Container::mouseChildren, &Container::setMouseChildren),
                             BIND_GETTER(Container, numChildren),
                             method("addChild", &Container::addChild<DisplayObject>),
                             method("addChildAt", &Container::addChildAt<DisplayObject>),
                             method("removeChildren", [](Container& container) { container.removeChildren(); }),
                             BIND_METHOD(Container, removeChild),
                             BIND_METHOD(Container, removeChildAt),
                             BIND_METHOD(Container, getChildAt),
                             BIND_METHOD(Container, getChildByName),
                             BIND_METHOD(Container, getChildIndex),
                             BIND_METHOD(Container, setChildIndex),
                             BIND_METHOD(Container, swapChildren),
                             BIND_METHOD(Container, contains),
                         });

// A sprite's or shape's drawing, which lives as long as that does.
struct Pen {
  // Keeps the shape or sprite alive for as long as the pen exists. Without it the plain pointer
  // below would dangle once a script had dropped the owner but kept its graphics.
  Ref<Object> owner;
  Graphics* graphics;
};

// Each read of a graphics property makes a new Pen, but the Pen points at the Graphics that the
// owner returns by reference, so drawing changes the shape or sprite itself and not a copy.
template <class Owner>
Pen penOf(Owner& owner) {
  return {&owner, &owner.graphics()};
}

// Adapts a Graphics method to a function that takes the Pen first. The method is a template
// argument, so each entry in the table below gets a function of its own. The argument types are
// spelled out there, since taking a function's address leaves nothing to deduce them from.
template <auto kMethod, class... Params>
void draw(Pen& pen, Params... arguments) {
  (pen.graphics->*kMethod)(arguments...);
}

// The pairs after a method give an argument's position, counted from 0, and its default. beginFill
// with one argument gets 1 as its second, and lineStyle with two gets 1 as its third.
const Binding kGraphics(type<Pen>("runtime.display.Graphics"),
                        {
                            method("clear", &draw<&Graphics::clear>),
                            method("beginFill", &draw<&Graphics::beginFill, uint32_t, double>, {{1, 1}}),
                            method("endFill", &draw<&Graphics::endFill>),
                            method("lineStyle", &draw<&Graphics::lineStyle, double, uint32_t, double>, {{2, 1}}),
                            method("drawRect", &draw<&Graphics::drawRect, double, double, double, double>),
                            method("drawRoundRect",
                                   &draw<&Graphics::drawRoundRect, double, double, double, double, double>),
                            method("drawCircle", &draw<&Graphics::drawCircle, double, double, double>),
                            method("moveTo", &draw<&Graphics::moveTo, double, double>),
                            method("lineTo", &draw<&Graphics::lineTo, double, double>),
                        });

// A shape has DisplayObject as its base and not Container, so scripts can draw on it but find no
// addChild() there.
const Binding kShape(type<Shape, DisplayObject>("runtime.display.Shape"), {
                                                                              constructs<Shape>(),
                                                                              property("graphics", &penOf<Shape>),
                                                                          });

const Binding kSprite(type<Sprite, Container>("runtime.display.Sprite"),
                      {
                          constructs<Sprite>(),
                          property("graphics", &penOf<Sprite>),
                          property("scale9Grid", &Sprite::scale9Grid, &Sprite::setScale9Grid),
                      });

// There is no constructor entry: scripts get the stage from the stage property of an object that
// is on it. Its size can be read but not set, while focus works both ways.
const Binding kStage(type<Stage, Sprite>("runtime.display.Stage"),
                     {
                         BIND_GETTER(Stage, stageWidth),
                         BIND_GETTER(Stage, stageHeight),
                         property("focus", &Stage::focus, &Stage::setFocus),
                     });

// A label, or a frame number, which activities give as text.
int frameOf(const MovieClip& clip, const Value& frame) {
  // A label wins over a number: the text "12" goes to a label of that name if the clip has one,
  // and to frame 12 otherwise. A frame that is not text skips the search, and 0 stands for no
  // label found.
  const int labelled = frame.isText() ? clip.frameOfLabel(frame.toText()) : 0;
  // A label that was found need not read as a number, hence the first test. "intro" throws when
  // the clip has no such label, while a number beyond the last frame is passed on as it is.
  if (labelled == 0 && std::isnan(frame.toNumber())) throw Error("ArgumentError: there is no frame " + frame.toText());
  return labelled > 0 ? labelled : frame.toInt();
}

// Both goto methods resolve the frame through frameOf() before they call the clip, so a label that
// does not exist throws and leaves the clip where it was.
const Binding kMovieClip(
    type<MovieClip, Sprite>("runtime.display.MovieClip"),
    {
        constructs<MovieClip>(),
        BIND_GETTER(MovieClip, currentFrame),
        BIND_GETTER(MovieClip, currentLabel),
        BIND_GETTER(MovieClip, totalFrames),
        BIND_GETTER(MovieClip, isPlaying),
        BIND_METHOD(MovieClip, play),
        BIND_METHOD(MovieClip, stop),
        BIND_METHOD(MovieClip, nextFrame),
        BIND_METHOD(MovieClip, prevFrame),
        BIND_METHOD(MovieClip, addFrameScript),
        method("gotoAndPlay", [](MovieClip& clip, const Value& frame) { clip.gotoAndPlay(frameOf(clip, frame)); }),
        method("gotoAndStop", [](MovieClip& clip, const Value& frame) { clip.gotoAndStop(frameOf(clip, frame)); }),
    });

const Binding kSimpleButton(type<SimpleButton, Sprite>("runtime.display.SimpleButton"),
                            {
                                constructs<SimpleButton, Display, Display, Display>(),
                                property("enabled", &SimpleButton::enabled, &SimpleButton::setEnabled),
                            });

// ---- Pictures and filters.

const Binding kBitmapData(type<BitmapData>("runtime.graphics.BitmapData"),
                          {
                              constructs<BitmapData, int, int, uint32_t>(),
                              BIND_GETTER(BitmapData, width),
                              BIND_GETTER(BitmapData, height),
                              BIND_GETTER(BitmapData, rect),
                              BIND_METHOD(BitmapData, clone),
                              BIND_METHOD(BitmapData, dispose),
                              BIND_METHOD(BitmapData, fillRect),
                              BIND_METHOD(BitmapData, getPixel32),
                              BIND_METHOD(BitmapData, setPixel32),
                              BIND_METHOD(BitmapData, copyPixels),
                              method("draw",
                                     [](BitmapData& picture, DisplayObject& source) { source.drawInto(picture); }),
                          });

const Binding kBitmap(type<Bitmap, DisplayObject>("runtime.display.Bitmap"),
                      {
                          constructs<Bitmap, Ref<BitmapData>>(),
                          property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData),
                          property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing),
                      });

// Each argument has a default, so a script can build a glow from none at all: 0xff0000, then 1, 6,
// 6, 2 and 1, in the order of the types.
const Binding kGlow(type<GlowFilter>("runtime.graphics.GlowFilter"),
                    {
                        constructs<GlowFilter, uint32_t, double, double, double, double, int>(
                            {{0, 0xff0000}, {1, 1}, {2, 6}, {3, 6}, {4, 2}, {5, 1}}),
                    });

// Of the eight arguments only the uint32_t at position 2 has no default here. The pairs name
// positions, so inserting an argument means renumbering the pairs after it.
const Binding kShadow(type<DropShadowFilter>("runtime.graphics.DropShadowFilter"),
                      {
                          constructs<DropShadowFilter, double, double, uint32_t, double, double, double, double, int>(
                              {{0, 4}, {1, 45}, {3, 1}, {4, 4}, {5, 4}, {6, 1}, {7, 1}}),
                      });

// Lays a script's numbers over the matrix of a default filter, from the front. Five numbers
// replace the first five entries and leave the rest as they were, an empty list changes nothing,
// and numbers beyond the matrix are dropped.
ColorMatrixFilter newColorMatrix(const std::vector<float>& numbers) {
  ColorMatrixFilter filter;
  // Taking the smaller of the two sizes keeps the copy from reading past a short list or writing
  // past the matrix.
  std::copy_n(numbers.begin(), std::min(numbers.size(), filter.matrix.size()), filter.matrix.begin());
  return filter;
}

const Binding kColorMatrix(type<ColorMatrixFilter>("runtime.graphics.ColorMatrixFilter"),
                           {
                               constructor(&newColorMatrix),
                               BIND_FUNCTION(ColorMatrixFilter, grey),
                               BIND_FUNCTION(ColorMatrixFilter, brightness),
                           });

// ---- Text.

const Binding kTextFormat(
    type<TextFormat>("runtime.text.TextFormat"),
    {
        constructs<TextFormat, Text, double, uint32_t, bool, bool, bool>({{1, 12}}),
        BIND_FIELD(TextFormat, font),
        BIND_FIELD(TextFormat, size),
        BIND_FIELD(TextFormat, color),
        BIND_FIELD(TextFormat, bold),
        BIND_FIELD(TextFormat, italic),
        BIND_FIELD(TextFormat, underline),
        BIND_FIELD(TextFormat, leading),
        BIND_FIELD(TextFormat, leftMargin),
        BIND_FIELD(TextFormat, letterSpacing),
        property(
            "align", [](TextFormat& format) { return kAlignments[static_cast<size_t>(format.align)]; },
            [](TextFormat& format, Text word) { format.align = fromWord<TextAlign, kAlignments>(word); }),
    });

// htmlText asks caption() first, so a field that reads as empty through text gives "" here too and
// not its markup. An unknown autoSize word throws, whereas any type other than "input" makes the
// field dynamic. restrict and maxChars can be set but have no getter. getTextFormat and
// setTextFormat use the same pair as defaultTextFormat, so a format set either way goes to the
// whole field and not to a range.
const Binding kTextField(
    type<TextField, DisplayObject>("runtime.display.TextField"),
    {
        constructs<TextField>(),
        BIND_CONSTANT(TextField, FOCUS_IN),
        BIND_CONSTANT(TextField, FOCUS_OUT),
        // A password field reads as empty.
        property("text", &TextField::caption, &TextField::setText),
        property(
            "htmlText", [](TextField& field) { return field.caption().empty() ? "" : field.htmlText(); },
            &TextField::setHtmlText),
        property("textColor", &TextField::textColor, &TextField::setTextColor),
        property("defaultTextFormat", &TextField::format, &TextField::setFormat),
        property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap),
        property("multiline", &TextField::multiline, &TextField::setMultiline),
        property("scrollV", &TextField::scrollV, &TextField::setScrollV),
        property("restrict", nullptr, &TextField::setRestrict),
        property("maxChars", nullptr, &TextField::setMaxChars),
        property(
            "autoSize", [](TextField& field) { return kAutoSizes[static_cast<size_t>(field.autoSize())]; },
            [](TextField& field, Text word) { field.setAutoSize(fromWord<AutoSize, kAutoSizes>(word)); }),
        property(
            "type", [](TextField& field) { return field.isInput() ? "input" : "dynamic"; },
            [](TextField& field, Text type) { field.setInput(type == "input"); }),
        BIND_GETTER(TextField, textWidth),
        BIND_GETTER(TextField, textHeight),
        BIND_GETTER(TextField, numLines),
        BIND_GETTER(TextField, maxScrollV),
        BIND_METHOD(TextField, appendText),
        method("getTextFormat", &TextField::format),
        method("setTextFormat", &TextField::setFormat),
    });

// ---- Input.

const Binding kMouseEvent(type<MouseEvent, Event>("runtime.display.MouseEvent"),
                          {
                              BIND_CONSTANT(MouseEvent, CLICK),
                              BIND_CONSTANT(MouseEvent, MOUSE_DOWN),
                              BIND_CONSTANT(MouseEvent, MOUSE_MOVE),
                              BIND_CONSTANT(MouseEvent, MOUSE_OUT),
                              BIND_CONSTANT(MouseEvent, MOUSE_OVER),
                              BIND_CONSTANT(MouseEvent, MOUSE_UP),
                              property("stageX", [](MouseEvent& event) { return event.position.x; }),
                              property("stageY", [](MouseEvent& event) { return event.position.y; }),
                          });

// phase indexes kPhases with the enumerator's value, so scripts compare words such as "moved" and
// not numbers. The three points can be read but not assigned.
const Binding kTouchEvent(type<TouchEvent, Event>("runtime.display.TouchEvent"),
                          {
                              BIND_CONSTANT(TouchEvent, TOUCH),
                              property("phase",
                                       [](TouchEvent& touch) { return kPhases[static_cast<size_t>(touch.phase)]; }),
                              readOnlyField("position", &TouchEvent::position),
                              readOnlyField("previous", &TouchEvent::previous),
                              readOnlyField("start", &TouchEvent::start),
                              BIND_METHOD(TouchEvent, beganOn),
                              BIND_METHOD(TouchEvent, endedOn),
                          });

}  // namespace
}  // namespace tillora::reflect
