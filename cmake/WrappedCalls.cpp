// Part of the shared runtime library of a build with tests, whose calls of pwrite the linker leads here. A test program
// that defines __wrap_pwrite itself and exports it takes them over, as tests/faults does to fill the disk; in every
// other program they go on to the system.
#include <sys/types.h>

extern "C" ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t position);

extern "C" ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t position) {
  return __real_pwrite(descriptor, bytes, count, position);
}
