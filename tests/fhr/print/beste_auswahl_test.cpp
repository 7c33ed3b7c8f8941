// „FHR-Abschluss“ in the real window shows the best selection the rules allow: the order of the
// year group's subject list changes no figure, a grade more never costs the FHR that the same
// courses give, a course without a grade counts in neither part, and the sheet confirms only
// courses with a grade.

#include "fhr/window/fhr_window_noten.h"
#include "fhr_druck_fixture.h"
#include "support/fhr_blatt.h"

namespace fhrdruck {
namespace {

using fhrwin::Note;

class BesteAuswahl : public FhrDruckTest {
protected:
    // The fixture's year group, the subjects a and b swapped in its list.
    static void jahrgang(const char* a, const char* b)
    {
        QStringList codes;
        for (const SubjectRow& f : fhrwin::kFaecher)
            codes << f.code;
        if (a)
            codes.swapItemsAt(codes.indexOf(QLatin1String(a)), codes.indexOf(QLatin1String(b)));
        liste(codes, 3, 4, 6, 9, 14);
    }

    struct Stand {
        QStringList ergebnis;
        QString marken;
        std::vector<QString> meldungen;
    };
    // Opens the window on the year group, enters the grades of semesters 1 and 2, ticks them and
    // presses „FHR-Abschluss“.
    Stand rechne(const char* form, const std::vector<Note>& notes, const char* a = nullptr, const char* b = nullptr)
    {
        closeWindows();
        jahrgang(a, b);
        globalsModule.Schulform = QStringLiteral("Gy");
        FHRDaten& w = open();
        if (form)
            clickBox(form == std::string("Abend") ? w.Abend() : w.Hansa());
        fhrwin::enterNotes(w, 1, notes);
        clickBox(w.FHRSem(0));
        ui.clear();
        click(w.BerFHR());
        return {fhrwin::results(w), fhrwin::marks(w), ui.messages()};
    }
};

const QString Keine = QStringLiteral("Keine Fachhochschulreife möglich.");

struct Fall {
    const char* name;
    const char* form; // the ticked box: "Abend", "Hansa" or none
    std::vector<Note> notes;
    const char* a;
    const char* b; // two subjects of one area, swapped in the list
    QStringList ergebnis;
    std::vector<QString> meldungen;
};

// Kunst and Musik raised; with Biologie as the science a fifth course below 5 points fails
// Teil 2, with Physik Biologie's 10 fills it and it passes.
const std::vector<Note> kReihePass = {{"Kun", 12, 12, true}, {"Mus", 12, 12, true}, {"Deu", 6, 6},  {"Mat", 4, 4},
                                      {"Eng", 4, 4},         {"PGW", 6, 6},         {"Bio", 10, 2}, {"Phy", 6, 6}};
// Englisch and Französisch of equal sums: the language that leaves the better course to the fill.
const std::vector<Note> kReiheNote = {{"Kun", 12, 12, true}, {"Mus", 12, 12, true}, {"Deu", 10, 10}, {"Mat", 10, 10},
                                      {"Bio", 10, 10},       {"PGW", 10, 11},       {"Eng", 8, 9},   {"Fra", 10, 7}};
// Biologie and Chemie of equal sums beside Englisch and Mathematik raised.
const std::vector<Note> kReiheAbend = {{"Eng", 14, 13, true}, {"Mat", 13, 13, true}, {"Deu", 13, 13},
                                       {"PGW", 8, 8},         {"Bio", 15, 11},       {"Che", 12, 14}};
// Biologie left after one semester with 15 points: Physik is the science, Biologie's 15 fills.
const std::vector<Note> kBioEinSemester = {{"Kun", 12, 12, true}, {"Mus", 12, 12, true}, {"Deu", 9, 9},
                                           {"Mat", 9, 9},         {"Eng", 9, 9},         {"PGW", 9, 9},
                                           {"Ges", 9, 9},         {"Phy", 7, 7},         {"Bio", 15, -1}};
// The Abendgymnasium: Englisch raised without a second grade can give Teil 1 nothing but a
// course without points; Geschichte's two and Deutsch's second pass.
const std::vector<Note> kEnglischOhneS2 = {
    {"Deu", 10, 11, true}, {"Eng", 12, -1, true}, {"Ges", 11, 13, true}, {"Mat", 10, 9}, {"Fra", 10, 9}};

const Fall kFaelle[] = {
    {"Gy pass by the row order", nullptr, kReihePass, "Bio", "Phy", {"96", "62", "158", "2,8"}, {}},
    {"HaK Teil 2 by the row order",
     "Hansa",
     kReihePass,
     "Bio",
     "Phy",
     {"96", "72", "168", "---"},
     {"Anzahl der Unterkurse ist > 3. " + Keine}},
    {"Gy grade by the row order", nullptr, kReiheNote, "Eng", "Fra", {"96", "108", "204", "2,0"}, {}},
    {"AGy total by the row order", "Abend", kReiheAbend, "Bio", "Che", {"120", "134", "254", "1,2"}, {}},
    {"Gy one grade more", nullptr, kBioEinSemester, "Bio", "Phy", {"96", "101", "197", "2,2"}, {}},
    {"HaK one grade more", "Hansa", kBioEinSemester, "Bio", "Phy", {"96", "116", "212", "1,9"}, {}},
    {"AGy a raised subject without its second grade",
     "Abend",
     kEnglischOhneS2,
     "Eng",
     "Fra",
     {"105", "100", "205", "2,0"},
     {}},
};

// Each case in the list's own order and with two subjects of one area swapped: the same figures
// and reasons.
TEST_F(BesteAuswahl, TheRowOrderChangesNoFigure)
{
    for (const Fall& c : kFaelle) {
        SCOPED_TRACE(c.name);
        const Stand erst = rechne(c.form, c.notes);
        EXPECT_EQ(erst.ergebnis, c.ergebnis);
        EXPECT_EQ(erst.meldungen, c.meldungen);
        const Stand getauscht = rechne(c.form, c.notes, c.a, c.b);
        EXPECT_EQ(getauscht.ergebnis, c.ergebnis) << c.a << " and " << c.b << " swapped";
        EXPECT_EQ(getauscht.meldungen, c.meldungen);
    }
}

// One grade more never costs the FHR: Biologie's single 15 is no science of two courses, but it
// fills Teil 2, as it does at the Hansa-Kolleg, where it is the doubled course.
TEST_F(BesteAuswahl, AGradeMoreFillsTeil2)
{
    const struct {
        const char* form;
        const char* marken;
    } faelle[] = {
        {nullptr, "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r Mus1r Mus2r Ges1g Ges2g Mat1g Mat2g Bio1g Phy1g Phy2g"},
        {"Hansa", "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r Mus1r Mus2r Ges1g Ges2g Mat1g Mat2g Bio1r Phy1g Phy2g"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.form ? c.form : "Gy");
        std::vector<Note> ohne = kBioEinSemester;
        ohne.back() = {"Bio", -1, -1};
        const Stand ohneBio = rechne(c.form, ohne);
        const Stand mitBio = rechne(c.form, kBioEinSemester);
        EXPECT_EQ(mitBio.marken, QString::fromLatin1(c.marken));
        EXPECT_TRUE(mitBio.meldungen.empty());
        EXPECT_GT(mitBio.ergebnis[2].toInt(), ohneBio.ergebnis[2].toInt());
        EXPECT_NE(mitBio.ergebnis[3], QStringLiteral("---"));
    }
}

// A course without a grade counts in neither part: a raised subject with one grade gives Teil 1
// a course without points and fails it, and the sheet of the best selection lists courses with
// grades only, each block adding up to the window's figures.
TEST_F(BesteAuswahl, ACourseWithoutAGradeCountsInNeitherPart)
{
    // The Abendgymnasium: Geschichte's two courses and Deutsch's second, Englisch's 12 in the fill.
    Stand s = rechne("Abend", kEnglischOhneS2);
    EXPECT_EQ(s.ergebnis, (QStringList{"105", "100", "205", "2,0"}));
    EXPECT_EQ(s.marken, QStringLiteral("Deu2r Eng1g Fra1g Fra2g Ges1r Ges2r Mat1g Mat2g"));
    RecordingTarget rec;
    zeichne(FHRDaten::instance(), rec);
    const fhrblatt::Blatt blatt = fhrblatt::lies(rec, globalsModule.RaLi);
    EXPECT_EQ(blatt.II.ergebnisse, 3);
    EXPECT_EQ(blatt.II.summe, 105);
    EXPECT_EQ(blatt.I.ergebnisse, 5);
    EXPECT_EQ(blatt.I.summe, 100);
    EXPECT_EQ(blatt.gesamt, QStringLiteral("205"));

    // Kunst raised without its second grade, Musik the only other raised subject: every Teil 1
    // holds Kunst's empty field, and no FHR stands.
    const std::vector<Note> kunstOhneS2 = {{"Kun", 12, -1, true}, {"Mus", 12, 12, true}, {"Deu", 10, 10},
                                           {"Mat", 9, 9},         {"Eng", 10, 10},       {"PGW", 10, 9},
                                           {"Bio", 9, 10},        {"Ges", 10, 10}};
    s = rechne(nullptr, kunstOhneS2);
    EXPECT_EQ(s.ergebnis, (QStringList{"-", "-", "-", "---"}));
    EXPECT_EQ(s.marken, QStringLiteral("Kun1r Kun2r Mus1r Mus2r"));
    EXPECT_EQ(s.meldungen, (std::vector<QString>{"Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau = FHR nicht "
                                                 "erreicht. ",
                                                 "! " + Keine}));
    s = rechne("Hansa", kunstOhneS2);
    EXPECT_EQ(s.ergebnis[3], QStringLiteral("---"));
    ASSERT_EQ(s.meldungen.size(), 1u);
    EXPECT_TRUE(s.meldungen[0].startsWith(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. ")));
}

// The Hansa-Kolleg's Deutsch beside two raised languages asks whether Deutsch is held: without a
// grade in the pair it is an area without a course, named and not marked; with 0 points and an
// empty field the 0 is the course it takes.
TEST_F(BesteAuswahl, TheHansaKollegsDeutschBesideTwoRaisedLanguages)
{
    std::vector<Note> notes = {{"Eng", 12, 12, true}, {"Spn", 11, 11, true}, {"Fra", 10, 10}, {"Kun", 10, 10},
                               {"Mus", 10, 10},       {"PGW", 10, 10},       {"Ges", 10, 10}, {"Mat", 10, 10},
                               {"Bio", 10, 10},       {"Phy", 10, 10},       {"Deu", -1, -1}};
    Stand s = rechne("Hansa", notes);
    EXPECT_EQ(s.ergebnis, (QStringList{"92", "110", "202", "---"}));
    EXPECT_FALSE(s.marken.contains(QStringLiteral("Deu")));
    EXPECT_EQ(s.meldungen, std::vector<QString>{"Kein Kurs mit Note in Deutsch. " + Keine});

    notes.back() = {"Deu", 0, -1};
    s = rechne("Hansa", notes);
    EXPECT_TRUE(s.marken.startsWith(QStringLiteral("Deu1g Eng1r"))) << s.marken.toStdString();
    EXPECT_EQ(s.ergebnis, (QStringList{"92", "100", "192", "---"}));
    EXPECT_EQ(s.meldungen, std::vector<QString>{"Fehlende Note oder 0-Punkte-Kurs in Deutsch. " + Keine});
}

} // namespace
} // namespace fhrdruck
