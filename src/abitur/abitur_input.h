#pragma once
// The Abitur calculation works on plain data, not on the Abitur window. AbiturEingabe is what
// the calculations read from the window's entries, named after the controls that hold them: no
// result field's text is among them. AbiturAusgabe is what Block 1 and the own selection's sum
// hand back: the course marks and the labels the window takes as they are, and the block's own
// result (points, lamp, formula), which becomes the student's record and which the window then
// shows from there. No calculation forms the total of both blocks: the record gives it
// (abitur/durchschnitt.h, gesamtergebnis). Members left empty (std::nullopt) leave that part as it is.
// Messages are returned in the order in which they are to be shown, one message box each; the
// calculations themselves show nothing.
//
// Grid rows: member r of every row array belongs to subject r + 1 of Faechernam (rows 0 to 29).
// Examinations: member j - 1 of every examination array belongs to examination j (1 to 4).

#include "platform/arrays.h"
#include "platform/text.h"

#include <QString>

#include <optional>
#include <vector>

// Number of grade rows of the Abitur window (rows 0 to 29).
constexpr Integer AbiturZeilen = 30;

// The selection mark of a grade field: white (does not count), grey (counts once), rose (counts twice).
enum class Markierung { Weiss, Grau, Rose };

// The state of a status lamp.
enum Lampe { LampeRot, LampeGruen };

// Marks of the grade fields: (row 0..29, semester 1..4); column 0 is not used.
using MarkenRaster = BoundedMatrix<Markierung, 29, 4>;

struct AbiturEingabe {
    // Grade grid: the texts of the grade fields of semesters 1 to 4 as typed.
    BoundedArray<QString, 29> N1, N2, N3, N4;
    // Their selection marks (background colours), by row and semester 1..4.
    MarkenRaster Auswahl{};
    // Level markers: true when Niv(r) shows the raised-level picture.
    BoundedArray<bool, 29> Niv{};
    // Weekly hours fields, as typed.
    BoundedArray<QString, 29> wost;

    // Examinations 1..4 in members 0..3.
    BoundedArray<QString, 3> PFFach;       // chooser captions; a chosen subject's caption begins with its code
    BoundedArray<bool, 3> prof{};          // profile toggles
    BoundedArray<QString, 3> Ps;           // written points
    BoundedArray<QString, 3> Pm;           // oral points ("-" waived, "--" not possible)
    BoundedArray<QString, 3> prkt1;        // first practical part
    BoundedArray<QString, 3> prkt2;        // second practical part
    BoundedArray<bool, 3> prkt1Sichtbar{}; // prkt1(j - 1) shown: examination j is a sport examination
    BoundedArray<bool, 3> prkt2Sichtbar{};

    // Core foreign language chooser caption; its first three characters are the language's code.
    QString Fremdspr;

    // School-form boxes. The calculations take the school form from the shared state
    // (globalsModule.Schulform), which the window sets from these boxes; BIM is read directly.
    bool AbendGymn = false;
    bool HansaK = false;
    bool BIM = false;

    // Toggles
    bool CheckSpr = false; // "2. Fremdsprache Pflicht"
    bool BLLBl1 = false;   // the special learning achievement counts in Block 1
    bool BLLBl2 = false;   // ... in Block 2

    // Special learning achievement: its points
    QString BLLPunkte;

    // The grade field of row r (0..29) and semester k (1..4).
    const QString& N(Integer r, Integer k) const
    {
        switch (k) {
        case 1:
            return N1[r];
        case 2:
            return N2[r];
        case 3:
            return N3[r];
        case 4:
            return N4[r];
        default:
            throw OutOfBoundsException(QStringLiteral("Halbjahr %1 außerhalb 1..4").arg(k));
        }
    }
    QString& N(Integer r, Integer k) { return const_cast<QString&>(static_cast<const AbiturEingabe&>(*this).N(r, k)); }
};

// The figures behind the Block 1 points a calculation gave: E = (P * 40) / S over kurse courses
// (the special learning achievement not among them).
struct Block1Zahlen {
    Integer kurse = 0;
    Integer P = 0;
    Integer S = 0;
};

// What Block 1 and the own selection's sum hand back. An empty optional leaves that part as it is.
struct AbiturAusgabe {
    // For the window as they are: the course marks, the labels and a window property.
    std::optional<MarkenRaster> Auswahl; // new selection marks of all grade fields
    std::optional<QString> Block1Text;   // new text of the label over the Block 1 points
    std::optional<QString> inclBL;       // new text of the label beside the Block 1 points
    std::optional<bool> inclBLSichtbar;  // new visibility of that label
    std::optional<bool> eASport;         // Sport on the raised level, as the grade matrix saw it

    // The result, for the student's record. Block 1 and the sum always give their points: none
    // (std::nullopt) when the sum found too few courses. A result shows no negative points.
    std::optional<Integer> punkte;
    std::optional<Block1Zahlen> formel; // with points: the formula behind them
    std::optional<Lampe> lampe;         // the Block 1 lamp
    // Block 1 failed: its points make no total.
    std::optional<bool> nichtBestanden;
    std::vector<QString> Meldungen; // message boxes, in order
};
