// Leaks that are not ours, for LeakSanitizer builds of the tests: glibc keeps
// the LOCPATH search list that each newlocale call builds
// (string/argz-addsep.c), and the test locales are found through LOCPATH.
// LeakSanitizer asks for this function at start; other builds never call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }
