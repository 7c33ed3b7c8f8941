#include "platform/ui/print_dialogs.h"

#include <QApplication>
#include <QDialog>

#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(QtPrintDialogs, ModalShowReturnsWhenTheWindowCloses)
{
    for (const bool deleteOnClose : {false, true}) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        // Minimising must not end the modal show: were it to return then, the kept window would
        // not yet be hidden and the check below would fail. The close comes one loop turn later.
        QTimer::singleShot(0, window, [window] {
            window->showMinimized();
            QTimer::singleShot(0, window, [window] { window->close(); });
        });
        QtPrintDialogs dialogs;
        dialogs.showModal(*window);
        if (!deleteOnClose) {
            EXPECT_TRUE(window->isHidden());
            delete window;
        }
    }
}

// Qt's own page-setup and printer dialogs, shown and painted under the program's pixel-sized
// application font, leave nothing on the console; the font is the program's again afterwards.
TEST(QtPrintDialogs, TheRealDialogsWarnNothing)
{
    const QFont vorher = QApplication::font();
    QFont pixel = vorher;
    pixel.setPixelSize(13);
    QApplication::setFont(pixel);
    // The handler is a plain function pointer, so its lambda cannot capture and needs a static
    // list, emptied in case the test runs again.
    static QStringList warnungen;
    warnungen.clear();
    const QtMessageHandler alt =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& t) {
            if (type != QtDebugMsg && !t.contains(QStringLiteral("propagateSizeHints")))
                warnungen << t;
        });
    const auto zeichneUndSchliesse = [] {
        QTimer::singleShot(0, qApp, [] {
            // grab() makes the dialog paint, so warnings from painting count too; reject() makes
            // the blocked call return false.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->grab();
                dialog->reject();
            }
        });
    };
    QtPrintDialogs dialogs;
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point);
    zeichneUndSchliesse();
    EXPECT_FALSE(dialogs.pageSetup(layout));
    QPrinter printer(QPrinter::HighResolution);
    zeichneUndSchliesse();
    EXPECT_FALSE(dialogs.printerDialog(printer));
    qInstallMessageHandler(alt);
    EXPECT_EQ(QApplication::font().pixelSize(), 13);
    QApplication::setFont(vorher);
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(u'\n').toStdString();
}

TEST(RecordingPrintDialogs, AnswersFromItsQueues)
{
    RecordingPrintDialogs dialogs;
    ScopedPrintDialogs scope(dialogs);
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF());
    dialogs.pageSetupAnswers = {a3, std::nullopt};
    EXPECT_TRUE(printDialogs().pageSetup(layout));
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);
    EXPECT_FALSE(printDialogs().pageSetup(layout));
    EXPECT_FALSE(printDialogs().pageSetup(layout)); // an empty queue cancels
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);

    QPrinter printer;
    bool adjusted = false;
    // The hook runs for an accepted answer only, so the first, cancelled dialog leaves adjusted
    // false.
    dialogs.onPrinter = [&](QPrinter&) { adjusted = true; };
    dialogs.printerAnswers = {false, true};
    EXPECT_FALSE(printDialogs().printerDialog(printer));
    EXPECT_FALSE(adjusted);
    EXPECT_TRUE(printDialogs().printerDialog(printer));
    EXPECT_TRUE(adjusted);
    printDialogs().beep();
    EXPECT_EQ(dialogs.count(QStringLiteral("pageSetup")), 3);
    EXPECT_EQ(dialogs.count(QStringLiteral("printer")), 2);
    EXPECT_EQ(dialogs.count(QStringLiteral("beep")), 1);
}

} // namespace
