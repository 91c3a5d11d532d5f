// The identifiers that a sea game gives its fish, bullets, aim points and effects. They come from one counter of the
// run, so no two things of a game share one, however close together they are made.
#pragma once

namespace tillora {

int nextSeaOnlyID();

}  // namespace tillora
