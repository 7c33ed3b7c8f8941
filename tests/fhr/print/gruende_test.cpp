// A failing FHR calculation in the window names every reason its figures and marks show, at every
// school form: only courses with a grade count, an area's 0-point course is named and marked, the
// Abendgymnasium shows the arrangement it judged. The own sum of the same marks names the same
// reasons, and the FHR sheet's refusal repeats the calculation's.

#include "fhr/fhr_gruende.h"
#include "fhr/window/fhr_window_noten.h"
#include "fhr_druck_fixture.h"

namespace fhrdruck {
namespace {

using fhrwin::Note;
using Gruende = FhrDruckTest;

const QString Keine = QStringLiteral("Keine Fachhochschulreife möglich.");

struct Fall {
    const char* name;
    const char* form; // the ticked box: "Abend", "Hansa" or none
    int pair;         // 1: S1 + S2, 3: S3 + S4
    std::vector<Note> notes;
    QStringList results;
    const char* marks;
    std::vector<QString> messages;
};

// Deutsch raised at 15 points, Biologie raised without a single grade, seven subjects at 10.
const std::vector<Note> kBioLeer = {{"Deu", 15, 15, true}, {"Eng", 10, 10},       {"Kun", 10, 10},
                                    {"PGW", 10, 10},       {"Ges", 10, 10},       {"Geo", 10, 10},
                                    {"Mat", 10, 10},       {"Bio", -1, -1, true}, {"Che", 10, 10}};
// The same with Physik raised and empty too, so that Biologie ranks third.
std::vector<Note> mitPhysik()
{
    std::vector<Note> n = kBioLeer;
    n.push_back({"Phy", -1, -1, true});
    return n;
}

const Fall kFaelle[] = {
    // A raised subject without a grade is no Teil 1 subject, second or third: Teil 1 holds
    // Deutsch alone, and Chemie is Teil 2's science. Of the courses at 10 points Teil 2 takes them
    // by code (Geo, Ges, Kun before PGW), and the Hansa-Kolleg doubles Chemie's first.
    {"Gy Biologie empty",
     nullptr,
     1,
     kBioLeer,
     {"60", "110", "170", "---"},
     "Deu1r Deu2r Eng1g Eng2g Kun1g Ges1g Ges2g Geo1g Geo2g Mat1g Mat2g Che1g Che2g",
     {"Anzahl der Kurse in Teil 1 ist < 4. " + Keine}},
    {"Gy Biologie empty and third",
     nullptr,
     1,
     mitPhysik(),
     {"60", "110", "170", "---"},
     "Deu1r Deu2r Eng1g Eng2g Kun1g Ges1g Ges2g Geo1g Geo2g Mat1g Mat2g Che1g Che2g",
     {"Anzahl der Kurse in Teil 1 ist < 4. " + Keine}},
    // Biologie raised at 0 points is a subject with grades, and every selection fails: with
    // Biologie by its 0-point courses, without it by Teil 2's sum. Only a Teil 1 beside Biologie
    // reaches both minimums, so it stands, and the calculation stops at its 0-point course.
    {"Gy Biologie at 0 and third",
     nullptr,
     1,
     {{"Deu", 10, 10, true},
      {"Eng", 10, 10, true},
      {"Kun", 4, 4},
      {"PGW", 4, 4},
      {"Ges", 4, 4},
      {"Geo", 4, 4},
      {"Mat", 4, 4},
      {"Bio", 0, 0, true},
      {"Phy", 4, 4},
      {"Che", 4, 4}},
     {"-", "-", "-", "---"},
     "Deu1r Deu2r Bio1r Bio2r",
     {"Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau = FHR nicht erreicht. ", "! " + Keine}},
    {"HaK Biologie empty",
     "Hansa",
     1,
     kBioLeer,
     {"60", "110", "170", "---"},
     "Deu1r Deu2r Eng1g Eng2g Ges1g Ges2g Geo1g Geo2g Mat1g Mat2g Che1r Che2g",
     {"Anzahl der Kurse in Teil 1 ist < 4. " + Keine}},
    {"HaK Biologie empty and third",
     "Hansa",
     1,
     mitPhysik(),
     {"60", "110", "170", "---"},
     "Deu1r Deu2r Eng1g Eng2g Ges1g Ges2g Geo1g Geo2g Mat1g Mat2g Che1r Che2g",
     {"Anzahl der Kurse in Teil 1 ist < 4. " + Keine}},
    // Lena's grades of semesters 1 and 2 with Englisch and Französisch at 0: every selection takes
    // one of Englisch's 0-point courses for the language; the calculation names and marks it and
    // stops there.
    {"Gy Lena languages at 0",
     nullptr,
     1,
     {{"Deu", 11, 10, true},
      {"Eng", 0, 0},
      {"Fra", 0, 0},
      {"Kun", 12, 12},
      {"PGW", 10, 9},
      {"Ges", 9, 10},
      {"Geo", 11, 11},
      {"Mat", 7, 8, true},
      {"Bio", 12, 11, true},
      {"Che", 8, 7},
      {"Spo", 14, 13},
      {"Sem", 12, 13}},
     {"-", "-", "-", "---"},
     "Deu1r Deu2r Eng1g Mat1g Mat2g Bio1r Bio2r",
     {"Fehlende Note oder 0-Punkte-Kurs in der Sprache = FHR nicht erreicht. ", "! " + Keine}},
    // Jana's grades of semesters 3 and 4 with Englisch and Spanisch at 0: the language area gives
    // one 0-point course, and the fill takes Chemie's 10 in place of the other (Chemie before Kunst
    // by code).
    {"HaK Jana languages at 0",
     "Hansa",
     3,
     {{"Deu", 9, 8},
      {"Eng", 0, 0, true},
      {"Spn", 0, 0},
      {"Kun", 10, 11},
      {"PGW", 10, 9},
      {"Ges", 11, 11},
      {"Geo", 9, 10},
      {"Mat", 12, 13, true},
      {"Che", 10, 11},
      {"Phy", 11, 12, true},
      {"Spo", 12, 11}},
     {"96", "106", "202", "---"},
     "Deu3g Deu4g Eng3g Kun4g Ges3g Ges4g Mat3r Mat4r Phy3r Phy4r Che3g Che4g Spo3r Spo4g",
     {"Fehlende Note oder 0-Punkte-Kurs in einer Sprache. " + Keine}},
    // PGW and Biologie at 0: the social science or science step takes one of Biologie's 0-point
    // courses, Biologie before PGW by code.
    {"AGy social science and science at 0",
     "Abend",
     1,
     {{"Deu", 8, 8},
      {"Eng", 10, 10, true},
      {"Kun", 12, 12, true},
      {"PGW", 0, 0},
      {"Mat", 8, 8},
      {"Bio", 0, 0},
      {"Spo", 9, 9}},
     {"102", "64", "166", "---"},
     "Deu1g Deu2g Eng2r Kun1r Kun2r Mat1g Mat2g Bio1g",
     {"Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach oder einer Naturwissenschaft. " + Keine}},
    // Three raised subjects at 5: every arrangement gives Teil 1 45 and Teil 2 46; the window
    // shows the first of them, and the reason is Teil 2's sum.
    {"AGy three raised subjects at 5",
     "Abend",
     1,
     {{"Deu", 5, 5, true}, {"Eng", 5, 5, true}, {"Ges", 5, 5, true}, {"Mat", 4, 4}},
     {"45", "46", "91", "---"},
     "Deu1r Deu2r Eng1g Eng2r Ges1g Ges2g Mat1g Mat2g",
     {"Punktsumme in Teil 2 nicht erreicht. " + Keine}},
    // Every grade at 4 and three raised subjects: they are held like any other, and the
    // arrangement fails by what its figures show, not by a count of courses. Of the arrangements
    // alike, Biologie both and Deutsch second, the first by code.
    {"AGy everything at 4",
     "Abend",
     1,
     {{"Deu", 4, 4, true}, {"Eng", 4, 4, true}, {"Kun", 4, 4}, {"PGW", 4, 4}, {"Mat", 4, 4}, {"Bio", 4, 4, true}},
     {"36", "40", "76", "---"},
     "Deu1g Deu2r Eng1g Eng2g Mat1g Mat2g Bio1r Bio2r",
     {"Anzahl der Unterkurse auf oberem Niveau ist > 2. Punktsumme in Teil 1 nicht erreicht. Punktsumme in Teil 2 "
      "nicht erreicht. Anzahl der Unterkurse ist > 4. " +
      Keine}},
    // Teil 2 below its minimum and with four courses below 5 points: both reasons at once.
    {"HaK two reasons",
     "Hansa",
     3,
     {{"Deu", 4, 5},
      {"Eng", 4, 5},
      {"Kun", 4, 4},
      {"Ges", 5, 5},
      {"Spo", 5, 5},
      {"Mat", 5, 5, true},
      {"Phy", 5, 5, true}},
     {"40", "51", "91", "---"},
     "Deu3g Deu4r Eng3g Eng4g Kun3g Kun4g Ges3g Ges4g Mat3r Mat4r Phy3r Phy4r Spo3g Spo4g",
     {"Punktsumme in Teil 2 nicht erreicht. Anzahl der Unterkurse ist > 3. " + Keine}},
};

TEST_F(Gruende, TheWindowTheOwnSumAndTheSheetNameEveryReasonOfTheCoursesShown)
{
    for (const Fall& c : kFaelle) {
        SCOPED_TRACE(c.name);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        if (c.form)
            clickBox(c.form == std::string("Abend") ? w.Abend() : w.Hansa());
        fhrwin::enterNotes(w, c.pair, c.notes);
        clickBox(w.FHRSem(c.pair - 1));
        ui.clear();
        click(w.BerFHR());
        EXPECT_EQ(fhrwin::results(w), c.results);
        EXPECT_EQ(fhrwin::marks(w), QString::fromLatin1(c.marks));
        const std::vector<QString> gesagt = ui.messages();
        EXPECT_EQ(gesagt, c.messages);

        // The sheet refuses with the calculation's reasons, each on a line.
        ui.clear();
        dialogs.calls.clear();
        click(w.AutoButton2());
        QString refusal = QStringLiteral("Keine Fachhochschulreife zu bestätigen: die Berechnung hat keine "
                                         "Fachhochschulreife ergeben.");
        for (const QString& m : c.messages)
            refusal += QLatin1Char('\n') + m.trimmed();
        EXPECT_EQ(ui.messages(), std::vector<QString>{refusal});
        EXPECT_TRUE(dialogs.calls.empty());

        // The own sum of the marks the calculation set fails for the same reasons, in one message
        // and in the calculation's order, and the sheet then repeats that message.
        ui.clear();
        click(w.FHRSumme());
        EXPECT_EQ(w.FHRErg().text(), QStringLiteral("---"));
        const std::vector<QString> summe = ui.messages();
        ASSERT_EQ(summe.size(), 1u);
        const QStringList rechnung(gesagt.begin(), gesagt.end()), eigene(summe.begin(), summe.end());
        fhrgruende::erwarteGleicheGruende(rechnung, eigene, c.results[0] != QLatin1String("-"));
        fhrgruende::erwarteGleicheReihenfolge(rechnung, eigene);
        ui.clear();
        click(w.AutoButton2());
        EXPECT_EQ(ui.messages(), std::vector<QString>{QStringLiteral("Keine Fachhochschulreife zu bestätigen: die "
                                                                     "Berechnung hat keine Fachhochschulreife "
                                                                     "ergeben.\n") +
                                                      summe[0]});
        closeWindows();
    }
}

} // namespace
} // namespace fhrdruck
