// Linked into every program of the sanitized build, so that each behaves the same however it is started.
extern "C" {

// Fontconfig hides pointers in offsets, and SDL keeps an error buffer for each thread that it did not start.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libSDL2-2.0.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
