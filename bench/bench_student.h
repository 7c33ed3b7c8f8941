#pragma once
// The one student every benchmark works with: a year group of 30 subjects in a real catalogue
// file in a temporary folder (opened as the program's connection, MarulDB()), made current in the
// shared state as the shell makes it, and a student with grades in all 30 subjects, German,
// Biology (profile), Mathematics and English as examinations, English as the core language and a
// special learning achievement counted in Block 1.
//
//   static BenchKatalog katalog;          // once per benchmark program
//   katalog.machAktuell();                 // the year group current, examinations in the state
//   const AbiturEingabe ein = schueler(); // the window's controls as the calculations read them

#include "abitur/abitur_input.h"
#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "platform/database.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace bench {

struct Fach {
    const char* code;
    const char* name;
    const char* feld;
    const char* zusatz; // the catalogue note: a variant names its main subject
};

// Continued languages 2..4, the new language 5, arts to 10, social sciences to 15, sciences to 23,
// Sport 24.
inline constexpr Fach kFaecher[30] = {
    {"Deu", "Deutsch", "1", ""},
    {"Eng", "Englisch", "1", ""},
    {"Frz", "Französisch", "1", ""},
    {"Lat", "Latein", "1", ""},
    {"Spn", "Spanisch", "1", "neu aufgenommene Fremdsprache"},
    {"Kun", "Kunst", "1", ""},
    {"Mus", "Musik", "1", ""},
    {"The", "Theater", "1", ""},
    {"Mpr", "Musikpraxis", "1", "Musikpraxis"},
    {"KuV", "Kunst vertieft", "1", "Kun"},
    {"PGW", "Politik/Gesellschaft/Wirtschaft", "2", ""},
    {"Geo", "Geographie", "2", ""},
    {"Ges", "Geschichte", "2", ""},
    {"PGV", "Politik vertieft", "2", "PGW"},
    {"GeV", "Geschichte vertieft", "2", "Ges"},
    {"Mat", "Mathematik", "3", ""},
    {"Bio", "Biologie", "3", ""},
    {"Che", "Chemie", "3", ""},
    {"Phy", "Physik", "3", ""},
    {"BiV", "Biologie vertieft", "3", "Bio"},
    {"ChV", "Chemie vertieft", "3", "Che"},
    {"PhV", "Physik vertieft", "3", "Phy"},
    {"Inf", "Informatik", "3", ""},
    {"Spo", "Sport", "4", ""},
    {"SpT", "Sporttheorie", "4", ""},
    {"Rel", "Religion", "2", ""},
    {"Phi", "Philosophie", "2", ""},
    {"Psy", "Psychologie", "2", ""},
    {"Wir", "Wirtschaft", "2", ""},
    {"Sem", "Seminar", "5", ""},
};

[[noreturn]] inline void abbrechen(const char* was)
{
    std::fprintf(stderr, "benchmark fixture: %s: %s\n", was, qPrintable(MarulDB().ErrorMessage()));
    std::abort();
}

class BenchKatalog {
public:
    // The catalogue with the 30 subjects, further subjects "Fach 031" ... up to weitere in all,
    // and the year group "Abitur 2026" of the 30.
    explicit BenchKatalog(int faecherImKatalog = 30)
    {
        if (!m_dir.isValid() || !MarulDB().open(m_dir.filePath(QStringLiteral("Quendora.sqlite"))) ||
            !createCatalogueTables(MarulDB()))
            abbrechen("no catalogue");
        Database& db = MarulDB();
        db.SQLExecute(QStringLiteral("BEGIN"));
        QStringList codes;
        for (int i = 0; i < faecherImKatalog; ++i) {
            const bool eigenes = i < 30;
            const QString code = eigenes ? QString::fromUtf8(kFaecher[i].code) : QStringLiteral("F%1").arg(i + 1);
            const QString name = eigenes ? QString::fromUtf8(kFaecher[i].name)
                                         : QStringLiteral("Fach %1").arg(i + 1, 3, 10, QLatin1Char('0'));
            if (!db.SQLExecute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, FachAufgfeld, "
                                              "FachZusatz) VALUES (?, ?, ?, ?, ?)"),
                               {i + 1, name, code, QString::fromUtf8(eigenes ? kFaecher[i].feld : "2"),
                                QString::fromUtf8(eigenes ? kFaecher[i].zusatz : "")}))
                abbrechen("subject");
            if (eigenes)
                codes << code;
        }
        if (!db.SQLExecute(QStringLiteral("INSERT INTO Jahrgaenge VALUES (?, ?, ?)"),
                           {1, QStringLiteral("Abitur 2026"), codes.join(QLatin1Char(','))}) ||
            !db.SQLExecute(QStringLiteral("COMMIT")))
            abbrechen("year group");
        machAktuell();
    }
    ~BenchKatalog() { MarulDB().close(); }

    QString ordner() const { return m_dir.path(); }

    // A fresh shared state with the year group current and the student's examinations and
    // grades in it, as the Abitur window's LeseDaten leaves them.
    static void machAktuell()
    {
        GlobalsModule& g = globalsModule;
        g = GlobalsModule{};
        g.Jhrg = QStringLiteral("Abitur 2026");
        g.jg = {g.Jhrg};
        for (int i = 0; i < 30; ++i)
            g.Faechernam[i + 1] = QString::fromUtf8(kFaecher[i].code);
        g.fachanzahl = 30;
        g.ok_faecher = true;
        g.FSP = 4;
        g.NFS = 5;
        g.KUM = 10;
        g.GSW = 15;
        g.NTW = 23;
        g.SPO = 24;
        g.Schulform = QStringLiteral("Gy");
        g.Name = QStringLiteral("Anna Beispiel");
        g.FontName = QStringLiteral("Arial");
        g.FontSize = 10;
        for (int i = 1; i <= 30; ++i) {
            for (int k = 1; k <= 4; ++k) {
                g.daten(i, k) = punkte(i - 1, k);
                g.Wertung(i, k) = WertungKeine;
            }
            g.daten(i, 7) = 4;
            g.daten(i, 11) = erhoeht(i - 1) ? 1 : 0;
        }
        const char* const pf[4] = {"Deu", "Bio", "Mat", "Eng"};
        const Integer schriftlich[4] = {10, 9, 8, KeinWert};
        const Integer muendlich[4] = {KeinWert, KeinWert, KeinWert, 7};
        for (int j = 1; j <= 4; ++j) {
            g.PF[j] = QString::fromLatin1(pf[j - 1]);
            g.PFPro[j] = j == 2 ? QStringLiteral("P") : QString();
            g.PFs[j] = schriftlich[j - 1];
            g.PFm[j] = muendlich[j - 1];
            g.PFErg[j] = KeinWert;
            g.PFprkt1[j] = KeinWert;
            g.PFprkt2[j] = KeinWert;
        }
        g.SpracheKernf = QStringLiteral("Eng");
        g.BLThema = QStringLiteral("Ein Thema");
        g.BL = 11;
        g.BLBlock = 1;
    }

    // The points of row r (0..29) in semester k (1..4): 3 to 15, spread over the rows.
    static Integer punkte(int r, int k) { return 3 + (r * 7 + k * 5) % 13; }
    // German and Biology on the raised level.
    static bool erhoeht(int r) { return r == 0 || r == 16; }

private:
    QTemporaryDir m_dir;
};

// The student as the Abitur window's controls show it.
inline AbiturEingabe schueler()
{
    AbiturEingabe ein;
    ein.Fremdspr = QStringLiteral("Eng: Englisch");
    const char* const pf[4] = {"Deu: Deutsch", "Bio: Biologie", "Mat: Mathematik", "Eng: Englisch"};
    for (int j = 0; j < 4; ++j)
        ein.PFFach[j] = QString::fromUtf8(pf[j]);
    ein.prof[1] = true;
    ein.Ps[0] = QStringLiteral("10");
    ein.Ps[1] = QStringLiteral("9");
    ein.Ps[2] = QStringLiteral("8");
    ein.Pm[3] = QStringLiteral("7");
    ein.BLLBl1 = true;
    ein.BLLPunkte = QStringLiteral("11");
    for (int r = 0; r < 30; ++r) {
        for (int k = 1; k <= 4; ++k)
            ein.N(r, k) = QString::number(BenchKatalog::punkte(r, k));
        ein.Niv[r] = BenchKatalog::erhoeht(r);
        ein.wost[r] = QStringLiteral("4");
    }
    return ein;
}

} // namespace bench
