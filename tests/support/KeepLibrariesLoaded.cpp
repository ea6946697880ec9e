// The graphics driver is unloaded when its display closes, and the leak checker, which runs at exit, can then no
// longer tell the driver's own long-lived allocations from ours: it reports them all, without names. In the
// sanitized tests nothing is unloaded, so every report left is one that can be read.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void* /*handle*/) {
    return 0;
}

#endif
