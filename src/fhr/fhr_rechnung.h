#pragma once
// The school part of the Fachhochschulreife (FHR): from two consecutive semesters of one
// student it selects the Teil 1 courses (subjects on the raised level, counted with the higher
// weight) and the Teil 2 courses (Deutsch, Mathematik, a foreign language, a science, a social
// science, filled up with the best remaining single courses), tests the pass limits and grades
// the total, by the rules of the Gymnasium/Stadtteilschule, the Hansa-Kolleg and the
// Abendgymnasium. It also sums a selection the user marked by hand. What a selection is, how it
// is judged and how the best one is found is fhr_auswahl.h; this class reads the window's
// entries into it and writes the chosen marks, figures and messages back.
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
struct Paar;
struct Markierung;
struct Urteil;
struct Wahl;
} // namespace fhr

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
    bool nullPunkte = false; // the last Gymnasium calculation stopped at a course without points

    // Messages of the last entry call, in order; each is one modal message box.
    QStringList Meldungen;

    FHRRechnung();

    // ---- Entry points of the window -----------------------------------------------------
    // The calculation button: finds the ticked pair, clears the marks, runs the school form's
    // calculation. Clears Meldungen first.
    void BerFHR_Action();
    // The sum button: sums the marked courses as they stand, each in the part anteil gives it, and
    // judges them as a selection of the ticked pair by the calculation's judge (fhr::beurteile): a
    // marking that is no complete selection of the pair, or that breaks a rule, fails with its
    // sentences. A marked field without a grade is a course without points, as the calculation
    // reads it. Clears Meldungen first.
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
    // "---" when the catalogue note of the code bars the language from Teil 2, else "".
    static QString HoleZeugnisfach(const QString& code);

    // The student in semester pair paarNr (1, 2, 3 or 5) as the selection and its judge read it:
    // points, grades and levels of every subject of the list, and what each serves in Teil 2 (the
    // catalogue read once).
    fhr::Paar paar(Integer paarNr) const;

    // ---- The calculations of the school forms ------------------------------------------------
    // Each finds the best selection the rules allow in the pair (fhr::besteAuswahl), marks it and
    // writes its figures, and where it fails its reasons in the school form's words.
    void FHRBerGym();
    void FHRBerHansa();
    void FHRBerAGy();

    // The course control of a table cell for the pair in sem1 (column 1 or 2); nullptr for
    // another pair or a row outside 0..29.
    Kursfeld* kursfeld(Integer zeile, Integer spalte);
    const Kursfeld* kursfeld(Integer zeile, Integer spalte) const;
    // Whether the course of a table cell has a grade, 0 points included: its control shows one. A
    // field without a grade reads 0 in the table like a course with 0 points, but it is no course
    // held, and no selection takes it by choice. A cell without a control counts by its points alone.
    bool mitNote(Integer zeile, Integer spalte, const FHRTabelle& tabelle) const;
    // Whether row zeile holds a subject in the pair: one of its two courses has a grade (mitNote).
    // A subject without one is not taken by any step and changes no figure.
    bool belegt(Integer zeile) const;
    // A subject on the raised level in the pair and held there (belegt): what Teil 1 takes from,
    // and what the Hansa-Kolleg counts as a raised language.
    bool erhoehtBelegt(Integer zeile) const;

private:
    void markiere(Integer zeile, Integer spalte, Marke marke);
    void meldung(const QString& text) { Meldungen << text; }
    // After a refusal without a subject raised in both semesters of the pair: names what is missing.
    void nenneFehlendesNiveau();
    // Whether row zeile's level marker shows the raised level in a semester: 1 to 4, or 5 and 6,
    // the two semesters of the first pass, which share one marker.
    bool erhoehtIm(Integer zeile, Integer semester) const;
    // The level and the two course controls of row zeile in semester pair paarNr; false for no pair.
    bool imPaar(Integer zeile, Integer paarNr, bool& erhoeht, const Kursfeld*& erstes, const Kursfeld*& zweites) const;
    // The pair the ticked boxes choose (sem1's rule), 0 for none.
    Integer gewaehltesPaar() const;
    // The marks of pair paarNr as a selection; marks of other semesters stand beside it.
    fhr::Markierung markierung(Integer paarNr) const;
    // The best selection of the pair in sem1, on the table built afresh.
    fhr::Wahl waehle();
    // Marks the chosen selection, sets the area flags of its Teil 1 and writes its figures and,
    // where it fails, its reasons.
    void zeige(const fhr::Wahl& wahl);
};
