// A slot tapped while another gem command is under way changes nothing that the reply of that command reads.
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class SeaGemSlots : public GameTest {};

TEST_F(SeaGemSlots, ATapOnAFilledSlotWhileACommandIsOutIsDropped) {
  play(
      "include common/sea.journey\ntap gemBtn\nuntil GemView\nwait 800\ntap gem6_1\ntap equipBtn\nsent gateway:103\n"
      "wait 1000");
  const Ref<SeaModel> model = SeaDialog::sharedModel();
  ASSERT_TRUE(model);
  ASSERT_EQ(model->gemSlots.front().stone->stoneId, 6);
  // The next command never gets its answer, and a tap on the filled slot meanwhile sends nothing and changes nothing.
  play("answer gateway:103 stall\ntap gem1_1\ntap equipBtn\nsent gateway:103");
  ASSERT_TRUE(model->busy());
  const int before = model->curGemSlotId;
  play("tap slot1\nwait 300");
  EXPECT_EQ(model->curGemSlotId, before);
  EXPECT_EQ(requests("gateway:103").size(), 2u);
}

}  // namespace
}  // namespace tillora
