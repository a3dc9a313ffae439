// Only in builds with sanitizers. The graphics driver keeps some memory for as long as it is loaded; were it unloaded
// before the leak check, that memory would be reported as lost.
extern "C" int dlclose(void*) {
    return 0;
}
