// Small services that features all over the game share.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

class BitmapData;
class Container;
class DisplayObject;
class GPUTextureField;
class IFarmApplication;
class MovieClip;
class SingleTexture;
namespace gpu {
class Image;
class Sprite;
class Texture;
}  // namespace gpu

struct Utils {
  // The design screen.
  static constexpr double WIDTH = 1024;
  static constexpr double HEIGHT = 768;

  // Gives getTexture() and createGPUTF() their texture loader.
  static void setApp(IFarmApplication* app);

  static int calcLevelByExp(double exp);

  // Whether this version has not been logged in with yet.
  static bool checkInstallisNew(std::string_view version);
  // The distribution channel's id; "0" when the package names none.
  static std::string getMarketFlag();
  // 0 to 8, by how the screen's width and height compare with the design screen's.
  static int scaleType();
  static bool useHQTexture();
  static double getMainTextureScale();
  static double restoreScaleByMainTextureScale(double scale);

  // The integer that the field's text begins with, or 0.
  static int getIntAttribute(const Value& object, std::string_view key);
  // The empty text for a missing field, and nothing for one that is no text.
  static std::optional<std::string> getStrAttribute(const Value& object, std::string_view key);
  // Padded with zeros to `digits` characters.
  static std::string formatNumber(int i, int digits);
  // Cut after the character that reaches `byteLimit`, with "...". The character set is "gb2312" or "utf-8".
  static std::string truncateString(std::string_view text, int byteLimit, std::string_view charSet = "gb2312");
  // Of "a/b/c.png": "c.png", and the name of its folder, "b".
  static std::string getNameOf(std::string_view url);
  static std::string getExtensionOf(std::string_view url);
  // The URL without its host.
  static std::string debugURL(std::string_view url);
  // Says whether the file was written. A path outside "app-storage:/" is refused.
  static bool saveToLocal(std::string_view path, std::string_view bytes = {});
  // Throws std::invalid_argument for id 0.
  static Value buildRequest(uint32_t id, const Value& body, std::string_view method = "POST",
                            std::string_view format = "text");
  // Empty for what is not well-formed.
  static Xml loadXMLData(std::string_view data);
  // The app runs in no browser.
  static std::optional<std::string> getBrowserVersion() { return std::nullopt; }
  static bool isSafariOnMac() { return false; }

  // The half-dark sheets under native and GPU pop-ups.
  static Ref<DisplayObject> createNatModal();
  static Ref<DisplayObject> createGltModal();
  // Marks an area with such a sheet, for debugging.
  static void debugRect(Container& container, const Rect& area);

  // The shared clip whose named children are anchor points, centred on the screen.
  static Ref<MovieClip> getUIPersenter();
  // One white pixel, shared.
  static Ref<gpu::Texture> getPotTexture();
  // From colors[0] at the bottom to colors[1] at the top.
  static Ref<BitmapData> drawGradient(std::array<uint32_t, 2> colors, const Rect& rect = {0, 0, 40, 40});
  // A `format` takes the place of size, leading and scale.
  static Ref<gpu::Texture> darwStrToTexture(std::string_view html, double size = 20, double leading = 2,
                                            double scale = 1, const std::optional<TextFormat>& format = {});
  static Ref<gpu::Image> darwStrToImage(std::string_view html, double size = 20, double leading = 2, double scale = 1);
  // The frame starts at its own origin, whatever x and y say.
  static Ref<gpu::Sprite> drawDashLineRect(double x, double y, double w, double h, uint32_t color, double dashLength,
                                           double dashThickness, double gap);
  // A snapshot with room for the display's filters. The display is moved to make that room, and stays there.
  static Ref<BitmapData> getBitmapDataFromDisplay(const Ref<DisplayObject>& display);
  // Keeps the aspect, and gives `size` to the longer side; without `isWidth`, to the height.
  static Ref<DisplayObject> uniformScaleDisplay(const Ref<DisplayObject>& display, double size, bool isWidth = true);
  // Wide screens need no correction.
  static Ref<DisplayObject> fixWideScreenPt(const Ref<DisplayObject>& display, double /*sx*/ = 16, double /*sy*/ = 4) {
    return display;
  }
  // A yellow outline in place of the display's filters, and no filters.
  static void stroke(const Ref<DisplayObject>& display);
  static void unStroke(const Ref<DisplayObject>& display);

  // `name` is that of a font constant of FarmTextureConfig, such as "TF_RED". Blank without a main atlas.
  static Ref<GPUTextureField> createGPUTF(const std::string& name, double x, double y, double scale,
                                          TextAlign align = TextAlign::Left);
  // The texture comes with its use count raised; lower it when letting go. A failed load never answers.
  static void getTexture(const std::string& url, Callback<const Ref<SingleTexture>&> onComplete);

  // False without data, or for a URL of no known kind.
  static bool addResToManager(const std::string& url, const Value& data);
  // Art symbols by name. All are empty when there is no such symbol.
  static std::function<Ref<DisplayObject>()> getClass(std::string_view name);
  static Ref<DisplayObject> getMaterial(std::string_view name);
  // Shared, and of the picture's own size.
  static Ref<BitmapData> getCachedBitmapData(const std::string& name, int w = 0, int h = 0);
  // A pool of spare instances, which setObject() files under the symbol name that they were made with.
  static Ref<DisplayObject> getMaterialInCache(const std::string& name);
  static void setObject(const Ref<DisplayObject>& object);
};

}  // namespace tillora
