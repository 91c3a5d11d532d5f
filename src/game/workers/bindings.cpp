/*
 * Registers two loading workers for reflection under dotted names, each with its base type and a
 * constructor that takes the application; addLoadURL is bound on the base entry, which the texture
 * worker's entry names as its parent.
 */
#include "game/workers/LoadResWorker.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

const Binding kLoadRes(type<LoadResWorker, SimpleWork>("game.workers.LoadResWorker"),
                       {
                           constructs<LoadResWorker, IFarmApplication&>(),
                           BIND_METHOD(LoadResWorker, addLoadURL),
                       });

const Binding kLoadTexture(type<LoadTextureWorker, LoadResWorker>("game.workers.LoadTextureWorker"),
                           {
                               constructs<LoadTextureWorker, IFarmApplication&>(),
                           });

}  // namespace
}  // namespace tillora::reflect
