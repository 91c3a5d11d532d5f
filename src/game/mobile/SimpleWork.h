// The base of nearly all work units. A subclass overrides start(), calls the base, does its work and ends with
// workComplete() or workError().
#pragma once

#include "game/mobile/IWork.h"

namespace tillora {

class IApplication;

class SimpleWork : public IWork {
 public:
  explicit SimpleWork(IApplication* app = nullptr) : app_(app) {}

  void start() override { isStart_ = true; }
  // For units that can be interrupted.
  virtual void stop() {}
  // Drops the result; listeners stay.
  void dispose() override { result = Value(); }

  // Whether it has finished, in success or in failure.
  bool complete() const { return complete_; }
  bool isStart() const { return isStart_; }

  Value result;

 protected:
  void workComplete() { report(Event::COMPLETE); }
  void workError() { report(Event::ERROR); }

  IApplication* app_;

 private:
  void report(EventType outcome) {
    complete_ = true;
    dispatch(outcome);
  }

  bool complete_ = false;
  bool isStart_ = false;
};

}  // namespace tillora
