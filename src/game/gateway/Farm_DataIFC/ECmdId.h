// The sea's commands, each with its request and its reply. In brackets is what `reserve` carries.
#pragma once

#include <cstdint>

namespace tillora::Farm_DataIFC {

enum ECmdId : int32_t {
  CMD_SYNC_DATA = -2,
  CMD_ERROR = -1,  // What the server answers with an ErrorMsg under.
  CMD_NULL = 0,
  CMD_BLOOD = 1,               // The opening package and the heartbeat; both bodies are empty.
  CMD_INDEX = 100,             // ReqComm → RspIndex
  CMD_UP_GUN = 101,            // ReqUpGun → RspUpGun
  CMD_EQUIP_GUN = 102,         // ReqComm (gun id) → RspComm (gun id)
  CMD_EQUIP_STONE = 103,       // ReqEquipStone → RspEquipStone
  CMD_MIX_STONE = 104,         // ReqMixStone → RspMixStone
  CMD_GAME_BEGIN = 105,        // ReqComm → RspComm (the game server's time stamp)
  CMD_GAME_END = 106,          // ReqEndGame → RspEndGame
  CMD_BUY_GUN = 107,           // ReqComm (gun id) → RspComm (gun id)
  CMD_HARVEST_TILI = 108,      // ReqOneKey → RspOneKey
  CMD_PRESENT_TILI = 109,      // ReqOneKey → RspOneKey
  CMD_BUY_BEIKE = 110,         // ReqComm (shell package, 1 to 3) → RspComm
  CMD_BUY_TILI = 111,          // ReqComm → RspComm
  CMD_EXCHANGE_TOOL = 112,     // Never sent.
  CMD_FAN_PAI = 113,           // ReqComm (0 the free card, 1 all the others) → RspFanPai
  CMD_OPEN_SLOT = 114,         // ReqComm → RspOpenSlot
  CMD_EXCHANGE_INDEX = 115,    // ReqComm → RspExchangeIndex
  CMD_EXCHANGE_REFRESH = 116,  // ReqComm → RspExchangeIndex
  CMD_EXCHANGE_ITEM = 117,     // ReqComm (offer number, from 1) → RspExchangeItem
  CMD_GET_FRIENDLIST = 118,    // ReqComm → RspFriList
  CMD_IGNORE_FRI = 119,        // ReqComm (the friend's user number) → not read
};

}  // namespace tillora::Farm_DataIFC
