#pragma once
// The reasons a refusal names, by one tag each, whether the calculation („FHR-Abschluss“) or the
// own sum („Eigene Auswahl summieren“) said them: the calculation's sentence of a broken rule and
// the own sum's message for the same rule give the same tag. So the reasons of both can be
// compared on the same marks.

#include <QRegularExpression>

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace fhrgruende {

// The required area a sentence names: Deutsch, Mathematik, a language, a science, a social
// science, or the Abendgymnasium's social science or science.
inline QString bereich(const QString& satz)
{
    if (satz.contains(QStringLiteral("gesellschaftsw. Fach oder")))
        return QStringLiteral("GwNw");
    for (const char* b : {"Deutsch", "Mathematik", "Sprache", "Naturwissenschaft", "gesellschaftsw."})
        if (satz.contains(QString::fromUtf8(b)))
            return QString::fromUtf8(b);
    return QStringLiteral("-");
}

// The tags of the reasons in the order the messages say them, each at its first place.
inline QStringList reihenfolge(const QStringList& meldungen);

// The tags of the reasons in the messages, sorted, each once: "Kurse1" and "Kurse2" (too few
// courses in a part), "Unter1" and "Unter2" (too many courses below 5 points), "Punkte1" and
// "Punkte2" (a part below its minimum), "Null" (a Teil 2 course with 0 points or without a
// grade), "ohne <area>" (a required area without a course).
inline QStringList tags(const QStringList& meldungen)
{
    QStringList out = reihenfolge(meldungen);
    out.sort();
    return out;
}

inline QStringList reihenfolge(const QStringList& meldungen)
{
    struct Muster {
        const char* ausdruck;
        const char* tag;
    };
    static const Muster muster[] = {
        {"Anzahl der Kurse in Teil 1 ist <|Es sind nicht genügend (doppelt|dreifach) gewertete", "Kurse1"},
        {"Anzahl der Kurse mit Note in Teil 2 ist <|Es sind nicht genügend auf grundlegendem Niveau", "Kurse2"},
        {"Anzahl der Unterkurse auf oberem Niveau ist >|zu viele (doppelt|dreifach) zu zählende Kurse mit weniger",
         "Unter1"},
        {"Anzahl der Unterkurse ist >|zu viele Kurse auf grundlegendem Niveau mit weniger", "Unter2"},
        {"Punktsumme in Teil 1 nicht erreicht", "Punkte1"},
        {"Punktsumme in Teil 2 nicht erreicht", "Punkte2"},
        {"Fehlende Note oder 0-Punkte-Kurs|Ein ausgewählter Kurs hat keine Note|Es ist ein Kurs mit 0 Punkten", "Null"},
    };
    // A calculation's message holds several sentences; each begins as one of these.
    static const QRegularExpression grenze(
        QStringLiteral("\\s+(?=Fehlende Note|Kein Kurs|Kein Fach|Anzahl der|Punktsumme|Keine Fach|Im \\d|Für d|Es )"));
    QStringList out;
    for (const QString& m : meldungen)
        for (const QString& satz : m.split(grenze, Qt::SkipEmptyParts)) {
            for (const Muster& mu : muster)
                if (satz.contains(QRegularExpression(QString::fromUtf8(mu.ausdruck))))
                    out << QString::fromUtf8(mu.tag);
            if (satz.startsWith(QStringLiteral("Kein Kurs mit Note")) ||
                satz.startsWith(QStringLiteral("Es ist kein Kurs")))
                out << QStringLiteral("ohne ") + bereich(satz);
        }
    out.removeDuplicates();
    return out;
}

// The own sum says its reasons in the calculation's order: the courses without points and the
// areas without a course first, then the rules in the order the calculation names them.
inline void erwarteGleicheReihenfolge(const QStringList& rechnung, const QStringList& summe)
{
    static const QStringList regeln = {"Kurse1", "Kurse2", "Unter1", "Punkte1", "Punkte2", "Unter2"};
    auto nurRegeln = [](const QStringList& t) {
        QStringList out;
        for (const QString& tag : t)
            if (regeln.contains(tag))
                out << tag;
        return out;
    };
    const QStringList r = reihenfolge(rechnung), s = reihenfolge(summe);
    SCOPED_TRACE(("calculation: " + rechnung.join(QLatin1Char('/')) + "\nown sum: " + summe.join(QLatin1Char('/')))
                     .toStdString());
    // The rules both name stand in the same order.
    QStringList beide = nurRegeln(s);
    const QStringList ausRechnung = nurRegeln(r);
    beide.erase(std::remove_if(beide.begin(), beide.end(), [&](const QString& t) { return !ausRechnung.contains(t); }),
                beide.end());
    QStringList rechnungBeide = ausRechnung;
    rechnungBeide.erase(std::remove_if(rechnungBeide.begin(), rechnungBeide.end(),
                                       [&](const QString& t) { return !beide.contains(t); }),
                        rechnungBeide.end());
    EXPECT_EQ(beide, rechnungBeide);
    // No course or area after a rule.
    bool regelGesagt = false;
    for (const QString& t : s) {
        if (regeln.contains(t))
            regelGesagt = true;
        else
            EXPECT_FALSE(regelGesagt) << t.toStdString() << " after a rule";
    }
}

// The own sum on the marks a failed calculation left names its reasons. Where the calculation
// shows its figures, the same rules: only beside an area without a course may the own sum add
// that Teil 2 lacks courses, for the calculation counts the area's missing courses as the area's
// reason. Where a Gymnasium pass stopped at its 0-point course ("-" in the sums), the steps after
// it never ran: the own sum names that course among its reasons.
inline void erwarteGleicheGruende(const QStringList& rechnung, const QStringList& summe, bool mitZahlen)
{
    const QStringList r = tags(rechnung), s = tags(summe);
    SCOPED_TRACE(("calculation: " + rechnung.join(QLatin1Char('/')) + "\nown sum: " + summe.join(QLatin1Char('/')))
                     .toStdString());
    QStringList mehr = s;
    for (const QString& t : r) {
        EXPECT_TRUE(s.contains(t)) << t.toStdString();
        mehr.removeAll(t);
    }
    if (!mitZahlen)
        return;
    const bool ohneBereich = !r.filter(QStringLiteral("ohne ")).isEmpty();
    if (ohneBereich)
        mehr.removeAll(QStringLiteral("Kurse2"));
    EXPECT_EQ(mehr, QStringList{}) << "said by the own sum alone";
}

} // namespace fhrgruende
