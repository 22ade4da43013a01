/*
 * Hands the application object to AfxWinMain and returns its result.
 */
#include "ptralvex/translator_app.h"

int main(int argc, char **argv) {
    ptralvex::CTranslatorApp app;
    return platform::ui::AfxWinMain(app, argc, argv);
}
