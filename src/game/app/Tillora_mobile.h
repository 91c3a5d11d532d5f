// The game from launch to exit, and the root of its native display tree. It plays the splash, starts the application
// and answers the back key. Whoever hosts the game mounts the folders, loads the settings, and then:
//
//   stage().addChild(make<Tillora_mobile>());
#pragma once

#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class KeyboardEvent;
class MovieClip;
class SoundHelper;
class VideoMovie;

class Tillora_mobile final : public Sprite {
 public:
  // Empty until the splash has been loaded.
  const Ref<IFarmApplication>& application() const { return app_; }

 private:
  void init() override;
  void initlaize();
  void onInvoke(Event& event);
  void onSplashLoaded(const Ref<MovieClip>& splash);
  void playSplash();
  void onSplashTick();
  void showLogo();
  void onLogoFinished();
  void showClause();
  void removeLogoIfDone();
  void startup();
  void onLoginReady();
  void onKeyDown(KeyboardEvent& key);

  Ref<IFarmApplication> app_;
  Ref<MovieClip> splash_;
  Ref<SoundHelper> splashMusic_;
  int splashFrame_ = 0;
  Ref<VideoMovie> logo_;
  bool clauseOwed_ = false;
  bool loginReady_ = false;
  bool started_ = false;
};

}  // namespace tillora
