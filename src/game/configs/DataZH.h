// The main data file, and the tables that are built from it when it is set: art addresses, crops, fish, notices and
// virtual items. It also fills HiveConfig and SeaConfig. Every look-up answers nothing for what is not listed.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/configs/CropConfig.h"
#include "game/configs/FishConfig.h"
#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora {

class DataZH {
 public:
  static const Xml& xml();
  // A section that is missing or malformed is logged and leaves its table as it was. Without crops there is no game:
  // the answer is then false, and nothing has changed. For a guest, each crop also gets its `params`.
  static bool setXml(Xml document, bool guestMode = false);
  // Lets go of the document; the tables stay.
  static void releaseXml();

  static const std::map<int, Ref<CropConfig>>& getCropConfig();
  static Ref<CropConfig> getCropConfigById(int cid);
  static const std::map<int, Ref<FishConfig>>& getFishConfig();
  static Ref<FishConfig> getFishConfigById(int typeID);

  static const std::map<std::string, std::string, std::less<>>& getAssetDic();
  static std::string getAssetUrlById(std::string_view id);
  // The element of a remote-mine item.
  static Xml getOtherAsset(int id);
  // A map with "id", "asset_id" and "name".
  static Value getVirtualCfgById(int vid);
  // The list of pop-up notices.
  static Value getPopConfig();

  // An item's picture: a URL, the name of a packaged symbol, or the empty text when it has none.
  static std::string getItemURL(int id, int type);
};

}  // namespace tillora
