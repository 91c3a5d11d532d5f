// The fixture for loading art and configuration: an application that has only its resource and texture loaders, a
// package that holds only what the test puts there, and small art made on the spot.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Geometry.h"
#include "runtime/movie/MovieFile.h"
#include "tests/support/PeerTest.h"

namespace tillora {

class IFarmApplication;

// An opaque picture of one colour.
Bytes pngOf(int width, int height, uint32_t color = 0x336699);

class MovieBuilder {
 public:
  MovieSymbolId picture(const Rect& bounds);
  // A clip with these children on each frame.
  MovieSymbolId clip(const std::vector<std::vector<MoviePlacement>>& frames);
  // A clip that shows one picture for some frames.
  MovieSymbolId still(const Rect& bounds, int frames = 1);
  static MoviePlacement at(MovieSymbolId symbol, int depth = 0, Point position = {});

  MovieBuilder& exportAs(const std::string& name, MovieSymbolId symbol);
  MovieBuilder& place(MovieSymbolId symbol);
  Bytes bytes() const;

 private:
  MovieFile file_;
};

class AssetTest : public PeerTest {
 protected:
  static constexpr char kPackagedStore[] = "HQ_orignalTexture_v_3.vfs";

  AssetTest();

  // Made, and its stores opened, on first use in each run.
  IFarmApplication& app();
  void restart();

  void addToPackage(const std::string& path, std::string_view bytes);
  static std::string assetUrl(const std::string& path) { return "https://asset.tillora.test/" + path; }

 private:
  std::string packageFolder() const { return storageFolder_ + "/package"; }
};

}  // namespace tillora
