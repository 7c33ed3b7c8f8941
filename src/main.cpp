/*
 * Sets up the UI service, print dialogs and shell targets before start-up, enters the event loop
 * only when start-up returns Run, and unhooks both pointers before their objects die.
 */
#include "app/app.h"
#include "app/program_style.h"
#include "app/targets.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui/qt_ui_service.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    QApplication::setStyle(createProgramStyle());
    QtUiService service;
    setUi(&service);
    QtPrintDialogs printDialogs;
    setPrintDialogs(&printDialogs);
    wireShellTargets(shellTargets());

    int rc = 0;
    if (app.startUp() == App::Start::Run)
        rc = App::exec();
    App::Event_Close();
    setPrintDialogs(nullptr);
    setUi(nullptr);
    return rc;
}
