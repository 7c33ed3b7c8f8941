#pragma once
// The Abitur calculation works on plain data, not on the Abitur window. AbiturEingabe is what
// the calculations read from the window's controls, named after those controls; AbiturAusgabe
// is what they write back. The window copies its controls into an AbiturEingabe, calls the
// calculation and applies the AbiturAusgabe to its controls; fields left empty (std::nullopt)
// leave their control as it is. Messages are returned in the order in which they are to be
// shown, one message box each; the calculations themselves show nothing.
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
    BoundedArray<QString, 3> PG;           // weighted result points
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

    // Special learning achievement
    QString BLLPunkte;  // its points
    QString BLLPunkte1; // its points counted in Block 2

    // Result fields
    QString AHRGk;     // Block 1 points
    QString AHRPruef;  // Block 2 points
    QString AHRPunkte; // total
    QString AHRErg;    // average grade text
    QString Block1Text;
    QString inclBL;

    // Lamps
    Lampe Canvas22 = LampeRot; // Block 1
    Lampe CanvasPr = LampeRot; // Block 2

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

// What a calculation writes into the window. An empty optional leaves the control unchanged.
// The figures behind the Block 1 points a calculation wrote: E = (P * 40) / S over kurse courses
// (the special learning achievement not among them).
struct Block1Zahlen {
    Integer kurse = 0;
    Integer P = 0;
    Integer S = 0;
};

struct AbiturAusgabe {
    std::optional<MarkenRaster> Auswahl; // new selection marks of all grade fields
    std::optional<QString> AHRGk;
    std::optional<QString> Block1Text;
    std::optional<QString> AHRPunkte;
    std::optional<QString> AHRErg;
    std::optional<Lampe> Canvas22;
    std::optional<QString> inclBL;      // new text of the label beside the Block 1 result
    std::optional<bool> inclBLSichtbar; // new visibility of that label
    std::optional<bool> eASport;        // the window property: Sport on the raised level, as the grade matrix saw it
    std::optional<Block1Zahlen> formel; // with AHRGk, when it holds points: the formula behind them
    std::vector<QString> Meldungen;     // message boxes, in order
};
