#include "app/app.h"
#include "platform/ui/qt_ui_service.h"

#include <QMainWindow>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    App app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QtUiService service;
    setUi(&service);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quendora"));
    window.resize(640, 480);
    window.show();
    const int rc = App::exec();
    setUi(nullptr);
    return rc;
}
