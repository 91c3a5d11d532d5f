// Scripts reach the mine through its facade: the host's mine currencies, warehouse room, the quota and its windows.
#include "game/modules/mainscene/mine/MineAPI.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

const Binding kMineAPI(type<IMineAPI>("game.modules.mainscene.mine.IMineAPI"),
                       {
                           method("openMineSubWindow", &IMineAPI::openMineSubWindow, {{1, ""}}),
                           BIND_METHOD(IMineAPI, updateHostInfo),
                           BIND_METHOD(IMineAPI, updateHostKD),
                           BIND_METHOD(IMineAPI, getHostLove),
                           BIND_METHOD(IMineAPI, getHostBaoShi),
                           BIND_METHOD(IMineAPI, getWarehouseEmptyGrid),
                           BIND_METHOD(IMineAPI, hasWorkerEmptyGrid),
                           BIND_METHOD(IMineAPI, updateWarehouse),
                       });

const Binding kMineAPIClass(type<MineAPI, IMineAPI>("game.modules.mainscene.mine.MineAPI"), {});

}  // namespace
}  // namespace tillora::reflect
