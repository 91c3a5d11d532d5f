// The mine's question with OK and Cancel, over the skin "WndAlert". It is shown once, through FarmPopUpManager under a
// key ("MineAlert" in most places); OK runs the stored callback and then closes it, Cancel and the close button only
// close it.
#pragma once

#include <string>

#include "game/managers/FarmPopUpManager.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class MineAlert final : public NativeFarmPopUp {
 public:
  static constexpr char KEY[] = "MineAlert";

  MineAlert();

  // The message is markup.
  void setMsg(const std::string& msg);
  // Called with nothing, or with `argument` when one is given.
  void setOKCallback(Callback<> callback);
  void setOKCallback(Callback<const Value&> callback, Value argument);

 private:
  void onInit() override;
  void onOK();
  void close();

  Callback<> okCallback_;
  Callback<const Value&> okWithArgument_;
  Value argument_;
};

}  // namespace tillora
