// Block 1 for a year group of 30 subjects on a real catalogue file: the grade matrix asks the
// catalogue for the notes of the variant subjects, then the selection and all searches run.

#include "abitur/block1.h"
#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "platform/database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const char* const codes[30] = {"Deu", "Eng", "Frz", "Lat", "Spn", "Kun", "Mus", "The", "Mpr", "KuV",
                               "PGW", "Geo", "Ges", "PGV", "GeV", "Mat", "Bio", "Che", "Phy", "BiV",
                               "ChV", "PhV", "Inf", "Spo", "SpT", "Rel", "Phi", "Psy", "Wir", "Sem"};

struct Umgebung {
    QTemporaryDir dir;

    Umgebung()
    {
        if (!dir.isValid() || !MarulDB().open(dir.filePath(QStringLiteral("Quendora.sqlite"))) ||
            !createCatalogueTables(MarulDB()))
            std::abort();
        // Variants name their main subject, so the area predicates have to ask the catalogue.
        const char* const notes[30] = {"", "", "",    "",    "neu", "", "", "", "Musikpraxis", "Kun", "",
                                       "", "", "PGW", "Ges", "",    "", "", "", "Bio",         "Che", "Phy",
                                       "", "", "",    "",    "",    "", "", ""};
        for (int i = 0; i < 30; ++i)
            MarulDB().SQLExecute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachName, FachKuerzel, "
                                                "FachAufgfeld, FachZusatz) VALUES (?, ?, ?, ?, ?)"),
                                 {i + 1, QString::fromLatin1(codes[i]), QString::fromLatin1(codes[i]),
                                  QStringLiteral("1"), QString::fromUtf8(notes[i])});
        globalsModule = GlobalsModule{};
        for (int i = 0; i < 30; ++i)
            globalsModule.Faechernam[i + 1] = QString::fromLatin1(codes[i]);
        globalsModule.fachanzahl = 30;
        globalsModule.FSP = 4;
        globalsModule.NFS = 5;
        globalsModule.KUM = 10;
        globalsModule.GSW = 15;
        globalsModule.NTW = 23;
        globalsModule.SPO = 25;
    }
};

AbiturEingabe eingabe()
{
    AbiturEingabe ein;
    ein.Fremdspr = QStringLiteral("Eng: Englisch");
    const char* const pf[4] = {"Deu", "Bio", "Mat", "Eng"};
    for (int j = 1; j <= 4; ++j) {
        ein.PFFach[j - 1] = QString::fromLatin1(pf[j - 1]) + QStringLiteral(": ");
        globalsModule.PF[j] = QString::fromLatin1(pf[j - 1]);
    }
    ein.prof[1] = true;
    ein.Niv[0] = true;
    ein.Niv[16] = true;
    ein.CheckSpr = true;
    ein.BLLBl1 = true;
    ein.BLLPunkte = QStringLiteral("11");
    for (Integer r = 0; r < 30; ++r) {
        for (Integer k = 1; k <= 4; ++k)
            ein.N(r, k) = QString::number(3 + (r * 7 + k * 5) % 13);
        ein.wost[r] = QStringLiteral("4");
    }
    return ein;
}

void block1(benchmark::State& state, const char* schulform)
{
    static int argc = 1;
    static char name[] = "bench_abitur";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Umgebung umgebung;
    globalsModule.Schulform = QString::fromLatin1(schulform);
    const AbiturEingabe ein = eingabe();
    for (auto _ : state) {
        Block1Ergebnis erg = Block1(ein);
        benchmark::DoNotOptimize(erg);
    }
}

void BM_Block1_Gy(benchmark::State& state)
{
    block1(state, "Gy");
}
void BM_Block1_AGy(benchmark::State& state)
{
    block1(state, "AGy");
}

} // namespace

BENCHMARK(BM_Block1_Gy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Block1_AGy)->Unit(benchmark::kMicrosecond);
