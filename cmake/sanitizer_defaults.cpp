// Keeps the leak checker's reports to our own code. It is linked into every program, and is empty without the
// sanitizer.
#ifdef __SANITIZE_ADDRESS__

// Fontconfig holds its configuration through offsets, which the checker cannot follow. SDL and Mesa keep some for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libSDL2\nleak:_dri.so\nleak:libEGL\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Once a graphics driver is unloaded, all that its globals held looks leaked, and by nobody.
extern "C" int dlclose(void*) { return 0; }

#endif
