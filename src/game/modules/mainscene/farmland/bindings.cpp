// Scripts may look at the plots; they change them through the main scene.
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// Registers FarmLand under a dotted name, with the values that can be read from a plot. The table
// is a constant at namespace scope, so it is built during static initialisation, without a call
// from anywhere. The lambdas return a copy of the field's value, not a reference into the plot.
// Entries made with property() and readOnlyField() spell their name as text: renaming the C++
// member leaves that text unchanged, while editing the text changes the registered name. The
// BIND_GETTER entries name the method itself.
const Binding kFarmLand(type<FarmLand>("game.modules.mainscene.farmland.FarmLand"),
                        {
                            property("cId", [](FarmLand& land) { return land.cId; }),
                            property("plantTime", [](FarmLand& land) { return land.plantTime; }),
                            property("bitmap", [](FarmLand& land) { return land.bitmap; }),
                            property("cropStatus", [](FarmLand& land) { return land.cropStatus; }),
                            property("harvestTimes", [](FarmLand& land) { return land.harvestTimes; }),
                            readOnlyField("weed", &FarmLand::weed),
                            readOnlyField("pest", &FarmLand::pest),
                            readOnlyField("humidity", &FarmLand::humidity),
                            readOnlyField("health", &FarmLand::health),
                            readOnlyField("output", &FarmLand::output),
                            readOnlyField("left", &FarmLand::left),
                            readOnlyField("step", &FarmLand::step),
                            readOnlyField("fertilize", &FarmLand::fertilize),
                            readOnlyField("index", &FarmLand::index),
                            BIND_GETTER(FarmLand, isEmpty),
                            BIND_GETTER(FarmLand, isRipe),
                            BIND_GETTER(FarmLand, hasWeed),
                            BIND_GETTER(FarmLand, hasPest),
                            BIND_GETTER(FarmLand, needWater),
                        });

}  // namespace
}  // namespace tillora::reflect
