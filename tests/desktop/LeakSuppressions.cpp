// The result photographs open a GL context inside the test program: the GL driver and the window
// system keep a few allocations for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\n";
}
