// A module library that exports no initializer, for the loader's error path.
__attribute__((visibility("default"))) int no_initializer_marker() { return 1; }
