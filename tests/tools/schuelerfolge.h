#pragma once
// A teacher's sitting in one program run: the fixture that drives the real windows with the
// example students and compares what a student leaves behind (windows, sheets, files, messages)
// with a fresh run.

#include "abitur/window/ahr_daten.h"
#include "app/start_window.h"
#include "app/targets.h"
#include "beispiel/beispiel.h"
#include "beispiel_lauf.h"
#include "catalogue/faecher_fenster.h"
#include "catalogue/fenster.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "printing/printer_setup.h"
#include "printing/printing.h"
#include "shell/catalogue_file.h"
#include "shell/menubar.h"
#include "shell/program_folder.h"
#include "shell/year_group.h"
#include "support/aufzeichnung.h"
#include "support/open_windows.h"
#include "support/own_folder.h"
#include "support/qstring_printer.h"
#include "support/subject_rows.h"
#include "support/window_state.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kBeispiele = QStringLiteral(QUENDORA_SOURCE_DIR) + QStringLiteral("/examples");

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What another program or an editor may leave in an example student's grade file: lines that
// the windows show or write otherwise than the file holds them, other line ends, a byte-order
// mark.
enum Eigenheit : unsigned {
    PraktischOhneSport = 1,   // practical marks on every examination that is no Sport examination
    ThemaMitLeerzeichen = 2,  // the learning achievement's topic with blanks at its ends
    FremdeErgebniszeilen = 4, // result lines as the program would not write them
    NiveauOhneKugel = 8,      // a semester-1/2 level code that the FHR window shows as no ball
    CrLf = 16,
    Bom = 32,
    AlleEigenheiten = 63,
};

// The example student's file with the given Eigenheit flags.
inline QByteArray eigenwillig(const QString& beispiel, unsigned eigenheiten)
{
    QFile f(kBeispiele + QLatin1Char('/') + beispiel);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (eigenheiten & PraktischOhneSport)
        for (int k = 1; k <= 4; ++k) {
            QStringList felder = zeilen[k].split(QLatin1Char(';'));
            if (felder.size() == 7 && felder[0] != QStringLiteral("Spo")) {
                felder[5] = QStringLiteral("7");
                felder[6] = QStringLiteral("8");
                zeilen[k] = felder.join(QLatin1Char(';'));
            }
        }
    if (eigenheiten & ThemaMitLeerzeichen)
        zeilen[12] = QStringLiteral(" Robotik ;-1;0");
    if (eigenheiten & FremdeErgebniszeilen) {
        // Blanks around the fields, a result text, a field too many.
        const QStringList abitur = zeilen[8].split(QLatin1Char(';'));
        zeilen[8] = QStringLiteral("bestanden; %1 ; %2 ;").arg(abitur[1], abitur[2]);
        const QStringList fhr = zeilen[10].split(QLatin1Char(';'));
        zeilen[10] = QStringLiteral("FHR %1 ;%2;%3;x").arg(fhr[0].mid(3), fhr[1], fhr[2]);
    }
    if (eigenheiten & NiveauOhneKugel)
        for (qsizetype i = 14; i < zeilen.size(); ++i)
            if (zeilen[i].startsWith(QStringLiteral("Englisch;"))) {
                QStringList felder = zeilen[i].split(QLatin1Char(';'));
                felder[10] = QStringLiteral("2");
                zeilen[i] = felder.join(QLatin1Char(';'));
            }
    QByteArray bytes = zeilen.join(eigenheiten & CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toUtf8();
    if (eigenheiten & Bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

void klicke(QWidget& w)
{
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center());
}

// Deletes the closed windows, then delivers what is still posted to the live ones. A closed
// window's widgets leave their pending events (polish, update, layout) behind as dead entries of
// the posted-event queue, and only a delivery of every event type, outside any delivery, drops
// them: without it the queue grows with every window built, each widget deleted scans it, and a
// road slows from a fraction of a second to seconds within a hundred roads.
void aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

enum class Fenster { Abitur, FHR };

struct Schueler {
    QString datei;
    int paar; // the FHR pair's first semester (1 to 3)
};

const Schueler kLena{QStringLiteral("Lena Hoffmann.txt"), 1};
const Schueler kMurat{QStringLiteral("Murat Demir.txt"), 2};
const Schueler kJana{QStringLiteral("Jana Petersen.txt"), 3};

// Everything a student leaves behind: the windows after each step, the sheets' pages, the saved
// files and what the program said.
struct Spur {
    QStringList fenster;
    std::vector<QImage> blaetter;
    QByteArray abiturDatei, fhrDatei;
    std::vector<QString> meldungen;
};

class Schuelerfolge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(ziel.isValid());
        globalsModule = GlobalsModule{};
        MenuBar1::resetForTests();
        ASSERT_TRUE(beispiel::legeKatalogAn(ordner.path(), kBeispiele + QStringLiteral("/Fachkürzel.txt")).isEmpty());
        setProgramFolder(ordner.path());
        ASSERT_EQ(openCatalogue(), CatalogueOpen::Ok);
        wireShellTargets(shellTargets());
        neuerLauf();
    }
    void TearDown() override
    {
        schliesseAlles();
        MarulDB().close();
        shellTargets() = ShellTargets{};
        setProgramFolder(ownProgramFolder());
        MenuBar1::resetForTests();
        globalsModule = GlobalsModule{};
        clearPreviewPage();
    }

    static void schliesseAlles()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->isVisible())
                w->close();
        aufraeumen();
    }

    // What a new start of the program holds: the example year group current, an A4 page set up
    // with the preview box ticked, no window open.
    void neuerLauf()
    {
        schliesseAlles();
        ASSERT_NO_FATAL_FAILURE(beispielJahrgangFrisch());
        globalsModule.vorschau = true;
        ui.clear();
    }

    static AHRDaten& abitur() { return offenesAbiturfenster(); }
    static FHRDaten& fhr() { return offenesFhrFenster(); }

    // The pages the last preview showed.
    static void seiten(Spur& spur)
    {
        for (const QImage* p : previewPages())
            spur.blaetter.push_back(*p);
        clearPreviewPage();
    }

    // Every sheet of the Abitur window: the three print choices and the admission list.
    static void abiturBlaetter(Spur& spur)
    {
        AHRDaten& w = abitur();
        for (int rb = 0; rb < 3; ++rb) {
            klicke(w.RB(rb));
            klicke(w.AutoButton3());
            seiten(spur);
        }
        klicke(w.Zulassung());
        seiten(spur);
    }

    // The Abitur window takes the student: Block 1, Block 2, every sheet, save.
    void abiturRechnen(Spur& spur)
    {
        AHRDaten& w = abitur();
        spur.fenster << windowState(w);
        klicke(w.BerMax());
        klicke(w.BerPruef());
        spur.fenster << windowState(w);
        abiturBlaetter(spur);
        ui.paths.push_back(ziel.path());
        klicke(w.SchSpeichern());
        spur.abiturDatei = inhalt(ziel.filePath(w.SchName().text() + QStringLiteral(".txt")));
        aufzeichnung::notendatei(spur.abiturDatei);
    }

    // Over to the FHR window: the pair, the calculation, its sheet, save.
    void fhrRechnen(Spur& spur, int paar)
    {
        klicke(abitur().zumAbschl());
        aufraeumen();
        FHRDaten& f = fhr();
        spur.fenster << windowState(f);
        QCheckBox& box = f.FHRSem(paar - 1);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
        klicke(f.BerFHR());
        spur.fenster << windowState(f);
        klicke(f.AutoButton3());
        seiten(spur);
        ui.paths.push_back(ziel.path());
        klicke(f.sichern1());
        spur.fhrDatei = inhalt(ziel.filePath(f.SchName1().text() + QStringLiteral(".txt")));
        aufzeichnung::notendatei(spur.fhrDatei);
    }

    // One student from loading to the FHR window's save; the windows stay as the last student
    // left them.
    Spur bearbeite(const Schueler& s, Fenster laden)
    {
        Spur spur;
        ui.clear();
        const QString datei = kBeispiele + QLatin1Char('/') + s.datei;
        if (laden == Fenster::Abitur) {
            if (FHRDaten* f = FHRDaten::existing()) {
                QApplication::setActiveWindow(f);
                klicke(f->zurueck1());
                aufraeumen();
            }
            AHRDaten& w = AHRDatenOeffnen();
            ui.paths.push_back(datei);
            klicke(w.LadeDaten());
        } else {
            if (AHRDaten* w = AHRDaten::existing()) {
                QApplication::setActiveWindow(w);
                klicke(w->zumAbschl());
                aufraeumen();
            }
            FHRDaten::showWindow();
            FHRDaten& f = fhr();
            ui.paths.push_back(datei);
            klicke(f.LadeDaten());
            spur.fenster << windowState(f);
            klicke(f.zurueck1());
            aufraeumen();
        }
        abiturRechnen(spur);
        fhrRechnen(spur, s.paar);
        spur.meldungen = ui.messages();
        for (const RecordingUi::Call& c : ui.calls)
            if (c.kind == QStringLiteral("ask"))
                spur.meldungen.push_back(QStringLiteral("Frage: ") + c.text);
        return spur;
    }

    Spur frisch(const Schueler& s, Fenster laden)
    {
        neuerLauf();
        Spur spur = bearbeite(s, laden);
        neuerLauf();
        return spur;
    }

    // The lines in which two window states differ, each as "step: sitting | fresh".
    static QStringList unterschiede(const QStringList& a, const QStringList& b)
    {
        QStringList u;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QString x = i < a.size() ? a[i] : QStringLiteral("(none)");
            const QString y = i < b.size() ? b[i] : QStringLiteral("(none)");
            if (x != y)
                u << QStringLiteral("%1: %2 | %3").arg(i).arg(x, y);
        }
        return u;
    }

    static void vergleiche(const Spur& folge, const Spur& frisch)
    {
        EXPECT_EQ(unterschiede(folge.fenster, frisch.fenster), QStringList{});
        ASSERT_EQ(folge.blaetter.size(), frisch.blaetter.size());
        for (std::size_t i = 0; i < folge.blaetter.size(); ++i)
            EXPECT_TRUE(folge.blaetter[i] == frisch.blaetter[i]) << "page " << i << " differs";
        EXPECT_FALSE(frisch.abiturDatei.isEmpty());
        EXPECT_EQ(QString::fromUtf8(folge.abiturDatei), QString::fromUtf8(frisch.abiturDatei));
        EXPECT_EQ(QString::fromUtf8(folge.fhrDatei), QString::fromUtf8(frisch.fhrDatei));
        EXPECT_EQ(folge.meldungen, frisch.meldungen);
    }

    static int zeile(const QString& code) { return zeileVon(code); }
    static void waehle(BevelButton& button, const QString& code) { waehleFach(button, code); }

    // A student typed by hand: German and Mathematics on the raised level, grades in ten
    // subjects (none in Biology, which Lena has on the raised level), four examination subjects
    // without results.
    static void tippeSchueler(AHRDaten& w)
    {
        w.SchName().selectAll();
        QTest::keyClicks(&w.SchName(), QStringLiteral("Tom Neu"));
        klicke(w.Niv(zeile(QStringLiteral("Deu"))));
        klicke(w.Niv(zeile(QStringLiteral("Mat"))));
        const std::vector<std::pair<QString, QStringList>> noten = {
            {QStringLiteral("Deu"), {"10", "11", "10", "12"}}, {QStringLiteral("Eng"), {"9", "9", "8", "9"}},
            {QStringLiteral("Kun"), {"8", "8", "9", "9"}},     {QStringLiteral("PGW"), {"9", "10", "10", "9"}},
            {QStringLiteral("Ges"), {"10", "10", "11", "10"}}, {QStringLiteral("Mat"), {"11", "11", "12", "11"}},
            {QStringLiteral("Phy"), {"7", "7", "6", "8"}},     {QStringLiteral("Che"), {"8", "8", "8", "8"}},
            {QStringLiteral("Spo"), {"12", "12", "13", "12"}}, {QStringLiteral("Sem"), {"12", "13", "", ""}},
        };
        for (const auto& [code, punkte] : noten)
            for (int k = 1; k <= 4; ++k)
                if (!punkte[k - 1].isEmpty())
                    QTest::keyClicks(&w.N(zeile(code), k), punkte[k - 1]);
        waehle(w.Fremdspr(), QStringLiteral("Eng"));
        waehle(w.PFFach(0), QStringLiteral("Deu"));
        waehle(w.PFFach(1), QStringLiteral("Mat"));
        waehle(w.PFFach(2), QStringLiteral("PGW"));
        waehle(w.PFFach(3), QStringLiteral("Eng"));
        QTest::keyClicks(&w.BLLThema(), QStringLiteral(" Robotik "));
    }

    // The questions asked since the last clear; with the explanation after a "|".
    std::vector<QString> fragen(bool mitErklaerung = false) const
    {
        std::vector<QString> f;
        for (const RecordingUi::Call& c : ui.calls)
            if (c.kind == QStringLiteral("ask"))
                f.push_back(mitErklaerung ? c.dialog.message + QLatin1Char('|') + c.dialog.explanation
                                          : c.dialog.message);
        return f;
    }

    // Saves with the button into the emptied folder ziel.
    template <class Button> void speichere(Button& knopf)
    {
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        ui.paths.push_back(ziel.path());
        klicke(knopf);
    }

    QTemporaryDir ordner;
    QTemporaryDir ziel;
    RecordingUi ui;
    ScopedUi scope{ui};
    RecordingPrintDialogs druckdialoge;
    ScopedPrintDialogs druckScope{druckdialoge};
};

// ---- The roads between the two windows

class Fensterwege : public Schuelerfolge {
protected:
    enum class Weg { Startfenster, Menue };

    // The start window with the example year group chosen, as the user finds it. (The menu items
    // call the same targets as its buttons.)
    static Startfenster& startfenster()
    {
        Startfenster& s = Startfenster::instance();
        s.show();
        ListBox& liste = s.Listbox1();
        for (int i = 0; i < liste.listCount(); ++i)
            if (liste.cell(i, 0) == beispiel::kJahrgang && liste.listIndex() != i)
                QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  liste.visualItemRect(liste.item(i, 0)).center());
        return s;
    }
    static AHRDaten& oeffneAbitur(Weg weg)
    {
        if (weg == Weg::Startfenster) {
            klicke(startfenster().ZensEingab1());
        } else {
            shellTargets().abiturWindow(); // what the menu item "AHR-Abschluss" calls
        }
        return abitur();
    }
    static FHRDaten& oeffneFhr(Weg weg)
    {
        if (weg == Weg::Startfenster) {
            klicke(startfenster().FHRein());
        } else {
            shellTargets().fhrWindow(); // what the menu item "FHR-Abschluss" calls
        }
        return fhr();
    }
    template <class Button> void lade(Button& knopf, const QString& datei)
    {
        ui.paths.push_back(datei.contains(QLatin1Char('/')) ? datei : kBeispiele + QLatin1Char('/') + datei);
        klicke(knopf);
    }
    static void zumFhr()
    {
        klicke(abitur().zumAbschl());
        aufraeumen();
    }
    static void zurueck()
    {
        klicke(fhr().zurueck1());
        aufraeumen();
    }
    static void schliesse(QWidget& w)
    {
        w.close(); // the close box
        aufraeumen();
    }

    // The student typed into the open Abitur window after the road, computed in both windows and
    // saved from both: what it leaves behind, starting with the window as the road left it.
    Spur tippeNach(const std::function<void()>& weg)
    {
        weg();
        Spur spur;
        spur.fenster << windowState(abitur());
        ui.clear();
        QDir(ziel.path()).removeRecursively();
        QDir().mkpath(ziel.path());
        tippeSchueler(abitur());
        abiturRechnen(spur);
        fhrRechnen(spur, 1);
        spur.meldungen = ui.messages();
        return spur;
    }
};

} // namespace
