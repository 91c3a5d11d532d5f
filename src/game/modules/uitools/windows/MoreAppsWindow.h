// A paged grid of the maker's other apps; a tap opens one, or its download page. Nothing in the game opens it, and its
// list request has no address until one is registered. An opener removes it again on CLOSE.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/control/http/RequestEvent.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;

class MoreAppsWindow final : public Sprite {
 public:
  static constexpr EventType CLOSE = "MoreAppsWindow_Close";

  // The values are percent-encoded.
  static std::string appendGetParams(std::string_view url, const Value& getParams);

  // Builds the view and asks for the list.
  explicit MoreAppsWindow(IFarmApplication& app) : app_(app) {}
  void finalize();

  // From 1.
  int currentPage() const { return currentPage_; }

 private:
  void init() override;
  void buildView();
  void onList(const RequestResultEvent& answer);
  void addCell(int index);
  void loadIcon(int index, const Ref<Container>& holder);
  void drawPageDots();
  void onPointerMoved(MouseEvent& move);
  void goToPage(int page);
  void onCellClicked(MouseEvent& click);

  IFarmApplication& app_;
  Ref<MovieClip> skin_;
  Ref<Sprite> iconLayer_;
  Rect firstCell_;
  int currentPage_ = 1;
  int pageCount_ = 0;
  std::optional<std::vector<double>> track_;  // Where the pointer has been, while a swipe is followed.
};

}  // namespace tillora
