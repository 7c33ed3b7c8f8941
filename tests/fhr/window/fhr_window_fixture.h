#pragma once
// The FHR window on a real catalogue in a temporary folder: a year group of 16 subjects, every
// message and dialog through a RecordingUi, the print-out and the Abitur window replaced by
// recorders. Helpers click the window's real controls and read them back.

#include "controls/message_window.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/pictures.h"
#include "platform/ui_service.h"
#include "support/aufzeichnung.h"
#include "support/catalogue_file.h"
#include "support/qstring_printer.h"
#include "support/subject_list.h"
#include "support/window_state.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace fhrwin {

// Rows 0..15 of the year group, in the catalogue without a note.
inline const SubjectRow kFaecher[] = {
    {"Deu", "Deutsch", "1", QString()},
    {"Eng", "Englisch", "1", QString()},
    {"Fra", "Französisch", "1", QString()},
    {"Spn", "Spanisch", "1", QString()},
    {"Kun", "Kunst", "1", QString()},
    {"Mus", "Musik", "1", QString()},
    {"PGW", "Politik/Gesellschaft/Wirtschaft", "2", QString()},
    {"Ges", "Geschichte", "2", QString()},
    {"Geo", "Geografie", "2", QString()},
    {"Mat", "Mathematik", "3", QString()},
    {"Bio", "Biologie", "3", QString()},
    {"Phy", "Physik", "3", QString()},
    {"Che", "Chemie", "3", QString()},
    {"Inf", "Informatik", "3", QString()},
    {"Spo", "Sport", "4", QString()},
    {"Sem", "Seminar", "5", QString()},
};

class FhrWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        fhrDatenHooks() = FHRDatenHooks{};
        fhrDatenHooks().druck = [this](FHRDaten& window, bool preview) {
            printed << (preview ? QStringLiteral("preview") : QStringLiteral("print"));
            printedFrom = &window;
        };
        fhrDatenHooks().abiturFenster = [this](const QString&) {
            abiturShown << (FHRDaten::existing() == nullptr ? QStringLiteral("FHR closed")
                                                            : QStringLiteral("FHR open"));
        };
        ASSERT_TRUE(openCatalogue(dir));
        ASSERT_TRUE(insertSubjects(kFaecher));
        setzeJahrgang(16);
    }

    void TearDown() override
    {
        // For the recording of outputs: what the window shows at the test's end, its results
        // among it.
        if (FHRDaten* w = FHRDaten::existing())
            aufzeichnung::schreibe(QStringLiteral("fhrfenster"), windowState(*w));
        closeWindows();
        fhrDatenHooks() = FHRDatenHooks{};
        MarulDB().close();
        globalsModule = GlobalsModule{};
    }

    // The first n subjects of the list (n up to 16), then "Deu" again up to 30 when n is larger.
    static void setzeJahrgang(int n)
    {
        for (int i = 1; i <= 35; ++i)
            globalsModule.Faechernam[i] = QString();
        QStringList codes;
        for (int i = 1; i <= n; ++i)
            codes << kFaecher[(i - 1) % 16].code;
        liste(codes, 3, 4, 6, 9, 14);
    }

    static void closeWindows()
    {
        if (FHRDaten* w = FHRDaten::existing())
            w->close();
        if (ShowMSG* m = ShowMSG::existing())
            m->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window, built and shown (offscreen), so that clicks reach its controls.
    FHRDaten& open()
    {
        FHRDaten::showWindow();
        FHRDaten& w = FHRDaten::instance();
        QApplication::setActiveWindow(&w);
        return w;
    }

    static void click(QWidget& w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&w, button, Qt::NoModifier, QPoint(w.width() / 2, w.height() / 2));
    }
    // A check box takes a click on its indicator, at its left.
    static void clickBox(QWidget& box) { QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 10)); }
    static void clicks(QWidget& w, int n)
    {
        for (int i = 0; i < n; ++i)
            click(w);
    }

    static QString markOf(const BevelButton& b)
    {
        const Picture* p = b.icon();
        return p == nullptr             ? QStringLiteral("none")
               : p == pictures::weiss() ? QStringLiteral("weiss")
               : p == pictures::grau()  ? QStringLiteral("grau")
               : p == pictures::rose()  ? QStringLiteral("rose")
                                        : QStringLiteral("other");
    }
    static QString ballOf(const Canvas& c)
    {
        const Picture* p = c.backdrop();
        return p == nullptr                      ? QStringLiteral("none")
               : p == pictures::Kugelweiss1()    ? QStringLiteral("weiss")
               : p == pictures::Kugelblau1()     ? QStringLiteral("blau")
               : p == pictures::Kugelblauweis()  ? QStringLiteral("blauweis")
               : p == pictures::Kugelweissblau() ? QStringLiteral("weissblau")
                                                 : QStringLiteral("other");
    }
    // The balls a marker shows after each of n clicks.
    static QStringList cycle(Canvas& marker, int n)
    {
        QStringList seen;
        for (int i = 0; i < n; ++i) {
            click(marker);
            seen << ballOf(marker);
        }
        return seen;
    }
    static bool shown(const QWidget& w) { return !w.isHidden(); }
    static QString rgb(const TextField& f) { return QString::number(fromQColor(f.backgroundColor()).rgb, 16); }
    static QString ticked(FHRDaten& w)
    {
        QString s;
        for (int i = 0; i <= 5; ++i)
            if (w.FHRSem(i).value())
                s += QString::number(i);
        return s;
    }

    QTemporaryDir dir;
    RecordingUi ui;
    ScopedUi scope{ui};
    QStringList printed;
    FHRDaten* printedFrom = nullptr;
    QStringList abiturShown;
};

} // namespace fhrwin
