#pragma once
// The catalogue windows on a real catalogue file: a fresh menu bar, the program folder in the
// temporary folder, the recording print dialogs (for the beep) and helpers that drive the
// widgets as a user does (typing, clicks, list rows, pop-up rows, menu rows).

#include "catalogue/faecher_fenster.h"
#include "catalogue/fenster.h"
#include "catalogue/jg_faecher_fenster.h"
#include "katalog_fixture.h"
#include "platform/ui/print_dialogs.h"
#include "shell/menubar.h"
#include "shell/program_folder.h"
#include "support/own_folder.h"
#include "support/text_input.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class FensterTest : public KatalogTest {
protected:
    void SetUp() override
    {
        KatalogTest::SetUp();
        setProgramFolder(dir.path());
        MenuBar1::resetForTests();
        druck = std::make_unique<ScopedPrintDialogs>(dialoge);
    }
    void TearDown() override
    {
        schliesseAlle();
        druck.reset();
        MenuBar1::resetForTests();
        setProgramFolder(ownProgramFolder());
        KatalogTest::TearDown();
    }

    static void schliesseAlle()
    {
        if (Faecher* f = Faecher::existing())
            f->close();
        if (JgFaecher* j = JgFaecher::existing())
            j->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills the catalogue from the shipped example file.
    void beispielKatalog()
    {
        sql(QStringLiteral("DELETE FROM Faecher"));
        const QString beispiel = QStringLiteral(QUENDORA_SOURCE_DIR "/examples/Fachkürzel.txt");
        QFile f(beispiel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        int n = 0;
        for (const QByteArray& zeile : f.readAll().split('\n')) {
            if (zeile.isEmpty())
                continue;
            const QStringList felder = QString::fromUtf8(zeile).split(u';');
            fach(++n, felder[0], felder[1], felder[2], felder[3]);
        }
    }

    static void klick(QWidget& w)
    {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(w.width() / 2, w.height() / 2));
    }
    // Types text key by key; a letter beyond ASCII comes as the key event of its text.
    static void tippe(QWidget& w, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(&w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void leere(QWidget& w) { leereEingabe(w); }
    static void ersetze(QWidget& w, const QString& text)
    {
        leere(w);
        tippe(w, text);
    }
    // A click on the row of a list box.
    static void zeileWaehlen(ListBox& list, int row)
    {
        const QRect r = list.visualRect(list.model()->index(row, 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Chooses a row of a pop-up menu as the user does in its list.
    static void popupWaehlen(PopupMenu& popup, int row)
    {
        popup.setCurrentIndex(row);
        emit popup.activated(row);
    }
    // Chooses a row of a bevel button's menu.
    static void menuWaehlen(BevelButton& button, int row) { button.menu()->actions().at(row)->trigger(); }

    static QStringList zeilen(const ListBox& list)
    {
        QStringList out;
        for (int r = 0; r < list.listCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list.columnCount(); ++c)
                cells << list.cell(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    static QStringList menuZeilen(const BevelButton& button)
    {
        QStringList out;
        for (int i = 0; i < button.rowCount(); ++i)
            out << button.row(i);
        return out;
    }
    static QStringList popupZeilen(const PopupMenu& popup)
    {
        QStringList out;
        for (int i = 0; i < popup.listCount(); ++i)
            out << popup.list(i);
        return out;
    }
    static QStringList jahrgangsMenue()
    {
        QStringList out;
        for (QAction* a : MenuBar1::instance().members(QStringLiteral("jahrgang")))
            out << MenuBar1::text(a);
        return out;
    }
    // The recorded calls of one kind, as their texts.
    QStringList aufrufe(const QString& art) const
    {
        QStringList out;
        for (const RecordingUi::Call& c : rec.calls)
            if (c.kind == art)
                out << c.text;
        return out;
    }

    RecordingPrintDialogs dialoge;
    std::unique_ptr<ScopedPrintDialogs> druck;
};
