// What a LoadManager says about its queue and the items in it.
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class LoadManager;
class Resource;

class LoaderEvent final : public Event {
 public:
  static constexpr EventType QUEUE_START = "LoaderEvent.QUEUE_START";
  static constexpr EventType START = "LoaderEvent.START";
  static constexpr EventType PROGRESS = "LoaderEvent.PROGRESS";
  static constexpr EventType QUEUE_PROGRESS = "LoaderEvent.QUEUE_PROGRESS";
  static constexpr EventType ID3_COMPLETE = "LoaderEvent.ID3_COMPLETE";
  // All bytes came but the transfer never said so; COMPLETE follows.
  static constexpr EventType COMPATIBLE_COMPLETE = "LoaderEvent.COMPATIBLE_COMPLETE";
  static constexpr EventType COMPLETE = "LoaderEvent.COMPLETE";
  // A failed transfer raises it twice: with a message while the item is still queued, then without.
  static constexpr EventType ERROR = "LoaderEvent.ERROR";
  static constexpr EventType QUEUE_COMPLETE = "LoaderEvent.QUEUE_COMPLETE";
  static constexpr EventType QUEUE_CHANGED = "LoaderEvent.QUEUE_CHANGED";
  static constexpr EventType STATUS_CHANGED = "LoaderEvent.STATUS_CHANGED";  // Never raised.

  using Event::Event;

  // Whether it is the last word on its item: COMPLETE, or the ERROR without a message.
  bool endsItem() const { return type == COMPLETE || (type == ERROR && msg.empty()); }
  // Keeps only the name.
  LoaderEvent clone() const { return LoaderEvent(type); }
  std::string toString() const;

  Ref<LoadManager> loader;
  Ref<Resource> item;
  double percentItem = 0;
  double percentQueue = 0;
  int queue_count = 0;  // Items loaded.
  int fail_count = 0;
  int queue_length = 0;
  std::string msg;
  Value id3Info;  // A sound's tags: a map from frame name ("TIT2") to text.
  double bytesLoaded = 0;
  double bytesTotal = 0;
};

}  // namespace tillora
