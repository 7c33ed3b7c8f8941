#pragma once
// The school part of the Fachhochschulreife (FHR): from two consecutive semesters of one
// student it selects the Teil 1 courses (subjects on the raised level, counted with the higher
// weight) and the Teil 2 courses (Deutsch, Mathematik, a foreign language, a science, a social
// science, filled up with the best remaining single courses), tests the pass limits and grades
// the total, by the rules of the Gymnasium/Stadtteilschule, the Hansa-Kolleg and the
// Abendgymnasium. It also sums a selection the user marked by hand.
//
// The calculation knows no widget. FHRRechnung holds, as plain values, what the FHR window's
// entries hold (grade captions and selection marks, level markers, the semester-pair boxes)
// together with the window's calculation properties (sem1, the table noten, the area flags), and
// the result the calculation gives (Teil 1, Teil 2, total, grade), which starts empty: no result
// field is read. The window copies its entries in, calls one of the entry points, copies the
// marks back and makes the result the student's record; the messages the calculation raised are in
// Meldungen, in the order the user must see them. The subject list, its area boundaries and
// the school form come from the shared state (globalsModule); the catalogue notes that bar a
// language from Teil 2 come from the catalogue database.

#include "platform/arrays.h"
#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fhr {
struct Stand;
}

// Selection mark of a course: the picture of a grade button (weiss, grau, rose) or the
// background colour of a first-pass field (&hFFFFFF, &hA8A8A8, &hFFCBCB). Keine stands for
// a button without a picture or a field of any other colour; it counts as unmarked.
enum class Marke { Weiss, Grau, Rose, Keine };

// Picture of a level marker: Kugelweiss1 (standard level), Kugelblau1 (raised level),
// Kugelblauweis (raised in S1 only), Kugelweissblau (raised in S2 only); the last two occur on
// the markers of S1 and S2 only.
enum class Kugel { Weiss1, Blau1, Blauweis, Weissblau };

// The weights of the two parts for the school form of the shared state: Teil 1, the courses of
// the higher weight (the rose marks), and Teil 2, those of the lower (the grey marks; the
// Hansa-Kolleg's doubled course counts twice at it). Every calculation, the own selection's sum
// and the FHR sheet (block II Teil 1's, block I Teil 2's) weigh by them.
struct FHRGewichte {
    Integer teil1 = 2;
    Integer teil2 = 1;
};
FHRGewichte fhrGewichte();
// The word of a weight as the window's texts name it: "einfach", "doppelt", "dreifach".
QString fhrWertung(Integer gewicht);

// The pass minimums of the weighted part sums at the school form of the shared state, as the
// window shows them beside the sums; the calculations, the own selection's sum and so the FHR
// sheet's reasons judge by them.
struct FHRMindest {
    Integer teil1 = 40;
    Integer teil2 = 55;
};
FHRMindest fhrMindest();

// The numbers of courses at the school form of the shared state, as the calculation takes them
// and the own selection's sum checks them: Teil 1's, and the least and the most grey-marked
// Teil 2 courses beside the Hansa-Kolleg's doubled one.
struct FHRKurszahlen {
    Integer teil1 = 4;
    Integer teil2Min = 11;
    Integer teil2Max = 11;
};
FHRKurszahlen fhrKurszahlen();

// Where a marked course counts, by one rule for the own selection's sum and the FHR sheet, read
// from the marks as the calculations set them: a grey course counts once in Teil 2, a rose course
// in Teil 1. At the Hansa-Kolleg, whose Teil 1 takes both semesters of a subject, a rose course
// beside no rose course of its subject (the semester before or after it, the other semester of
// the first pass) is Teil 2's doubled course instead, and counts twice there.
enum class FHRTeil { Keiner, Teil1, Teil2 };
struct FHRAnteil {
    FHRTeil teil = FHRTeil::Keiner;
    bool doppelt = false; // the Hansa-Kolleg's doubled Teil 2 course
    // What its points are multiplied by in the weighted part sum: the part's weight
    // (fhrGewichte), twice over for the doubled course.
    Integer faktor = 0;
};

// One course control: a grade button (Caption, Icon) or a first-pass field (Text, BackColor).
struct Kursfeld {
    QString Text;
    Marke Auswahl = Marke::Weiss;
    bool operator==(const Kursfeld&) const = default;
};

// The FHR calculation table: rows 0..29 are the window rows (subject r + 1), column 0 the
// raised-level flag of the pair, columns 1 and 2 the points of its first and second semester.
using FHRTabelle = BoundedMatrix<Integer, 30, 13>;

// One raised-level subject of the Abendgymnasium's Teil 1 held in the pair.
struct AGyEintrag {
    Integer zeile = 0;     // window row
    Integer summe = 0;     // points of both semesters
    Integer zweites = 0;   // points of the second semester
    Integer unterkurs = 0; // its courses below 5 points (a field without a grade among them)
};

class FHRRechnung {
public:
    // ---- What the FHR window's controls hold -------------------------------------------
    // Grade buttons of the semesters S1 to S4, member r for window row r.
    BoundedArray<Kursfeld, 29> NS1, NS2, NS3, NS4;
    // The two semesters of a repeated year's first pass.
    BoundedArray<Kursfeld, 29> SW1, SW2;
    // Level markers: niv(r) for S1 and S2 of row r, niv(r + 30) for S3 and S4.
    BoundedArray<Kugel, 59> niv;
    // Level markers of the first pass.
    BoundedArray<Kugel, 29> nivW;
    // Semester-pair boxes: 0..3 over S1..S4, 4 and 5 over the two first-pass semesters.
    BoundedArray<bool, 5> FHRSem;
    // The result, as the window's result fields show it: weighted Teil 1, weighted Teil 2, total,
    // result text. Empty until an entry point gives one.
    QString Kurse1, Kurse2, FHRSum, FHRErg;

    // ---- The window's calculation properties --------------------------------------------
    Integer sem1 = 0; // semester pair: 1 S1+S2, 2 S2+S3, 3 S3+S4, 5 first pass, 0 none
    FHRTabelle noten;
    bool flDeu = false, flSpr = false, flMat = false, flNw = false, flGw = false;
    bool nullPunkte = false; // the last Gymnasium pass stopped at a 0-point course
    QString nullGrund;       // and the sentence that names it

    // Messages of the last entry call, in order; each is one modal message box.
    QStringList Meldungen;

    FHRRechnung();

    // ---- Entry points of the window -----------------------------------------------------
    // The calculation button: finds the ticked pair, clears the marks, runs the school form's
    // calculation. Clears Meldungen first.
    void BerFHR_Action();
    // The sum button: sums the marked courses as they stand, each in the part anteil gives it, and
    // judges them by the calculation's rules (fhr::regeln): a selection that breaks one, or that
    // lacks a course of a required area, fails with its sentence. A marked field without a grade is a course without
    // points, named in Teil 2, as the calculation reads it. Clears Meldungen first.
    void FHRSumme_Action();
    // Every course gets the white mark.
    void auswahlloesch();

    // Where the course of row zeile in semester 1 to 4, or 5 and 6 (the first pass), counts by
    // its mark and those beside it (FHRAnteil); whether it has a grade to count is the caller's.
    FHRAnteil anteil(Integer zeile, Integer semester) const;
    // The course control of row zeile (0..29) in semester 1 to 4, or 5 and 6; nullptr outside.
    const Kursfeld* kurs(Integer zeile, Integer semester) const;

    // Average grade text of a weighted total: "---" below 95, "1,0" above 260, else the grade
    // cut to one decimal with a decimal comma. Used by the window and the confirmation sheet.
    static QString FHRBerSchnitt(Integer gesamt);

    // ---- Calculation table, marks and area flags ----------------------------------------
    void datenlesen();
    void bereich(Integer zeile);
    static void bereichAGy1(Integer zeile, bool& deu, bool& spr, bool& gw, bool& mat, bool& nw);

    // ---- Teil 2 steps ---------------------------------------------------------------------
    // Each adds the taken courses to the Teil 2 points, the course count and the Unterkurs
    // counter (+1 for 1 to 4 points, +50 for 0 points) and, with markieren, gives them the grey
    // mark. The pickers choose among the subjects with a grade in the pair, 0 points included,
    // and report the taken row in zeile, -1 when their area offers no such subject: then they count two stand-in
    // courses (+2 fhr::Ersatz) and take, mark and clear nothing. For the language picker the free first course of a
    // language whose second course the Abendgymnasium's Teil 1 took is an offer like another language's pair; when it
    // wins it counts as one course and only its first-semester control gets the grey mark. Every step marks the cells
    // it took as taken (fhr::Vergeben), and no step reads a taken cell.
    void Check(Integer zeile, Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
               FHRTabelle& tabelle);
    void FHRCheckNw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                    FHRTabelle& tabelle);
    void FHRCheckSpr(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                     FHRTabelle& tabelle);
    void FHRCheckGw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, Integer& zeile,
                    FHRTabelle& tabelle);
    void FHRCheckGwNw(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, FHRTabelle& tabelle);
    // Fills Teil 2 up to its number of courses (fhr::kurseTeil2) with the best single courses
    // left that have a grade; where too few are left, kurse stays below that number.
    void FHRCheck11Alle(Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse, FHRTabelle& tabelle);
    // "---" when the catalogue note of the code bars the language from Teil 2, else "".
    static QString HoleZeugnisfach(const QString& code);

    // ---- Gymnasium and Hansa-Kolleg ---------------------------------------------------------
    // Teil 1 of the best raised subject and the second or third best; anzahl: the raised
    // subjects held in the pair (erhoehtBelegt), for a raised subject without a grade is no Teil 1
    // subject. Returns the number of courses it took, two for each subject.
    Integer FHRCheckNiveauGym(Integer& punkte, Integer& unterkurse, Integer& anzahl, bool zweitbester);
    // One pass of the Gymnasium calculation; stand: its courses, Unterkurse and weighted sums.
    void Durchlauf(bool zweitbester, fhr::Stand& stand, Integer& anzahl);
    void FHRBerGym();
    void FHRHansaSucheBest(Integer& fach, Integer& spalte) const;
    // The Deutsch step when two languages held in the pair are on the raised level.
    void FHRHansaSpr(Integer& punkte, Integer& kurse, Integer& unterkurse, Integer& fach, Integer spalte);
    void FHRBerHansa();

    // ---- Abendgymnasium -----------------------------------------------------------------------
    // Teil 1 from every raised subject held in the pair; kurse: the number of courses taken (3,
    // or 2 where no other subject has a second semester with a grade to give).
    void FHRAGyTeil1(Integer& punkte, Integer& unterkurse, Integer& kurse);
    // The best of every arrangement of the raised subjects (both semesters of one, the graded
    // second semester of another), each judged by the whole calculation on it; false, taking
    // nothing, where there is no such arrangement.
    bool FHRAGyTest(const std::vector<AGyEintrag>& liste, Integer& punkte, Integer& unterkurse, Integer& kurse);
    // The figures of the whole calculation with the arrangement a, b as Teil 1, on a copy of the
    // table; null: Teil 2 took a course without points or found an area without a course.
    fhr::Stand FHRAGyTestBerechne(const AGyEintrag& a, const AGyEintrag& b, FHRTabelle& kopie, bool& null);
    void FHRBerAGy();

    // The course control of a table cell for the pair in sem1 (column 1 or 2); nullptr for
    // another pair or a row outside 0..29.
    Kursfeld* kursfeld(Integer zeile, Integer spalte);
    const Kursfeld* kursfeld(Integer zeile, Integer spalte) const;
    // Whether the course of a table cell has a grade, 0 points included: its control shows one. A
    // field without a grade reads 0 in the table like a course with 0 points, but it is no course
    // held, and no step takes it by choice. A cell without a control counts by its points alone.
    bool mitNote(Integer zeile, Integer spalte, const FHRTabelle& tabelle) const;
    // Whether row zeile holds a subject in the pair: one of its two courses has a grade (mitNote).
    // A subject without one is not taken by any step and changes no figure.
    bool belegt(Integer zeile) const;
    // A subject on the raised level in the pair and held there (belegt): what Teil 1 takes from,
    // and what the Hansa-Kolleg counts as a raised language.
    bool erhoehtBelegt(Integer zeile) const;

private:
    // What the own sum counts of the marked courses: the weighted part sums, the courses per part
    // and of them below 5 points, Teil 2's doubled ones, and Teil 2's courses without points: with
    // 0 points, and (named) marked without a grade.
    struct Auswahl {
        Integer punkte1 = 0, punkte2 = 0;
        Integer kurse1 = 0, kurse2 = 0, unter5Teil1 = 0, unter5Teil2 = 0, doppelte = 0;
        bool nullTeil2 = false;
        QStringList ohneNote;
    };
    Auswahl zaehleAuswahl() const;
    // The own sum's sentences of the required areas without a marked course that serves them.
    QStringList fehlendeBereiche() const;
    void markiere(Integer zeile, Integer spalte, Marke marke);
    void meldung(const QString& text) { Meldungen << text; }
    // After a refusal without a subject raised in both semesters of the pair: names what is missing.
    void nenneFehlendesNiveau();
    // Whether row zeile's level marker shows the raised level in a semester: 1 to 4, or 5 and 6,
    // the two semesters of the first pass, which share one marker.
    bool erhoehtIm(Integer zeile, Integer semester) const;
    // Counts both semesters of a row as two Teil 2 courses, grey-marked with markieren. A row
    // whose courses show 0 points gives one course, its first with a grade: an area of 0-point
    // courses is named by one, and the fill takes a course with points in place of the other.
    void nimmPaar(Integer zeile, Integer& punkte, Integer& kurse, bool markieren, Integer& unterkurse,
                  const FHRTabelle& tabelle);
    // The picker's frame: the best subject of the rows test admits by its sum, or by the Unterkurs
    // preference once Unterkurse count. With einzelKurse the first course of a row whose second
    // Teil 1 took is an offer of its own, its points against the pairs' sums.
    void waehleFach(bool (*test)(Integer zeile), bool einzelKurse, Integer& punkte, Integer& kurse, bool markieren,
                    Integer& unterkurse, Integer& zeile, FHRTabelle& tabelle);
    // Takes the Abendgymnasium's Teil 1 out of the table: both courses of row a, the second
    // course of row b (none when b is negative); records the areas and gives the rose mark.
    void nimmAGyTeil1(Integer zeileA, Integer zeileB);

    // Teil 2 of the Abendgymnasium on tabelle, beside a Teil 1 that covers the areas set in
    // bereiche; with markieren its courses get the grey mark.
    struct AGyTeil2;
    struct Bereiche {
        bool deu = false, spr = false, gw = false, mat = false, nw = false;
    };
    AGyTeil2 FHRAGyTeil2(FHRTabelle& tabelle, bool markieren, const Bereiche& bereiche);

    // The steps of the Hansa-Kolleg calculation (FHRBerHansa) on its running figures.
    struct HansaStand;
    void FHRHansaPflichtfaecher(HansaStand& s);
    void FHRHansaDoppelkurs(HansaStand& s);
    void FHRHansaErgebnis(HansaStand& s);
};

// Adds one taken Teil 2 course of value v: the points, and +50 (0 points) or +1 (below 5)
// on the Unterkurs counter.
void nimmKurs(Integer v, Integer& punkte, Integer& unterkurse);
