// The OpenGL test leaves a few small allocations in Mesa's drivers, which SDL
// unloads with the library at quit, so LeakSanitizer reports them with no
// frames to suppress. Leak checking is off for this program (address and UB
// checks stay on).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
