#pragma once
// The trial Block 2 behind the sheet "Prüfungen -  Probleme, Hilfen": from the examination
// entries as they stand it weighs the four examinations, finds the written examinations in
// which an additional oral examination is possible (the written result lies at least 4 points
// away from the semester average), sums up Block 2 and counts the examinations below the
// minimum. It decides whether the student is a problem case. It is a calculation of its own,
// independent of the Block 2 run behind the examination button: it writes nothing.
//
// Reads PF, PFs, PFm, PFprkt1, PFprkt2, Faechernam and fachanzahl from globalsModule; the
// caller has copied the window into it just before. The grade matrix is the window's, freshly
// filled by Notenfeld, with eASport as Notenfeld left it.

#include "abitur/notenfeld.h"
#include "platform/text.h"

#include <QString>

#include <array>

struct PruefProbe {
    Integer Gewicht = 0;       // weight of every examination: 5, or 4 with the BLL in Block 2
    Integer Mindestpunkte = 0; // minimum weighted points of one examination: 5 x Gewicht
    Integer BLLPunkteBl2 = 0;  // points of the BLL counted in Block 2
    // Examinations 1..4 (element 0 unused); 1 to 3 written, 4 oral.
    std::array<Integer, 5> SchriftPunkte{}; // written points (sport: combined with the practical parts)
    std::array<Integer, 5> MuendPunkte{};   // oral points or KeinWert, ZusatzVerzicht, ZusatzNichtMoeglich
    std::array<Integer, 5> Semestersumme{}; // sum of the positive semester points of the subject (1 to 3)
    std::array<Integer, 5> PruefNiveau{};   // 1: the subject is taken on the raised level
    std::array<bool, 5> ZusatzMoeglich{};   // an additional oral examination is possible (1 to 3)
    std::array<bool, 5> ZusatzBeantragt{};  // ... and is taken into account (not waived)
    std::array<Integer, 5> PruefErgebnis{}; // weighted result
    Integer Block2Summe = 0;
    Integer Fehlpunkte = 0;        // points missing to 100
    Integer UnterMinimum = 0;      // examinations whose result is below Mindestpunkte
    bool EANiveauErreicht = false; // a raised-level examination reaches Mindestpunkte
    bool Problemfall = false;      // an additional oral examination is possible, or Block 2 < 100

    // The full problem sheet is due (else only the congratulation).
    bool problemBlatt() const { return Problemfall || !EANiveauErreicht || UnterMinimum > 2; }
};

// noten: the window's grade matrix (rows 0..30); BLLBl2: the toggle "Block 2 (Prüfung)";
// BLLPunkte: the text of the BLL's points field (read only with BLLBl2 on). praktisch[i]: the
// window shows a practical-part field of examination i (1..4), so that it is a sport
// examination; practical parts left in the hidden fields of another subject do not count.
// An examination that lacks its subject or a mark counts nothing, and a practical mark of the oral
// examination stands for an empty one, as in Block 2 (pruefungsteile).
PruefProbe PruefProbeRechnen(const NotenMatrix30& noten, bool eASport, bool BLLBl2, const QString& BLLPunkte,
                             const std::array<bool, 5>& praktisch);
