// The graphics driver is unloaded when its display closes, and the leak checker, which runs at exit, can then no
// longer tell the driver's own long-lived allocations from ours: it reports them all, without names. In the
// sanitized tests nothing is unloaded, so each report names its library, and driver-leaks.supp sets aside those of the
// driver.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void* /*handle*/) {
    return 0;
}

#endif
