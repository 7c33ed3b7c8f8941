#pragma once
// Helpers shared by the FHR calculation's source files; not part of its interface.

#include "model/globals.h"
#include "platform/text.h"

#include <vector>

namespace fhr {

// A cell of the calculation table that the chosen selection has taken.
constexpr Integer Vergeben = -1;

// Subject area of a window row by the boundaries of the current subject list.
enum class Bereich { Deutsch, Sprache, Gesellschaft, Mathematik, Natur, Keiner };
Bereich bereichVon(Integer zeile);

// The school form decides the calculation; its letter case does not matter.
inline bool istHansa()
{
    return text::same(globalsModule.Schulform, QStringLiteral("HaK"));
}
inline bool istAbend()
{
    return text::same(globalsModule.Schulform, QStringLiteral("AGy"));
}

// The course rules of the school part at the school form of the shared state: how many courses
// each part holds and how many of them may have fewer than 5 points. The calculations select and
// judge by them, and the sum of the own selection checks and judges the marks by the same, so
// that a selection the calculation passes gives no warning there and one it fails fails there.
// Teil 1 is the rose-marked part of the higher weight; Teil 2 the grey-marked part, at the
// Hansa-Kolleg with the one doubled course, which is rose-marked and counts in neither number.
// Teil 2 holds the obligatory subjects' pairs and is filled up to its least number: at the
// Abendgymnasium Deutsch, Mathematik, a language and a social science or science give up to
// eight courses, at the Hansa-Kolleg its five areas give ten beside the doubled course.
struct Regeln {
    Integer kurseTeil1 = 4;         // courses of Teil 1
    Integer mindestKurseTeil2 = 11; // grey-marked courses of Teil 2, at least
    Integer hoechstKurseTeil2 = 11; // and at most
    Integer doppelteKurse = 0;      // Teil 2's doubled courses (the Hansa-Kolleg's one)
    Integer hoechstUnter5Teil1 = 2; // courses below 5 points Teil 1 may hold and still pass
    Integer hoechstUnter5Teil2 = 4; // and Teil 2; a Teil 2 course without points fails it anyway
    // Pass minimums of the weighted part sums, the ones the window shows beside them: every
    // course of a part at 5 points reaches them (the Abendgymnasium's three Teil 1 courses at
    // weight 3, its five Teil 2 courses at weight 2).
    Integer mindestTeil1 = 40;
    Integer mindestTeil2 = 55;
};
// Teil 2 is full with this many courses: its least number of grey ones and its doubled ones.
inline Integer kurseTeil2(const Regeln& r)
{
    return r.mindestKurseTeil2 + r.doppelteKurse;
}
inline Regeln regeln()
{
    if (istHansa())
        return {4, 9, 10, 1, 2, 3, 40, 55};
    if (istAbend())
        return {3, 5, 8, 0, 2, 4, 45, 50};
    return {};
}

// The calculations' sentences of a failed rule, each ending in a blank; the text closes with
// Schluss.
inline QString zuWenigKurseTeil1(const Regeln& r)
{
    return QStringLiteral("Anzahl der Kurse in Teil 1 ist < ") + text::str(r.kurseTeil1) + QStringLiteral(". ");
}
inline QString zuWenigKurseTeil2(const Regeln& r)
{
    return QStringLiteral("Anzahl der Kurse mit Note in Teil 2 ist < ") + text::str(kurseTeil2(r)) +
           QStringLiteral(". ");
}
inline QString zuVieleUnterkurseTeil1(const Regeln& r)
{
    return QStringLiteral("Anzahl der Unterkurse auf oberem Niveau ist > ") + text::str(r.hoechstUnter5Teil1) +
           QStringLiteral(". ");
}
inline QString zuVieleUnterkurseTeil2(const Regeln& r)
{
    return QStringLiteral("Anzahl der Unterkurse ist > ") + text::str(r.hoechstUnter5Teil2) + QStringLiteral(". ");
}
inline const QString Schluss = QStringLiteral("Keine Fachhochschulreife möglich.");

// What a calculation's figures show of the rules, its 0-point courses aside: the courses each
// part took, of them below 5 points, and the weighted part sums.
struct Stand {
    Integer kurse1 = 0, kurse2 = 0, unterkurse1 = 0, unterkurse2 = 0, punkte1 = 0, punkte2 = 0;
};
// The rules the figures are judged by, in the one order every school form and the own sum check
// them.
enum class Regel { KurseTeil1, KurseTeil2, UnterkurseTeil1, PunkteTeil1, PunkteTeil2, UnterkurseTeil2 };
inline constexpr Regel Reihenfolge[] = {Regel::KurseTeil1,  Regel::KurseTeil2,  Regel::UnterkurseTeil1,
                                        Regel::PunkteTeil1, Regel::PunkteTeil2, Regel::UnterkurseTeil2};
// Every rule the figures break, in that order; none where they break none. A calculation passes
// where this is empty and it took no 0-point course, and its refusal names each of them, so that
// the teacher learns at once everything there is to mend.
inline bool bricht(Regel regel, const Stand& s, const Regeln& r)
{
    switch (regel) {
    case Regel::KurseTeil1:
        return s.kurse1 < r.kurseTeil1;
    case Regel::KurseTeil2:
        return s.kurse2 < kurseTeil2(r);
    case Regel::UnterkurseTeil1:
        return s.unterkurse1 > r.hoechstUnter5Teil1;
    case Regel::PunkteTeil1:
        return s.punkte1 < r.mindestTeil1;
    case Regel::PunkteTeil2:
        return s.punkte2 < r.mindestTeil2;
    case Regel::UnterkurseTeil2:
        return s.unterkurse2 > r.hoechstUnter5Teil2;
    }
    return false;
}
inline bool bricht(Regel regel, const Stand& s)
{
    return bricht(regel, s, regeln());
}
inline std::vector<Regel> verletzteRegeln(const Stand& s, const Regeln& r)
{
    std::vector<Regel> out;
    for (const Regel regel : Reihenfolge)
        if (bricht(regel, s, r))
            out.push_back(regel);
    return out;
}
inline std::vector<Regel> verletzteRegeln(const Stand& s)
{
    return verletzteRegeln(s, regeln());
}
// The calculations' sentence of a broken rule, ending in a blank.
inline QString satz(Regel regel)
{
    const Regeln r = regeln();
    switch (regel) {
    case Regel::KurseTeil1:
        return zuWenigKurseTeil1(r);
    case Regel::KurseTeil2:
        return zuWenigKurseTeil2(r);
    case Regel::UnterkurseTeil1:
        return zuVieleUnterkurseTeil1(r);
    case Regel::PunkteTeil1:
        return QStringLiteral("Punktsumme in Teil 1 nicht erreicht. ");
    case Regel::PunkteTeil2:
        return QStringLiteral("Punktsumme in Teil 2 nicht erreicht. ");
    case Regel::UnterkurseTeil2:
        return zuVieleUnterkurseTeil2(r);
    }
    return {};
}
// The sentences of every rule the figures break, one after the other; empty where they break none.
inline QString verletzteRegelnSaetze(const Stand& s)
{
    QString text;
    for (const Regel regel : verletzteRegeln(s))
        text += satz(regel);
    return text;
}

// Window rows that hold subjects of the current list (0 .. zeilen() - 1), at most 30.
inline Integer zeilen()
{
    return faecherZeilen();
}

// A row the calculation may read: a subject of the list.
inline bool gueltigeZeile(Integer zeile)
{
    return zeile >= 0 && zeile < zeilen();
}

// Whether the course of row zeile serves a required area of Teil 2 when it counts there: the
// rows each area's step chooses from (Deutsch, Mathematik, a language the catalogue does not
// bar, a science among Biologie, Physik and Chemie, a social science). Teil 1's courses serve
// the area of their row (bereichVon). A language asks the catalogue.
bool teil2Fach(Bereich bereich, Integer zeile);

} // namespace fhr
