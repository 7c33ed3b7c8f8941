// Generated students, now and then with a subject in two or three examination choosers: every
// calculation (admission, hours, the own selection's sum, Block 1, Block 2, the oral offers and
// the problems trial) gives what it gives the same student with the later choosers emptied, apart
// from the sentence that names the choice (and, for the emptied student, the sentence that an
// examination has no subject).

#include "abitur/admission.h"
#include "abitur/block1.h"
#include "abitur/block2.h"
#include "abitur/hours.h"
#include "abitur/oral.h"
#include "abitur/pruef_probe.h"
#include "block1_fixture.h"
#include "model/pruefungsfaecher.h"
#include "platform/ui_service.h"

#include <QRegularExpression>

#include <random>
#include <sstream>

namespace {

// Sem has to stay last, since fall() draws the examination subjects from the first 12 codes. The
// number of codes is also the number of rows that are filled and printed.
const QStringList kCodes{"Deu", "Eng", "Frz", "Spn", "Kun", "Mus", "PGW", "Ges", "Mat", "Bio", "Phy", "Spo", "Sem"};

// One student: the window's entries and the examination marks of the shared state.
struct Fall {
    AbiturEingabe ein;
    // Indexed by examination number 1 to 4, with element 0 unused. The arrays in ein count from 0,
    // so examination j has its subject in ein.PFFach[j - 1].
    std::array<Integer, 5> PFs{}, PFm{}, prkt1{}, prkt2{};
    Integer BL = 0;
    QString schulform;
};

// Draws students from one seeded generator, so a student depends on all draws before it: adding,
// removing or moving a draw changes the rest of the run. The standard leaves the results of the
// distributions and of std::shuffle to the library, so the same seed can give other students
// elsewhere.
class Erzeuger {
public:
    explicit Erzeuger(unsigned seed) : gen(seed) {}

    Fall fall(const QString& schulform)
    {
        Fall f;
        f.schulform = schulform;
        AbiturEingabe& ein = f.ein;
        for (Integer r = 0; r < kCodes.size(); ++r) {
            // One subject in five stays without grades. In a subject taken, a grade is missing in
            // 5 % of the cases, and 5 % of the others are 0 points, which the calculations treat
            // differently from an empty field.
            const bool belegt = ja(0.8);
            for (Integer k = 1; k <= 4; ++k) {
                if (belegt && !ja(0.05))
                    ein.N(r, k) = QString::number(ja(0.05) ? 0 : zahl(1, 15));
                // The second draw happens when the first fails, which gives 30 % grey, 7 % rose
                // and 63 % white.
                ein.Auswahl(r, k) = ja(0.3) ? Markierung::Grau : ja(0.1) ? Markierung::Rose : Markierung::Weiss;
            }
            ein.Niv[r] = ja(0.3);
            ein.wost[r] = ja(0.1) ? QString() : QString::number(zahl(2, 4));
        }
        const QStringList sprachen{"Eng: Englisch", "Frz: Französisch", ""};
        ein.Fremdspr = sprachen[zahl(0, 2)];

        QStringList pruefbar = kCodes.mid(0, 12);
        std::shuffle(pruefbar.begin(), pruefbar.end(), gen);
        QStringList pruefungen = pruefbar.mid(0, 4);
        // Now and then a later chooser names an earlier examination's subject, once or twice.
        if (ja(0.35)) {
            // Chooser j takes the subject of one before it, so Deu, Mth, Bio, Kun can become Deu,
            // Deu, Bio, Kun. The second copy may then make three of them (n = 3 from 0: Deu, Deu,
            // Bio, Deu). It may also overwrite the first pair, but its own pair then remains.
            const int j = zahl(1, 3);
            pruefungen[j] = pruefungen[zahl(0, j - 1)];
            if (ja(0.3)) {
                const int n = zahl(1, 3);
                pruefungen[n] = pruefungen[zahl(0, n - 1)];
            }
        }
        for (Integer j = 0; j < 4; ++j) {
            // Code, colon and name as in the window's choosers; the readers take the first three
            // characters as the code.
            ein.PFFach[j] = pruefungen[j] + QStringLiteral(": ") + pruefungen[j];
            ein.prof[j] = ja(0.35);
            // The fourth examination gets no written mark. Its oral mark is present nine times in
            // ten, while the first three have one in 40 % of the cases.
            ein.Ps[j] = j < 3 && !ja(0.1) ? QString::number(zahl(0, 15)) : QString();
            const bool sport = pruefungen[j] == QStringLiteral("Spo");
            // Practical fields belong to sport, and one in five of their marks is still missing.
            ein.prkt1Sichtbar[j] = ein.prkt2Sichtbar[j] = sport;
            f.PFs[j + 1] = ein.Ps[j].isEmpty() ? KeinWert : ein.Ps[j].toInt();
            f.PFm[j + 1] = j == 3 ? (ja(0.1) ? KeinWert : zahl(0, 15)) : (ja(0.6) ? KeinWert : zahl(0, 15));
            f.prkt1[j + 1] = sport && !ja(0.2) ? zahl(0, 15) : KeinWert;
            f.prkt2[j + 1] = sport && !ja(0.2) ? zahl(0, 15) : KeinWert;
        }
        ein.BIM = schulform == QStringLiteral("HaK") && ja(0.3);
        ein.CheckSpr = ja(0.2);
        ein.BLLBl1 = ja(0.08);
        // The extra achievement counts in one block at most, so the second toggle is drawn when
        // the first is off. Without either, BL is 0 and the points field is empty.
        ein.BLLBl2 = !ein.BLLBl1 && ja(0.08);
        f.BL = ein.BLLBl1 || ein.BLLBl2 ? zahl(0, 15) : 0;
        ein.BLLPunkte = ein.BLLBl1 || ein.BLLBl2 ? QString::number(f.BL) : QString();
        return f;
    }

private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen); }
    bool ja(double p) { return std::bernoulli_distribution(p)(gen); }
    std::mt19937 gen;
};

// The same student with every chooser that names an earlier examination's subject emptied, as
// the window empties it: no subject, no toggle, no practical fields.
Fall geleert(Fall f)
{
    // Read before anything is cleared, so each chooser is compared with the original choices. Of
    // Deu, Deu, Bio, Deu the second and fourth are emptied.
    Pruefungscodes codes;
    for (std::size_t j = 0; j < 4; ++j)
        codes[j] = f.ein.PFFach[Integer(j)].left(3);
    for (Integer j = 2; j <= 4; ++j)
        if (frueherGewaehlt(codes, j)) {
            // The marks stay as drawn, in ein as well as in PFs, PFm and the practical arrays.
            // Both students therefore differ in these four fields alone, and a mark that still
            // counted for a repeated subject would show as a difference.
            f.ein.PFFach[j - 1].clear();
            f.ein.prof[j - 1] = false;
            f.ein.prkt1Sichtbar[j - 1] = f.ein.prkt2Sichtbar[j - 1] = false;
        }
    return f;
}

// The sentences that differ by design: the choice said (the student with it) and an examination
// without a subject (the emptied student).
QStringList ohneSatz(const QStringList& zeilen)
{
    // The first pattern matches anywhere in a line, the other two need the whole line. The bare
    // heading goes too: if one of these sentences were the sole error, one student would keep a
    // heading that the other lacks.
    static const QRegularExpression satz(QStringLiteral(" Prüfungsfach gewählt, kann aber nur in einer Prüfung "
                                                        "geprüft werden\\.|^Es fehlt ein Prüfungsfach: Beim \\d\\.PF "
                                                        "ist kein Fach gewählt\\.$|^Fehler:$"));
    QStringList rest;
    for (const QString& z : zeilen)
        if (!z.contains(satz))
            rest << z;
    return rest;
}

QStringList zeilen(const std::vector<QString>& meldungen)
{
    // The filter drops whole lines, and its ^ and $ match the ends of the string, not of each line
    // in it. A message of several lines has to be split first.
    QStringList z;
    for (const QString& m : meldungen)
        z << m.split(u'\n');
    return z;
}

// Everything the calculations give, as text, apart from the sentences above.
std::string rechne(const Fall& f)
{
    // Sets the shared state from the student before calculating, so that nothing left by the
    // previous student can enter the comparison.
    GlobalsModule& g = globalsModule;
    g.Schulform = f.schulform;
    for (Integer j = 1; j <= 4; ++j) {
        g.PF[j] = f.ein.PFFach[j - 1].left(3);
        g.PFs[j] = f.PFs[j];
        g.PFm[j] = f.PFm[j];
        g.PFprkt1[j] = f.prkt1[j];
        g.PFprkt2[j] = f.prkt2[j];
    }
    g.BL = f.BL;
    std::ostringstream o;
    const auto text = [&](const QStringList& l) { o << ohneSatz(l).join(u'|').toStdString() << ";"; };

    NotenMatrix30 M{};
    bool eASport = false;
    for (Integer sem = 1; sem <= 4; ++sem) {
        Notenfeld(f.ein, M, eASport);
        Integer kurse = 0, kern = 0, profil = 0, punkte = 0, unter = 0, pflicht = 0;
        std::vector<QString> namen;
        ZulassPruef(M, f.ein.CheckSpr, kurse, kern, profil, punkte, unter, pflicht, sem, namen);
        o << "Zulassung " << kurse << " " << kern << " " << profil << " " << punkte << " " << unter << " " << pflicht;
        for (const QString& n : namen)
            o << " " << n.toStdString();
        o << "\n";
    }
    // Builds the matrix afresh after the four admission runs. This M and eASport also serve Block
    // 2 and the problems trial below.
    Notenfeld(f.ein, M, eASport);
    // PruefeStunden adds to the hours and counters it receives, so they have to start at zero.
    BoundedArray<Integer, 11> stunden{};
    Integer eA = 0, pf = 0, prof = 0;
    BoundedArray<bool, 4> felder{};
    bool nw = false;
    PruefeStunden(M, stunden, eA, pf, prof, felder, 4, nw, f.ein.CheckSpr);
    o << "Stunden";
    for (Integer i = 1; i <= 10; ++i)
        o << " " << stunden[i];
    o << " " << eA << " " << pf << " " << prof << " " << felder[1] << felder[2] << felder[3] << nw << "\n";
    text(fehlendeAufgabenfelder(f.ein));

    const AbiturAusgabe summe = BevelButton1_Action(f.ein);
    // A missing sum prints as -1, which keeps it apart from a sum of 0 points.
    o << "Summe " << summe.punkte.value_or(-1) << " ";
    text(zeilen(summe.Meldungen));

    const Block1Ergebnis b1 = Block1(f.ein);
    o << "\nBlock1 " << b1.E << " " << b1.Kurse << " " << b1.S << " " << b1.P << " " << b1.Z << " "
      << b1.fenster.Block1Text->toStdString() << " ";
    // Prints the selection as 52 digits, 13 rows of four semesters, so that a single course chosen
    // differently fails the comparison. The window's text and selection must both be set here, as
    // they are dereferenced unchecked.
    for (Integer r = 0; r < kCodes.size(); ++r)
        for (Integer k = 1; k <= 4; ++k)
            o << int((*b1.fenster.Auswahl)(r, k));
    o << " ";
    text(zeilen(b1.fenster.Meldungen));

    const Block2Ergebnis b2 = BerechnePruefSch(f.ein, eASport);
    o << "\nBlock2 " << b2.summe << " " << b2.bestanden << " " << b2.defizite << " " << b2.eABestanden << " "
      << b2.lernleistung.value_or(-1);
    for (Integer j = 1; j <= 4; ++j)
        o << " " << b2.r[std::size_t(j)];
    o << " ";
    text(zeilen(b2.Meldungen));
    text(b2.fehlt);
    text(pruefungsluecken(f.ein));

    std::array<bool, 5> praktisch{};
    for (Integer j = 1; j <= 4; ++j)
        praktisch[std::size_t(j)] = f.ein.prkt1Sichtbar[j - 1];
    const PruefProbe p = PruefProbeRechnen(M, eASport, f.ein.BLLBl2, f.ein.BLLPunkte, praktisch);
    o << "\nProbe " << p.Block2Summe << " " << p.Fehlpunkte << " " << p.UnterMinimum << " " << p.EANiveauErreicht
      << p.Problemfall << p.problemBlatt();
    for (Integer j = 1; j <= 4; ++j)
        o << " " << p.ZusatzMoeglich[std::size_t(j)] << p.ZusatzBeantragt[std::size_t(j)] << ":"
          << p.PruefErgebnis[std::size_t(j)] << ":" << p.PruefNiveau[std::size_t(j)];

    AbiturEingabe ohneMuendlich = f.ein;
    for (QString& m : ohneMuendlich.Pm)
        m.clear();
    const MuendlPruefErgebnis m = zumAbschl1_Action(ohneMuendlich);
    o << "\nMuendlich";
    // The shared oral marks are printed beside the returned fields, so a change made to them
    // during the call is compared as well.
    for (Integer j = 0; j < 3; ++j)
        o << " " << m.Pm[std::size_t(j)].toStdString() << "/" << g.PFm[j + 1];
    return o.str();
}

class MehrfachZufall : public AbiturTest {
protected:
    // Runs the given number of students, each calculated as drawn and once more with the repeated
    // choosers emptied, and compares the two texts. It also counts the repeats, so that a
    // generator that hardly made any could not pass unnoticed.
    void pruefe(const QString& schulform, unsigned seed, int anzahl)
    {
        RecordingUi ui;
        ScopedUi scope(ui);
        standardListe();
        Erzeuger e(seed);
        int doppelt = 0, dreifach = 0;
        for (int n = 0; n < anzahl; ++n) {
            // Names the student in a failure; with the seed, the same run can be repeated up to
            // it.
            SCOPED_TRACE(schulform.toStdString() + " student " + std::to_string(n));
            const Fall f = e.fall(schulform);
            const Fall leer = geleert(f);
            Pruefungscodes codes;
            for (std::size_t j = 0; j < 4; ++j)
                codes[j] = f.ein.PFFach[Integer(j)].left(3);
            const auto gruppen = mehrfachGewaehlt(codes);
            doppelt += gruppen.empty() ? 0 : 1;
            for (const auto& gruppe : gruppen)
                dreifach += gruppe.size() > 2 ? 1 : 0;
            // Stops at the first student that differs and skips the checks after the loop. The
            // order of the two calls does not matter, since each sets its own state.
            ASSERT_EQ(rechne(f), rechne(leer));
        }
        EXPECT_TRUE(ui.calls.empty());
        // Many students have a subject in two choosers, some in three.
        EXPECT_GT(doppelt, anzahl / 5);
        // Of 2000 students about 700 have a repeated subject, with more than 400 asked for, and
        // about 80 have one three times, with more than 20 asked for.
        EXPECT_GT(dreifach, anzahl / 100);
    }
};

// Each school form has its own seed, so the three runs do not repeat the same students.
TEST_F(MehrfachZufall, Gymnasium) { pruefe(QStringLiteral("Gy"), 1021, 2000); }
TEST_F(MehrfachZufall, Abendgymnasium) { pruefe(QStringLiteral("AGy"), 2021, 2000); }
TEST_F(MehrfachZufall, HansaKolleg) { pruefe(QStringLiteral("HaK"), 3021, 2000); }

} // namespace
