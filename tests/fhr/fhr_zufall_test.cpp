// Generated students of every school form and pair: the calculation gives the best selection the
// rules allow, every figure and sentence of it stands on the courses it marked, and the own sum
// of those marks gives its result.

#include "fhr_aufzaehlung.h"
#include "fhr_fixture.h"
#include "fhr_gruende.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <utility>

namespace fhrtest {
namespace {

// The rows of a required area in the year group (fhr_fixture.h), for the sentences that name
// one: Deutsch, Mathematik, the languages, the sciences of Teil 2, the social sciences.
bool imBereich(const QString& satz, Integer r)
{
    const bool sprache = r >= 1 && r <= 3, gesellschaft = r >= 6 && r <= 8, natur = r >= 10 && r <= 12;
    if (satz.contains(QStringLiteral("gesellschaftsw. Fach oder einer Naturwissenschaft")))
        return gesellschaft || natur;
    if (satz.contains(QStringLiteral("Deutsch")))
        return r == 0;
    if (satz.contains(QStringLiteral("Mathematik")))
        return r == 9;
    if (satz.contains(QStringLiteral("Sprache")))
        return sprache;
    if (satz.contains(QStringLiteral("Naturwissenschaft")))
        return natur;
    if (satz.contains(QStringLiteral("gesellschaftsw.")))
        return gesellschaft;
    return true; // a sentence without an area: any course
}

// Whether the sentence names the area of row r, not any course.
bool nenntBereichVon(const QString& satz, Integer r)
{
    return fhrgruende::bereich(satz) != QLatin1String("-") && imBereich(satz, r);
}

// The sentences of the messages, split where one of the calculation's sentences begins.
QStringList saetze(const QStringList& meldungen)
{
    static const QRegularExpression grenze(
        QStringLiteral("\\s+(?=Fehlende Note|Kein Kurs|Kein Fach|Anzahl der|Punktsumme|Keine Fach|Im \\d|Für d|Es )"));
    QStringList out;
    for (const QString& m : meldungen)
        for (const QString& s : m.split(grenze, Qt::SkipEmptyParts))
            out << s.trimmed();
    return out;
}

class Generiert : public FhrTest {
protected:
    // A student: a quarter of the grades anywhere from 0 to 15, one in twenty empty, one subject
    // in eight, or for every second student one in three, without any grade (so that areas
    // lack courses and Teil 2 graded ones), one in twelve at 0 points throughout (so that areas
    // offer only 0-point courses), up to four raised subjects; then a pair ticked, the repeated
    // year's first pass among them.
    void erzeuge(std::mt19937& zufall)
    {
        auto note = [&] {
            if (zufall() % 20 == 0)
                return -1;
            return zufall() % 4 == 0 ? int(zufall() % 16) : 3 + int(zufall() % 13);
        };
        f = FHRRechnung{};
        const unsigned leerAnteil = zufall() % 2 == 0 ? 8 : 3;
        int erhoeht = 0;
        for (Integer r = 0; r < 16; ++r) {
            const bool leer = zufall() % leerAnteil == 0;
            const bool null = zufall() % 12 == 0;
            for (BoundedArray<Kursfeld, 29>* s : {&f.NS1, &f.NS2, &f.NS3, &f.NS4, &f.SW1, &f.SW2})
                (*s)[r].Text = punkteText(leer ? -1 : null ? 0 : note());
            const bool hoch = erhoeht < 4 && zufall() % 4 == 0;
            erhoeht += hoch ? 1 : 0;
            f.niv[r] = f.niv[r + 30] = f.nivW[r] = hoch ? Kugel::Blau1 : Kugel::Weiss1;
        }
        const int paar = std::array{1, 2, 3, 5}[zufall() % 4];
        f.FHRSem[paar - 1] = f.FHRSem[paar] = true;
    }

    // The marked courses as the own sum counts them: per part the courses, those below 5
    // points, and Teil 2's courses with 0 points or without a grade, or with points, by row, and
    // Teil 1's without points.
    struct Marken {
        Integer kurse[2] = {0, 0}, unter5[2] = {0, 0};
        std::vector<Integer> nullZeilen, mitPunkten, nullTeil1;
    };
    Marken zaehle() const
    {
        Marken m;
        for (Integer r = 0; r < 16; ++r)
            for (Integer sem = 1; sem <= 6; ++sem) {
                const FHRAnteil a = f.anteil(r, sem);
                if (a.teil == FHRTeil::Keiner)
                    continue;
                const int teil = a.teil == FHRTeil::Teil1 ? 0 : 1;
                const double p = text::val(f.kurs(r, sem)->Text);
                ++m.kurse[teil];
                m.unter5[teil] += p < 5 ? 1 : 0;
                if (teil == 1)
                    (p <= 0 ? m.nullZeilen : m.mitPunkten).push_back(r);
                else if (p <= 0)
                    m.nullTeil1.push_back(r);
            }
        return m;
    }

    // Every sentence holds for the marks and sums the calculation left: a count it names, a sum
    // below its minimum, a course with 0 points or without a grade it names, an area without a
    // course (and none of its courses marked beside it); none stands twice.
    void pruefeSaetze(const Marken& m, int& geprueft)
    {
        static const QRegularExpression mehrAls(
            QStringLiteral("Anzahl der Unterkurse( auf oberem Niveau)? ist > (\\d+)"));
        static const QRegularExpression weniger(
            QStringLiteral("Anzahl der Kurse (mit Note )?in Teil (\\d) ist < (\\d+)"));
        static const QRegularExpression punktsumme(QStringLiteral("Punktsumme in Teil (\\d) nicht erreicht"));
        const QStringList alle = saetze(f.Meldungen);
        EXPECT_EQ(alle.size(), QSet<QString>(alle.begin(), alle.end()).size()) << "a sentence twice";
        for (const QString& satz : alle) {
            if (const auto t = mehrAls.match(satz); t.hasMatch()) {
                EXPECT_GT(m.unter5[t.captured(1).isEmpty() ? 1 : 0], t.captured(2).toInt()) << satz.toStdString();
                ++geprueft;
            } else if (const auto t = weniger.match(satz); t.hasMatch()) {
                EXPECT_LT(m.kurse[t.captured(2).toInt() - 1], t.captured(3).toInt()) << satz.toStdString();
                ++geprueft;
            } else if (const auto t = punktsumme.match(satz); t.hasMatch()) {
                const int teil = t.captured(1).toInt();
                const Integer mindest = teil == 1 ? minimum().first : minimum().second;
                EXPECT_LT(text::val(teil == 1 ? f.Kurse1 : f.Kurse2), mindest) << satz.toStdString();
                ++geprueft;
            } else if (satz.startsWith(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau"))) {
                EXPECT_FALSE(m.nullTeil1.empty()) << satz.toStdString();
                ++geprueft;
            } else if (satz.startsWith(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs"))) {
                EXPECT_TRUE(std::any_of(m.nullZeilen.begin(), m.nullZeilen.end(), [&](Integer r) {
                    return imBereich(satz, r);
                })) << satz.toStdString();
                ++geprueft;
            } else if (satz.startsWith(QStringLiteral("Kein Kurs mit Note"))) {
                // Only where no subject of the area has a grade in the pair, 0 points included,
                // but those Teil 1 took (a newly begun language there serves no area).
                for (Integer r = 0; r < 16; ++r) {
                    for (Integer sem = f.sem1; sem <= f.sem1 + 1; ++sem) {
                        if (imBereich(satz, r) && f.anteil(r, sem).teil != FHRTeil::Teil1) {
                            EXPECT_FALSE(mitNote(r, sem)) << satz.toStdString() << " beside a grade in row " << r;
                            EXPECT_EQ(f.anteil(r, sem).teil, FHRTeil::Keiner)
                                << satz.toStdString() << " beside a marked course in row " << r;
                        }
                    }
                }
                ++geprueft;
            }
        }
    }

    // The minimums of the weighted part sums that the window shows beside them.
    static std::pair<Integer, Integer> minimum()
    {
        return text::same(globalsModule.Schulform, QStringLiteral("AGy")) ? std::pair{45, 50} : std::pair{40, 55};
    }

    bool mitNote(Integer r, Integer semester) const { return !text::trim(f.kurs(r, semester)->Text).isEmpty(); }

    // Every course the calculation counts has a grade. A field without one counts only beside a
    // grade of its subject in Teil 1, which takes both courses of a subject, where a sentence names
    // it, or in Teil 2 where a sentence names its area's missing grade or 0-point course.
    void pruefeKurseMitNote(int& geprueft)
    {
        const QStringList alle = saetze(f.Meldungen);
        for (Integer r = 0; r < 16; ++r)
            for (Integer sem = f.sem1; sem <= f.sem1 + 1; ++sem) {
                const FHRAnteil a = f.anteil(r, sem);
                if (a.teil == FHRTeil::Keiner || mitNote(r, sem))
                    continue;
                ++geprueft;
                const Integer andere = sem == f.sem1 ? sem + 1 : f.sem1;
                if (a.teil == FHRTeil::Teil1) {
                    EXPECT_TRUE(f.anteil(r, andere).teil == FHRTeil::Teil1 && mitNote(r, andere))
                        << "a Teil 1 course without a grade in row " << r;
                    EXPECT_TRUE(std::any_of(alle.begin(), alle.end(),
                                            [](const QString& satz) {
                                                return satz.startsWith(QStringLiteral(
                                                    "Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau"));
                                            }))
                        << "a Teil 1 course without a grade in row " << r << " unnamed";
                    continue;
                }
                EXPECT_FALSE(a.doppelt) << "a doubled course without a grade in row " << r;
                EXPECT_TRUE(std::any_of(alle.begin(), alle.end(),
                                        [&](const QString& satz) {
                                            return satz.startsWith(
                                                       QStringLiteral("Fehlende Note oder 0-Punkte-Kurs")) &&
                                                   nenntBereichVon(satz, r);
                                        }))
                    << "a Teil 2 course without a grade in row " << r << " unnamed";
            }
    }
};

// The own sum of the marks a calculation set passes or fails as that calculation did, with the
// same part sums; every failed calculation says why, beside a passing grade the sum says
// nothing, and every sentence holds for the courses marked.
TEST_F(Generiert, TheSumOfACalculationsMarksPassesOrFailsAsTheCalculation)
{
    std::mt19937 zufall(7);
    int bestanden = 0, gescheitert = 0, geprueft = 0;
    for (int lauf = 0; lauf < 1500; ++lauf)
        for (const char* form : {"Gy", "AGy", "HaK"}) {
            globalsModule.Schulform = QString::fromLatin1(form);
            erzeuge(zufall);
            f.BerFHR_Action();
            aufzeichnung::ergebnis(f);
            const QStringList gerechnet = ergebnis();
            const QString gesagt = f.Meldungen.join(QLatin1Char('/'));
            SCOPED_TRACE(std::string(form) + " " + std::to_string(lauf) + " " + marken().toStdString() + " " +
                         gesagt.toStdString());
            pruefeSaetze(zaehle(), geprueft);
            pruefeKurseMitNote(geprueft);
            const QStringList gruende = f.Meldungen;

            f.FHRSumme_Action();
            if (gerechnet[3] == QLatin1String("---")) {
                ++gescheitert;
                EXPECT_FALSE(gesagt.isEmpty());
                ASSERT_EQ(f.FHRErg, QStringLiteral("---")) << f.Meldungen.join(QLatin1Char('/')).toStdString();
                EXPECT_FALSE(f.Meldungen.isEmpty());
                // The own sum names the calculation's reasons: every rule it names, and no other,
                // in one message and in the calculation's order.
                fhrgruende::erwarteGleicheGruende(gruende, f.Meldungen, gerechnet[0] != QLatin1String("-"));
                EXPECT_EQ(f.Meldungen.size(), 1);
                fhrgruende::erwarteGleicheReihenfolge(gruende, f.Meldungen);
                // The part sums the calculation shows are those of its marks: no course counted
                // twice, none lost.
                if (gerechnet[0] != QLatin1String("-")) {
                    EXPECT_EQ(ergebnis().mid(0, 3), gerechnet.mid(0, 3));
                    for (int teil : {1, 2}) {
                        const Integer mindest = teil == 1 ? minimum().first : minimum().second;
                        const QString satz = QStringLiteral("Punktsumme in Teil %1 nicht erreicht").arg(teil);
                        EXPECT_EQ(text::val(gerechnet[teil - 1]) < mindest, gesagt.contains(satz)) << teil;
                    }
                }
            } else {
                ++bestanden;
                EXPECT_EQ(gesagt, QString());
                ASSERT_EQ(ergebnis(), gerechnet);
                EXPECT_EQ(f.Meldungen, QStringList{});
            }
        }
    // Both kinds are there in numbers, and many sentences were checked.
    EXPECT_GT(bestanden, 1000);
    EXPECT_GT(gescheitert, 1000);
    EXPECT_GT(geprueft, 2000);
}

// One rule says whether a subject is held in the pair: raising a subject without a grade there
// changes no figure, mark or sentence at any school form, the Hansa-Kolleg's count of raised
// languages included. At the Abendgymnasium, which tries every raised subject, taking the level
// from a raised subject its Teil 1 did not take changes nothing either: the row a subject stands
// in decides no pass.
TEST_F(Generiert, ASubjectNotHeldOrNotTakenChangesNothing)
{
    struct Stand {
        QStringList ergebnis;
        QString marken;
        QStringList meldungen;
    };
    // The sentences about which levels are set speak of the balls, not of grades.
    static const QRegularExpression niveauSatz(
        QStringLiteral("(Für d|Im \\d|Kein Fach ist).*?erhöhtem Niveau gesetzt\\. ?"));
    auto rechne = [&] {
        f.BerFHR_Action();
        QStringList meldungen;
        for (const QString& m : f.Meldungen)
            meldungen << QString(m).remove(niveauSatz);
        return Stand{ergebnis(), marken(), meldungen};
    };
    auto setze = [&](Integer r, Kugel k) { f.niv[r] = f.niv[r + 30] = f.nivW[r] = k; };
    auto erwarteGleich = [](const Stand& a, const Stand& b) {
        EXPECT_EQ(a.ergebnis, b.ergebnis);
        EXPECT_EQ(a.marken, b.marken);
        EXPECT_EQ(a.meldungen, b.meldungen);
    };
    std::mt19937 zufall(11);
    int ohneNote = 0, nichtGenommen = 0;
    for (int lauf = 0; lauf < 1500; ++lauf)
        for (const char* form : {"Gy", "AGy", "HaK"}) {
            globalsModule.Schulform = QString::fromLatin1(form);
            erzeuge(zufall);
            const Stand vorher = rechne();
            SCOPED_TRACE(std::string(form) + " " + std::to_string(lauf) + " " + vorher.marken.toStdString());
            const Integer s = f.sem1;
            auto leer = [&](Integer r) { return !mitNote(r, s) && !mitNote(r, s + 1); };
            for (Integer r = 0; r < 16; ++r) {
                if (!leer(r) || f.niv[r] == Kugel::Blau1)
                    continue;
                setze(r, Kugel::Blau1);
                erwarteGleich(rechne(), vorher);
                setze(r, Kugel::Weiss1);
                ++ohneNote;
                break;
            }
            if (globalsModule.Schulform != QLatin1String("AGy"))
                continue;
            rechne();
            for (Integer r = 0; r < 16; ++r) {
                if (f.niv[r] != Kugel::Blau1 || f.kurs(r, s)->Auswahl == Marke::Rose ||
                    f.kurs(r, s + 1)->Auswahl == Marke::Rose)
                    continue;
                setze(r, Kugel::Weiss1);
                erwarteGleich(rechne(), vorher);
                setze(r, Kugel::Blau1);
                ++nichtGenommen;
                break;
            }
        }
    EXPECT_GT(ohneNote, 2000);
    EXPECT_GT(nichtGenommen, 200);
}

// The calculation's figures are those of the best of every complete selection, enumerated apart
// from it: never below it, „Keine Fachhochschulreife möglich.“ only where none passes. Of the
// selections that rank alike it marks the first by its courses in the order of codes and semesters
// (where the Gymnasium stops at a course without points, it marks only the courses up to there).
// Two subjects of one area swapped in the list change no figure, and the own sum of the marks
// gives them.
TEST_F(Generiert, TheCalculationIsTheBestSelectionTheRulesAllow)
{
    // Subjects of one area, in the sense of every rule: the continued languages, the arts, the
    // social sciences, the sciences of Teil 2.
    const std::pair<Integer, Integer> tausch[] = {{1, 2}, {4, 5}, {6, 7}, {7, 8}, {6, 8}, {10, 11}, {11, 12}, {10, 12}};
    auto vertausche = [&](Integer a, Integer b) {
        for (BoundedArray<Kursfeld, 29>* s : {&f.NS1, &f.NS2, &f.NS3, &f.NS4, &f.SW1, &f.SW2})
            std::swap((*s)[a].Text, (*s)[b].Text);
        std::swap(f.niv[a], f.niv[b]);
        std::swap(f.niv[a + 30], f.niv[b + 30]);
        std::swap(f.nivW[a], f.nivW[b]);
    };
    std::mt19937 zufall(23);
    int bestanden = 0, gescheitert = 0, auswahlen = 0, markiert = 0;
    std::map<std::pair<std::string, Integer>, int> je;
    for (int lauf = 0; lauf < 2000; ++lauf)
        for (const auto& [form, art] :
             {std::pair{"Gy", aufzaehlung::Form::Gy}, std::pair{"AGy", aufzaehlung::Form::AGy},
              std::pair{"HaK", aufzaehlung::Form::HaK}}) {
            globalsModule.Schulform = QString::fromLatin1(form);
            erzeuge(zufall);
            const FHRRechnung eingabe = f;
            f.BerFHR_Action();
            const QStringList gerechnet = ergebnis();
            SCOPED_TRACE(std::string(form) + " " + std::to_string(lauf) + " pair " + std::to_string(f.sem1) + " " +
                         marken().toStdString() + " " + f.Meldungen.join(QLatin1Char('/')).toStdString());
            int n = 0;
            const aufzaehlung::Ergebnis beste = aufzaehlung::Aufzaehlung(eingabe, f.sem1, art).beste(&n);
            auswahlen += n;
            ++je[{form, f.sem1}];
            ASSERT_EQ(gerechnet, beste.felder(art));
            if (art != aufzaehlung::Form::Gy || !beste.schrittOhne) {
                EXPECT_EQ(marken(), beste.marken);
                ++markiert;
            }
            (beste.besteht ? bestanden : gescheitert) += 1;
            EXPECT_EQ(f.Meldungen.join(QString()).contains(QStringLiteral("Keine Fachhochschulreife möglich.")),
                      !beste.besteht);

            // The own sum of the marks gives the calculation's figures.
            if (gerechnet[0] != QLatin1String("-")) {
                f.FHRSumme_Action();
                EXPECT_EQ(ergebnis(), gerechnet) << f.Meldungen.join(QLatin1Char('/')).toStdString();
            }

            // Two subjects of one area swapped: the same figures.
            const auto [a, b] = tausch[zufall() % std::size(tausch)];
            f = eingabe;
            vertausche(a, b);
            f.BerFHR_Action();
            EXPECT_EQ(ergebnis(), gerechnet) << "rows " << a << " and " << b << " swapped";
        }
    // Both kinds in numbers, every pair of every school form often.
    EXPECT_GT(bestanden, 1500);
    EXPECT_GT(gescheitert, 1500);
    EXPECT_GT(auswahlen, 100000);
    EXPECT_GT(markiert, 4000);
    for (const auto& [formPaar, zahl] : je)
        EXPECT_GT(zahl, 300) << formPaar.first << " " << formPaar.second;
}

// The subjects of an area may stand in any order in the list. The rows of every area shuffled,
// each subject with its code, grades and levels, rows without a grade among them: the same figures
// and sentences, and every mark on the same subject's course of the same semester. Where the judge
// ranks selections alike, their courses decide by code and semester, never by row. One student in
// two has a twin in an area, a subject with the same grades or, in the pair, the same two grades
// the other way round, so that often only the codes tell two choices apart.
TEST_F(Generiert, TheSubjectsOfAnAreaInAnyOrderGiveTheSameFiguresSentencesAndMarks)
{
    // The rows whose subjects every rule treats alike wherever among them they stand: the continued
    // languages, the arts, the social sciences, the sciences with Informatik, Sport and the seminar.
    const std::vector<std::vector<Integer>> bereiche = {{1, 2}, {4, 5}, {6, 7, 8}, {10, 11, 12, 13}, {14, 15}};
    const auto spalten = [this] {
        return std::array<BoundedArray<Kursfeld, 29>*, 6>{&f.NS1, &f.NS2, &f.NS3, &f.NS4, &f.SW1, &f.SW2};
    };
    // Row ziel takes the grades and levels row quelle of the student holds.
    const auto uebernimm = [&](const FHRRechnung& student, Integer ziel, Integer quelle) {
        const std::array<const BoundedArray<Kursfeld, 29>*, 6> von = {&student.NS1, &student.NS2, &student.NS3,
                                                                      &student.NS4, &student.SW1, &student.SW2};
        for (std::size_t s = 0; s < 6; ++s)
            (*spalten()[s])[ziel] = (*von[s])[quelle];
        f.niv[ziel] = student.niv[quelle];
        f.niv[ziel + 30] = student.niv[quelle + 30];
        f.nivW[ziel] = student.nivW[quelle];
    };
    struct Stand {
        QStringList ergebnis, meldungen;
        QString marken; // by subject and semester
    };
    const auto rechne = [&] {
        f.BerFHR_Action();
        QStringList kurse = marken().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        kurse.sort();
        return Stand{ergebnis(), f.Meldungen, kurse.join(QLatin1Char(' '))};
    };
    std::mt19937 zufall(53);
    std::map<std::pair<std::string, Integer>, int> je;
    int gescheitert = 0, zwillinge = 0;
    for (int lauf = 0; lauf < 1000; ++lauf)
        for (const char* form : {"Gy", "AGy", "HaK"}) {
            setzeJahrgang();
            globalsModule.Schulform = QString::fromLatin1(form);
            erzeuge(zufall);
            if (zufall() % 2 == 0) {
                const std::vector<Integer>& b = bereiche[zufall() % bereiche.size()];
                const std::size_t i = zufall() % b.size(), j = (i + 1 + zufall() % (b.size() - 1)) % b.size();
                const Integer von = b[i], nach = b[j];
                const FHRRechnung student = f;
                uebernimm(student, nach, von);
                if (zufall() % 2 == 0)
                    for (std::size_t s = 0; s + 1 < 6; ++s)
                        if (f.FHRSem[Integer(s)] && f.FHRSem[Integer(s) + 1])
                            std::swap((*spalten()[s])[nach].Text, (*spalten()[s + 1])[nach].Text);
                ++zwillinge;
            }
            const FHRRechnung student = f;
            const GlobalsModule jahrgang = globalsModule;
            const Stand vorher = rechne();
            const Integer paar = f.sem1;
            ++je[{form, paar}];
            gescheitert += f.FHRErg == QLatin1String("---") ? 1 : 0;
            for (int mischung = 0; mischung < 5; ++mischung) {
                f = student;
                std::string folge;
                for (const std::vector<Integer>& b : bereiche) {
                    std::vector<Integer> neu = b;
                    std::shuffle(neu.begin(), neu.end(), zufall);
                    for (std::size_t i = 0; i < b.size(); ++i) {
                        globalsModule.Faechernam[b[i] + 1] = jahrgang.Faechernam[neu[i] + 1];
                        uebernimm(student, b[i], neu[i]);
                        folge += jahrgang.Faechernam[neu[i] + 1].toStdString() + " ";
                    }
                }
                SCOPED_TRACE(std::string(form) + " " + std::to_string(lauf) + " pair " + std::to_string(paar) +
                             ", order " + folge + vorher.marken.toStdString() + " " +
                             vorher.meldungen.join(QLatin1Char('/')).toStdString());
                const Stand nachher = rechne();
                EXPECT_EQ(nachher.ergebnis, vorher.ergebnis);
                EXPECT_EQ(nachher.meldungen, vorher.meldungen);
                EXPECT_EQ(nachher.marken, vorher.marken);
            }
        }
    EXPECT_GT(gescheitert, 1000);
    EXPECT_GT(zwillinge, 1200);
    for (const auto& [formPaar, zahl] : je)
        EXPECT_GT(zahl, 150) << formPaar.first << " " << formPaar.second;
}

// No marking of the pair passes the own sum with more than the calculation gives, nor passes
// where the calculation fails: markings near the calculation's (a mark moved, added, taken away,
// turned from grey to rose or back) and markings of random courses of the pair.
TEST_F(Generiert, NoOwnSelectionOfThePairBeatsTheCalculation)
{
    std::mt19937 zufall(31);
    int bestanden = 0, geprueft = 0;
    for (int lauf = 0; lauf < 600; ++lauf)
        for (const char* form : {"Gy", "AGy", "HaK"}) {
            globalsModule.Schulform = QString::fromLatin1(form);
            erzeuge(zufall);
            f.BerFHR_Action();
            const bool rechnungBesteht = f.FHRErg != QLatin1String("---");
            const Integer gesamt = text::intVal(f.FHRSum);
            const FHRRechnung gerechnet = f;
            const Integer s = f.sem1 == 5 ? 5 : f.sem1;
            auto feld = [&](Integer r, Integer k) -> Kursfeld& { return const_cast<Kursfeld&>(*f.kurs(r, s + k)); };
            for (int versuch = 0; versuch < 12; ++versuch) {
                f = gerechnet;
                const bool zufaellig = versuch % 4 == 3;
                if (zufaellig)
                    for (Integer r = 0; r < 16; ++r)
                        for (Integer k = 0; k < 2; ++k)
                            feld(r, k).Auswahl = Marke::Weiss;
                const int schritte = zufaellig ? 12 + int(zufall() % 8) : 1 + int(zufall() % 3);
                for (int i = 0; i < schritte; ++i) {
                    Kursfeld& k = feld(Integer(zufall() % 16), Integer(zufall() % 2));
                    if (zufall() % 2 == 0) {
                        // A mark moved: the two courses swap their marks.
                        std::swap(k.Auswahl, feld(Integer(zufall() % 16), Integer(zufall() % 2)).Auswahl);
                        continue;
                    }
                    const Marke marken[] = {Marke::Weiss, Marke::Grau, Marke::Rose};
                    k.Auswahl = marken[zufall() % 3];
                }
                f.FHRSumme_Action();
                ++geprueft;
                if (f.FHRErg == QLatin1String("---"))
                    continue;
                ++bestanden;
                SCOPED_TRACE(std::string(form) + " " + std::to_string(lauf) + " " + marken().toStdString());
                EXPECT_TRUE(rechnungBesteht) << "the own sum passes where the calculation fails";
                EXPECT_LE(text::intVal(f.FHRSum), gesamt);
            }
        }
    EXPECT_GT(geprueft, 20000);
    EXPECT_GT(bestanden, 900);
}

} // namespace
} // namespace fhrtest
