#include "server/PlotBatch.h"

#include "server/Refusal.h"

namespace tillora::server {

Value forEachPlace(Call& call, const Player& owner, PlotOperation operation) {
  const std::vector<int64_t> places = call.numbers("place");
  if (places.size() > kMostPlots) throw Refusal("参数错误：place", ecode::kMalformed);
  Farm farm(owner);
  const Value answers = Value::list();
  for (const int64_t place : places) {
    Plot& plot = farm.plot(place);
    Value answer;
    try {
      answer = operation(call, farm, plot);
    } catch (const Refusal& refusal) {
      answer = refusal.answer();
    }
    answer.set("farmlandIndex", place).set("weed", plot.weeds).set("pest", plot.pests).set("humidity", int(!plot.dry));
    answers.push(answer);
  }
  farm.save();
  return places.size() == 1 ? answers[0] : answers;
}

}  // namespace tillora::server
