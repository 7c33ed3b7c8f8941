#pragma once
// Block 2 of the Abitur: the four examinations weighted into the examination block and its pass
// rules. The total with Block 1 is the student's record's (gesamtergebnis).
//
// The Abitur window copies its entries into the shared state first (its LeseDaten), then hands
// over what the calculation reads of its controls (AbiturEingabe: the toggle BLLBl2, which
// practical fields are shown, the choosers' captions for the subjects' names) and its property
// eASport. The calculation reads the examinations, the special learning achievement, the subject
// list and the level codes daten(k, 11) from globalsModule; it changes nothing there. It hands
// back its whole result (Block2Ergebnis); the window makes it the student's record.
//
// An examination counts only when it is all there: its subject, its written mark (1 to 3) or its
// oral mark (4), and the practical marks of a sport examination: both in a written one; in the
// oral one, one mark given stands for an empty one, and that is said. One that lacks anything
// counts nothing, Block 2 does not pass without it, and what is missing is said; the admission
// and the examination problems sheets say it in the same words (pruefungsteile). A Block 2 that
// fails on its points says which pass rule they missed, as the result sheet prints it
// (block2Gruende).

#include "abitur/abitur_input.h"
#include "model/globals.h"
#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What Block 2 gives.
struct Block2Ergebnis {
    std::vector<QString> Meldungen;      // message boxes, shown in this order before the result:
                                         // what the examinations lack or fill and a failed Block 2's
                                         // reasons (block2Gruende), one a line
    QStringList fehlt;                   // what the examinations lack, one sentence each
    std::optional<Integer> lernleistung; // 4 x BL when the BLL counts in Block 2 and BL > 0
    // The weighted result of examination 1..4 in r[1..4] (0 when not evaluated); r[0] unused.
    std::array<Integer, 5> r{};
    Integer summe = 0; // the Block 2 points
    bool bestanden = false;
    Integer defizite = 0;
    bool eABestanden = false; // a raised-level written examination reached 5 x weight
    Integer gewicht = 5;
};

// What examination j (1 to 4) has of its parts, as the student's record holds them. sport: its
// practical fields are shown. name: the subject's name for the sentences.
struct Pruefungsteile {
    // What it lacks to be counted, one sentence each: "Es fehlt ein Prüfungsfach: Beim 2.PF ist
    // kein Fach gewählt.", for a subject an earlier examination names the sentence that names all
    // its examinations, "Sport ist als 2. und als 4. Prüfungsfach gewählt, …"
    // (model/pruefungsfaecher.h), and nothing more, "Es fehlt die schriftliche Note in Biologie." (1 to 3), "Es fehlt die
    // mündliche Note in Sport." (4), and for a sport examination "Es fehlen praktische Noten in
    // Sport." or, in a written one, "Es fehlt eine praktische Note in Sport.". An examination that
    // lacks anything counts nothing.
    QStringList fehlt;
    // The oral sport examination with one practical mark: the mark given stands for the empty one,
    // and this sentence says so (kEinePraktischeFuerBeide); empty otherwise.
    QString ergaenzt;
    // The practical marks as they count, the filled one included (KeinWert: empty).
    Integer p1 = KeinWert;
    Integer p2 = KeinWert;
};
inline const QString kEinePraktischeFuerBeide =
    QStringLiteral("Es fehlt eine praktische Note in Sport. Die andere zählt für beide.");
Pruefungsteile pruefungsteile(Integer j, bool sport, const QString& name);

// The subject's name in a chooser's caption ("Bio: Biologie"); code where the caption has no name.
QString nameInCaption(const QString& caption, const QString& code);

// What the four examinations of the window's entries lack, in their order.
QStringList fehlendePruefungsteile(const AbiturEingabe& ein);
// The same as the admission and the examination problems sheets say it, which are printed before
// and while the examinations are sat: a subject not chosen once any examination has one, a mark
// missing once any examination mark (written, oral or practical) is entered.
QStringList pruefungsluecken(const AbiturEingabe& ein);
// The practical marks of the window's entries that stand for an empty one (Pruefungsteile::ergaenzt),
// in the examinations' order: said by Block 2, the admission and the problems sheet alike.
QStringList ergaenztePruefungsteile(const AbiturEingabe& ein);

// The Block 2 calculation behind the button "Block 2 : Prüfungen", after LeseDaten has run.
// An examination counts as a sport examination when either of its practical fields is shown.
Block2Ergebnis BerechnePruefSch(const AbiturEingabe& ein, bool eASport);

// Why a Block 2 that did not pass failed, one sentence each: what the examinations lack, else the
// pass rules its points missed. Empty for a passed one.
QStringList block2Gruende(const Block2Ergebnis& erg);
