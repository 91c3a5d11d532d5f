// Carries encoded packages to the gateway and back. Outcomes arrive through the callbacks of a call, which may be empty
// and may call back into the connection. Times are milliseconds; a `timeout` of 0 means the connection's default.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

class RelaydInterface : public EventDispatcher {
 public:
  // One whole reply, positioned at its start.
  using OnResponse = Callback<ByteArray&>;
  // A RelaydError code and a text.
  using OnError = Callback<int, const std::string&>;

  static constexpr int CONNECTION_CLOSE_AFTER_RESP = 0;
  static constexpr int CONNECTION_CLOSE_AUTO = 1;

  // These two throw std::invalid_argument: for 0, and for a mode other than the two above.
  virtual void setTimeout(uint32_t delay) = 0;
  virtual void setCloseMode(int mode) = 0;

  virtual bool isConnected() const = 0;
  virtual void connect(Bytes req_buf, OnResponse on_resp = {}, OnError on_error = {}, uint32_t timeout = 0) = 0;
  virtual void send(Bytes req_buf, OnResponse on_resp = {}, OnError on_error = {}, uint32_t timeout = 0) = 0;
  // Raises nothing.
  virtual void closeConnect() = 0;
  virtual void dispose() = 0;
};

}  // namespace tillora
