#pragma once
// Helpers shared by the FHR calculation's source files; not part of its interface.

#include "model/globals.h"
#include "platform/text.h"

#include <algorithm>

namespace fhr {

// Pass minimums of the weighted part sums, for every school form.
constexpr Integer MindestTeil1 = 40;
constexpr Integer MindestTeil2 = 55;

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
};
inline Regeln regeln()
{
    if (istHansa())
        return {4, 9, 10, 1, 2, 3};
    if (istAbend())
        return {3, 5, 8, 0, 2, 4};
    return {};
}

// The calculations' sentences of a failed rule, each ending in a blank; the text closes with
// Schluss.
inline QString zuWenigKurseTeil1(const Regeln& r)
{
    return QStringLiteral("Anzahl der Kurse in Teil 1 ist < ") + text::str(r.kurseTeil1) + QStringLiteral(". ");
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

// What a calculation's figures show of the rules, its 0-point courses aside.
struct Stand {
    bool teil1Voll = false; // Teil 1 holds its number of courses
    Integer unterkurse1 = 0, unterkurse2 = 0, punkte1 = 0, punkte2 = 0;
};
// Teil 1 of the Gymnasium and the Hansa-Kolleg takes both courses of each of at most two raised
// subjects.
inline bool teil1VollMit(Integer erhoehteFaecher)
{
    return 2 * std::min<Integer>(erhoehteFaecher, 2) >= regeln().kurseTeil1;
}
// The sentence of the first rule the figures break, in the order every school form checks them,
// ending in a blank; empty where they break none. A calculation passes where this is empty and it
// took no 0-point course.
inline QString ersteVerletzteRegel(const Stand& s)
{
    const Regeln r = regeln();
    if (!s.teil1Voll)
        return zuWenigKurseTeil1(r);
    if (s.unterkurse1 > r.hoechstUnter5Teil1)
        return zuVieleUnterkurseTeil1(r);
    if (s.punkte1 < MindestTeil1)
        return QStringLiteral("Punktsumme in Teil 1 nicht erreicht. ");
    if (s.punkte2 < MindestTeil2)
        return QStringLiteral("Punktsumme in Teil 2 nicht erreicht. ");
    if (s.unterkurse2 > r.hoechstUnter5Teil2)
        return zuVieleUnterkurseTeil2(r);
    return {};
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

// Marks the courses of a row that a Teil 2 step took as used (0). A second semester that the
// Abendgymnasium's Teil 1 took (-1) stays taken, so no later step counts it again.
void raeumeZeile(BoundedMatrix<Integer, 30, 13>& tabelle, Integer zeile);

// Number of 0-point courses behind a rise of the Unterkurs counter: each adds 50, every other
// Unterkurs 1, and no step takes 50 courses.
inline Integer nullKurse(Integer vorher, Integer nachher)
{
    return (nachher - vorher) / 50;
}

// After a step that took 0-point courses (or courses without a grade): each stays one course
// below 5 points on the counter, which so counts the courses below 5 as they are, and the step's
// sentence, which names the 0-point course as the reason, is added to text once. Returns whether
// there was one.
inline bool nullRegel(Integer vorher, Integer& unterkurse, QString& text, const char* meldung)
{
    const Integer n = nullKurse(vorher, unterkurse);
    if (n <= 0)
        return false;
    unterkurse -= 49 * n;
    text += QString::fromUtf8(meldung);
    return true;
}

} // namespace fhr
