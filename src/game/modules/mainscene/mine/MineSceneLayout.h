// Where the mine's scene puts things. Places on the background are fractions of its width and height, top-left
// corners unless said otherwise; the background is drawn on a design of 2006 by 1128, whose caves are where the pits'
// fractions land. Sizes are design units, multiplied by the screen scale.
#pragma once

#include <string_view>

namespace tillora::mine_layout {

struct Fraction {
  double x = 0;
  double y = 0;
};

struct PitPlace {
  Fraction sign;
  Fraction number;
  Fraction work;
  Fraction tipArea;
  Fraction lock;         // Pits 4 to 6.
  Fraction visitorPlus;  // Pits 2 to 6, by its centre.
};

constexpr int kPitCount = 6;
constexpr int kFirstLockablePit = 4;
constexpr PitPlace kPits[kPitCount] = {
    {{0.502, 0.475}, {0.5324, 0.5062}, {0.53, 0.436}, {0.51, 0.57}, {}, {}},
    {{0.23779, 0.49468}, {0.2692, 0.5239}, {0.265, 0.443}, {0.24, 0.57}, {}, {0.28, 0.65}},
    {{0.7343, 0.49468}, {0.7657, 0.5257}, {0.757, 0.452}, {0.74, 0.6}, {}, {0.79, 0.67}},
    {{0.21186, 0.1711}, {0.24327, 0.2004}, {0.242, 0.129}, {0.22, 0.24}, {0.24, 0.29}, {0.26, 0.32}},
    {{0.45386, 0.1489}, {0.485, 0.1791}, {0.484, 0.098}, {0.46, 0.23}, {0.48, 0.27}, {0.5, 0.3}},
    {{0.67348, 0.16578}, {0.70538, 0.1959}, {0.702, 0.117}, {0.69, 0.25}, {0.71, 0.29}, {0.73, 0.32}},
};
constexpr Fraction kOwnerPlus{0.535, 0.63};

constexpr Fraction kWarehouse{0.04, 0.58};
constexpr double kMinecarDiamondY = 0.7;
constexpr Fraction kBagNum{0.145, 0.93};
constexpr Fraction kPlatform{0.3, 0.72};
constexpr Fraction kRonglu{0.43, 0.672};
constexpr Fraction kRemoteMines{0.57, 0.15};
constexpr Fraction kArena{0.32, 0.15};
constexpr Fraction kVisitedPlatform{0.37, 0.7};
constexpr Fraction kVisitedRonglu{0.6385, 0.672};
constexpr double kMinecarSunk = 0.08;  // Of its height, below the background's bottom.

// The screen scale at which the background shows at its own size beside the scene's pictures (a 1280 by 720
// screen): on any other screen it is drawn larger or smaller in the same ratio as they are.
constexpr double kArtScreenScale = 1.25;
constexpr double kDesignWidth = 2006;
constexpr double kDesignHeight = 1128;
// Points of the design that the tour points at.
constexpr Fraction kPlusPoint{960, 591};
constexpr Fraction kPlusHeadPoint{945, 464};
constexpr Fraction kOtherPitsPoint{452, 584};
constexpr double kWarehouseExtra = 10;
constexpr double kMinecarExtra = 20;

constexpr double kObjectZoom = 1.5;
constexpr double kMarkZoom = 1.2;
constexpr double kPressedZoom = 0.95;
// How far a finger may move, in the phone's points, for its touch to remain a tap.
constexpr double kTapMove = 20;
constexpr double kTipAreaSize = 100;
constexpr double kWorkAreaWidth = 200;
constexpr double kWorkAreaHeight = 250;
constexpr double kAvatarInset = 2;
constexpr double kWorkAvatarZoom = 0.58;
constexpr double kHeadFrameRim = 4;  // How far the frame stands out around the avatar.
constexpr double kMQ = 0.8;
constexpr double kBagNumSize = 22;
constexpr double kHiddenBottom = 15;
constexpr double kIphoneXRatio = 2.1;
constexpr double kLargeSceneRatio = 1.9;
constexpr int kClockMs = 1000;
constexpr int kMinecarLooks = 5;
constexpr int kWarehouseStep = 30;
constexpr int kMinecarStep = 5;
constexpr int kTopMineLevel = 50;
constexpr int kOccupantNameLength = 6;
constexpr int kVisitedNameLength = 5;
constexpr double kDefaultPercent = 0.3;
constexpr double kTipInset = 16;
constexpr double kLockTipOffset = 40;
constexpr uint32_t kInk = 0x591806;

constexpr std::string_view kBackground = "mine_bg";
constexpr std::string_view kWarehouseTexture = "mine.mineView.wharehouse";
constexpr std::string_view kMinecarTexture = "mine.mineView.minecar";
constexpr std::string_view kMinecarDiamondTexture = "mine.mineView.minecarDiamond";
constexpr std::string_view kPlatformTexture = "mine.mineView.platform";
constexpr std::string_view kRongluTexture = "mine.mineView.rongluIco";
constexpr std::string_view kRemoteMinesTexture = "mine.mineView.RemoteMinesBtn";
constexpr std::string_view kArenaTexture = "mine.mineView.DreamyArenaEnterBtn";
constexpr std::string_view kLockTexture = "mine.mineView.lock";
constexpr std::string_view kPlusTexture = "mine.mineView.plus";
constexpr std::string_view kTipTexture = "mine.mineView.tip";
constexpr std::string_view kHeadFrameTexture = "mine.mineView.headFrame";
constexpr std::string_view kDuelTexture = "mine.mineView.pkBtn";
constexpr std::string_view kSignTexture = "mine.mineView.paizi_";
constexpr std::string_view kLevelNumberTexture = "mine.mineView.kdnum";
constexpr std::string_view kArenaStart = "DreamyArenaModuleStart";

}  // namespace tillora::mine_layout
