#include "app/snapshot.h"

#include "platform/failures.h"
#include "platform/save_file.h"
#include "platform/ui/form.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/printing.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace {

const QString kNichtGespeichert = QStringLiteral("Das Bild des Fensters konnte nicht gespeichert werden.");

bool isOpenWindow(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

} // namespace

QWidget* frontWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (isOpenWindow(active))
        return active;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isOpenWindow(w))
            last = w;
    return last;
}

QImage windowSnapshot(QWidget& window)
{
    QWidget* content = &window;
    if (auto* form = qobject_cast<Form*>(&window))
        content = form->contentArea();
    return content->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool printSnapshot(const QImage& picture)
{
    // A page setup of its own; the stored one for the sheets stays as it is.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (!printDialogs().pageSetup(layout))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    if (!printDialogs().printerDialog(printer))
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (reportPrintFileFailure(printer))
            return false;
        throw RuntimeException(QStringLiteral("Der Drucker nimmt keine Seite an."));
    }
    // Without full-page mode the painter's origin is the printable area's corner.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    painter.drawImage(QRectF(0, 0, area.width(), area.height()), picture);
    painter.end();
    return true;
}

bool saveSnapshot(const QImage& picture, const QString& title)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Fenster speichern");
    request.filter = kJpegFilter;
    request.suggestedName = title;
    request.defaultSuffix = QStringLiteral("jpg");
    QString path = ui().saveFile(request);
    if (path.isEmpty())
        return false;
    // A name chosen without an extension gets ".jpg", so that the file is known as a picture.
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("jpg") : QStringLiteral(".jpg");
    // Encoded in memory first and then written in one step, so that a failed write leaves an
    // earlier file of that name as it was.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG")) {
        ui().message(kNichtGespeichert);
        return false;
    }
    const FileWrite written = writeFileAtomically(path, jpeg);
    if (!written) {
        ui().message(kNichtGespeichert + QStringLiteral("\n\n") + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                     written.reason);
        return false;
    }
    return true;
}
