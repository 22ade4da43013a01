// PTLAUNCH: the taskbar launcher's program.
#include "ptlaunch/launcher.h"

int main(int argc, char **argv) {
    return ptlaunch::PtlaunchMain(argc, argv);
}
