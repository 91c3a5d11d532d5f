/*
 * Draws a sampler of text, filter, gradient and art clip rendering on one 900 by 500 stage and
 * saves the captured picture as a PNG under /tmp, with no expectations, so the result has to be
 * judged by eye.
 */
#include "runtime/render/Renderer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/TextBox.h"
#include "tests/support/RuntimeTest.h"
#include <fstream>
using namespace tillora;
TEST_F(RuntimeTest, Shot){ stage().setScreenSize(900,500);
 stage().gpuStage().addChild(make<gpu::Quad>(900,500,0x88bb55));
 auto t=stage().addChild(make<TextField>(TextFormat{.size=24,.color=0xffffff},"胡萝卜 12800 gyp")); t->setAutoSize(AutoSize::Left); t->setFilters({GlowFilter{0x552200,1,4,4,8}});
 t=stage().addChild(make<TextField>(TextFormat{.size=24,.color=0xffffff,.bold=true},"商店 Bold 640/1200")); t->setAutoSize(AutoSize::Left); t->setY(40); t->setOutline(2,0x552200); t->setScale(1.25);
 // Wrapping and a fixed 200 by 150 box take the place of the auto-sizing used for the labels
 // above.
 t=stage().addChild(make<TextField>(TextFormat{.size=20})); t->setHtmlText("<p align='center'>标题</p>这是一段<font color='#ff0000'>很长的</font>文字，<u>需要</u>换行 and some english words."); t->setWordWrap(true); t->setSize(200,150); t->setY(90); t->setBorder(0);t->setBackground(0xffffff);
 auto s=stage().addChild(make<Sprite>()); s->graphics().lineStyle(2,0).beginGradientFill({0,0},{0,60},{{0,0xffffff},{1,0x0000ff}}).drawRoundRect(0,0,150,60,30); s->setPosition(20,280); s->setFilters({GlowFilter{0xffff00,1,12,12,2}});
 auto d=stage().addChild(art::clip("DialogUI")); d->setPosition(330,60);
 // The stream is a temporary, so the file is closed when this statement ends.
 std::ofstream("/tmp/lead.png")<<captureStage()->encodePng(); }
