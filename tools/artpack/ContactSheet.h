// Lays regions, clips and pictures side by side under their names, for looking at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/movie/MovieFile.h"
#include "tools/artpack/Catalog.h"
#include "tools/artpack/Image.h"

namespace tillora::artpack {

class ContactSheet {
 public:
  explicit ContactSheet(double zoom) : zoom_(zoom) {}

  // Adds the regions and symbols of the product that `wanted` accepts, by their name, source file or output path.
  void add(const Product& product, const std::function<bool(const std::string&)>& wanted);

  bool empty() const { return entries_.empty(); }
  Image draw() const;

 private:
  struct Entry {
    std::string caption;
    Image image;
  };

  void addMovie(const Node& source, const std::string& name);
  void addTimeline(const MovieFile& movie, const MovieSprite& sprite, const std::string& name);

  double zoom_;
  std::vector<Entry> entries_;
};

}  // namespace tillora::artpack
