/*
 * Puts a ready example beside the program and words a one-line report about it. legeAn() drives
 * the work: it has the catalogue made first, writes the preferences only if that gave no error
 * text, and copies the students' files in either case; bericht() turns its result into the line.
 * The helpers point the global program folder at ordner and leave it there, and the catalogue work
 * goes through the one shared connection MarulDB(), which is closed again before returning.
 */
#include "beispiel/beispiel.h"

#include "beispiel/schueler.h"

#include "catalogue/fachliste_datei.h"
#include "catalogue/jahrgaenge.h"
#include "model/globals.h"
#include "platform/database.h"
#include "printing/printer_setup.h"
#include "shell/catalogue_file.h"
#include "shell/preferences.h"
#include "shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace beispiel {

QStringList schuelerDateien()
{
    QStringList dateien;
    for (const auto& s : schueler())
        dateien << s.name + QStringLiteral(".txt");
    return dateien;
}

QString legeKatalogAn(const QString& ordner, const QString& fachliste)
{
    setProgramFolder(ordner);
    const QString pfad = besideProgram(kCatalogueFileName);
    QString fehler;
    bool ok = false;
    const CatalogueOpen geoeffnet = openCatalogue();
    switch (geoeffnet) {
    case CatalogueOpen::CreateFailed:
        fehler = MarulDB().ErrorMessage();
        break;
    case CatalogueOpen::OpenFailed:
    case CatalogueOpen::NotACatalogue:
    case CatalogueOpen::InUse:
        fehler = catalogueProblemMessage(geoeffnet);
        break;
    case CatalogueOpen::Ok:
        try {
            if (katalog::importiereFachliste(fachliste, katalog::Kodierung::Utf8, false) !=
                katalog::ImportErgebnis::Importiert)
                fehler = MarulDB().ErrorMessage();
            else if (katalog::speichereJahrgang(kJahrgang, QString(), QString(), katalog::Aktuell::Nicht).art !=
                     katalog::JahrgangGespeichert::Art::Neu)
                fehler = MarulDB().ErrorMessage();
            else
                ok = true;
        } catch (const std::exception& e) {
            fehler = QString::fromUtf8(e.what());
        }
        break;
    }
    // Closed before the removal below, since Windows refuses to delete a file that is still open.
    MarulDB().close();
    // Any failure removes the file at pfad, whoever made it, so call this only for a folder
    // without a catalogue worth keeping; legeAn() checks that first.
    if (!ok) {
        QFile::remove(pfad);
        // Callers read an empty text as success, so a failure without a message needs one.
        if (fehler.isEmpty())
            fehler = QStringLiteral("unbekannter Fehler");
    }
    return fehler;
}

void legeEinstellungenAn(const QString& ordner)
{
    setProgramFolder(ordner);
    GlobalsModule& g = globalsModule;
    g.updatesuchen = false;
    g.FontName = QStringLiteral("Arial");
    g.FontSize = 10;
    g.RaOb = 0;
    g.RaLi = 0;
    g.gThePrintSettings = PrinterSetup().SetupString();
    // prefspeichern() takes no arguments, so the values have to be in globalsModule first.
    prefspeichern();
}

Angelegt legeAn(const QString& ordner, const QString& beispiele)
{
    Angelegt a;
    const QDir dir(ordner);
    if (!QFileInfo::exists(dir.filePath(kCatalogueFileName)) && !QFileInfo::exists(dir.filePath(kPrefsFileName))) {
        a.fehler = legeKatalogAn(ordner, QDir(beispiele).filePath(QStringLiteral("Fachkürzel.txt")));
        if (a.fehler.isEmpty()) {
            legeEinstellungenAn(ordner);
            a.katalog = true;
        }
    }
    // The students and the subject list go into a folder of their own, where the file dialogs
    // start, away from the build's files beside the program.
    if (!dir.mkpath(kBeispielOrdnerName))
        return a;
    const QDir eigenerOrdner(dir.filePath(kBeispielOrdnerName));
    for (const QString& datei : schuelerDateien()) {
        const QString ziel = eigenerOrdner.filePath(datei);
        // A copy that fails is just left out of a.schueler, so the report counts only files really
        // placed.
        if (!QFileInfo::exists(ziel) && QFile::copy(QDir(beispiele).filePath(datei), ziel))
            a.schueler << datei;
    }
    const QString liste = eigenerOrdner.filePath(QStringLiteral("Fachkürzel.txt"));
    if (!QFileInfo::exists(liste))
        QFile::copy(QDir(beispiele).filePath(QStringLiteral("Fachkürzel.txt")), liste);
    return a;
}

QString bericht(const Angelegt& a, const QString& ordner)
{
    QStringList teile;
    if (a.katalog)
        teile << QStringLiteral("Fächerkatalog mit dem Jahrgang „%1“, Einstellungen (DIN A4 hoch)").arg(kJahrgang);
    if (!a.schueler.isEmpty())
        teile << (a.schueler.size() == 1 ? QStringLiteral("1 Beispielschüler")
                                         : QStringLiteral("%1 Beispielschüler").arg(a.schueler.size())) +
                     QStringLiteral(" im Ordner „%1“").arg(kBeispielOrdnerName);
    if (teile.isEmpty())
        return {};
    // Both values go into one arg() call, so a %2 inside the folder path is not taken for a
    // placeholder.
    return QStringLiteral("Beispiel angelegt in %1: %2.").arg(ordner, teile.join(QStringLiteral(", ")));
}

} // namespace beispiel
