// A result field takes nothing from the user, and no figure comes from its text. No way into a
// result field of either window (the edit menu, its keys, the field's context menu, typing, a
// drop, an input method's commit, an assistive tool's „set text“) changes what it shows, right after a load or after
// the calculations; and a foreign text that got there unnoticed before each calculation, sheet and save changes no
// result, nothing else on screen, no sheet and no file: they are what the same steps give without it.

#include "beide_fenster.h"
#include "zugaenge.h"

#include "abitur/print/abitur_druck.h"

#include <QInputMethodEvent>
#include <QSignalBlocker>

namespace {

const QString kFremd = QStringLiteral("300");

// A step of the road every run takes: its name, its window and what it does.
struct Rechenschritt {
    const char* name;
    bool imFhr;
    std::function<void()> tun;
};

class Ergebnisfelder : public BeideFenster {
protected:
    // Every read-only text field of both windows: the result fields.
    static std::vector<TextField*> ergebnisfelder()
    {
        std::vector<TextField*> felder;
        for (Form* f : {static_cast<Form*>(&abitur()), static_cast<Form*>(&fhr())})
            for (Control* c : f->controls())
                if (auto* t = dynamic_cast<TextField*>(c); t && t->isReadOnly())
                    felder.push_back(t);
        return felder;
    }
    static QString name(const TextField& feld)
    {
        return feld.isArrayMember() ? QStringLiteral("%1(%2)").arg(feld.name()).arg(feld.Index()) : feld.name();
    }

    // What the result fields and the lamps show.
    static QStringList ergebnisse(const std::vector<TextField*>& felder)
    {
        QStringList z;
        for (const TextField* feld : felder)
            z << name(*feld) + QStringLiteral(" \"") + feld->text() + QLatin1Char('"');
        z << QStringLiteral("Lampen %1 %2")
                 .arg(int(AHRDaten::lampe(abitur().Canvas22())))
                 .arg(int(AHRDaten::lampe(abitur().CanvasPr())));
        return z;
    }

    // The student's results as the shared record holds them.
    static QStringList satz()
    {
        const GlobalsModule& g = globalsModule;
        const Gesamtergebnis gesamt = gesamtergebnis();
        QStringList z{QStringLiteral("Satz %1 | %2 | %3 | \"%4\" | %5%6%7%8")
                          .arg(note2(g.AHRT1), note2(g.AHRT2), gesamt.gesamt, gesamt.durchschnitt)
                          .arg(int(g.lampe1Gruen))
                          .arg(int(g.lampe2Gruen))
                          .arg(int(g.block1NichtBestanden))
                          .arg(int(g.block2NichtBestanden))};
        for (Integer k = 1; k <= 4; ++k)
            z << QStringLiteral("Prüfung %1: %2").arg(k).arg(note2(g.PFErg[k]));
        z << QStringLiteral("FHR %1 | %2 | %3 | %4")
                 .arg(g.FHRErgebn, note2(g.FHRT1), note2(g.FHRT2), g.fhrFelder.join(QLatin1Char('|')));
        return z;
    }

    // A click into the field and Strg+A: its whole text selected.
    static void waehleAus(TextField& feld)
    {
        QApplication::setActiveWindow(feld.window());
        klicke(feld);
        QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
    }

    // Each example student loaded in the Abitur window beside the FHR window, the FHR pair of his
    // file ticked; with gerechnet, Block 1, Block 2 and „FHR-Abschluss“ run once.
    void ausgang(const Schueler& schueler, bool gerechnet)
    {
        neuerLauf();
        lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), schueler.datei);
        oeffneFhr(Fensterwege::Weg::Menue);
        kreuze(fhr().FHRSem(schueler.paar - 1));
        if (gerechnet) {
            QApplication::setActiveWindow(&abitur());
            klicke(abitur().BerMax());
            klicke(abitur().BerPruef());
            QApplication::setActiveWindow(&fhr());
            klicke(fhr().BerFHR());
        }
        ui.clear();
    }

    // The pages of the last preview, as hashes.
    static QStringList seitenHashes()
    {
        QStringList z;
        for (const QImage* p : previewPages())
            z << QStringLiteral("Seite ") + hashVon(*p);
        clearPreviewPage();
        return z;
    }

    QStringList speichere(QWidget& knopf)
    {
        QDir(ablage.path()).removeRecursively();
        QDir().mkpath(ablage.path());
        ui.paths.push_back(ablage.path());
        klicke(knopf);
        QStringList z;
        QDirIterator it(ablage.path(), QDir::Files);
        while (it.hasNext()) {
            it.next();
            z << QStringLiteral("Datei ") + it.fileName();
            z << QString::fromUtf8(inhalt(it.filePath())).split(QLatin1Char('\n'));
        }
        return z;
    }

    // Every calculation of both windows (Block 2 first: right after a load it stands beside a
    // Block 1 not known to have passed), every sheet, and a save from each window.
    std::vector<Rechenschritt> schritte()
    {
        const auto abiturBlatt = [this](int rb) {
            return [this, rb] {
                klicke(abitur().RB(rb));
                klicke(abitur().AutoButton3());
                protokoll << seitenHashes();
            };
        };
        return {
            {"Block 2", false, [] { klicke(abitur().BerPruef()); }},
            {"Block 1", false, [] { klicke(abitur().BerMax()); }},
            {"Summe der eigenen Auswahl", false, [] { klicke(abitur().BevelButton1()); }},
            {"Block 2 nach der Summe", false, [] { klicke(abitur().BerPruef()); }},
            {"FHR-Abschluss", true, [] { klicke(fhr().BerFHR()); }},
            {"FHR-Summe", true, [] { klicke(fhr().FHRSumme()); }},
            {"Notenübersicht", false, abiturBlatt(0)},
            {"Prüfungen", false, abiturBlatt(1)},
            {"Gesamtergebnis", false, abiturBlatt(2)},
            {"Zulassung", false,
             [this] {
                 klicke(abitur().Zulassung());
                 protokoll << seitenHashes();
             }},
            {"FHR-Blatt", true,
             [this] {
                 klicke(fhr().AutoButton3());
                 protokoll << seitenHashes();
             }},
            {"speichern im Abiturfenster", false, [this] { protokoll << speichere(abitur().SchSpeichern()); }},
            {"speichern im FHR-Fenster", true, [this] { protokoll << speichere(fhr().sichern1()); }},
        };
    }

    // What a run of the steps leaves: after each step what both windows show, the shared record,
    // the messages, the sheets' pages and the saved files. vorJedem runs before each step.
    QStringList fahreSchritte(const std::function<void(int)>& vorJedem)
    {
        protokoll.clear();
        const std::vector<Rechenschritt> weg = schritte();
        for (std::size_t i = 0; i < weg.size(); ++i) {
            vorJedem(int(i));
            QApplication::setActiveWindow(weg[i].imFhr ? static_cast<QWidget*>(&fhr())
                                                       : static_cast<QWidget*>(&abitur()));
            protokoll << QStringLiteral("---- ") + QString::fromUtf8(weg[i].name);
            weg[i].tun();
            protokoll << windowState(abitur()) << windowState(fhr()) << satz();
            for (const QString& m : ui.messages())
                protokoll << QStringLiteral("Meldung ") + m;
            ui.clear();
        }
        return protokoll;
    }

    // A run's lines without what the result fields show.
    static QStringList ohneErgebnisfelder(QStringList zeilen, const std::vector<TextField*>& felder)
    {
        for (const TextField* feld : felder)
            zeilen.removeIf([&](const QString& z) { return z.startsWith(name(*feld) + QLatin1Char(' ')); });
        return zeilen;
    }

    // The lines in which a run differs from the run without the foreign text (the first few).
    static QStringList unterschiede(const QStringList& ohne, const QStringList& mit)
    {
        QStringList u;
        QString schritt;
        for (qsizetype i = 0; i < std::max(ohne.size(), mit.size()) && u.size() < 6; ++i) {
            const QString x = i < ohne.size() ? ohne[i] : QStringLiteral("(nichts)");
            const QString y = i < mit.size() ? mit[i] : QStringLiteral("(nichts)");
            if (x.startsWith(QStringLiteral("---- ")))
                schritt = x;
            if (x != y)
                u << QStringLiteral("%1\n    ohne: %2\n    mit:  %3").arg(schritt, x, y);
        }
        return u;
    }

    QStringList protokoll;
};

TEST_F(Ergebnisfelder, NoWayIntoAResultFieldChangesAFigure)
{
    struct Fall {
        Schueler schueler;
        bool gerechnet;
    };
    const std::vector<Fall> faelle = {{kLena, false}, {kLena, true},  {kMurat, false},
                                      {kMurat, true}, {kJana, false}, {kJana, true}};
    for (const Fall& fall : faelle) {
        const std::string wann = fall.gerechnet ? "nach den Berechnungen" : "gleich nach dem Laden";
        SCOPED_TRACE(fall.schueler.datei.toStdString() + ", " + wann);
        ausgang(fall.schueler, fall.gerechnet);
        const QStringList ohne = fahreSchritte([](int) {});

        // Every way into every result field the user can reach: nothing changes there.
        ausgang(fall.schueler, fall.gerechnet);
        const std::vector<TextField*> felder = ergebnisfelder();
        ASSERT_EQ(felder.size(), 13u);
        int gemeldet = 0;
        for (TextField* feld : felder) {
            if (feld->isHidden())
                continue;
            // It says so to an input method: it takes no text from one.
            EXPECT_FALSE(feld->inputMethodQuery(Qt::ImEnabled).toBool()) << name(*feld).toStdString();
            EXPECT_FALSE(feld->testAttribute(Qt::WA_InputMethodEnabled)) << name(*feld).toStdString();
            waehleAus(*feld);
            for (const auto& [zugang, wie] : kZugaenge) {
                const QStringList vorher = ergebnisse(felder);
                gehe(*feld, zugang, kFremd);
                const QStringList nachher = ergebnisse(felder);
                if (nachher != vorher && gemeldet++ < 6)
                    ADD_FAILURE() << wie << " in " << name(*feld).toStdString() << ":\n"
                                  << unterschiede(vorher, nachher).join('\n').toStdString();
            }
        }
        ui.clear();

        // Then a foreign text in every result field before each step, unnoticed by the window.
        const QStringList fremde = {kFremd, QString(), QStringLiteral("---")};
        const QStringList mitFremdem = fahreSchritte([&](int i) {
            for (TextField* feld : felder) {
                const QSignalBlocker still(feld);
                feld->setText(fremde[i % fremde.size()]);
            }
        });
        EXPECT_EQ(unterschiede(ohneErgebnisfelder(ohne, felder), ohneErgebnisfelder(mitFremdem, felder)),
                  QStringList{});
    }
}

// The fields that take entries still take an input method's text (a composed character in a name).
TEST_F(Ergebnisfelder, AnEntryFieldTakesAnInputMethodsText)
{
    neuerLauf();
    lade(oeffneAbitur(Fensterwege::Weg::Startfenster).LadeDaten(), kLena.datei);
    oeffneFhr(Fensterwege::Weg::Menue);
    for (TextField* feld : {&abitur().SchName(), &fhr().SchName1()}) {
        SCOPED_TRACE(name(*feld).toStdString());
        EXPECT_TRUE(feld->inputMethodQuery(Qt::ImEnabled).toBool());
        QApplication::setActiveWindow(feld->window());
        feld->setFocus();
        feld->end(false);
        const QString vorher = feld->text();
        QInputMethodEvent festlegen;
        festlegen.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(feld, &festlegen);
        EXPECT_EQ(feld->text(), vorher + QStringLiteral("é"));
    }
}

// A figure pasted into the Block 2 field by the menu's keys stays out of the total, on screen and
// on the result sheet.
TEST_F(Ergebnisfelder, APastedBlock2FigureMakesNoTotal)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    klicke(w.BerMax());
    klicke(w.BerPruef());
    const QStringList gerechnet{"445", "220", "665", "1,9"};
    const auto zeigt = [&w] {
        return QStringList{w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()};
    };
    ASSERT_EQ(zeigt(), gerechnet);

    QGuiApplication::clipboard()->setText(kFremd);
    QApplication::setActiveWindow(&w);
    klicke(w.AHRPruef());
    QTest::keyClick(&w.AHRPruef(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w.AHRPruef(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("220"));
    klicke(w.BerMax());
    EXPECT_EQ(zeigt(), gerechnet);

    // „Gesamtergebnis“: the sheet prints the total and the average the window shows.
    klicke(w.RB(2));
    ui.clear();
    klicke(w.AutoButton3());
    EXPECT_EQ(previewPages().size(), 1u);
    EXPECT_EQ(ui.messages(), std::vector<QString>{});
    clearPreviewPage();
    RecordingTarget rec;
    frisch::zeichneKladde(w, rec);
    const auto nach = [&rec](const QString& label) { return frisch::gedrucktNach(rec, label); };
    EXPECT_EQ(nach(QStringLiteral("Block 2: Punktsumme aus den Prüfungen")), QStringLiteral("220"));
    EXPECT_EQ(nach(QStringLiteral("Punktzahl der Gesamtqualifikation")), QStringLiteral("665"));
    EXPECT_EQ(nach(QStringLiteral("Durchschnittsnote")), QStringLiteral("1,9"));
}

// Right after a load Block 1 shows the file's points, which do not say whether Block 1 passed.
// Cut from the field, they still stand, and Block 2 forms no total beside them: neither a total
// nor an average, nor a „---“ that would read as failed.
TEST_F(Ergebnisfelder, CuttingBlock1AfterALoadLetsBlock2FormNoTotal)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    ASSERT_EQ(w.AHRGk().text(), QStringLiteral("445"));
    QApplication::setActiveWindow(&w);
    klicke(w.AHRGk());
    QTest::keyClick(&w.AHRGk(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w.AHRGk(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("445"));
    klicke(w.BerPruef());
    EXPECT_EQ((QStringList{w.AHRGk().text(), w.AHRPruef().text(), w.AHRPunkte().text(), w.AHRErg().text()}),
              (QStringList{"445", "220", "", ""}));
    EXPECT_EQ(gesamtergebnis(), Gesamtergebnis{});
}

// The learning achievement's points in Block 2 are Block 2's result: a paste into their field
// changes neither them nor the Block 2 lamp, and both go with the student to the FHR window and
// back.
TEST_F(Ergebnisfelder, TheLearningAchievementsBlock2PointsStayBlock2s)
{
    neuerLauf();
    AHRDaten& w = oeffneAbitur(Fensterwege::Weg::Startfenster);
    lade(w.LadeDaten(), kLena.datei);
    QApplication::setActiveWindow(&w);
    klicke(w.BLLPunkte());
    QTest::keyClicks(&w.BLLPunkte(), QStringLiteral("12"));
    klicke(w.BLLBl2());
    klicke(w.BerMax());
    klicke(w.BerPruef());
    const auto zeigt = [] {
        AHRDaten& a = abitur();
        return QStringList{a.AHRGk().text(),      a.AHRPruef().text(),
                           a.AHRPunkte().text(),  a.AHRErg().text(),
                           a.BLLPunkte1().text(), QString::number(int(AHRDaten::lampe(a.CanvasPr())))};
    };
    const QStringList gerechnet = zeigt();
    ASSERT_EQ(gerechnet.mid(4), (QStringList{"48", QString::number(int(LampeGruen))}));

    QGuiApplication::clipboard()->setText(kFremd);
    klicke(w.BLLPunkte1());
    QTest::keyClick(&w.BLLPunkte1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w.BLLPunkte1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zeigt(), gerechnet);
    zumFhr();
    zurueck();
    EXPECT_EQ(zeigt(), gerechnet);
}

} // namespace
