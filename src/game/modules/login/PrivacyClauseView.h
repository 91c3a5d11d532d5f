// The consent screens: the legal documents, then whether the game may read the player's friends, list the player in
// rankings and react to shaking. The answers go to the local store. After the last the view raises one of three events,
// on which whoever opened it removes it.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class MouseEvent;

class PrivacyClauseView final : public Sprite, public IDialogView {
 public:
  static constexpr EventType NEW_APP_AGREE_CLAUSE = "newAppAgreeClause";  // With newAppShow.
  static constexpr EventType AGREE_GUEST_CLAUSE = "agreeGuestClause";     // Else with isGuset.
  static constexpr EventType AGREE_CLAUSE = "agreeClause";                // Else; the platform's login then starts.

  bool isGuset = false;
  bool newAppShow = false;

  // A height on the stage that the pages stay above: each page rises, and shrinks only if it must, to end above it.
  void keepAbove(double stageY);

 private:
  void init() override;
  void fitPage();
  void onClick(MouseEvent& click);
  void closePrivacyClauseView2Lumologin();

  Ref<MovieClip> info_;
  double keepAbove_ = 0;
  bool fitted_ = false;  // Whether the page has been moved from where and how large the window was placed.
  Point openedAt_;
  Point openedScale_;
};

}  // namespace tillora
