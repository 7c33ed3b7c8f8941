#pragma once
// Whether the student passes as his entries stand, and if not, why, in the words the windows use:
// a trial of both calculations, for the sheets that must not say less than the windows. It runs
// Block 1 and Block 2 on the window's entries and the shared student (the caller has copied the
// window into it) and writes nothing.

#include "abitur/abitur_input.h"
#include "model/ergebnisse.h"

#include <QStringList>

#include <functional>

struct AbiturBefund {
    bool block1Bestanden = false;
    // Block 1's messages as the window shows them, one sentence each (without the heading
    // "Fehler:", each sentence once); empty for a Block 1 that passes.
    QStringList block1;
    bool block2Bestanden = false;
    // Why Block 2 does not pass (block2Gruende); empty for one that passes.
    QStringList block2;
    // What the examinations lack, as the sheets say it: a subject not chosen always, a missing
    // mark once any examination mark is entered (pruefungsluecken).
    QStringList luecken;
    // The task fields the examinations leave out (fehlendeAufgabenfelder).
    QStringList aufgabenfelder;
    // Practical marks that stand for an empty one (ergaenztePruefungsteile): no failure, but said.
    QStringList ergaenzt;

    bool allesBestanden() const { return block1Bestanden && block2Bestanden && aufgabenfelder.isEmpty(); }
};

// eASport: Sport on the raised level, as the window's Block 2 takes it.
AbiturBefund abiturBefund(const AbiturEingabe& ein, bool eASport);

// Everything that stands in the way of a total beside the blocks as the record holds them
// (gesamtergebnis), all at once, one sentence each, Block 1's first: a block not calculated, or
// not since the grade file was loaded; a block that did not pass, with the window's reasons; the
// own selection's sum that judges nothing beside a red Block 1 lamp; Block 1 below 100 points.
// Empty beside a total. befund is asked only for a block that did not pass: the trial of both
// calculations on the entries from which it was computed.
QStringList gesamtHindernisse(const Blockstand& block1, const Blockstand& block2,
                              const std::function<AbiturBefund()>& befund);
// The sentence that says why there is no total: "Kein Gesamtergebnis: " and the obstacles, joined
// by sep; empty without any.
QString keinGesamtergebnis(const QStringList& hindernisse, const QString& sep);
