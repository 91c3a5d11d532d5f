// Linked into every program of the sanitized build, so that each behaves the same however it is started.
extern "C" {

// Fontconfig hides pointers in offsets, and SDL keeps an error buffer for each thread that it did not start.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libSDL2-2.0.so\n"; }

// GCC 12's guess at where a library's thread-local storage lies is sometimes wrong, which crashes the leak check.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
