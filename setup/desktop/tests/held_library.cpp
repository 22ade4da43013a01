// A library with one entry that reads its own code: it keeps working only while the file
// it was loaded from is intact.
extern "C" __attribute__((visibility("default"))) int HeldLibraryAnswer() {
    return 42;
}
