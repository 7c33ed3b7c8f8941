/*
 * Prepares the catalogue and the shared record for the grade-file targets, and checks that a
 * composed text survives another load. openGradeFileCatalogue() runs once and fills the subject
 * list in globalsModule, which clearRecord() then carries over from input to input.
 * checkRoundTrip() overwrites that same record, so its caller has to compose the text before the
 * call.
 */
#include "gradefile_fixture.h"

#include "fuzz_support.h"
#include "model/blowfish.h"
#include "model/catalogue_schema.h"
#include "model/globals.h"
#include "model/gradefile.h"
#include "platform/database.h"

#include <QFileInfo>

namespace fuzz {

namespace {

// Twelve codes stand against eleven catalogue rows: Xyz is the one without a row.
const char* const kList = "Deu, Eng, Frz, Spn, Ku1, Ku2, Ges, Gsc, Xyz, Mat, Bio, Spo";

} // namespace

void openGradeFileCatalogue()
{
    Database& db = MarulDB();
    if (!db.open(QStringLiteral(":memory:")) || !createCatalogueTables(db))
        broken("catalogue", db.ErrorMessage());
    const char* const rows[][3] = {
        {"Deu", "Deutsch", ""},     {"Eng", "Englisch", ""},      {"Frz", "Französisch", "nicht neu"},
        {"Spn", "Spanisch", "neu"}, {"Ku1", "Kunst; Medien", ""}, {"Ku2", " Werken ", ""},
        {"Ges", "Geschichte", ""},  {"Gsc", "GESCHICHTE", ""},    {"Mat", "Mathematik", ""},
        {"Bio", "Biologie", ""},    {"Spo", "Sport", ""},
    };
    int number = 0;
    // The number is raised before use, so Deu is stored as 1 and Spo as 11.
    for (const auto& r : rows)
        if (!db.SQLExecute(QStringLiteral("INSERT INTO Faecher (FachNummer, FachKuerzel, FachName, FachZusatz, "
                                          "FachAufgfeld) VALUES (?, ?, ?, ?, '1')"),
                           {++number, QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])}))
            broken("catalogue row", db.ErrorMessage());
    // The reset has to come before the split, or it would wipe the list just filled in.
    globalsModule = GlobalsModule{};
    zerlege(QString::fromUtf8(kList), QStringLiteral(","), globalsModule.Faechernam, globalsModule.fachanzahl);
}

void clearRecord()
{
    // The list and its count are copied out first, because the assignment below replaces the whole
    // record.
    const auto list = globalsModule.Faechernam;
    const Integer n = globalsModule.fachanzahl;
    globalsModule = GlobalsModule{};
    globalsModule.Faechernam = list;
    globalsModule.fachanzahl = n;
    globalsModule.daten.fill(KeineNote);
}

QString recordFingerprint()
{
    const GlobalsModule& g = globalsModule;
    QStringList out;
    out << g.Name << g.f << g.pfad << g.Schulform << g.SpracheKernf << text::str(g.FrSpr2) << text::str(g.whl);
    for (Integer k = 1; k <= 4; ++k)
        out << g.PF[k] << text::str(g.PFs[k]) << text::str(g.PFm[k]) << text::str(g.PFErg[k]) << g.PFPro[k]
            << text::str(g.PFprkt1[k]) << text::str(g.PFprkt2[k]);
    out << g.AHRErgebn << text::str(g.AHRT1) << text::str(g.AHRT2) << g.FHRErgebn << text::str(g.FHRT1)
        << text::str(g.FHRT2) << g.BLThema << text::str(g.BL) << text::str(g.BLBlock);
    for (Integer j = 1; j <= MaxFaecher; ++j)
        for (Integer c = 1; c <= 12; ++c)
            out << text::str(g.daten(j, c));
    return out.join(QLatin1Char('|'));
}

QStringList comparableLines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

void checkRoundTrip(const QString& text, bool enciphered)
{
    const QString key = QStringLiteral("Schlüssel");
    QByteArray bytes = text.toUtf8();
    if (enciphered) {
        Blowfish cipher;
        cipher.setKey(key.toUtf8());
        cipher.Encrypt(bytes);
    }
    // Both forms must give the name "Zurück": the plain file carries .txt and the enciphered one
    // has no extension.
    const QString path = scratchPath(enciphered ? QStringLiteral("Zurück") : QStringLiteral("Zurück.txt"));
    writeScratch(path, bytes);
    // Without this, values left from the first load could hide a field that the second load fails
    // to set.
    clearRecord();
    recorder().clear();
    const GradeFileLoad again = enciphered ? leseNotendatei1(path, key) : leseNotendatei(path);
    FUZZ_CHECK(again.ok(), QStringLiteral("a text the program composed was refused: ") + again.message + '\n' + text);
    FUZZ_CHECK(globalsModule.Name == QStringLiteral("Zurück"), globalsModule.Name);
    // Composed from the record just loaded, so a value lost in writing or in reading shows up as a
    // differing line.
    const QString back = NotendateiText();
    FUZZ_CHECK(comparableLines(back) == comparableLines(text), QStringLiteral("first:\n") + text + "\nagain:\n" + back);
}

} // namespace fuzz
