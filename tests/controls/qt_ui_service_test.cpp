// The real message boxes show every text as it stands: texts from a file, the database or the
// update server must not be read as HTML, nor their links be followed. The real file dialogs
// speak German whatever the system's language, dates and sizes included, and show their
// columns whole.

#include "platform/ui/qt_ui_service.h"

#include "support/event_loop.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a box shows while it is open: each text label's text and whether it is plain text.
struct Shown {
    QStringList texts;
    QStringList notPlain;
};

Shown whileOpen(const std::function<void()>& show)
{
    Shown shown;
    bool seen = false;
    // The step goes with this call if no box opens: it must not reach a later test.
    const QObject step;
    QTimer::singleShot(0, &step, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            shown.texts << label->text();
            if (label->textFormat() != Qt::PlainText || label->openExternalLinks())
                shown.notPlain << label->text();
        }
        box->done(QDialog::Rejected);
    });
    show();
    EXPECT_TRUE(seen) << "no box was shown";
    return shown;
}

} // namespace

TEST(QtUiServiceBoxes, EveryTextIsPlainText)
{
    QtUiService ui;
    const QString html = QStringLiteral("<b>Version</b> <a href=\"http://127.0.0.1/\">laden</a>");
    MessageDialog offer;
    offer.message = QStringLiteral("Update verfügbar");
    offer.explanation = html + QStringLiteral("\n\n<img src=\"x.png\">");
    offer.actionCaption = QStringLiteral("Update laden");
    offer.cancelCaption = QStringLiteral("Abbruch");

    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"message", [&] { ui.message(html); }},
        {"information", [&] { ui.information(html, nullptr); }},
        {"ask", [&] { EXPECT_EQ(ui.ask(offer), DialogButton::Cancel); }},
    };
    for (const auto& [what, show] : boxes) {
        SCOPED_TRACE(what);
        const Shown shown = whileOpen(show);
        EXPECT_TRUE(shown.texts.contains(html) || shown.texts.contains(offer.explanation))
            << shown.texts.join(u'|').toStdString();
        EXPECT_TRUE(shown.notPlain.isEmpty()) << shown.notPlain.join(u'|').toStdString();
    }
}

namespace {

// What the open dialog's detailed view shows for one file, once the folder is read.
struct FileRow {
    QString size;
    QString date;
    QStringList cutColumns; // columns whose heading or entries do not fit
};

FileRow fileRowWhileOpen(const std::function<void()>& show, const QString& fileName)
{
    FileRow row;
    bool seen = false;
    // The step goes with this call if no box opens: it must not reach a later test.
    const QObject step;
    QTimer::singleShot(0, &step, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) {
            dialog->reject();
            return;
        }
        seen = true;
        const QAbstractItemModel* model = tree->model();
        const auto index = [&](int column) {
            const QModelIndex parent = tree->rootIndex();
            for (int r = 0; r < model->rowCount(parent); ++r)
                if (model->index(r, 0, parent).data().toString() == fileName)
                    return model->index(r, column, parent);
            return QModelIndex();
        };
        QHeaderView* header = tree->header();
        const auto cutColumns = [&] {
            QStringList cut;
            const QModelIndex parent = tree->rootIndex();
            for (int c = 1; c < header->count(); ++c) {
                int needed = header->sectionSizeHint(c);
                for (int r = 0; r < model->rowCount(parent); ++r)
                    needed = std::max(needed, tree->sizeHintForIndex(model->index(r, c, parent)).width());
                if (header->sectionSize(c) < needed)
                    cut << model->headerData(c, Qt::Horizontal).toString();
            }
            return cut;
        };
        // The folder is read in the background; the columns follow what it holds.
        (void)QTest::qWaitFor([&] { return index(3).isValid() && cutColumns().isEmpty(); }, kHangMs);
        row.size = index(1).data().toString();
        row.date = index(3).data().toString();
        row.cutColumns = cutColumns();
        dialog->reject();
    });
    show();
    EXPECT_TRUE(seen) << "no file dialog of Qt's own was shown";
    return row;
}

} // namespace

TEST(QtUiServiceFiles, TheFileDialogShowsGermanDatesAndWholeColumnsWhateverTheSystemsLanguage)
{
    // The tests run under LC_ALL=C.UTF-8, a system whose language is not German.
    ASSERT_NE(QLocale::system().language(), QLocale::German);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Lena Hoffmann.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1190, 'x'));
    ASSERT_TRUE(file.flush()); // writing later would set the time anew
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(10, 15)), QFileDevice::FileModificationTime));
    file.close();

    QtUiService ui;
    FileDialogRequest request;
    request.title = QStringLiteral("Wählen Sie Ihre Notendatei");
    request.folder = dir.path();
    request.filter = QStringLiteral("Textdateien (*.txt)");
    const FileRow row =
        fileRowWhileOpen([&] { EXPECT_TRUE(ui.openFile(request).isEmpty()); }, QStringLiteral("Lena Hoffmann.txt"));
    EXPECT_EQ(row.date, QStringLiteral("12. Dez. 2026 10:15"));
    EXPECT_EQ(row.size, QStringLiteral("1,16 KiB"));
    EXPECT_TRUE(row.cutColumns.isEmpty()) << row.cutColumns.join(u'|').toStdString();
}

// A question whose action destroys something leaves Return and Escape on its cancel button; any
// other question keeps Return on its action.
TEST(QtUiServiceBoxes, ReturnAndEscapePressTheButtonsTheQuestionNames)
{
    QtUiService ui;
    MessageDialog replace;
    replace.message = QStringLiteral("Die Datei „Anna“ gibt es schon. Ersetzen?");
    replace.actionCaption = QStringLiteral("Ersetzen");
    replace.cancelCaption = QStringLiteral("Abbrechen");
    const struct {
        const char* name;
        bool cancelIsDefault;
        Qt::Key key;
        const char* defaultCaption;
        DialogButton answer;
    } cases[] = {
        {"destroying, Return", true, Qt::Key_Return, "Abbrechen", DialogButton::Cancel},
        {"destroying, Enter", true, Qt::Key_Enter, "Abbrechen", DialogButton::Cancel},
        {"destroying, Escape", true, Qt::Key_Escape, "Abbrechen", DialogButton::Cancel},
        {"plain, Return", false, Qt::Key_Return, "Ersetzen", DialogButton::Action},
        {"plain, Escape", false, Qt::Key_Escape, "Ersetzen", DialogButton::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replace.cancelIsDefault = c.cancelIsDefault;
        QString defaultCaption;
        QString escapeCaption;
        // The step goes with this call if no box opens: it must not reach a later test.
        const QObject step;
        QTimer::singleShot(0, &step, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (box->defaultButton())
                defaultCaption = box->defaultButton()->text();
            if (box->escapeButton())
                escapeCaption = box->escapeButton()->text();
            QTest::keyClick(box, c.key);
            if (box->isVisible())
                box->done(QDialog::Rejected);
        });
        EXPECT_EQ(ui.ask(replace), c.answer);
        EXPECT_EQ(defaultCaption, QString::fromUtf8(c.defaultCaption));
        EXPECT_EQ(escapeCaption, QStringLiteral("Abbrechen"));
    }
}

// Without a program for a file the system's answer is false, and nothing of it goes to the
// console: the program tells the user itself, in German. What comes after goes where it went.
TEST(QtUiServiceExternal, WithoutAProgramForTheFileNothingGoesToTheConsole)
{
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("AnlQuendoraPro.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    static QStringList gehoert;
    gehoert.clear();
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { gehoert << text; });
    QtUiService ui;
    const bool geoeffnet = ui.openExternal(QUrl::fromLocalFile(pdf.fileName()).toString());
    const QStringList waehrenddessen = gehoert;
    qWarning("danach");
    qInstallMessageHandler(vorher);
    EXPECT_FALSE(geoeffnet); // the test platform has no program for it
    EXPECT_EQ(waehrenddessen, QStringList{});
    EXPECT_EQ(gehoert, QStringList{QStringLiteral("danach")});
}
