#pragma once
// Both calculation windows open at once show one live student: the fixture that drives a road of
// steps through them, side by side or one at a time as a fresh run, and checks after every step
// that each result a window shows is what a fresh calculation of the inputs it shows gives.

#include "frische_rechnung.h"
#include "schuelerfolge.h"

#include "app/app.h"
#include "model/schueler_fenster.h"
#include "model/subjects.h"
#include "platform/ui/pictures.h"
#include "shell/kursmarken.h"
#include "support/aufzeichnung.h"

#include <QAccessible>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QMenu>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>

namespace {

enum class Wo { Abitur, FHR };

// Both windows side by side, or one at a time as a fresh run.
enum class Art { Nebeneinander, Einzeln };

struct Schritt {
    Wo wo;
    QString text; // what the step does, for the report
    // Runs the step in the window wo (open); answers the lines it leaves behind, if any.
    std::function<QStringList()> tun;
};

using Strecke = std::vector<Schritt>;

QString hashVon(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
}

QString hashVon(const QImage& bild)
{
    return hashVon(QByteArray(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes()));
}

void tippe(QLineEdit& feld, const QString& text)
{
    feld.selectAll();
    if (text.isEmpty())
        feld.del();
    else
        QTest::keyClicks(&feld, text);
}

void kreuze(QCheckBox& box)
{
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
}

// What a window shows of the student: the entries of every row and field, both windows' own
// (no marks, lamps or results, which a fresh run shows as a window opened anew shows them).
QStringList abiturEintraege(AHRDaten& w)
{
    QStringList z;
    z << w.SchName().text() << w.Schluessel().text();
    z << QStringLiteral("Form %1%2%3").arg(w.Abend().value()).arg(w.Hansa().value()).arg(w.BIM().value());
    for (int r = 0; r < int(faecherZeilen()); ++r) {
        // Hours of 0 show as an empty field once the window is filled anew: both mean none.
        QString zeile =
            QStringLiteral("%1 %2 %3:").arg(r).arg(pictureText(w.Niv(r).backdrop())).arg(w.wost(r).text().toInt());
        for (int k = 1; k <= 4; ++k)
            zeile += QLatin1Char(' ') + w.N(r, k).text();
        z << zeile;
    }
    // A chooser filled from the shared state writes no blank after the code's colon; its menu rows do.
    const auto fach = [](const BevelButton& b) {
        return b.caption().replace(QStringLiteral(": "), QStringLiteral(":"));
    };
    for (int j = 0; j < 4; ++j)
        z << QStringLiteral("PF%1 %2 %3 %4 %5 %6")
                 .arg(j)
                 .arg(fach(w.PFFach(j)), w.Ps(j).text(), w.Pm(j).text(), w.PG(j).text())
                 .arg(w.prof(j).Value());
    z << QStringLiteral("Kernfach %1 BLL \"%2\" %3 %4%5")
             .arg(fach(w.Fremdspr()), w.BLLThema().text(), w.BLLPunkte().text())
             .arg(w.BLLBl1().Value())
             .arg(w.BLLBl2().Value());
    return z;
}

QStringList fhrEintraege(FHRDaten& f)
{
    QStringList z;
    z << f.SchName1().text() << f.Schluessel().text();
    z << QStringLiteral("Form %1%2 %3").arg(f.Abend().value()).arg(f.Hansa().value()).arg(f.wiederholung().value());
    for (int r = 0; r < int(faecherZeilen()); ++r)
        z << QStringLiteral("%1 %2 %3 %4: %5 %6 %7 %8 / %9 %10")
                 .arg(r)
                 .arg(pictureText(f.niv(r).backdrop()), pictureText(f.niv(r + 30).backdrop()),
                      pictureText(f.nivW(r).backdrop()), f.NS1(r).caption(), f.NS2(r).caption(), f.NS3(r).caption(),
                      f.NS4(r).caption(), f.SW1(r).text())
                 .arg(f.SW2(r).text());
    return z;
}

// What the open windows show, the Abitur window's first.
inline QStringList offeneFenster()
{
    QStringList z;
    if (AHRDaten* w = AHRDaten::existing())
        z << windowState(*w);
    if (FHRDaten* f = FHRDaten::existing())
        z << windowState(*f);
    return z;
}

// The system's session as it ends (logging off): it lets the program ask, and counts how often
// the program asks it to stop.
struct Abmeldung : Sitzungsende {
    int abgebrochen = 0;
    bool darfFragen() override { return true; }
    void abbrechen() override { ++abgebrochen; }
};

// Whether a hidden field of the window holds an entry it would refuse if it were shown.
inline bool verborgenAbgewiesen(const AHRDaten& w)
{
    for (int j = 0; j < 4; ++j)
        for (const TextField* feld : {&w.Ps(j), &w.Pm(j), &w.prkt1(j), &w.prkt2(j)})
            if (feld->isHidden() && frisch::ungueltig(feld->text(), feld == &w.Pm(j)))
                return true;
    return false;
}

inline bool verborgenAbgewiesen(const FHRDaten& f)
{
    for (int r = 0; r < int(faecherZeilen()); ++r)
        for (const TextField* feld : {&f.SW1(r), &f.SW2(r)})
            if (feld->isHidden() && frisch::ungueltig(feld->text()))
                return true;
    return false;
}

// Whether a shown field of the window holds what it cannot take: points above 15, or no number
// (in an oral field also "-" and "--" are taken), hours that are no number.
inline bool zeigtUngueltiges(const AHRDaten& w)
{
    const auto ungueltig = [](const TextField& feld, bool zusatz) {
        return !feld.isHidden() && frisch::ungueltig(feld.text(), zusatz);
    };
    for (int r = 0; r < int(faecherZeilen()); ++r) {
        for (int k = 1; k <= 4; ++k)
            if (ungueltig(w.N(r, k), false))
                return true;
        if (!w.wost(r).isHidden() && frisch::stundenUngueltig(w.wost(r).text()))
            return true;
    }
    for (int j = 0; j < 4; ++j)
        if (ungueltig(w.Ps(j), false) || ungueltig(w.prkt1(j), false) || ungueltig(w.prkt2(j), false) ||
            ungueltig(w.Pm(j), true))
            return true;
    return ungueltig(w.BLLPunkte(), false);
}

inline bool zeigtUngueltiges(const FHRDaten& f)
{
    for (int r = 0; r < int(faecherZeilen()); ++r) {
        for (const BevelButton* b : {&f.NS1(r), &f.NS2(r), &f.NS3(r), &f.NS4(r)})
            if (frisch::ungueltig(b->caption()))
                return true;
        for (const TextField* feld : {&f.SW1(r), &f.SW2(r)})
            if (!feld->isHidden() && frisch::ungueltig(feld->text()))
                return true;
    }
    return false;
}

// What stands refused stands in a window: a window refuses an entry exactly while a shown field
// holds one it cannot take.
inline QStringList abweisungOhneEintrag()
{
    QStringList u;
    if (const AHRDaten* w = AHRDaten::existing(); w && w->abgewiesen().isEmpty() == zeigtUngueltiges(*w))
        u << QStringLiteral("Abitur-Fenster: abgewiesen \"%1\"").arg(w->abgewiesen());
    if (const FHRDaten* f = FHRDaten::existing(); f && f->abgewiesen().isEmpty() == zeigtUngueltiges(*f))
        u << QStringLiteral("FHR-Fenster: abgewiesen \"%1\"").arg(f->abgewiesen());
    return u;
}

// A file loaded brings its results: the shared student holds them right after the load.
inline QStringList dateiErgebnisseFehlen(const QString& pfad)
{
    const QStringList zeilen = QString::fromUtf8(inhalt(pfad)).split(QLatin1Char('\n'));
    const QString inDatei = frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")).mid(1, 2).join(QLatin1Char(';')) +
                            QLatin1Char(' ') +
                            frisch::ergebniszeile(zeilen, QStringLiteral("FHR")).mid(0, 3).join(QLatin1Char(';'));
    const GlobalsModule& g = globalsModule;
    const QString geladen =
        note2(g.AHRT1) + QLatin1Char(';') + note2(g.AHRT2) + QLatin1Char(' ') + frisch::geladen().fhrZeile;
    if (geladen == inDatei)
        return {};
    return {QStringLiteral("geladen %1, die Datei hat %2").arg(geladen, inDatei)};
}

class BeideFenster : public Fensterwege {
protected:
    // The result fields as the windows show them: Block 1, Block 2, total and average; Teil 1,
    // Teil 2, sum and grade.
    static QStringList abiturErgebnis(const AHRDaten& w)
    {
        return {w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()};
    }
    static QStringList fhrErgebnis(const FHRDaten& f)
    {
        return {f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text()};
    }
    static AHRDaten& abiturFenster() { return *AHRDaten::existing(); }
    static FHRDaten& fhrFensterOffen() { return *FHRDaten::existing(); }

    // The preview of the FHR sheet through its print button: the number of pages (0 when refused,
    // the messages then in ui).
    int fhrVorschau()
    {
        clearPreviewPage();
        ui.clear();
        klicke(fhr().AutoButton3());
        const int seiten = int(previewPages().size());
        clearPreviewPage();
        return seiten;
    }
    // The same for the Abitur sheet chosen with print choice blatt (1 to 3).
    int abiturVorschau(int blatt)
    {
        AHRDaten& w = abitur();
        QApplication::setActiveWindow(&w);
        klicke(w.RB(blatt));
        clearPreviewPage();
        ui.clear();
        klicke(w.AutoButton3());
        const int seiten = int(previewPages().size());
        clearPreviewPage();
        return seiten;
    }

    void SetUp() override
    {
        Fensterwege::SetUp();
        ASSERT_TRUE(ablage.isValid());
        ASSERT_TRUE(eigenwillige.isValid());
        ASSERT_NO_FATAL_FAILURE(legeKurzjahrgangAn());
        // The example students as another program or an editor may leave them.
        for (const Schueler* s : {&kLena, &kMurat, &kJana}) {
            QFile datei(eigenwillige.filePath(s->datei));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(eigenwillig(s->datei, AlleEigenheiten));
        }
    }

    // Runs the road from a new start; the lines it leaves behind, step by step.
    QStringList fahre(const Strecke& weg, Art art)
    {
        neuerLauf();
        katalogZurueck();
        QDir(ablage.path()).removeRecursively();
        QDir().mkpath(ablage.path());
        oeffneAbitur(Fensterwege::Weg::Startfenster);
        if (art == Art::Nebeneinander)
            oeffneFhr(Fensterwege::Weg::Menue);
        ui.clear();
        abiturArt = fhrArt = frisch::Herkunft::Offen;
        block2Gerechnet = false;
        ausDatei = {};
        gesichert = Gesichert{};
        QStringList spur;
        for (std::size_t i = 0; i < weg.size(); ++i) {
            const Schritt& s = weg[i];
            // A step taken in one window while the other refuses an entry: with both open, the
            // refusal stands and refuses the step's save, calculation or print; the fresh run has
            // closed that window on its way and knows no refusal, and shows the value from before
            // the refused entry when it comes back. Such steps, and the steps in that window until
            // the entry is corrected, are not compared; the both-open run tells which they are.
            if (art == Art::Nebeneinander) {
                SchuelerFenster* abitur = AHRDaten::existing();
                SchuelerFenster* fhrFenster = FHRDaten::existing();
                const bool abiturAbgewiesen = abitur && !abitur->abgewiesen().isEmpty();
                const bool fhrAbgewiesen = fhrFenster && !fhrFenster->abgewiesen().isEmpty();
                // A refused entry in a field that is hidden refuses nothing while it is, but
                // stays in its window (shown again, it refuses again): the fresh run has lost it
                // once it left that window.
                const bool abiturVerborgen = abitur && verborgenAbgewiesen(abiturFenster());
                const bool fhrVerborgen = fhrFenster && verborgenAbgewiesen(fhrFensterOffen());
                if (!abiturAbgewiesen && !abiturVerborgen)
                    verlassenMitAbweisung[0] = false;
                if (!fhrAbgewiesen && !fhrVerborgen)
                    verlassenMitAbweisung[1] = false;
                const bool andererAbgewiesen = s.wo == Wo::Abitur ? fhrAbgewiesen : abiturAbgewiesen;
                const bool andererVerborgen = s.wo == Wo::Abitur ? fhrVerborgen : abiturVerborgen;
                if (andererAbgewiesen || andererVerborgen)
                    verlassenMitAbweisung[s.wo == Wo::Abitur ? 1 : 0] = true;
                if (andererAbgewiesen || verlassenMitAbweisung[s.wo == Wo::Abitur ? 0 : 1])
                    unvergleichbar.insert(i);
            }
            const bool vergleichbar = !unvergleichbar.count(i);
            if (art == Art::Nebeneinander) {
                // A window a switch button closed opens again beside the other, from the menu.
                if (s.wo == Wo::FHR && !FHRDaten::existing())
                    oeffneFhr(Fensterwege::Weg::Menue);
                else if (s.wo == Wo::Abitur && !AHRDaten::existing())
                    oeffneAbitur(Fensterwege::Weg::Menue);
                ui.clear();
            } else {
                // The fresh run moves with the switch buttons; what the switch says is not the step's.
                if (s.wo == Wo::FHR && !FHRDaten::existing())
                    zumFhr();
                else if (s.wo == Wo::Abitur && !AHRDaten::existing())
                    zurueck();
                ui.clear();
            }
            QApplication::setActiveWindow(s.wo == Wo::Abitur ? static_cast<QWidget*>(&abitur())
                                                             : static_cast<QWidget*>(&fhr()));
            const QString kopf =
                (vergleichbar ? QString() : QStringLiteral("~")) + QStringLiteral("%1 %2: ").arg(i).arg(s.text);
            const std::vector<AbgewieseneEingabe> stehend = stehendeEingaben(s);
            for (const QString& zeile : s.tun())
                spur << kopf + zeile;
            for (const QString& fehler : stehendVerloren(stehend))
                verletzungen << kopf + fehler;
            for (const RecordingUi::Call& c : ui.calls)
                if (c.kind == QStringLiteral("message") || c.kind == QStringLiteral("ask"))
                    spur << kopf + c.kind + QLatin1Char(' ') + c.text;
            ui.clear();
            ui.answers.clear();
            ui.paths.clear();
            // What the window that took the step shows of the student; after a switch, the other.
            const bool abiturZeigt = AHRDaten::existing() && (s.wo == Wo::Abitur || !FHRDaten::existing());
            const QStringList eintraege = abiturZeigt            ? abiturEintraege(abitur())
                                          : FHRDaten::existing() ? fhrEintraege(fhr())
                                                                 : QStringList{};
            for (const QString& zeile : eintraege)
                spur << kopf + zeile;
            // Every result either window shows holds for the inputs it shows.
            const QString lauf =
                art == Art::Nebeneinander ? QStringLiteral("beide offen, ") : QStringLiteral("frisch, ");
            if (AHRDaten* w = AHRDaten::existing())
                for (const QString& f : frisch::abiturFehler(*w, abiturArt, block2Gerechnet, ausDatei))
                    verletzungen << lauf + kopf + QStringLiteral("Abitur-Fenster: ") + f;
            if (FHRDaten* f = FHRDaten::existing())
                for (const QString& fehler : frisch::fhrFehler(*f, fhrArt, ausDatei))
                    verletzungen << lauf + kopf + QStringLiteral("FHR-Fenster: ") + fehler;
            for (const QString& fehler : abweisungOhneEintrag())
                verletzungen << lauf + kopf + fehler;
        }
        return spur;
    }

    // The entries that stand refused in the window the step s is not taken in, where the step
    // must leave them standing: every step but a load, "Alles löschen" and another year group,
    // which end them.
    static std::vector<AbgewieseneEingabe> stehendeEingaben(const Schritt& s)
    {
        const bool endet =
            (s.text.startsWith(QStringLiteral("lädt")) && !s.text.contains(QStringLiteral("abbrechen"))) ||
            s.text == QStringLiteral("Alles löschen") || s.text.startsWith(QStringLiteral("anderer Jahrgang"));
        const void* anderes = s.wo == Wo::Abitur
                                  ? static_cast<const void*>(static_cast<SchuelerFenster*>(FHRDaten::existing()))
                                  : static_cast<const void*>(static_cast<SchuelerFenster*>(AHRDaten::existing()));
        std::vector<AbgewieseneEingabe> stehend;
        if (!endet && anderes)
            for (const AbgewieseneEingabe& a : globalsModule.abweisungen)
                if (a.fenster == anderes)
                    stehend.push_back(a);
        return stehend;
    }
    // Each of those that is gone from its window, which is still open.
    static QStringList stehendVerloren(const std::vector<AbgewieseneEingabe>& stehend)
    {
        QStringList verloren;
        for (const AbgewieseneEingabe& a : stehend) {
            const bool offen = a.fenster == static_cast<SchuelerFenster*>(AHRDaten::existing()) ||
                               a.fenster == static_cast<SchuelerFenster*>(FHRDaten::existing());
            const bool steht = std::any_of(globalsModule.abweisungen.begin(), globalsModule.abweisungen.end(),
                                           [&a](const AbgewieseneEingabe& b) {
                                               return b.fenster == a.fenster && b.feld == a.feld &&
                                                      b.zeile == a.zeile && b.spalte == a.spalte && b.text == a.text;
                                           });
            if (offen && !steht)
                verloren << QStringLiteral("die abgewiesene Eingabe \"%1\" (%2) ist im anderen Fenster verloren")
                                .arg(a.text, a.meldung);
        }
        return verloren;
    }

    // The lines in which the side-by-side run differs from the fresh one; empty when they agree.
    // Also the results either run showed that a fresh calculation does not give.
    QStringList abweichung(const Strecke& weg)
    {
        verletzungen.clear();
        unvergleichbar.clear();
        verlassenMitAbweisung = {false, false};
        const auto verglichen = [](QStringList spur) {
            spur.removeIf([](const QString& zeile) { return zeile.startsWith(QLatin1Char('~')); });
            return spur;
        };
        const QStringList nebeneinander = verglichen(fahre(weg, Art::Nebeneinander));
        const QStringList einzeln = verglichen(fahre(weg, Art::Einzeln));
        QStringList u = verletzungen.mid(0, 6);
        for (qsizetype i = 0; i < std::max(nebeneinander.size(), einzeln.size()) && u.size() < 6; ++i) {
            const QString x = i < nebeneinander.size() ? nebeneinander[i] : QStringLiteral("(nichts)");
            const QString y = i < einzeln.size() ? einzeln[i] : QStringLiteral("(nichts)");
            if (x != y)
                u << QStringLiteral("beide offen: %1\n  frisch:      %2").arg(x, y);
        }
        return u;
    }

    // The shortest road found by leaving steps out that still differs.
    Strecke kuerze(Strecke weg)
    {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (std::size_t i = 0; i < weg.size(); ++i) {
                Strecke ohne = weg;
                ohne.erase(ohne.begin() + std::ptrdiff_t(i));
                if (!abweichung(ohne).isEmpty()) {
                    weg = std::move(ohne);
                    weiter = true;
                    break;
                }
            }
        }
        return weg;
    }

    static QString beschreibe(const Strecke& weg)
    {
        QStringList t;
        for (const Schritt& s : weg)
            t << (s.wo == Wo::Abitur ? QStringLiteral("AHR: ") : QStringLiteral("FHR: ")) + s.text;
        return t.join(QStringLiteral("\n  "));
    }

    void pruefe(const Strecke& weg, const QString& name)
    {
        const QStringList u = abweichung(weg);
        EXPECT_EQ(u, QStringList{}) << name.toStdString() << "\n  " << beschreibe(weg).toStdString();
    }

    // ---- The steps

    // What the grade file of the student holds of the results an own selection gives: the Block 1
    // points and the FHR line, as the file last loaded or saved has them.
    struct Gesichert {
        QString block1;
        QString fhrZeile;
    };
    static Gesichert gesichertIn(const QByteArray& datei)
    {
        const QStringList zeilen = QString::fromUtf8(datei).split(QLatin1Char('\n'));
        return {frisch::ergebniszeile(zeilen, QStringLiteral("Abitur")).value(1),
                frisch::ergebniszeile(zeilen, QStringLiteral("FHR")).mid(0, 3).join(QLatin1Char(';'))};
    }

    // A load in the window wo, the question answered with antwort: the example student's file, or
    // (eigen) the same student as another program may have left him. Right after a load nothing
    // is unsaved and the file's results hold; a load kept back by "Abbrechen" changes nothing.
    Schritt laden(Wo wo, const QString& datei, bool eigen = false, DialogButton antwort = DialogButton::Alternate)
    {
        const QString text = QStringLiteral("lädt ") + datei + (eigen ? QStringLiteral(" (eigenwillig)") : QString()) +
                             (antwort == DialogButton::Cancel ? QStringLiteral(", fragt es, abbrechen") : QString());
        return {wo, text, [this, wo, datei, eigen, antwort] {
                    // Without a key: a key in the field asks for an enciphered file.
                    if (!(wo == Wo::Abitur ? abitur().Schluessel() : fhr().Schluessel()).text().isEmpty())
                        return QStringList{};
                    const QString pfad = (eigen ? eigenwillige.path() : kBeispiele) + QLatin1Char('/') + datei;
                    ui.paths.push_back(pfad);
                    // Entries typed since the last load or save are given up, as the road means to;
                    // or kept.
                    ui.answers = {antwort};
                    const QStringList vorher = (wo == Wo::Abitur ? windowState(abitur()) : windowState(fhr()));
                    klicke(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten());
                    const bool gefragt = ui.answers.empty();
                    if (gefragt && antwort == DialogButton::Cancel) {
                        if ((wo == Wo::Abitur ? windowState(abitur()) : windowState(fhr())) != vorher)
                            verletzungen << QStringLiteral("„Abbrechen“ hat den Schüler geändert");
                        ui.paths.clear();
                        return QStringList{};
                    }
                    nachDemLaden(pfad);
                    return QStringList{};
                }};
    }
    // The plain file the last save wrote, loaded again: its figures count for what it says (a
    // failed Block 2 among them), no more.
    Schritt wiederLaden(Wo wo)
    {
        return {wo, QStringLiteral("lädt die zuletzt gespeicherte Datei"), [this, wo] {
                    QDirIterator it(ablage.path(), {QStringLiteral("*.txt")}, QDir::Files);
                    if (!it.hasNext() ||
                        !(wo == Wo::Abitur ? abitur().Schluessel() : fhr().Schluessel()).text().isEmpty())
                        return QStringList{};
                    const QString pfad = it.next();
                    ui.paths.push_back(pfad);
                    ui.answers = {DialogButton::Alternate};
                    klicke(wo == Wo::Abitur ? abitur().LadeDaten() : fhr().LadeDaten());
                    nachDemLaden(pfad);
                    return QStringList{};
                }};
    }
    // What every load of pfad leaves: the file's results in the shared student, no calculation of
    // this sitting behind the points shown, nothing unsaved.
    void nachDemLaden(const QString& pfad)
    {
        abiturArt = fhrArt = frisch::Herkunft::Offen;
        block2Gerechnet = false;
        ausDatei = frisch::geladen();
        gesichert = gesichertIn(inhalt(pfad));
        verletzungen << dateiErgebnisseFehlen(pfad);
        // A click into the name field of each open window: each reads back what it shows, as after
        // any event of the user's.
        if (AHRDaten* w = AHRDaten::existing())
            klicke(w->SchName());
        if (FHRDaten* f = FHRDaten::existing())
            klicke(f->SchName1());
        if (ungesicherteEingaben())
            verletzungen << QStringLiteral("gleich nach dem Laden ungesichert");
    }
    static Schritt note(const QString& fach, int k, const QString& punkte)
    {
        return {Wo::Abitur, QStringLiteral("Note %1 S%2 = \"%3\"").arg(fach).arg(k).arg(punkte), [fach, k, punkte] {
                    tippe(abitur().N(zeile(fach), k), punkte);
                    return QStringList{};
                }};
    }
    static Schritt pruefung(int j, const QString& punkte)
    {
        return {Wo::Abitur, QStringLiteral("Prüfung %1 = \"%2\"").arg(j + 1).arg(punkte), [j, punkte] {
                    tippe(abitur().Ps(j), punkte);
                    return QStringList{};
                }};
    }
    static Schritt muendlich(int j, const QString& punkte)
    {
        return {Wo::Abitur, QStringLiteral("mündlich %1 = \"%2\"").arg(j + 1).arg(punkte), [j, punkte] {
                    tippe(abitur().Pm(j), punkte);
                    return QStringList{};
                }};
    }
    // An examination subject (j 0 to 3) or, with j = -1, the core foreign language; an empty
    // code chooses the chooser's first, empty entry.
    static Schritt fachWahl(int j, const QString& fach)
    {
        return {Wo::Abitur,
                (j < 0 ? QStringLiteral("Kernfach") : QStringLiteral("%1.PF").arg(j + 1)) + " " +
                    (fach.isEmpty() ? QStringLiteral("(leer)") : fach),
                [j, fach] {
                    BevelButton& wahl = j < 0 ? abitur().Fremdspr() : abitur().PFFach(j);
                    if (fach.isEmpty())
                        wahl.menu()->actions().at(0)->trigger();
                    else
                        waehle(wahl, fach);
                    return QStringList{};
                }};
    }
    static Schritt profil(int j)
    {
        return {Wo::Abitur, QStringLiteral("Profil %1").arg(j + 1), [j] {
                    klicke(abitur().prof(j));
                    return QStringList{};
                }};
    }
    // The special learning achievement: its topic and points, and the block it counts in (1, 2).
    static Schritt lernleistung(const QString& thema, const QString& punkte, int block)
    {
        return {Wo::Abitur, QStringLiteral("Lernleistung \"%1\" %2 Block %3").arg(thema, punkte).arg(block),
                [thema, punkte, block] {
                    AHRDaten& w = abitur();
                    tippe(w.BLLThema(), thema);
                    tippe(w.BLLPunkte(), punkte);
                    if (!(block == 1 ? w.BLLBl1() : w.BLLBl2()).Value())
                        klicke(block == 1 ? w.BLLBl1() : w.BLLBl2());
                    return QStringList{};
                }};
    }
    static Schritt stunden(const QString& fach, const QString& zahl)
    {
        return {Wo::Abitur, QStringLiteral("Wochenstunden %1 = \"%2\"").arg(fach, zahl), [fach, zahl] {
                    tippe(abitur().wost(zeile(fach)), zahl);
                    return QStringList{};
                }};
    }
    static Schritt niveauAbitur(const QString& fach)
    {
        return {Wo::Abitur, QStringLiteral("Niveau %1").arg(fach), [fach] {
                    klicke(abitur().Niv(zeile(fach)));
                    return QStringList{};
                }};
    }
    // The FHR window's balls: semesters 1/2 (true) or 3/4.
    static Schritt niveauFhr(const QString& fach, bool ersteKugel)
    {
        return {Wo::FHR, QStringLiteral("Kugel %1 S%2").arg(fach, ersteKugel ? "1/2" : "3/4"), [fach, ersteKugel] {
                    klicke(fhr().niv(zeile(fach) + (ersteKugel ? 0 : 30)));
                    return QStringList{};
                }};
    }
    static Schritt name(Wo wo, const QString& text)
    {
        return {wo, QStringLiteral("Name \"%1\"").arg(text), [wo, text] {
                    tippe(wo == Wo::Abitur ? abitur().SchName() : fhr().SchName1(), text);
                    return QStringList{};
                }};
    }
    static Schritt schluessel(Wo wo, const QString& text)
    {
        return {wo, QStringLiteral("Schlüssel \"%1\"").arg(text), [wo, text] {
                    tippe(wo == Wo::Abitur ? abitur().Schluessel() : fhr().Schluessel(), text);
                    return QStringList{};
                }};
    }
    // 0 Abendgymnasium, 1 Hansa-Kolleg, 2 BIM (Abitur window only).
    static Schritt schulform(Wo wo, int box)
    {
        return {wo, QStringLiteral("Schulform-Kästchen %1").arg(box), [wo, box] {
                    if (wo == Wo::Abitur)
                        kreuze(box == 0 ? abitur().Abend() : box == 1 ? abitur().Hansa() : abitur().BIM());
                    else
                        kreuze(box == 0 ? fhr().Abend() : fhr().Hansa());
                    return QStringList{};
                }};
    }
    static Schritt wiederholung()
    {
        return {Wo::FHR, QStringLiteral("Wiederholung"), [] {
                    kreuze(fhr().wiederholung());
                    return QStringList{};
                }};
    }
    // A first-pass grade; only where the repeated year shows the field.
    static Schritt erstdurchgang(const QString& fach, int spalte, const QString& punkte)
    {
        return {Wo::FHR, QStringLiteral("1. Durchgang %1 %2 = \"%3\"").arg(fach).arg(spalte).arg(punkte),
                [fach, spalte, punkte] {
                    TextField& feld = spalte == 1 ? fhr().SW1(zeile(fach)) : fhr().SW2(zeile(fach));
                    if (!feld.isHidden())
                        tippe(feld, punkte);
                    return QStringList{};
                }};
    }
    static Schritt erstdurchgangNiveau(const QString& fach)
    {
        return {Wo::FHR, QStringLiteral("Kugel 1. Durchgang %1").arg(fach), [fach] {
                    Canvas& kugel = fhr().nivW(zeile(fach));
                    if (!kugel.isHidden())
                        klicke(kugel);
                    return QStringList{};
                }};
    }
    // Block 1 and Block 2; with a sheet (0 to 2) previewed from that state.
    Schritt rechneAbitur(std::optional<int> blatt = std::nullopt)
    {
        return {
            Wo::Abitur, QStringLiteral("Block 1, Block 2") + (blatt ? QStringLiteral(", Blatt %1").arg(*blatt) : ""),
            [this, blatt] {
                AHRDaten& w = abitur();
                klicke(w.BerMax());
                abiturArt = frisch::Herkunft::Auto;
                klicke(w.BerPruef());
                block2Gerechnet = true;
                QStringList z{QStringLiteral("Ergebnis %1 | %2 | %3 | %4 | %5 %6")
                                  .arg(w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text())
                                  .arg(int(AHRDaten::lampe(w.Canvas22())))
                                  .arg(int(AHRDaten::lampe(w.CanvasPr())))};
                // Every Block 1 is held to the result sheet it would print, whichever sheet follows.
                verletzungen << frisch::kladdeFehler(w);
                if (blatt) {
                    klicke(w.RB(*blatt));
                    klicke(w.AutoButton3());
                    for (const QImage* p : previewPages())
                        z << QStringLiteral("Seite ") + hashVon(*p);
                    clearPreviewPage();
                }
                return z;
            }};
    }
    // Only "Block 1 : Kurse", or only "Block 2 : Prüfungen".
    Schritt nurBlock(int block)
    {
        return {Wo::Abitur, QStringLiteral("nur Block %1").arg(block), [this, block] {
                    AHRDaten& w = abitur();
                    if (block == 1) {
                        klicke(w.BerMax());
                        abiturArt = frisch::Herkunft::Auto;
                        verletzungen << frisch::kladdeFehler(w);
                    } else {
                        klicke(w.BerPruef());
                        block2Gerechnet = true;
                    }
                    return QStringList{
                        QStringLiteral("Ergebnis %1 | %2 | %3 | %4 | %5 %6")
                            .arg(w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text())
                            .arg(int(AHRDaten::lampe(w.Canvas22())))
                            .arg(int(AHRDaten::lampe(w.CanvasPr())))};
                }};
    }
    // A click on a semester-pair box (0 to 5) without "FHR-Abschluss".
    static Schritt paarKaestchen(int box)
    {
        return {Wo::FHR, QStringLiteral("Semester-Kästchen %1").arg(box), [box] {
                    kreuze(fhr().FHRSem(box));
                    return QStringList{};
                }};
    }
    // Keys typed one by one over the whole content of a field, as a user types them; a key the
    // field refuses does not appear.
    static void tippeTasten(QLineEdit& feld, const QString& tasten)
    {
        // The keys go to the field that has the focus: a user enters it first (here by Tab), and
        // the window that loses and gets back the active state takes the focus from it and gives
        // it back, as it does for the user.
        feld.setFocus(Qt::TabFocusReason);
        feld.selectAll();
        if (tasten.isEmpty())
            feld.del();
        for (const QChar c : tasten)
            QTest::keyClick(&feld, c.toLatin1());
    }
    // Keys over a grade field (k 1 to 4) or, with k = 0, over an examination's written mark
    // (j = fach index 0 to 2) — in the Abitur window; over a first-pass field in the FHR window.
    static Schritt tasten(const QString& fach, int k, const QString& keys)
    {
        return {Wo::Abitur, QStringLiteral("Tasten %1 S%2 \"%3\"").arg(fach).arg(k).arg(keys), [fach, k, keys] {
                    tippeTasten(abitur().N(zeile(fach), k), keys);
                    return QStringList{abitur().N(zeile(fach), k).text()};
                }};
    }
    static Schritt tastenPruefung(int j, bool muendlich, const QString& keys)
    {
        return {Wo::Abitur,
                QStringLiteral("Tasten %1 %2 \"%3\"").arg(muendlich ? "mündlich" : "Prüfung").arg(j + 1).arg(keys),
                [j, muendlich, keys] {
                    TextField& feld = muendlich ? abitur().Pm(j) : abitur().Ps(j);
                    tippeTasten(feld, keys);
                    return QStringList{feld.text()};
                }};
    }
    static Schritt tastenErstdurchgang(const QString& fach, int spalte, const QString& keys)
    {
        return {Wo::FHR, QStringLiteral("Tasten 1. Durchgang %1 %2 \"%3\"").arg(fach).arg(spalte).arg(keys),
                [fach, spalte, keys] {
                    TextField& feld = spalte == 1 ? fhr().SW1(zeile(fach)) : fhr().SW2(zeile(fach));
                    if (feld.isHidden())
                        return QStringList{};
                    tippeTasten(feld, keys);
                    return QStringList{feld.text()};
                }};
    }
    // A message shown, the window no longer active (as after the message box), then a click into
    // a grade field and "12" typed: the click selects the content, the keys replace it.
    Schritt klickNachMeldung(const QString& fach, int k)
    {
        return {Wo::Abitur, QStringLiteral("Meldung, Klick in %1 S%2, \"12\"").arg(fach).arg(k), [this, fach, k] {
                    ::ui().message(QStringLiteral("Hinweis"));
                    ui.clear();
                    QApplication::setActiveWindow(nullptr);
                    TextField& feld = abitur().N(zeile(fach), k);
                    // A click on a field changes its mark: two more bring the mark back.
                    klicke(feld);
                    QTest::keyClicks(&feld, QStringLiteral("12"));
                    klicke(feld);
                    klicke(feld);
                    return QStringList{feld.text()};
                }};
    }
    // A click into a grade field and a second one while it has the focus, then points typed: the
    // second click selects the content as the first does, so the points replace it; a third
    // click brings the mark round again.
    Schritt zweiterKlick(const QString& fach, int k, const QString& punkte)
    {
        return {Wo::Abitur, QStringLiteral("Zwei Klicks in %1 S%2, \"%3\"").arg(fach).arg(k).arg(punkte),
                [this, fach, k, punkte] {
                    TextField& feld = abitur().N(zeile(fach), k);
                    klicke(feld);
                    klicke(feld);
                    QTest::keyClicks(&feld, punkte);
                    if (feld.text() != punkte)
                        verletzungen << QStringLiteral("Zwei Klicks in %1 S%2: \"%3\" getippt, \"%4\" steht")
                                            .arg(fach)
                                            .arg(k)
                                            .arg(punkte, feld.text());
                    klicke(feld);
                    return QStringList{feld.text()};
                }};
    }
    // The pair from semester paar (1 to 3), "FHR-Abschluss"; with the sheet previewed.
    Schritt rechneFhr(int paar, bool blatt = false)
    {
        return {Wo::FHR, QStringLiteral("FHR-Abschluss S%1").arg(paar) + (blatt ? QStringLiteral(", Blatt") : ""),
                [this, paar, blatt] {
                    FHRDaten& f = fhr();
                    kreuze(f.FHRSem(paar - 1));
                    klicke(f.BerFHR());
                    fhrArt = frisch::Herkunft::Auto;
                    verletzungen << frisch::eigeneSummeFehler(f);
                    QStringList z{QStringLiteral("Ergebnis %1 | %2 | %3 | %4")
                                      .arg(f.Kurse1().text(), f.Kurse2().text(), f.FHRSum().text(), f.FHRErg().text())};
                    if (blatt) {
                        verletzungen << frisch::fhrBlattFehler(f, fhrArt, ausDatei);
                        klicke(f.AutoButton3());
                        verletzungen << frisch::fhrBlattDruckFehler(f, !previewPages().empty());
                        for (const QImage* p : previewPages())
                            z << QStringLiteral("Seite ") + hashVon(*p);
                        clearPreviewPage();
                    }
                    return z;
                }};
    }
    // A mark clicked in a window that showed marks and nothing unsaved: the window now shows marks
    // its calculation did not set, the user's own selection, which no file keeps. (Without a mark
    // before, the marks may have been taken out by hand, and the click may give back the last ones
    // set.)
    void eigeneMarkePruefen(bool vorherUngesichert, bool vorherMarkiert, bool jetztMarkiert, const QString& was)
    {
        if (!vorherUngesichert && vorherMarkiert && jetztMarkiert && !ungesicherteEingaben())
            verletzungen << QStringLiteral("%1 von Hand gesetzt, doch nicht ungesichert").arg(was);
    }
    static bool abiturMarkiert(const AHRDaten& w)
    {
        for (int r = 0; r < int(faecherZeilen()); ++r)
            for (int k = 1; k <= 4; ++k)
                if (kursmarken::wertung(w.N(r, k).backgroundColor()) != WertungKeine)
                    return true;
        return false;
    }
    static bool fhrMarkiert(const FHRDaten& f)
    {
        for (int r = 0; r < int(faecherZeilen()); ++r) {
            for (const BevelButton* b : {&f.NS1(r), &f.NS2(r), &f.NS3(r), &f.NS4(r)})
                if (b->icon() && b->icon() != pictures::weiss())
                    return true;
            for (const TextField* t : {&f.SW1(r), &f.SW2(r)})
                if (kursmarken::wertung(t->backgroundColor()) != WertungKeine)
                    return true;
        }
        return false;
    }
    // A course mark clicked (one step of white, grey, rose) and the own selection's sum.
    Schritt markeAbitur(const QString& fach, int k)
    {
        return {Wo::Abitur, QStringLiteral("Markierung %1 S%2").arg(fach).arg(k), [this, fach, k] {
                    AHRDaten& w = abitur();
                    const bool ungesichert = ungesicherteEingaben();
                    const bool markiert = abiturMarkiert(w);
                    klicke(w.N(zeile(fach), k));
                    eigeneMarkePruefen(ungesichert, markiert, abiturMarkiert(w),
                                       QStringLiteral("Markierung %1 S%2").arg(fach).arg(k));
                    return QStringList{};
                }};
    }
    // With blatt, „Gesamtergebnis“ previewed after it.
    Schritt summeAbitur(bool blatt = false)
    {
        return {Wo::Abitur,
                QStringLiteral("Eigene Kursauswahl summieren") + (blatt ? QStringLiteral(", Gesamtergebnis") : ""),
                [this, blatt] {
                    AHRDaten& w = abitur();
                    klicke(w.BevelButton1());
                    abiturArt = frisch::Herkunft::Summe;
                    QStringList seiten;
                    verletzungen << frisch::kladdeFehler(w);
                    if (blatt) {
                        klicke(w.RB(2));
                        klicke(w.AutoButton3());
                        for (const QImage* p : previewPages())
                            seiten << QStringLiteral("Seite ") + hashVon(*p);
                        clearPreviewPage();
                    }
                    // No press repeats an own sum that is not in the file: it is unsaved.
                    if (gesichert && !w.AHRGk().text().isEmpty() && w.AHRGk().text() != gesichert->block1 &&
                        !ungesicherteEingaben())
                        verletzungen << QStringLiteral("Summe %1 nicht in der Datei (%2), doch nicht ungesichert")
                                            .arg(w.AHRGk().text(), gesichert->block1);
                    // Not the average: a window filled anew shows "---" there until Block 2 runs.
                    return QStringList{QStringLiteral("Summe %1 | %2").arg(w.AHRGk().text(), w.AHRPunkte().text())}
                           << seiten;
                }};
    }
    Schritt markeFhr(const QString& fach, int k)
    {
        return {Wo::FHR, QStringLiteral("Markierung %1 S%2").arg(fach).arg(k), [this, fach, k] {
                    FHRDaten& f = fhr();
                    const int r = zeile(fach);
                    const bool ungesichert = ungesicherteEingaben();
                    const bool markiert = fhrMarkiert(f);
                    klicke(k == 1 ? f.NS1(r) : k == 2 ? f.NS2(r) : k == 3 ? f.NS3(r) : f.NS4(r));
                    eigeneMarkePruefen(ungesichert, markiert, fhrMarkiert(f),
                                       QStringLiteral("FHR-Markierung %1 S%2").arg(fach).arg(k));
                    return QStringList{};
                }};
    }
    Schritt summeFhr()
    {
        return {Wo::FHR, QStringLiteral("Eigene Auswahl summieren"), [this] {
                    FHRDaten& f = fhr();
                    klicke(f.FHRSumme());
                    fhrArt = frisch::Herkunft::Summe;
                    const QString zeile = QStringLiteral("FHR%1;%2;%3")
                                              .arg(f.FHRErg().text().trimmed())
                                              .arg(f.Kurse1().text().toInt())
                                              .arg(f.Kurse2().text().toInt());
                    // Figures count, not how the file spells them ("FHR 2,0 ;88;120;x").
                    const auto zahlen = [](const QString& z) {
                        const QStringList felder = z.split(QLatin1Char(';'));
                        QString note = felder.value(0).trimmed();
                        if (note.startsWith(QStringLiteral("FHR"), Qt::CaseInsensitive))
                            note = note.mid(3).trimmed();
                        bool zahl = false;
                        const double wert = QString(note).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
                        return QStringLiteral("%1;%2;%3")
                            .arg(felder.value(1).trimmed().toInt())
                            .arg(felder.value(2).trimmed().toInt())
                            .arg(zahl ? QString::number(std::lround(wert * 10)) : note);
                    };
                    // A sum over no marked course selects nothing.
                    bool markiert = false;
                    for (int r = 0; r < int(faecherZeilen()); ++r) {
                        for (const BevelButton* b : {&f.NS1(r), &f.NS2(r), &f.NS3(r), &f.NS4(r)})
                            markiert = markiert || b->icon() != pictures::weiss();
                        for (const TextField* t : {&f.SW1(r), &f.SW2(r)})
                            markiert = markiert || kursmarken::wertung(t->backgroundColor()) != WertungKeine;
                    }
                    const bool ergebnis =
                        markiert && !(f.FHRErg().text() + f.Kurse1().text() + f.Kurse2().text()).isEmpty();
                    if (gesichert && ergebnis && zahlen(zeile) != zahlen(gesichert->fhrZeile) &&
                        !ungesicherteEingaben())
                        verletzungen << QStringLiteral(
                                            "eigene FHR-Summe %1 nicht in der Datei (%2), doch nicht ungesichert")
                                            .arg(zeile, gesichert->fhrZeile);
                    return QStringList{QStringLiteral("Summe %1").arg(f.FHRSum().text())};
                }};
    }
    // The FHR sheet as the window stands, without a calculation first.
    Schritt blattFhr()
    {
        return {Wo::FHR, QStringLiteral("FHR-Blatt"), [this] {
                    verletzungen << frisch::fhrBlattFehler(fhr(), fhrArt, ausDatei);
                    klicke(fhr().AutoButton3());
                    verletzungen << frisch::fhrBlattDruckFehler(fhr(), !previewPages().empty());
                    QStringList z;
                    for (const QImage* p : previewPages())
                        z << QStringLiteral("Seite ") + hashVon(*p);
                    clearPreviewPage();
                    return z;
                }};
    }
    // The switch button: the window closes and the other shows the student. An entry the window
    // refuses goes with it, never without a word: the switch says each line of it first.
    Schritt wechsel(Wo wo)
    {
        return {wo, QStringLiteral("Wechsel"), [this, wo] {
                    const SchuelerFenster* verlassen = wo == Wo::Abitur
                                                           ? static_cast<const SchuelerFenster*>(AHRDaten::existing())
                                                           : static_cast<const SchuelerFenster*>(FHRDaten::existing());
                    // Each line names its place as the teacher finds it after the switch.
                    QStringList abgewiesen;
                    if (verlassen) {
                        const Fensterwechsel nachher(verlassen->art());
                        abgewiesen = verlassen->abgewiesen().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                    }
                    if (wo == Wo::Abitur)
                        zumFhr();
                    else
                        zurueck();
                    const std::vector<QString> gesagt = ui.messages();
                    for (const QString& zeile : abgewiesen.mid(1))
                        if (std::none_of(gesagt.begin(), gesagt.end(), [&zeile](const QString& m) {
                                return m.split(QLatin1Char('\n')).contains(zeile);
                            }))
                            verletzungen << QStringLiteral("der Wechsel hat „%1“ ohne ein Wort verworfen").arg(zeile);
                    return QStringList{};
                }};
    }
    Schritt allesLoeschen()
    {
        return {Wo::Abitur, QStringLiteral("Alles löschen"), [this] {
                    ui.answers = {DialogButton::Action};
                    klicke(abitur().AuswLoesch1());
                    // The cleared student begins anew: his file holds nothing yet.
                    gesichert = Gesichert{};
                    return QStringList{};
                }};
    }
    // Saves into the emptied folder; every file it holds afterwards, with its bytes.
    Schritt speichern(Wo wo)
    {
        return {wo, QStringLiteral("speichern"), [this, wo] {
                    QDir(ablage.path()).removeRecursively();
                    QDir().mkpath(ablage.path());
                    ui.paths.push_back(ablage.path());
                    if (wo == Wo::Abitur)
                        klicke(abitur().SchSpeichern());
                    else
                        klicke(fhr().sichern1());
                    QStringList z;
                    QDirIterator it(ablage.path(), QDir::Files);
                    while (it.hasNext()) {
                        it.next();
                        aufzeichnung::notendateiAus(it.filePath());
                        z << QStringLiteral("Datei ") + it.fileName() + QLatin1Char(' ') +
                                 hashVon(inhalt(it.filePath()));
                        // A plain file is shown line by line: the report then names what differs.
                        if (it.fileName().endsWith(QStringLiteral(".txt"))) {
                            z << QString::fromUtf8(inhalt(it.filePath())).split(QLatin1Char('\n'));
                            verletzungen << frisch::dateiFehler(inhalt(it.filePath()), abiturArt, fhrArt, ausDatei);
                            gesichert = gesichertIn(inhalt(it.filePath()));
                        } else {
                            gesichert.reset();
                        }
                        if (ungesicherteEingaben())
                            verletzungen << QStringLiteral("gleich nach dem Speichern ungesichert");
                    }
                    return z;
                }};
    }

    // ---- Steps on the results themselves

    // Keys typed into a result field (Abitur: 0 Block 1, 1 Block 2, 2 total, 3 average, 4 to 7 an
    // examination's result; FHR: 0 Teil 1, 1 Teil 2, 2 sum, 3 grade): the field shows what it shows.
    static TextField& ergebnisfeld(Wo wo, int feld)
    {
        if (wo == Wo::Abitur) {
            AHRDaten& w = abitur();
            return feld == 0   ? w.AHRGk()
                   : feld == 1 ? w.AHRPruef()
                   : feld == 2 ? w.AHRPunkte()
                   : feld == 3 ? w.AHRErg()
                               : w.PG(feld - 4);
        }
        FHRDaten& h = fhr();
        return feld == 0 ? h.Kurse1() : feld == 1 ? h.Kurse2() : feld == 2 ? h.FHRSum() : h.FHRErg();
    }
    static Schritt tippeErgebnis(Wo wo, int feld, const QString& text)
    {
        return {wo, QStringLiteral("tippt \"%1\" in Ergebnisfeld %2").arg(text).arg(feld), [wo, feld, text] {
                    TextField& f = ergebnisfeld(wo, feld);
                    tippe(f, text);
                    return QStringList{f.text()};
                }};
    }
    // The edit menu's paste or cut (befehl 0 „Einfügen“, 1 „Ausschneiden“, 2 Strg+V, 3 Strg+X) into a
    // result field (numbered as for tippeErgebnis), its whole text selected first; the clipboard
    // holds text. Or text from elsewhere: 4 an input method's commit, 5 an assistive tool's „set
    // text“.
    static Schritt bearbeiteErgebnis(Wo wo, int feld, int befehl, const QString& text)
    {
        static const char* const namen[] = {"Einfügen", "Ausschneiden",   "Strg+V",
                                            "Strg+X",   "Eingabemethode", "Bedienhilfe"};
        return {wo,
                QStringLiteral("%1 \"%2\" in Ergebnisfeld %3").arg(QString::fromUtf8(namen[befehl]), text).arg(feld),
                [wo, feld, befehl, text] {
                    TextField& f = ergebnisfeld(wo, feld);
                    klicke(f);
                    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
                    QGuiApplication::clipboard()->setText(text);
                    MenuBar1& m = MenuBar1::instance();
                    switch (befehl) {
                    case 0:
                    case 1:
                        emit m.menu(QStringLiteral("EditMenu"))->aboutToShow();
                        m.item(QString::fromLatin1(befehl == 0 ? "EditPaste" : "EditCut"))->trigger();
                        break;
                    case 4: {
                        QInputMethodEvent festlegen;
                        festlegen.setCommitString(text);
                        QApplication::sendEvent(&f, &festlegen);
                        break;
                    }
                    case 5:
                        QAccessible::queryAccessibleInterface(&f)->setText(QAccessible::Value, text);
                        break;
                    default:
                        QTest::keyClick(&f, befehl == 2 ? Qt::Key_V : Qt::Key_X, Qt::ControlModifier);
                        break;
                    }
                    return QStringList{f.text()};
                }};
    }
    // Zero points in three courses of semester 1, then a calculation that fails on them and a
    // sheet printed after it: each Abitur sheet in turn, or the FHR sheet.
    void gescheitertMitBlatt(Strecke& weg, Wo wo, int blatt)
    {
        for (const char* fach : {"Deu", "Mat", "Bio"})
            weg.push_back(note(QString::fromLatin1(fach), 1, QStringLiteral("0")));
        if (wo == Wo::Abitur)
            weg.push_back(rechneAbitur(blatt));
        else
            weg.push_back(rechneFhr(1, true));
    }
    // A subject's note changed in the catalogue and saved, while the windows show the student.
    Schritt katalogNotiz(const QString& code, const QString& zusatz)
    {
        return {Wo::Abitur, QStringLiteral("Katalog: Zusatz von %1 \"%2\"").arg(code, zusatz), [this, code, zusatz] {
                    if (!katalogVorher.contains(code))
                        katalogVorher.insert(code, HoleZusatz(code));
                    Faecher& k = oeffneFaecher();
                    ListBox& liste = k.FaecherList();
                    for (int r = 0; r < liste.listCount(); ++r)
                        if (liste.cell(r, 0) == code)
                            QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::NoModifier,
                                              liste.visualRect(liste.model()->index(r, 1)).center());
                    tippe(k.FachZusatz(), zusatz);
                    klicke(k.FachSpeichern());
                    schliesse(k);
                    return QStringList{};
                }};
    }
    // Every run starts from the catalogue as it was.
    void katalogZurueck()
    {
        for (auto it = katalogVorher.cbegin(); it != katalogVorher.cend(); ++it)
            MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachZusatz = ? WHERE FachKuerzel = ?"),
                                 {it.value(), it.key()});
    }
    // One of the steps above, at random.
    void ergebnisSchritt(Strecke& weg, const std::function<int(int, int)>& zahl)
    {
        switch (zahl(0, 3)) {
        case 0: {
            const Wo wo = zahl(0, 1) == 0 ? Wo::Abitur : Wo::FHR;
            const int feld = zahl(0, wo == Wo::Abitur ? 7 : 3);
            const QString text = zahl(0, 3) == 0 ? QStringLiteral("---") : QString::number(zahl(0, 900));
            if (zahl(0, 1) == 0)
                weg.push_back(tippeErgebnis(wo, feld, text));
            else
                weg.push_back(bearbeiteErgebnis(wo, feld, zahl(0, 5), text));
            break;
        }
        case 1:
            gescheitertMitBlatt(weg, zahl(0, 1) == 0 ? Wo::Abitur : Wo::FHR, zahl(0, 2));
            break;
        case 2:
            weg.push_back(katalogNotiz(zahl(0, 1) == 0 ? QStringLiteral("Eng") : QStringLiteral("Bio"),
                                       zahl(0, 1) == 0 ? QStringLiteral("---") : QString()));
            break;
        default:
            weg.push_back(zahl(0, 1) == 0 ? summeFhr() : summeAbitur());
            break;
        }
    }

    // ---- Refused entries and what ends them

    // A year group with a shorter list beside the example's, for a change of the year group.
    static void legeKurzjahrgangAn()
    {
        ASSERT_TRUE(MarulDB().SQLExecute(
            QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, JahrgFaecher) VALUES (?, ?, ?)"),
            {QVariant::fromValue<qlonglong>(98), QStringLiteral("Kurzjahrgang"),
             QStringLiteral("Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sem")}));
    }
    // Keys over a practical part (teil 1, 2) of an examination (j 0 to 3); only where it is shown.
    static Schritt tastenPraktisch(int j, int teil, const QString& keys)
    {
        return {Wo::Abitur, QStringLiteral("Tasten praktisch %1.%2 \"%3\"").arg(j + 1).arg(teil).arg(keys),
                [j, teil, keys] {
                    TextField& feld = teil == 1 ? abitur().prkt1(j) : abitur().prkt2(j);
                    if (feld.isHidden())
                        return QStringList{};
                    tippeTasten(feld, keys);
                    return QStringList{feld.text()};
                }};
    }
    // The repeated year ticked, unless it is.
    static Schritt wiederholungAn()
    {
        return {Wo::FHR, QStringLiteral("Wiederholung an"), [] {
                    if (!fhr().wiederholung().value())
                        kreuze(fhr().wiederholung());
                    return QStringList{};
                }};
    }
    // Another year group made current and then the example's again, the entries given up: the
    // student is forgotten, the windows show the example's list. (Whether the change asks
    // depends on what stands refused in a window, which a fresh run does not share: not compared.)
    Schritt jahrgangWechsel(Wo wo)
    {
        return {wo, QStringLiteral("anderer Jahrgang und zurück"), [this] {
                    ui.answers = {DialogButton::Alternate, DialogButton::Alternate}; // "Nicht speichern"
                    EXPECT_EQ(makeYearGroupCurrent(QStringLiteral("Kurzjahrgang")), YearGroupResult::Loaded);
                    EXPECT_EQ(makeYearGroupCurrent(beispiel::kJahrgang), YearGroupResult::Loaded);
                    gesichert = Gesichert{};
                    ui.clear();
                    ui.answers.clear();
                    return QStringList{};
                }};
    }
    // The system's session ends and asks, answered „Nicht speichern“ or „Abbrechen“, and then does
    // not end (another program stops it): the program goes on with the student as he was, his
    // entries as unsaved as before.
    Schritt abmelden(Wo wo, DialogButton antwort)
    {
        const QString text = QStringLiteral("Abmelden, ") + (antwort == DialogButton::Cancel
                                                                 ? QStringLiteral("abgebrochen")
                                                                 : QStringLiteral("nicht gespeichert, doch kein Ende"));
        return {wo, text, [this, antwort] {
                    Abmeldung sitzung;
                    const bool ungesichert = ungesicherteEingaben();
                    const QStringList vorher = offeneFenster();
                    ui.answers = {antwort};
                    App::sitzungEndet(sitzung);
                    const bool gefragt = ui.answers.empty();
                    if (gefragt != ungesichert)
                        verletzungen
                            << QStringLiteral("Abmelden: gefragt %1, ungesichert %2").arg(gefragt).arg(ungesichert);
                    if (ungesicherteEingaben() != ungesichert)
                        verletzungen << QStringLiteral("Abmelden ohne Ende hat „ungesichert“ geändert");
                    if (offeneFenster() != vorher)
                        verletzungen << QStringLiteral("Abmelden ohne Ende hat die Fenster geändert");
                    if (sitzung.abgebrochen != (gefragt && antwort == DialogButton::Cancel ? 1 : 0))
                        verletzungen << QStringLiteral("Abmelden: %1mal abgebrochen").arg(sitzung.abgebrochen);
                    return QStringList{};
                }};
    }
    // An entry that a window refuses, then what replaces it or stops anything from reading it
    // without correcting it (a load, "Alles löschen", another year group, a switch, a change that
    // hides the field), then save, compute and print in both windows.
    Strecke abweisungUndEnde(std::mt19937& zufall)
    {
        static const QStringList faecher = {"Deu", "Eng", "Kun", "PGW", "Mat", "Bio", "Spo", "Sem"};
        static const QStringList dateien = {kLena.datei, kMurat.datei, kJana.datei};
        static const QStringList falsch = {"19", "16", "17", "1o", "o9", "l2", "112", "100", "105"};
        auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
        auto irgendwo = [&] { return zahl(0, 1) == 0 ? Wo::Abitur : Wo::FHR; };
        const QString fach = faecher[zahl(0, int(faecher.size()) - 1)];
        const QString keys = falsch[zahl(0, int(falsch.size()) - 1)];
        Strecke weg;
        // 0 a grade, 1 an examination's mark, 2 a practical part, 3 a first-pass field.
        const int feld = zahl(0, 3);
        const int j = feld == 2 ? 3 : zahl(0, 2);
        switch (feld) {
        case 0:
            weg.push_back(tasten(fach, zahl(1, 4), keys));
            break;
        case 1:
            weg.push_back(tastenPruefung(j, zahl(0, 3) == 0, keys));
            break;
        case 2:
            weg.push_back(tastenPraktisch(j, zahl(1, 2), keys));
            break;
        default:
            weg.push_back(wiederholungAn());
            weg.push_back(tastenErstdurchgang(fach, zahl(1, 2), keys));
            break;
        }
        const Wo dort = feld == 3 ? Wo::FHR : Wo::Abitur;
        int ende = zahl(0, 4);
        // A grade or an examination's mark is never hidden: it is replaced instead.
        if (ende == 4 && feld < 2)
            ende = zahl(0, 3);
        switch (ende) {
        case 0:
            weg.push_back(laden(irgendwo(), dateien[zahl(0, 2)]));
            break;
        case 1:
            weg.push_back(allesLoeschen());
            break;
        case 2:
            weg.push_back(jahrgangWechsel(irgendwo()));
            break;
        case 3:
            weg.push_back(wechsel(zahl(0, 1) == 0 ? dort : dort == Wo::Abitur ? Wo::FHR : Wo::Abitur));
            break;
        default:
            weg.push_back(feld == 2 ? fachWahl(j, QStringLiteral("Eng")) : wiederholung());
            break;
        }
        weg.push_back(speichern(Wo::Abitur));
        weg.push_back(speichern(Wo::FHR));
        weg.push_back(rechneAbitur(zahl(0, 2)));
        weg.push_back(rechneFhr(zahl(1, 3), true));
        return weg;
    }

    // A random road of the given length.
    Strecke zufallsweg(std::mt19937& zufall, int laenge)
    {
        static const QStringList faecher = {"Deu", "Eng", "Spa", "Kun", "PGW", "Ges",
                                            "Mat", "Bio", "Che", "Spo", "Sem"};
        static const QStringList dateien = {kLena.datei, kMurat.datei, kJana.datei};
        auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
        auto fach = [&] { return faecher[zahl(0, int(faecher.size()) - 1)]; };
        auto punkte = [&] { return zahl(0, 9) == 0 ? QString() : QString::number(zahl(0, 15)); };
        auto wo = [&] { return zahl(0, 1) == 0 ? Wo::Abitur : Wo::FHR; };
        // What people type that a field or a calculation refuses: too many points, a letter, a
        // letter among digits (an o for a 0, an l for a 1), nothing.
        // Three keys where two were meant: a doubled key, a leading 0 (which is taken), a 0 too many.
        auto falsch = [&] {
            static const QStringList f = {"19", "16", "17",  "a",   "1a",  "1o", "o9",
                                          "l2", "",   "112", "015", "100", "105"};
            return f[zahl(0, int(f.size()) - 1)];
        };
        // What follows a refused entry in its window: a save, a calculation or a print, then its
        // correction. (A save, calculation or print in the other window while the entry stands
        // is refused there; a fresh run, which closes the window on its way, cannot make that
        // step: the fixed roads try it.)
        auto danach = [&](Wo wo) -> Schritt {
            if (wo == Wo::Abitur) {
                switch (zahl(0, 2)) {
                case 0:
                    return speichern(Wo::Abitur);
                case 1:
                    return rechneAbitur(zahl(0, 2));
                default:
                    return nurBlock(zahl(1, 2));
                }
            }
            switch (zahl(0, 2)) {
            case 0:
                return speichern(Wo::FHR);
            case 1:
                return rechneFhr(zahl(1, 3));
            default:
                return blattFhr();
            }
        };
        // An example student's file, now and then as another program may have left it.
        auto ladenIrgendwo = [&] { return laden(wo(), dateien[zahl(0, 2)], zahl(0, 3) == 0); };
        Strecke weg;
        if (zahl(0, 2) > 0)
            weg.push_back(ladenIrgendwo());
        while (int(weg.size()) < laenge) {
            switch (zahl(0, 49)) {
            case 45:
            case 46: {
                // Saved and loaded again, now and then after a calculation that may fail.
                if (zahl(0, 1) == 0)
                    weg.push_back(nurBlock(zahl(1, 2)));
                const Wo hier = wo();
                weg.push_back(speichern(hier));
                weg.push_back(wiederLaden(zahl(0, 1) == 0 ? hier : wo()));
                break;
            }
            case 47:
                // A log-off that does not happen, then a load that asks as before.
                weg.push_back(abmelden(wo(), zahl(0, 1) == 0 ? DialogButton::Cancel : DialogButton::Alternate));
                weg.push_back(laden(wo(), dateien[zahl(0, 2)], false,
                                    zahl(0, 1) == 0 ? DialogButton::Cancel : DialogButton::Alternate));
                break;
            case 48:
                // A practical part of the oral examination typed or emptied (where it is shown).
                weg.push_back(tastenPraktisch(3, zahl(1, 2), punkte()));
                break;
            case 49:
                // An examination chooser set back to its empty entry.
                weg.push_back(fachWahl(zahl(0, 3), QString()));
                break;
            case 43:
            case 44: {
                // The automatic choice, one mark changed, the own selection summed, then a load
                // that is asked for and kept back, or given up.
                if (zahl(0, 1) == 0) {
                    weg.push_back(nurBlock(1));
                    weg.push_back(markeAbitur(fach(), zahl(1, 4)));
                    weg.push_back(summeAbitur());
                } else {
                    weg.push_back(rechneFhr(zahl(1, 3)));
                    weg.push_back(markeFhr(fach(), zahl(1, 4)));
                    weg.push_back(summeFhr());
                }
                weg.push_back(laden(wo(), dateien[zahl(0, 2)], zahl(0, 3) == 0,
                                    zahl(0, 1) == 0 ? DialogButton::Cancel : DialogButton::Alternate));
                break;
            }
            case 38:
                for (Schritt& schritt : abweisungUndEnde(zufall))
                    weg.push_back(std::move(schritt));
                break;
            case 39:
            case 40:
            case 41:
            case 42:
                ergebnisSchritt(weg, zahl);
                break;
            case 32:
                weg.push_back(paarKaestchen(zahl(0, 3)));
                weg.push_back(zahl(0, 1) == 0 ? blattFhr() : speichern(wo()));
                break;
            case 33:
                weg.push_back(nurBlock(zahl(1, 2)));
                break;
            case 34: {
                const QString f = fach();
                const int k = zahl(1, 4);
                weg.push_back(tasten(f, k, falsch()));
                weg.push_back(danach(Wo::Abitur));
                weg.push_back(tasten(f, k, QString::number(zahl(0, 15))));
                break;
            }
            case 35: {
                const int j = zahl(0, 2);
                const bool muendlich = zahl(0, 3) == 0;
                weg.push_back(tastenPruefung(j, muendlich, falsch()));
                weg.push_back(danach(Wo::Abitur));
                weg.push_back(tastenPruefung(j, muendlich, QString::number(zahl(0, 15))));
                break;
            }
            case 36: {
                const QString f = fach();
                const int spalte = zahl(1, 2);
                weg.push_back(tastenErstdurchgang(f, spalte, falsch()));
                weg.push_back(danach(Wo::FHR));
                weg.push_back(tastenErstdurchgang(f, spalte, QString::number(zahl(0, 15))));
                break;
            }
            case 37:
                if (zahl(0, 1) == 0)
                    weg.push_back(klickNachMeldung(fach(), zahl(1, 4)));
                else
                    weg.push_back(zweiterKlick(fach(), zahl(1, 4), QString::number(zahl(0, 15))));
                break;
            case 31:
                weg.push_back(wechsel(wo()));
                break;
            case 26:
                weg.push_back(markeAbitur(fach(), zahl(1, 4)));
                break;
            case 27:
                weg.push_back(summeAbitur(zahl(0, 3) == 0));
                break;
            case 28:
                weg.push_back(markeFhr(fach(), zahl(1, 4)));
                break;
            case 29:
                weg.push_back(summeFhr());
                break;
            case 30:
                weg.push_back(blattFhr());
                break;
            case 22:
                weg.push_back(muendlich(zahl(0, 3), zahl(0, 5) == 0 ? QStringLiteral("-") : punkte()));
                break;
            case 23:
                weg.push_back(zahl(0, 4) == 0
                                  ? fachWahl(-1, zahl(0, 1) == 0 ? QStringLiteral("Eng") : QStringLiteral("Frz"))
                                  : fachWahl(zahl(0, 3), fach()));
                break;
            case 24:
                weg.push_back(profil(zahl(0, 3)));
                break;
            case 25:
                weg.push_back(
                    lernleistung(zahl(0, 1) == 0 ? QString() : QStringLiteral("Robotik"), punkte(), zahl(1, 2)));
                break;
            case 0:
            case 1:
            case 2:
                weg.push_back(note(fach(), zahl(1, 4), punkte()));
                break;
            case 3:
                weg.push_back(pruefung(zahl(0, 2), punkte()));
                break;
            case 4: {
                // Now and then hours that are no number, refused until they are typed right.
                const QString f = fach();
                if (zahl(0, 2) == 0) {
                    static const QStringList keineZahl = {"3a", "a4", "-2", "2 ", "4,5"};
                    weg.push_back(stunden(f, keineZahl[zahl(0, int(keineZahl.size()) - 1)]));
                    weg.push_back(danach(Wo::Abitur));
                }
                weg.push_back(stunden(f, QString::number(zahl(0, 6))));
                break;
            }
            case 5:
                weg.push_back(niveauAbitur(fach()));
                break;
            case 6:
            case 7:
                weg.push_back(niveauFhr(fach(), zahl(0, 1) == 0));
                break;
            case 8:
                weg.push_back(name(wo(), zahl(0, 4) == 0 ? QString() : QStringLiteral("Kim Berg")));
                break;
            case 9:
                weg.push_back(schluessel(wo(), zahl(0, 1) == 0 ? QString() : QStringLiteral("k7")));
                break;
            case 10:
                weg.push_back(schulform(Wo::Abitur, zahl(0, 2)));
                break;
            case 11:
                weg.push_back(schulform(Wo::FHR, zahl(0, 1)));
                break;
            case 12:
                weg.push_back(wiederholung());
                break;
            case 13:
                weg.push_back(erstdurchgang(fach(), zahl(1, 2), punkte()));
                break;
            case 14:
                weg.push_back(erstdurchgangNiveau(fach()));
                break;
            case 15:
                weg.push_back(zahl(0, 3) == 0 ? rechneAbitur(zahl(0, 2)) : rechneAbitur());
                break;
            case 16:
                weg.push_back(rechneFhr(zahl(1, 3), zahl(0, 3) == 0));
                break;
            case 17:
                weg.push_back(allesLoeschen());
                break;
            case 18:
            case 19:
                weg.push_back(speichern(wo()));
                break;
            case 20:
                weg.push_back(ladenIrgendwo());
                break;
            default:
                weg.push_back(name(wo(), QStringLiteral("Lena Hoffmann")));
                break;
            }
        }
        return weg;
    }

    QTemporaryDir ablage;
    // The example students as another program may leave them (eigenwillig).
    QTemporaryDir eigenwillige;
    // What the student's grade file holds of the results of an own selection; unknown after an
    // enciphered save.
    std::optional<Gesichert> gesichert;
    // The catalogue notes the roads changed, as they were before.
    QHash<QString, QString> katalogVorher;
    // The steps the both-open run found taken beside a refused entry (see fahre), and whether
    // a window (0 Abitur, 1 FHR) was left while it refused one.
    std::set<std::size_t> unvergleichbar;
    std::array<bool, 2> verlassenMitAbweisung{};
    // Which calculation produced the Block 1 points and the FHR results shown.
    frisch::Herkunft abiturArt = frisch::Herkunft::Offen;
    frisch::Herkunft fhrArt = frisch::Herkunft::Offen;
    // Whether „Block 2 : Prüfungen“ was pressed since the last load.
    bool block2Gerechnet = false;
    // The FHR result the last file loaded brought.
    frisch::Geladen ausDatei;
    // Results shown that a fresh calculation does not give, with run and step.
    QStringList verletzungen;
};

} // namespace
