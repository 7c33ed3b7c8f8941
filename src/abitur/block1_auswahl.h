#pragma once
// Which courses count in Block 1, as a search over complete selections judged by one function.
//
// A complete selection (Auswahl) is the choices the rules leave open (Wahl: which core subject
// and which profile subject are doubled, which subject covers each area, which owed new language
// is counted) and every course it counts. The obligatory courses follow from the choices
// (pflichtKurse); everything beyond them is a further course. beurteile judges a selection by
// every rule the automatic selection keeps, gives its figures and says what fails. besteAuswahl
// tries every choice and, for each, every number of further courses, and keeps the selection
// that ranks highest: one that passes with the highest E; where none passes, one that reaches the
// course count, then the share of deficits, then the highest E. Equal ranks are decided by the
// subjects' codes and semesters, never by the rows' order.
//
// Input: the student as Block 1 reads it (Schueler, read once per press). Output: the chosen
// selection and its judgement; the window writes marks, figures and messages from them alone.

#include "abitur/abitur_input.h"
#include "abitur/notenfeld.h"
#include "platform/arrays.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// A course grid: (row 0..29, semester 1..4); columns 0 and 5 are not used.
using KursRaster = BoundedMatrix<bool, 29, 5>;

namespace block1 {

constexpr Integer keinFach = -1;

// The courses a complete selection doubles: the four semesters of the core subject and the four of
// the profile subject, at every school form.
constexpr Integer doppelteKurse = 8;
// S of E = Round(40 · P / S): the courses, the doubled ones twice.
constexpr Integer teiler(Integer kurse, Integer doppelt) { return kurse + doppelt; }

// The student as Block 1 reads it: the grade matrix of the window and what decides the rules.
struct Schueler {
    NotenfeldMatrix M{};                   // grades, raised level, role and area per row
    Integer zeilen = 0;                    // rows of the year group (at most 30)
    BoundedArray<QString, 29> code;        // subject code per row
    std::array<QString, 4> pruefungen;     // examination subjects 1..4
    std::array<QString, 4> pruefungsNamen; // their names as the choosers show them
    QString kernsprache;                   // code of the core foreign language
    bool abendgymnasium = false;
    bool kunstAbgedeckt = false;   // "BIM": the arts count as covered
    bool neueSpracheOffen = false; // "2. Fremdsprache Pflicht"
    bool lernleistung = false;     // the special learning achievement counts in Block 1
    double lernleistungPunkte = 0;
    Integer FSP = 0, NFS = 0, KUM = 0, GSW = 0, NTW = 0;

    Integer minimum() const { return abendgymnasium ? 20 : 32; }
    std::optional<Integer> maximum() const { return abendgymnasium ? std::nullopt : std::optional<Integer>(40); }
};

// Reads the student from the window's entries and the shared state (subject list, area
// boundaries, examination subjects, school form). eASport as the grade matrix saw it.
Schueler lies(const AbiturEingabe& ein, bool& eASport);

// The choices of a complete selection; keinFach where there is nothing to choose.
struct Wahl {
    Integer kernfach = keinFach;                                       // doubled core subject
    Integer profilfach = keinFach;                                     // doubled profile subject
    std::array<Integer, 3> bereichsfach{keinFach, keinFach, keinFach}; // sciences, arts, social sciences
    Integer neueSprache = keinFach;                                    // owed new language (Gy, HaK)
};

// A complete selection: its choices and every course it counts (row, semester 1..4).
struct Auswahl {
    Wahl wahl;
    KursRaster kurse{};   // counted courses
    KursRaster doppelt{}; // the doubled ones among them
};

// The obligatory courses that a selection's choices make, with what is missing.
struct Pflicht {
    KursRaster kurse{};
    KursRaster doppelt{};
    NotenfeldMatrix rest{};     // the grade matrix with the obligatory courses used up
    std::vector<QString> fehlt; // what Block 1 requires and the student lacks, in the steps' order
    Integer Z = 0;              // deficits of the obligatory courses; +100 for each one without points
    bool wahlGilt = true;       // every choice is one the rules allow
};
Pflicht pflichtKurse(const Schueler& s, const Wahl& w);

// Every set of choices the rules allow. The doubled core and profile subjects are chosen
// together: every raised core subject that is an examination subject with four courses with
// points may be the core subject, every toggled examination subject the profile subject, never one
// subject both. Where some pair fills both roles, only such pairs are allowed; where none does, a
// toggled subject keeps the profile role, one that leaves a raised core examination subject beside
// it where there is such a one. With each pair, every subject of each uncovered area and every
// owed new language.
std::vector<Wahl> wahlen(const Schueler& s);

// The judgement of a selection.
struct Urteil {
    bool haeltRegeln = true;     // choices and further courses keep the rules
    std::vector<QString> fehlt;  // what Block 1 requires and is missing ("Fehler:" lines)
    Integer kurse = 0;           // courses with a grade, the learning achievement included
    Integer doppelt = 0;         // doubled courses with a grade
    Integer P = 0;               // point sum, the doubled twice
    Integer S = 0;               // kurse + doppelt
    Integer E = 0;               // Round(40 · P / S)
    Integer Z = 0;               // deficit counter
    Integer ohneMusikpraxis = 0; // courses without the further music-practice courses
    bool anzahlReicht = false;
    bool defiziteReichen = false;
    bool bestanden = false;
    QString grund; // why the figures fail; empty when they pass
};
Urteil beurteile(const Schueler& s, const Auswahl& a);

// The selection that ranks highest among all the rules allow, and its judgement. A subject that
// several examinations name is one examination subject: the selection is the one of the
// examinations as every calculation reads them, and its judgement says the choice first and fails.
struct Ergebnis {
    Auswahl auswahl;
    Urteil urteil;
};
Ergebnis besteAuswahl(const Schueler& s);

} // namespace block1
