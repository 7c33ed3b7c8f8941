/*
 * Keeps the example students as data and plays them through the real windows with simulated keys
 * and clicks. For each one, schreibeSchueler() loads the year group, fills and computes the Abitur
 * window, hands the student to the FHR window, computes there and saves the file. A RecordingUi
 * stands in for the dialogs: it supplies the path and the answer and collects the messages. The
 * windows share globalsModule, the database connection and the two sets of hooks, so the order of
 * these steps matters, and the hooks and the connection are reset at the end.
 */
#include "beispiel/schueler.h"

#include "abitur/window/ahr_anschluesse.h"
#include "abitur/window/ahr_daten.h"
#include "beispiel/beispiel.h"
#include "fhr/window/fhr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui_service.h"
#include "shell/catalogue_file.h"
#include "shell/program_folder.h"
#include "shell/year_group.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace beispiel {

// Each student is complete as the rules ask: four examination subjects covering the three task
// fields, one of them profile-giving; two core subjects on the raised level; and the weekly hours
// of every course, enough in German, the core foreign language, mathematics, the social and the
// natural sciences (one of biology, chemistry, physics in every semester), the arts, religion or
// philosophy and sport.
const std::vector<Schueler>& schueler()
{
    // Built on the first call and kept, so the returned reference stays valid. A -1 stands for no
    // entry, as tippe() leaves such a field empty: the three written results belong to the first
    // three examination subjects and the one oral result to the fourth. Course points run from
    // semester 1 to 4; fhrPaar is the index of the semester box ticked in the FHR window.
    static const std::vector<Schueler> alle = {
        {
            .name = QStringLiteral("Lena Hoffmann"),
            .schulform = QStringLiteral("Gy"),
            .kernsprache = QStringLiteral("Eng"),
            .pruefung = {QStringLiteral("Deu"), QStringLiteral("Bio"), QStringLiteral("PGW"), QStringLiteral("Spo")},
            .profil = {false, true, false, false},
            .schriftlich = {11, 10, 11},
            .muendlich = {-1, -1, -1, 12},
            .praktisch1 = 13,
            .praktisch2 = 11,
            .faecher =
                {
                    {QStringLiteral("Deu"), {11, 10, 12, 11}, 4, true},
                    {QStringLiteral("Eng"), {9, 10, 9, 10}, 4},
                    {QStringLiteral("Frz"), {8, 7, 8, 9}},
                    {QStringLiteral("Kun"), {12, 12, 13, 12}},
                    {QStringLiteral("PGW"), {10, 9, 10, 11}},
                    {QStringLiteral("Ges"), {9, 10, 10, 9}},
                    {QStringLiteral("Rel"), {11, 11, 12, 12}},
                    {QStringLiteral("Mat"), {7, 8, 8, 7}, 4, true},
                    {QStringLiteral("Bio"), {12, 11, 12, 13}, 4, true},
                    {QStringLiteral("Che"), {8, 7, 9, 8}},
                    {QStringLiteral("Spo"), {14, 13, 14, 14}},
                    {QStringLiteral("Sem"), {12, 13, -1, -1}},
                },
            .fhrPaar = 0,
        },
        {
            .name = QStringLiteral("Murat Demir"),
            .schulform = QStringLiteral("AGy"),
            .kernsprache = QStringLiteral("Eng"),
            .pruefung = {QStringLiteral("Deu"), QStringLiteral("Ges"), QStringLiteral("Mat"), QStringLiteral("Eng")},
            .profil = {false, true, false, false},
            .schriftlich = {9, 11, 7},
            .muendlich = {-1, -1, -1, 10},
            .faecher =
                {
                    {QStringLiteral("Deu"), {9, 8, 10, 9}, 4, true},
                    {QStringLiteral("Eng"), {11, 12, 11, 12}, 4, true},
                    {QStringLiteral("Kun"), {9, 10, 10, 11}},
                    {QStringLiteral("Mat"), {7, 6, 8, 7}, 4},
                    {QStringLiteral("Ges"), {10, 11, 11, 12}, 4, true},
                    {QStringLiteral("PGW"), {9, 10, 9, 10}},
                    {QStringLiteral("Bio"), {8, 9, 8, 9}},
                    {QStringLiteral("Phy"), {6, 7, 7, 6}},
                    {QStringLiteral("Phi"), {11, 10, 10, 11}},
                    {QStringLiteral("Spo"), {10, 11, 10, 11}},
                },
            .fhrPaar = 1,
        },
        {
            .name = QStringLiteral("Jana Petersen"),
            .schulform = QStringLiteral("HaK"),
            .kernsprache = QStringLiteral("Eng"),
            .pruefung = {QStringLiteral("Mat"), QStringLiteral("Phy"), QStringLiteral("Eng"), QStringLiteral("PGW")},
            .profil = {false, true, false, false},
            .schriftlich = {12, 11, 9},
            .muendlich = {-1, -1, -1, 11},
            .faecher =
                {
                    {QStringLiteral("Deu"), {8, 9, 9, 8}, 4},
                    {QStringLiteral("Eng"), {10, 9, 10, 10}, 4, true},
                    {QStringLiteral("Spa"), {9, 9, 10, 10}},
                    {QStringLiteral("Mat"), {12, 13, 12, 13}, 4, true},
                    {QStringLiteral("Phy"), {11, 12, 11, 12}, 4, true},
                    {QStringLiteral("Che"), {10, 9, 10, 11}},
                    {QStringLiteral("PGW"), {9, 10, 10, 9}},
                    {QStringLiteral("Geo"), {8, 9, 9, 10}},
                    {QStringLiteral("Kun"), {10, 11, 10, 11}},
                    {QStringLiteral("Phi"), {10, 10, 11, 11}},
                    {QStringLiteral("Spo"), {11, 12, 12, 11}},
                },
            .fhrPaar = 2,
        },
    };
    return alle;
}

namespace {

// Finds a subject's row in the windows, which count from 0, while Faechernam counts from 1: the
// fifth subject gives row 4. The list has to be filled by loading the year group first; an unknown
// code gives -1, which must not be used as a row.
int zeile(const QString& code)
{
    const GlobalsModule& g = globalsModule;
    for (Integer i = 1; i <= g.fachanzahl; ++i)
        if (g.Faechernam[i] == code)
            return int(i - 1);
    return -1;
}

void tippe(QWidget& feld, int punkte)
{
    // Zero is typed, since 0 points is a real result; only a negative value leaves the field
    // empty.
    if (punkte >= 0)
        QTest::keyClicks(&feld, QString::number(punkte));
}

void klick(QWidget& w)
{
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center());
}

// A check box takes the click on its box, at its left.
void kreuze(QWidget& box)
{
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
}

// Chooses the row of a chooser that begins with the code.
bool waehle(BevelButton& button, const QString& code)
{
    // The colon keeps a short code from matching a longer one that begins with it. The index
    // serves both lists, so the menu's actions have to stand in the order of the rows; triggering
    // the action picks it without opening the menu.
    for (int i = 0; i < button.rowCount(); ++i)
        if (button.row(i).startsWith(code + QLatin1Char(':'))) {
            button.menu()->actions().at(i)->trigger();
            return true;
        }
    return false;
}

void schliesseFenster()
{
    if (AHRDaten* w = AHRDaten::existing())
        w->close();
    if (FHRDaten* w = FHRDaten::existing())
        w->close();
    // No event loop runs between the students, so the deferred deletions are delivered by hand;
    // otherwise the next student could meet the old windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Erzeugt schreibeSchueler(const QString& ziel, const QString& fachliste)
{
    QTemporaryDir katalogOrdner;
    const QString fehler = legeKatalogAn(katalogOrdner.path(), fachliste);
    if (!fehler.isEmpty())
        return {{fehler}, {}};
    setProgramFolder(katalogOrdner.path());
    // legeKatalogAn() closes the connection when it is done, so the catalogue is opened again for
    // loading the year group.
    if (openCatalogue() != CatalogueOpen::Ok)
        return {{MarulDB().ErrorMessage()}, {}};

    RecordingUi ui;
    ScopedUi scope(ui);
    ahrAnschluesse().FHRDatenZeigen = &FHRDaten::schuelerUebernehmen;
    fhrDatenHooks().abiturFenster = [](const QString& schluessel) { AHRDatenUebernehmen(schluessel); };

    Erzeugt erzeugt;
    QStringList& meldungen = erzeugt.meldungen;
    const auto melde = [&](const Schueler& s, const QString& text) {
        meldungen << s.name + QStringLiteral(": ") + text;
    };
    for (const Schueler& s : schueler()) {
        // Starts each student from empty globals, so nothing of the one before carries over. It
        // also wipes the year group, which is why that is loaded anew right after.
        globalsModule = GlobalsModule{};
        ui.clear();
        if (makeYearGroupCurrent(kJahrgang) != YearGroupResult::Loaded) {
            melde(s, QStringLiteral("Jahrgang fehlt"));
            continue;
        }

        AHRDaten& w = AHRDatenOeffnen();
        QApplication::setActiveWindow(&w);
        QTest::keyClicks(&w.SchName(), s.name);
        if (s.schulform == QStringLiteral("AGy"))
            kreuze(w.Abend());
        else if (s.schulform == QStringLiteral("HaK"))
            kreuze(w.Hansa());
        if (!waehle(w.Fremdspr(), s.kernsprache))
            melde(s, QStringLiteral("keine Kernsprache ") + s.kernsprache);
        for (int j = 0; j < 4; ++j) {
            if (!waehle(w.PFFach(j), s.pruefung[std::size_t(j)]))
                melde(s, QStringLiteral("kein Prüfungsfach ") + s.pruefung[std::size_t(j)]);
            if (s.profil[std::size_t(j)])
                klick(w.prof(j));
        }
        for (const Fach& f : s.faecher) {
            const int r = zeile(f.code);
            if (r < 0) {
                melde(s, QStringLiteral("kein Fach ") + f.code);
                continue;
            }
            if (f.erhoeht)
                klick(w.Niv(r));
            tippe(w.wost(r), f.stunden);
            // Semesters count from 1 in the window and from 0 in the array, so N(r, 1) gets
            // punkte[0].
            for (int k = 1; k <= 4; ++k)
                tippe(w.N(r, k), f.punkte[std::size_t(k - 1)]);
        }
        klick(w.BerMax());
        for (int j = 0; j < 3; ++j)
            tippe(w.Ps(j), s.schriftlich[std::size_t(j)]);
        for (int j = 0; j < 4; ++j) {
            tippe(w.Pm(j), s.muendlich[std::size_t(j)]);
            if (s.pruefung[std::size_t(j)] == QStringLiteral("Spo")) {
                tippe(w.prkt1(j), s.praktisch1);
                tippe(w.prkt2(j), s.praktisch2);
            }
        }
        klick(w.BerPruef());
        // Taken as text now, because the hand-over below delivers deferred deletions and w may be
        // gone after that.
        const QStringList abitur = {w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()};
        for (const QString& m : ui.messages())
            melde(s, m);
        // Already passed to meldungen; left in place, they would be reported a second time after
        // the saving.
        ui.clear();

        // The FHR window takes the student over, computes the chosen pair and saves the file.
        klick(w.zumAbschl());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FHRDaten& f = FHRDaten::instance();
        QApplication::setActiveWindow(&f);
        // The window shows the level of semesters 1 and 2 on its own; the raised subjects keep it.
        for (const Fach& fach : s.faecher)
            if (fach.erhoeht && zeile(fach.code) >= 0)
                klick(f.niv(zeile(fach.code)));
        kreuze(f.FHRSem(s.fhrPaar));
        klick(f.BerFHR());
        // The first arg() fills %1 to %7 together, the next two the pair of semesters: with sem1
        // at 2 the column ends in S2+S3.
        erzeugt.tabelle << QStringLiteral("| `%1.txt` | %2 | %3 | %4 | %5 | %6 | %7 (S%8+S%9) |")
                               .arg(s.name, s.schulform, abitur[0], abitur[1], abitur[2], abitur[3], f.FHRErg().text())
                               .arg(f.sem1)
                               .arg(f.sem1 + 1);
        // Path and answer are queued before the click, because the save button asks for them while
        // it is handled.
        ui.paths.push_back(ziel);
        // Made anew, the example replaces the file of an earlier run.
        ui.answers.push_back(DialogButton::Action);
        klick(f.sichern1());
        // Without an earlier file no question about replacing comes, and the unused answer would
        // go to the next student's first question.
        ui.answers.clear();
        for (const QString& m : ui.messages())
            melde(s, m);
        schliesseFenster();
    }
    // The catalogue lies in the temporary folder, which is removed on return, so the connection
    // has to let go of the file first.
    MarulDB().close();
    // The hooks are global; emptied again, they no longer link the two windows for whatever runs
    // later.
    ahrAnschluesse() = AHRAnschluesse{};
    fhrDatenHooks() = FHRDatenHooks{};
    return erzeugt;
}

} // namespace beispiel
