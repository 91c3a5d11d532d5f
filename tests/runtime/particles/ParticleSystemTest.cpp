/*
 * Runs one emitter, read from XML, and checks its particle count, where it draws and when it
 * reports completion. The fixture puts the emitter on the animation clock, so advancing the loop
 * moves the particles; one test steps it directly to try an extreme interval.
 */
#include "runtime/particles/ParticleSystem.h"

#include "runtime/core/Xml.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::gpu {
namespace {

// With y pointing down, an angle of 270 sends particles straight up. The gravity that is no number
// must not bend the stream, which the check of its centre confirms.
constexpr std::string_view kJet = R"(<particleEmitterConfig>
  <maxParticles value="60"/><particleLifeSpan value="1"/><particleLifespanVariance value="0"/>
  <startParticleSize value="6"/><finishParticleSize value="6"/><angle value="270"/><speed value="50"/>
  <gravity x="oops" y="0"/><blendFuncSource value="770"/><blendFuncDestination value="771"/>
  <startColor red="1" green="0" blue="0" alpha="1"/><finishColor red="1" green="0" blue="0" alpha="1"/>
</particleEmitterConfig>)";

class ParticleSystemTest : public RuntimeTest {
 protected:
  ParticleSystemTest() {
    animationClock().add(jet_.get());
    jet_->addEventListener(Event::COMPLETE, owner(), [this] { ++completions_; });
  }

  Ref<ParticleSystem> jet_ = make<ParticleSystem>(EmitterConfig::fromXml(Xml::parse(kJet)),
                                                  Texture::fromBitmapData(*make<BitmapData>(4, 4, 0xffffffff)));
  int completions_ = 0;
};

TEST_F(ParticleSystemTest, DrawsAStreamFromTheEmitterInItsDirection) {
  jet_->emitter = {20, 80};
  jet_->start();
  // Three lifetimes are enough for births and deaths to balance near the maximum of 60.
  loop().advance(3000);
  EXPECT_NEAR(jet_->numParticles(), 60, 1);

  const auto picture = make<BitmapData>(100, 100);
  jet_->drawInto(*picture);
  // A particle rises 50 in its life of one second and is 6 wide. The stream therefore reaches from
  // 80 - 50 - 3 = 27 down to 80 + 3 = 83.
  const Rect drawn = picture->visibleBounds();
  EXPECT_NEAR(drawn.center().x, 20, 1);
  EXPECT_NEAR(drawn.y, 27, 2);
  EXPECT_NEAR(drawn.bottom(), 83, 1);
  EXPECT_GT(picture->getPixel32(20, 50) >> 24, 0u);
}

TEST_F(ParticleSystemTest, ATimedBurstCompletesWhenItsLastParticleDies) {
  jet_->start(0.5);
  // Emission stops at 0.5 seconds, but the last particle lives one second more, until about 1.5.
  // At 1.4 it is still alive, so completion must wait.
  loop().advance(1400);
  EXPECT_EQ(completions_, 0);
  loop().advance(2000);
  EXPECT_EQ(completions_, 1);
}

TEST_F(ParticleSystemTest, BearsWildSettings) {
  jet_->config.maxParticles = INT32_MAX;
  jet_->config.lifeSpan = {2.3, 10};
  jet_->start();
  // One huge step with a huge maximum must not create particles without limit; at most 4096 may be
  // alive.
  jet_->advanceTime(1e6);
  EXPECT_THAT(jet_->numParticles(), testing::AllOf(testing::Gt(0), testing::Le(4096)));
  // With true, the living particles go at once instead of living out their time.
  jet_->stop(true);
  EXPECT_EQ(jet_->numParticles(), 0);
}

}  // namespace
}  // namespace tillora::gpu
