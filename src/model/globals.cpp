#include "model/globals.h"

#include <cmath>

GlobalsModule globalsModule;

namespace {

// Every value of the student's record but the name and the school form, from quelle into ziel.
void kopiereAkte(GlobalsModule& ziel, const GlobalsModule& quelle)
{
    ziel.daten = quelle.daten;
    ziel.Wertung = quelle.Wertung;
    ziel.abiturMarken = quelle.abiturMarken;
    ziel.fhrPaar = quelle.fhrPaar;
    ziel.fhrSem1 = quelle.fhrSem1;
    ziel.fhrWertung = quelle.fhrWertung;
    ziel.PF = quelle.PF;
    ziel.PFs = quelle.PFs;
    ziel.PFm = quelle.PFm;
    ziel.PFErg = quelle.PFErg;
    ziel.PFPro = quelle.PFPro;
    ziel.PFprkt1 = quelle.PFprkt1;
    ziel.PFprkt2 = quelle.PFprkt2;
    ziel.AHRT1 = quelle.AHRT1;
    ziel.AHRT2 = quelle.AHRT2;
    ziel.AHRErgebn = quelle.AHRErgebn;
    ziel.FHRT1 = quelle.FHRT1;
    ziel.FHRT2 = quelle.FHRT2;
    ziel.FHRErgebn = quelle.FHRErgebn;
    ziel.standBlock1 = quelle.standBlock1;
    ziel.standBlock2 = quelle.standBlock2;
    ziel.standFhr = quelle.standFhr;
    ziel.BLThema = quelle.BLThema;
    ziel.BL = quelle.BL;
    ziel.BLBlock = quelle.BLBlock;
    ziel.SpracheKernf = quelle.SpracheKernf;
    ziel.FrSpr2 = quelle.FrSpr2;
    ziel.whl = quelle.whl;
    ziel.nFrSpr = quelle.nFrSpr;
    ziel.block1NichtBestanden = quelle.block1NichtBestanden;
    ziel.block2NichtBestanden = quelle.block2NichtBestanden;
    ziel.lampe1Gruen = quelle.lampe1Gruen;
    ziel.lampe2Gruen = quelle.lampe2Gruen;
    ziel.fhrFelder = quelle.fhrFelder;
    ziel.satz = quelle.satz;
    ziel.notendateien = quelle.notendateien;
    ziel.fremdeZeilen = quelle.fremdeZeilen;
    ziel.fremdeZeilenDatei = quelle.fremdeZeilenDatei;
    ziel.dateiTexte = quelle.dateiTexte;
}

// The record of a student of whom nothing is known: what an empty Abitur window hands over. No
// grade in any semester, the first pass of a repeated year included, no examination points, no
// results, so that a window filled from it shows empty fields, not "0", and a file saved from it
// tells an entered 0 from one nobody entered. Everything else keeps its start value.
GlobalsModule leereAkte()
{
    GlobalsModule leer;
    for (Integer i = 0; i <= leer.daten.upperRow(); ++i)
        for (Integer c = 1; c <= 6; ++c)
            leer.daten(i, c) = KeineNote;
    for (Integer k = 1; k <= 4; ++k) {
        leer.PFs[k] = KeinWert;
        leer.PFm[k] = KeinWert;
        leer.PFErg[k] = KeinWert;
        leer.PFprkt1[k] = KeinWert;
        leer.PFprkt2[k] = KeinWert;
    }
    leer.AHRT1 = KeinWert;
    leer.AHRT2 = KeinWert;
    leer.BL = KeinWert;
    return leer;
}

} // namespace

void vergissSchueler()
{
    kopiereAkte(globalsModule, leereAkte());
    globalsModule.abweisungen.clear();
}

void beginneNeuenSchueler()
{
    vergissSchueler();
    globalsModule.Name.clear();
    globalsModule.Schulform.clear();
    globalsModule.bim = false;
    globalsModule.hansa = false;
}

SchuelerSicherung::SchuelerSicherung() : m_stand(std::make_unique<GlobalsModule>(globalsModule)) {}

SchuelerSicherung::~SchuelerSicherung() = default;

void SchuelerSicherung::zurueckholen() const
{
    GlobalsModule& g = globalsModule;
    kopiereAkte(g, *m_stand);
    g.Name = m_stand->Name;
    g.Schulform = m_stand->Schulform;
    g.bim = m_stand->bim;
    g.hansa = m_stand->hansa;
}

SchulformBleibt::SchulformBleibt()
    : m_schulform(globalsModule.Schulform), m_bim(globalsModule.bim), m_hansa(globalsModule.hansa),
      m_whl(globalsModule.whl)
{
}

SchulformBleibt::~SchulformBleibt()
{
    GlobalsModule& g = globalsModule;
    g.Schulform = m_schulform;
    g.bim = m_bim;
    g.hansa = m_hansa;
    g.whl = m_whl;
}

QString effektiveSchulform()
{
    // Text equality ignores letter case here as everywhere; the result is the canonical spelling.
    const QString& s = globalsModule.Schulform;
    if (text::same(s, QStringLiteral("AGy")))
        return QStringLiteral("AGy");
    if (text::same(s, QStringLiteral("HaK")))
        return QStringLiteral("HaK");
    return QStringLiteral("Gy");
}

Integer note1(const QString& t)
{
    const QString trimmed = text::trim(t);
    if (trimmed.isEmpty())
        return KeinWert;
    if (t == QStringLiteral("--"))
        return ZusatzNichtMoeglich;
    if (t == QStringLiteral("-"))
        return ZusatzVerzicht;
    if (text::isNumeric(trimmed))
        return text::intVal(trimmed);
    return 0;
}

QString note2(Integer v)
{
    if (v < -5)
        return QStringLiteral("--");
    if (v < -1)
        return QStringLiteral("-");
    if (v == -1)
        return {};
    return text::str(v);
}

QString note3(const QString& t)
{
    if (text::trim(t).isEmpty() || text::val(t) == -100.0)
        return {};
    return text::str(text::toInteger(std::fabs(text::val(t))));
}

Integer note4(const QString& t)
{
    if (text::isNumeric(t))
        return text::intVal(t);
    return KeineNote;
}

QString note5(Integer v)
{
    if (v < -20)
        return {};
    return text::str(v < 0 ? -v : v);
}

namespace {

// Whether the text holds ASCII digits and nothing else: no sign, point, blank or other script's
// digit, so that no part of it is read as a figure it does not show.
bool nurZiffern(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<Integer> eingabePunkte(const QString& t, Integer leer, bool zusatz)
{
    if (t.isEmpty())
        return leer;
    if (zusatz && t == QStringLiteral("--"))
        return ZusatzNichtMoeglich;
    if (zusatz && t == QStringLiteral("-"))
        return ZusatzVerzicht;
    if (!nurZiffern(t))
        return std::nullopt;
    const Integer punkte = text::intVal(t);
    if (punkte > 15)
        return std::nullopt;
    return punkte;
}

std::optional<Integer> eingabeStunden(const QString& t)
{
    if (t.isEmpty())
        return 0;
    if (!nurZiffern(t))
        return std::nullopt;
    return text::intVal(t);
}

Integer zellenLeer(const Zelle& z)
{
    using Feld = AbgewieseneEingabe::Feld;
    switch (z.feld) {
    case Feld::Stunden:
        return 0;
    case Feld::Note:
    case Feld::Erstdurchgang:
        return KeineNote;
    default:
        return KeinWert;
    }
}

std::optional<Integer> eingabeZelle(const Zelle& z, const QString& t)
{
    if (z.feld == AbgewieseneEingabe::Feld::Stunden)
        return eingabeStunden(t);
    return eingabePunkte(t, zellenLeer(z), z.feld == AbgewieseneEingabe::Feld::Muendlich);
}

std::optional<Integer> dateiWert(const Zelle& z, const QString& t)
{
    // The file's own writing: a whole number, below 0 where the record keeps a mark (-100 no
    // grade, -1 no entry, -5 and -10 the oral dashes); hours are never below 0. A fraction or a
    // sign of another writing ("11.5", "+4") is no value: cut to its whole number it was a figure
    // the file does not hold.
    const bool stunden = z.feld == AbgewieseneEingabe::Feld::Stunden;
    const qsizetype vorzeichen = !stunden && t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() > vorzeichen && nurZiffern(QStringView(t).mid(vorzeichen)))
        return text::intVal(t);
    // Else what the field takes, as it takes it: the empty text is the field's empty value, "-"
    // and "--" in an oral cell the waived and the impossible examination.
    return eingabeZelle(z, t);
}

QString zellenText(const Zelle& z, Integer wert)
{
    using Feld = AbgewieseneEingabe::Feld;
    const auto datei = globalsModule.dateiTexte.find(z);
    if (datei != globalsModule.dateiTexte.end())
        return datei->second;
    switch (z.feld) {
    case Feld::Note:
    case Feld::Erstdurchgang:
        return note5(wert);
    case Feld::Stunden:
        return wert > 0 ? text::str(wert) : QString();
    default:
        return note2(wert);
    }
}

void zelleGesetzt(const Zelle& z)
{
    globalsModule.dateiTexte.erase(z);
}

bool zelleUebernehmen(const Zelle& z, const QString& text, const QStringList& vorher, Integer& ziel)
{
    for (const QString& t : QStringList{text} + vorher)
        if (const std::optional<Integer> v = eingabeZelle(z, t)) {
            ziel = *v;
            zelleGesetzt(z);
            return true;
        }
    return false;
}

QString fhrNote(const QString& ergebnis)
{
    QString note = text::trim(ergebnis);
    if (note.startsWith(QStringLiteral("FHR"), Qt::CaseInsensitive))
        note = text::trim(note.mid(3));
    return note;
}

FhrZahlen fhrZahlen()
{
    const GlobalsModule& g = globalsModule;
    FhrZahlen z{g.FHRT1, g.FHRT2, std::nullopt, fhrNote(g.FHRErgebn)};
    // A decimal comma or point: the grade's figure, whatever the spelling.
    QString zahl = z.sonst;
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text::isNumeric(zahl)) {
        z.zehntel = text::round(text::val(zahl) * 10.0);
        z.sonst.clear();
    }
    return z;
}

QString FachKurz(const QString& name)
{
    const QString l = text::left(name, 3);
    if (text::same(l, QStringLiteral("Pol")))
        return QStringLiteral("Pol./Ges./Wirtsch.");
    if (text::same(l, QStringLiteral("Dar")))
        return QStringLiteral("Darstell. Spiel");
    return name;
}
