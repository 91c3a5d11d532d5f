// The head frames that the add-on file lists, and which of them the host owns and wears.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

struct HeadFrame {
  int id = 0;
  int showtype = 0;  // The group that it is listed in.
  std::string name;
  std::string text1;
  std::string text2;
};

class HeadFrameData {
 public:
  static std::string pictureUrl(int id);

  // A section that is missing or malformed lists nothing.
  HeadFrameData();

  // nullptr for a frame that is not listed.
  const HeadFrame* getDataByID(int id) const;
  // Show type 0 means all. With `isHave`, only those that the host owns.
  std::vector<HeadFrame> getDataListByShowType(int showType, bool isHave) const;
  bool isGetHeadFrame(int id) const;

  std::vector<HeadFrame> allHeadFrameArr;
  Value getedHeadFrameArr;  // Records with an "id".
  int nowUseID = 0;
};

}  // namespace tillora
