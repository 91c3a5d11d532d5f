/*
 * Runs the SDL window as a source of the loop: each poll drains the waiting events into the stage
 * and the device, then brings text input in line with the focused field. Drawing happens
 * separately, on the loop's RENDER event. Both directions share fitStage(), once in drawable
 * pixels for painting and once in window units for the mouse, so a click lands on what is seen
 * there. Video, window and context must exist, in this order, before the host joins the loop.
 */
#include "runtime/device/Window.h"

#include <SDL.h>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace tillora {
namespace {

constexpr double kZoomPerNotch = 1.08;
// Touch handlers take smaller steps for a finger's trembling and drop them, and a mouse reports every single pixel.
constexpr double kSmallestDragStep = 5;

constexpr std::pair<SDL_Keycode, int> kEditingKeys[] = {
    {SDLK_BACKSPACE, KeyboardEvent::BACKSPACE}, {SDLK_DELETE, KeyboardEvent::DELETE},
    {SDLK_RETURN, KeyboardEvent::ENTER},        {SDLK_KP_ENTER, KeyboardEvent::ENTER},
    {SDLK_LEFT, KeyboardEvent::LEFT},           {SDLK_RIGHT, KeyboardEvent::RIGHT},
    {SDLK_HOME, KeyboardEvent::HOME},           {SDLK_END, KeyboardEvent::END}};

// The text includes SDL's last error, so call this before any other SDL call can replace it.
[[noreturn]] void fail(std::string_view cause, std::string_view cure) {
  throw std::runtime_error(fmt::format("{} ({}); {}", cause, SDL_GetError(), cure));
}

// The stage, as large as it fits into the middle of an area.
Rect fitStage(double width, double height) {
  // The tighter axis decides. A 960 by 640 stage in a 1920 by 1080 area gets the scale 1.6875,
  // thus 1620 by 1080, with bars of 150 at the left and right.
  const double scale = std::min(width / stage().stageWidth(), height / stage().stageHeight());
  const Point size(std::round(stage().stageWidth() * scale), std::round(stage().stageHeight() * scale));
  return {std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x, size.y};
}

// Where a finger at `from` gets to when the mouse is at `to`. It stays behind on an axis until the step is large
// enough.
Point dragStep(Point from, Point to) {
  // From 100, a move to 104 stays at 100 and a move to 105 arrives at 105. The axes are judged
  // apart, so a level drag does not waver up and down.
  const auto along = [](double was, double is) { return std::abs(is - was) < kSmallestDragStep ? was : is; };
  return {along(from.x, to.x), along(from.y, to.y)};
}

// Whether the environment names a place where a Wayland compositor may listen. Without one, the Wayland library,
// asked to connect, prints a complaint of its own before the game can say what is wrong.
bool waylandNamed() {
  const auto named = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  return named("WAYLAND_DISPLAY") || named("XDG_RUNTIME_DIR");
}

void startVideo() {
  // Hints go in before the video subsystem starts, because some are read only then. The second
  // lets the click that brings the window forward count as a touch too.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The variable, where set, still rules.
  const bool withoutWayland = !SDL_getenv("SDL_VIDEODRIVER") && !waylandNamed();
  // Naming the drivers keeps SDL from trying Wayland at all. The hint is reset right after the
  // start, so it governs this one attempt.
  if (withoutWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (withoutWayland) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // With no display at all, SDL falls back on drivers that show nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
    throw std::runtime_error("there is no display; start the game from a desktop, or set DISPLAY");
  }
  // These attributes shape the window as well as the context, so they have to be set before either
  // is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Window* openWindow(const std::string& title) {
  Rect size = stage().screenRect();
  // The usable area leaves out panels and docks. If the stage exceeds it on either axis, it is
  // fitted into 95 percent of it, which leaves some room for the window's frame. If the query
  // fails, the full size stands.
  if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && (room.w < size.width || room.h < size.height)) {
    size = fitStage(room.w * 0.95, room.h * 0.95);
  }
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toInt(size.width),
                          toInt(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

class Window::Host final : public Object, public LoopSource {
 public:
  explicit Host(const std::string& title) {
    startVideo();
    window_ = openWindow(title);
    // A window that failed to open leaves the context null too, so one check covers both. Nothing
    // is registered with the loop until it has passed.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) fail("there is no OpenGL ES 3", "update the graphics driver, or install Mesa (libgl1-mesa-dri)");
    SDL_GL_SetSwapInterval(0);  // The loop keeps the pace.
    // SDL may start with text input switched on; here it belongs to a focused field, and
    // followFocus() turns it on.
    SDL_StopTextInput();
    loop().addSource(*this);
    loop().addEventListener(Loop::RENDER, this, &Host::render);
  }

  // Teardown runs backwards: the loop lets go first, then cursor, context and window go while
  // video is still up. The cursor is null if the mouse never moved, which SDL accepts.
  ~Host() override {
    loop().removeSource(*this);
    SDL_FreeCursor(hand_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void poll() override {
    for (SDL_Event event; SDL_PollEvent(&event);) guarded("input", [&] { handle(event); });
    followFocus();
  }

 private:
  void render() {
    // In the background nothing is drawn or swapped, while poll() keeps running and can notice the
    // window's return.
    if (!device().active()) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    renderStage(width, height, fitStage(width, height));
    SDL_GL_SwapWindow(window_);
  }

  Matrix stageToWindow() const {
    int width = 0, height = 0;
    // Mouse positions come in window units, which differ from drawable pixels on a high-density
    // display. With a 960 by 640 stage in a 1920 by 1080 window, the window point (960, 540)
    // inverts to the stage point (480, 320).
    SDL_GetWindowSize(window_, &width, &height);
    const Rect shown = fitStage(width, height);
    const double scale = shown.width / stage().stageWidth();
    return {scale, 0, 0, scale, shown.x, shown.y};
  }

  Point toStage(int x, int y) const { return stageToWindow().inverted().apply(Point(x, y)); }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: device().exit(); break;
      case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: onButton(event.button); break;
      case SDL_MOUSEMOTION: onMotion(event.motion); break;
      // One notch up scales by 1.08, one down by about 0.926, and two up in one event by 1.1664.
      // Fractions from a fine wheel work as well.
      case SDL_MOUSEWHEEL: pinch(std::pow(kZoomPerNotch, event.wheel.preciseY)); break;
      case SDL_KEYDOWN: onKey(event.key); break;
      case SDL_TEXTINPUT: stage().typeText(event.text.text); break;
      case SDL_TEXTEDITING:
        if (auto field = stage().focus()) field->setComposition(event.edit.text);
        break;
      default: break;
    }
  }

  void onWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) device().setActive(false);
    // A minimised window can come back maximised, so both count as a return. Repeats do no harm,
    // since setActive() ignores an unchanged state.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) device().setActive(true);
  }

  void onButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point point = toStage(event.x, event.y);
    // A release counts wherever it happens, so a drag that ends on the bars still lets go. Only a
    // press has to begin on the stage.
    if (event.state == SDL_RELEASED) {
      stage().pointerUp(point);
    } else if (stage().screenRect().contains(point)) {
      stage().pointerDown(point);
    }
  }

  void onMotion(const SDL_MouseMotionEvent& event) {
    const Point point = toStage(event.x, event.y);
    // While the button is down, the step is measured from the stage's pointer, not from the last
    // mouse event, so a slow drag adds up until it passes the threshold. Hovering uses the exact
    // point.
    stage().pointerMove(event.state & SDL_BUTTON_LMASK ? dragStep(stage().pointer(), point) : point);
    // The nearest ancestor that asks for the hand cursor is enough, so a label inside a button
    // shows it too.
    const DisplayObject* object = stage().objectAt(point);
    while (object && !object->useHandCursor()) object = object->parent();
    if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(object && hand_ ? hand_ : SDL_GetDefaultCursor());
  }

  void pinch(double scale) {
    // A wheel has no beginning or end, so each event plays a whole gesture at the pointer.
    stage().zoom(TouchPhase::Began, stage().pointer());
    stage().zoom(TouchPhase::Moved, stage().pointer(), scale);
    stage().zoom(TouchPhase::Ended, stage().pointer());
  }

  void onKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // A held key repeats; back and shake answer only the first press, while pasting and the
    // editing keys below follow the repeats.
    if (key == SDLK_ESCAPE && !event.repeat) device().pressBack();
    if (key == SDLK_F2 && !event.repeat) device().shake();
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
      // SDL allocates the text, and the caller has to release it with SDL_free.
      const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
      stage().typeText(pasted.get());
    }
    for (const auto& [sdlKey, keyCode] : kEditingKeys) {
      if (key == sdlKey) stage().pressKey(keyCode);
    }
  }

  // The input method runs only while a field has the focus, and shows its choices beside that field.
  void followFocus() {
    const auto field = stage().focus();
    // The second test catches a field that was destroyed while focused: its weak reference and the
    // focus are then both empty, yet input is still running and has to stop.
    if (field == typingInto_.lock() && static_cast<bool>(field) == static_cast<bool>(SDL_IsTextInputActive())) return;
    typingInto_ = field;
    if (!field) return SDL_StopTextInput();
    const Rect box = stageToWindow().apply(field->getBounds(nullptr));
    const SDL_Rect place{toInt(box.x), toInt(box.y), toInt(box.width), toInt(box.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  Weak<TextField> typingInto_;
};

Window::Window(const std::string& title) : host_(std::make_unique<Host>(title)) {}

// Defined here because unique_ptr needs the complete Host to delete it, and the header only
// declares it.
Window::~Window() = default;

}  // namespace tillora
