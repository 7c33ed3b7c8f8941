#pragma once
// The program's shared state: the current year group and its subject list with the area
// boundaries, the one student's record (grade matrix, examinations, results), the hand-over
// between the Abitur and the FHR window, the print settings and the preferences. It is the
// only channel between the windows; every part of the program reads and writes it directly.
// Also the conversions between cell texts and stored values, and the list splitting.

#include "model/ergebnisse.h"
#include "platform/arrays.h"
#include "platform/text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Sentinels of the cell values. No valid grade (0 to 15) takes them.
constexpr Integer KeineNote = -100;          // no entry in a semester cell
constexpr Integer KeinWert = -1;             // an empty examination, entry or result field
constexpr Integer ZusatzVerzicht = -5;       // "-": the additional oral examination is waived
constexpr Integer ZusatzNichtMoeglich = -10; // "--": no additional oral examination possible

// How a course counts in Block 1, as its selection mark shows it.
constexpr Integer WertungKeine = 0;
constexpr Integer WertungEinfach = 1;
constexpr Integer WertungDoppelt = 2;

// The grade matrix and the windows hold at most this many subjects.
constexpr Integer MaxFaecher = 30;

// An entry that a window refuses as it stands (points above 15, or no number where one belongs),
// in a field that a calculation reads now. It never becomes the student's value, which keeps the
// one from before it; a field that nothing reads while it is hidden refuses nothing.
struct AbgewieseneEingabe {
    enum class Feld { Note, Erstdurchgang, Pruefung, Muendlich, Praktisch1, Praktisch2, Lernleistung, Stunden };
    Feld feld = Feld::Note;
    // The subject (Note, Erstdurchgang: 1 to 30) or the examination (1 to 4); 0 for the learning
    // achievement.
    Integer zeile = 0;
    // The semester (Note: 1 to 4), the first pass (Erstdurchgang: 5, 6) or the hours (Stunden: 7);
    // 0 else.
    Integer spalte = 0;
    // What the field holds.
    QString text;
    // Its line of the message, "Note fehlerhaft in: Deutsch".
    QString meldung;
    // The window it stands typed in (a SchuelerFenster); only compared, never followed.
    const void* fenster = nullptr;
};

// Where a value stands in the student's record: the field kind, the subject or examination and
// the column, numbered as in AbgewieseneEingabe.
struct Zelle {
    AbgewieseneEingabe::Feld feld = AbgewieseneEingabe::Feld::Note;
    Integer zeile = 0;
    Integer spalte = 0;
    auto operator<=>(const Zelle&) const = default;
};

// An FHR result as figures: Teil 1, Teil 2 and the grade in tenths ("2,0", "2.0" and "2" are 20);
// a grade that is no number ("---", none) by its text. A grade file may spell a result otherwise
// than the program writes it ("FHR 2,0 "): it is the same result while its figures are.
struct FhrZahlen {
    Integer teil1 = 0;
    Integer teil2 = 0;
    std::optional<Integer> zehntel;
    QString sonst; // the grade's text, only where it is no number
    bool operator==(const FhrZahlen&) const = default;
};

// One directive line of the preferences file: "#name value".
struct directiveClass {
    QString name; // lower case
    QString text;
};

// ---- What a calculation gave, beside its points
// The Block 1 formula E = (P * 40) / S as the calculation formed it, and how it counted each
// course: the result sheet prints this, never a sum of its own over the marks as they stand.
struct Block1Formel {
    Integer kurse = 0;                     // the courses counted, the special learning achievement not among them
    bool mitBL = false;                    // the special learning achievement counted in Block 1
    Integer P = 0;                         // the point sum, doubled courses twice
    Integer S = 0;                         // the divisor
    BoundedMatrix<Integer, 30, 4> wertung; // per subject and semester: WertungKeine, WertungEinfach, WertungDoppelt
};

// The record of the student's results beyond their points (AHRT1, AHRT2, PFErg, FHRT1, FHRT2,
// FHRErgebn, fhrFelder): only a calculation writes it, and it is emptied with the result it
// belongs to (model/ergebnisse.h). The windows show it; the calculations, the sheets and the
// grade file take it from here, never from a window's field.
struct ErgebnisSatz {
    // The formula behind the Block 1 points; none for points from a grade file, which keeps none.
    std::optional<Block1Formel> block1;
    // The special learning achievement's points in the Block 2 points (KeinWert: none).
    Integer lernleistungBlock2 = -1;
    // The courses the FHR result counted (columns 1-4 semesters, 5-6 first pass, in the codes of
    // Wertung), and the first semester of the pair the calculation took (0: none).
    BoundedMatrix<Integer, 30, 6> fhrWertung;
    Integer fhrSem1 = 0;
    // The Block 1 points, or the FHR result, are the sum of the courses the user marked (the
    // Σ button, „Eigene Auswahl summieren“), not an automatic calculation's: no press gives them
    // again, so while they hold they are work to keep (model/schueler_fenster.h).
    bool block1AusAuswahl = false;
    bool fhrAusAuswahl = false;
    // Why the FHR result is "---", in the sentences its calculation said it; empty for one that
    // passed.
    QStringList fhrGruende;
};

struct GlobalsModule {
    // Year group and subject list
    QString Jhrg;
    QStringList jg;
    QString Fachfolge;
    BoundedArray<QString, 35> Faechernam;
    Integer fachanzahl = 0;
    bool ok_faecher = false;
    Integer FSP = 0, NFS = 0, KUM = 0, GSW = 0, NTW = 0, SPO = 0;

    // Grade matrix: rows are subjects 1..30, columns 1-4 semesters, 5-6 first pass of a
    // repeated year, 7 weekly hours, 8-9 carried through the grade file, 10-12 level codes.
    BoundedMatrix<Integer, 30, 13> daten;
    // How the Abitur window's courses count per subject and semester 1-4 (WertungKeine,
    // WertungEinfach, WertungDoppelt), for the result sheet: a field without a grade counts nowhere.
    BoundedMatrix<Integer, 30, 8> Wertung;
    // The course marks as the Abitur window shows them, on every field, in the same codes: the
    // window that shows the student next shows them again.
    BoundedMatrix<Integer, 30, 4> abiturMarken;
    // What the FHR window chose for its calculation: the ticked pair boxes (0 to 5), the pair's
    // first semester, and the marks of its grade buttons (columns 1-4) and first-pass fields
    // (5-6) in the codes of Wertung (grey counts once, rose twice). Neither is in the grade file:
    // like the name, they go with the student from one window to the other.
    std::array<bool, 6> fhrPaar{};
    Integer fhrSem1 = 0;
    BoundedMatrix<Integer, 30, 6> fhrWertung;

    // Examinations 1..4
    BoundedArray<QString, 5> PF;
    BoundedArray<Integer, 5> PFs;
    BoundedArray<Integer, 5> PFm;
    BoundedArray<Integer, 5> PFErg;
    BoundedArray<QString, 5> PFPro;
    BoundedArray<Integer, 5> PFprkt1;
    BoundedArray<Integer, 5> PFprkt2;

    // Results and the special learning achievement
    Integer AHRT1 = 0;
    Integer AHRT2 = 0;
    QString AHRErgebn;
    Integer FHRT1 = 0;
    Integer FHRT2 = 0;
    QString FHRErgebn;
    // The inputs each result was computed from (model/ergebnisse.h); none while there is no
    // result that holds.
    std::optional<ErgebnisStand> standBlock1, standBlock2, standFhr;
    // The FHR result as the FHR window shows it (Teil 1, Teil 2, sum, grade), while it holds: a
    // window that shows the student next shows it again.
    QStringList fhrFelder;

    // ---- The calculations' record (only a calculation or a grade file writes it)
    ErgebnisSatz satz;

    QString BLThema;
    Integer BL = 0;
    Integer BLBlock = 0;

    // Student and options
    QString Name;
    QString Schulform;
    // The Abitur window's boxes "BIM" (the Hansa-Kolleg's rules, the arts area covered in Block 1)
    // and "Hansa-K." under the school form "HaK". The grade file does not keep them; they go with
    // the school form from one window to the other.
    bool bim = false;
    bool hansa = false;
    QString SpracheKernf;
    bool FrSpr2 = false;
    bool whl = false;
    bool nFrSpr = false;

    // The Block 1 points in AHRT1 come from a Block 1 calculation that failed, the Block 2 points
    // in AHRT2 from a Block 2 calculation that failed: they make no total (abitur/durchschnitt.h,
    // gesamtergebnis). Points from a grade file are neither passed nor failed (Ausgang::Unbekannt).
    // They travel with the student from one calculation window to the other.
    bool block1NichtBestanden = false;
    bool block2NichtBestanden = false;
    // The lamps of Block 1 and Block 2 (green: the block passed) as the calculations set them;
    // the Abitur window shows them, and a total stands only beside two green ones (blockstand).
    // They go with the student from one window to the other, as long as the block's result holds.
    bool lampe1Gruen = false;
    bool lampe2Gruen = false;

    // The grade files that this program run loaded or saved for the student now in the windows;
    // none for a student typed anew. Saving onto any other existing file asks first, so that one
    // student's file is never replaced by the next student's without a word.
    QStringList notendateien;
    // The subject lines of the grade file the student was loaded from whose subjects the year
    // group does not have, and that file. Their grades are not in the windows, so a save over
    // that file would drop the lines: it asks first.
    QStringList fremdeZeilen;
    QString fremdeZeilenDatei;
    // What the grade file the student was loaded from held in a cell as a text that no field
    // takes as its value ("1o", "3a"), by cell. Its value meanwhile is none (KeineNote, KeinWert,
    // 0 hours). The fields show the text as the file holds it, and refuse it as they refuse a
    // value above 15 from a file; a save writes it back as it stands. A value the field takes,
    // typed over it, ends it.
    std::map<Zelle, QString> dateiTexte;

    // Window hand-over and grade-file references (paths; empty = no file)
    bool zurueck = false;
    QString f;
    QString pfad;
    // The grade file whose load was refused last (no grade file, cut off, enciphered without the
    // key, a wrong key) or could not be read, until a load or save succeeds: the next open
    // dialog starts in its folder, where the user looks for it again.
    QString abgewieseneNotendatei;

    // What stands refused: the refused entries of the windows that show the student, as they
    // stand now (model/schueler_fenster.h). Every calculation, print, save and hand-over reads it
    // here, and each result's inputs take from it what that result reads. It is no part of the
    // record a SchuelerSicherung puts back: it follows the entries, and the student forgotten
    // refuses nothing.
    std::vector<AbgewieseneEingabe> abweisungen;

    // Printing and preview
    QString gThePrintSettings;
    bool gPrintOkay = false;
    Integer factor = 1;
    QString FontName;
    Integer FontSize = 0;
    Integer RaOb = 0;
    Integer RaLi = 0;
    Integer RaOb1 = 0;
    bool vorschau = false;

    // ---- Unsaved entries (model/schueler_fenster.h)
    // The student's entries as they stood when he was last loaded, saved or begun, in the form
    // schuelerEingabenFesthalten takes them; a load, another year group, the end of the program
    // (or of the system's session) and closing the last window that shows him ask before they drop
    // entries that differ from these.
    QByteArray gesicherteEingaben;
    // What the grade file held then of the results an own selection gives, as figures: the Block 1
    // points and the FHR result; none where the student had no such result that held.
    std::optional<Integer> gesicherterBlock1;
    std::optional<FhrZahlen> gesicherteFhr;
    // The course marks of the Abitur and the FHR window as they stood then, or as the window's
    // automatic calculation set them since: marks that differ are the user's own selection.
    BoundedMatrix<Integer, 30, 4> gesetzteAbiturMarken;
    BoundedMatrix<Integer, 30, 6> gesetzteFhrMarken;

    // Preferences and update check; element 0 of gDirectives holds no record.
    std::vector<std::shared_ptr<directiveClass>> gDirectives{nullptr};
    bool updatesuchen = false;
    bool start = false;
    QString DownloadPfad;
};

extern GlobalsModule globalsModule;

// The student is forgotten: every value of the student's record (grade matrix, marks,
// examinations, results, the special learning achievement, the core language and the options,
// the Block 1 outcome, the file loaded or saved for the student) becomes what an empty Abitur
// window hands over: no grade in any semester, the first pass of a repeated year included
// (KeineNote), no examination points, results or
// special learning achievement (KeinWert); the rest takes its start value. The name and the
// school form (with BIM) stay: the windows keep them when they are cleared, and a grade file always brings
// its own. Nothing stands refused any more: the windows that held the refused entries are emptied
// with it.
void vergissSchueler();
// A new student, as in a new program run: vergissSchueler, and no name and no school form (nor
// BIM).
void beginneNeuenSchueler();

// The student's record (everything vergissSchueler resets, the name and the school form with BIM) as it
// stands when made; zurueckholen() puts it back (but for what stands refused, which follows the
// entries). An action that copies a window into the shared
// state and then ends without effect (a save that was refused or cancelled) leaves the student
// as it was.
class SchuelerSicherung {
public:
    SchuelerSicherung();
    ~SchuelerSicherung();
    SchuelerSicherung(const SchuelerSicherung&) = delete;
    SchuelerSicherung& operator=(const SchuelerSicherung&) = delete;
    void zurueckholen() const;

private:
    std::unique_ptr<GlobalsModule> m_stand;
};

// The school form, the Abitur window's Hansa-Kolleg boxes and the repeated year as they stand
// when made, put back when it ends: a window that sets its boxes runs their handlers, which write
// these, while the student keeps his own.
class SchulformBleibt {
public:
    SchulformBleibt();
    ~SchulformBleibt();
    SchulformBleibt(const SchulformBleibt&) = delete;
    SchulformBleibt& operator=(const SchulformBleibt&) = delete;

private:
    QString m_schulform;
    bool m_bim, m_hansa, m_whl;
};

// Number of subject rows the grade matrix and the windows use: fachanzahl, at most 30.
inline Integer faecherZeilen()
{
    return std::min<Integer>(std::max<Integer>(globalsModule.fachanzahl, 0), MaxFaecher);
}

// The school form as every reader treats it: "AGy" or "HaK" (any letter case), else "Gy",
// the empty text included.
QString effektiveSchulform();

// Entry text to value: "" -> KeinWert, "--" -> ZusatzNichtMoeglich, "-" -> ZusatzVerzicht,
// a number -> its whole value, anything else -> 0.
Integer note1(const QString& t);
// Value to entry text, the inverse of note1 for the sentinels.
QString note2(Integer v);
// Stored value (as text) to print text: empty for KeineNote, else the absolute value.
QString note3(const QString& t);
// Grade-file field to value: a number -> its whole value, anything else -> KeineNote.
Integer note4(const QString& t);
// Semester cell to grid text: empty below -20, else the absolute value.
QString note5(Integer v);

// What a points field's text gives the student (a grade, an examination's written, practical or
// oral mark, the learning achievement's points): the empty text gives leer, digits alone their
// value of 0 to 15 points, and an oral field (zusatz) also takes "-" and "--". Anything else is
// refused (nothing): points above 15 and every text with another character in it, so that no
// figure is ever taken from the digits of "1o" or "o9". One rule for what is typed, pasted or
// brought by a grade file, in both windows.
std::optional<Integer> eingabePunkte(const QString& t, Integer leer, bool zusatz = false);
// What a weekly-hours field's text gives the student: the empty text none (0), digits alone their
// number; anything else is refused (nothing), so that "3a" is never 3 hours nor "a4" none.
std::optional<Integer> eingabeStunden(const QString& t);
// The value of cell z's empty field: no hours (0), no grade (KeineNote), no examination mark or
// learning achievement (KeinWert).
Integer zellenLeer(const Zelle& z);
// The one rule for the field of cell z: eingabeStunden for the hours, else eingabePunkte with
// the field's empty value (KeineNote for the grades, KeinWert else) and, in an oral field, the
// dashes.
std::optional<Integer> eingabeZelle(const Zelle& z, const QString& t);
// What a grade file's cell gives cell z: a whole number as the file writes it ("12", "-100"; for
// the hours no sign), and a text the field's rule takes, with the value the field gives it (the
// empty text, "-" and "--" in an oral cell); nothing for any other text, which the rule refuses
// ("1o", "3a", "11.5", "+4").
std::optional<Integer> dateiWert(const Zelle& z, const QString& t);
// The text the field of cell z shows for the student's value wert: the text the grade file held
// there while it stands (dateiTexte), else the value's text (note5 for the grades, the hours
// above 0, note2 else).
QString zellenText(const Zelle& z, Integer wert);
// The field of cell z gave the student a value it takes: what the grade file held there is gone.
void zelleGesetzt(const Zelle& z);
// A field's entry into the student's value ziel of cell z: text, or else the first of vorher (the
// texts where the user's entries over it began, the newest first) that the rule takes, and
// what the grade file held there is gone. A refused entry never becomes his value, so that half of one (the "1" of
// "19") never does: when both are refused, ziel and the file's text stay, and the answer is false.
bool zelleUebernehmen(const Zelle& z, const QString& text, const QStringList& vorher, Integer& ziel);

// The grade of an FHR result text (FHRErgebn, "FHR2,0") as the FHR window shows it: what follows
// "FHR" (in any letter case), without blanks at its ends.
QString fhrNote(const QString& ergebnis);
// The shared student's FHR result (FHRT1, FHRT2 and the grade of FHRErgebn) as figures.
FhrZahlen fhrZahlen();

// Splits s at sep into arr(1)..arr(n), each field trimmed; an empty last field is dropped
// once. Fields beyond the array's upper bound raise OutOfBoundsException after the fields
// that fit were written and n holds the full field count.
template <std::size_t U> void zerlege(const QString& s, const QString& sep, BoundedArray<QString, U>& arr, Integer& n)
{
    const QStringList parts = sep.isEmpty() ? QStringList{s} : s.split(sep, Qt::KeepEmptyParts, Qt::CaseSensitive);
    n = parts.size();
    for (Integer i = 1; i <= n; ++i)
        arr[i] = text::trim(parts[static_cast<qsizetype>(i - 1)]);
    if (arr[n].isEmpty())
        n = n - 1;
}

// Short print form of a full subject name.
QString FachKurz(const QString& name);
