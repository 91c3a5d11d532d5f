// The dream mine's life potions, which the roster and the remote mine's team picker offer in their "BloodList" and the
// equipment screen in its own window: three kinds (1 to 3), each used on one miner or bought in packs for star
// diamonds.
#pragma once

#include <array>

#include "runtime/core/Callback.h"

namespace tillora {

class DisplayObject;
class IFarmApplication;
class MineModel;
class MovieClip;

// Kinds 1 to 3: the warehouse item, the life it gives back, and the star diamonds that a pack costs.
inline constexpr std::array<int, 3> kPotionItems{110, 111, 112};
inline constexpr std::array<int, 3> kPotionLife{50, 200, 500};
inline constexpr std::array<int, 3> kPotionPrices{40, 80, 200};
inline constexpr int kPotionsPerPack = 5;

// Writes the count held of each kind into the "BloodList" of `skin`.
void drawPotionCounts(MovieClip& skin, const MineModel& model);

// Shows the "BloodList" of `skin` where it stands, with the counts held; `initButton` readies each of its buttons.
void showPotionList(MovieClip& skin, const MineModel& model, const Callback<const Ref<DisplayObject>&>& initButton);

// Uses a potion of kind `kind` on the miner. Once the service has confirmed it, the miner (if the mine still has it)
// has gained the potion's life and the potion is used up; then `healed` runs with whether the miner's life is full.
// Says so when none is held.
void usePotion(IFarmApplication& app, const Ref<MineModel>& model, int kind, int minerId, Callback<bool> healed);

// Buys a pack of kind `kind` once the player has agreed to its price. `busy` hears when the request starts (true) and
// ends (false); `bought` runs when the pack is counted and paid. Says so when the diamonds are short.
void buyPotions(IFarmApplication& app, const Ref<MineModel>& model, int kind, Callback<bool> busy, Callback<> bought);

}  // namespace tillora
