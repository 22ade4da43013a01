// UnInstall: removes the system's parts from the device.
#include "uninstall_dialog.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    setup::UninstallDialog dialog;
    dialog.exec();
    return 0;
}
