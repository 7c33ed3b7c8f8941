#pragma once
// The Abitur window of the window tests (a real catalogue, a year group of 13 subjects,
// recorded messages and print dialogs), connected to the print-outs, with the print font
// "Arial" 10, a stored A4 page setup and the margins RaOb 30 and RaLi 12. Sheets are drawn into
// a recording target whose texts are measured as half the text size per character, so that
// centred and right-aligned positions can be computed exactly.

#include "abitur/print/abitur_druck.h"
#include "abitur/window/ahr_fixture.h"
#include "printing/print_preview.h"
#include "printing/printing.h"
#include "support/aufzeichnung_blatt.h"
#include "support/event_loop.h"
#include "support/sheet_geometry.h"

#include <QProcess>

#include <cmath>
#include <functional>

class DruckTest : public AHRTest {
protected:
    void SetUp() override
    {
        AHRTest::SetUp();
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        GlobalsModule& g = globalsModule;
        g.FontName = QStringLiteral("Arial");
        g.FontSize = 10;
        g.gThePrintSettings = PrinterSetup().SetupString();
        g.RaOb = 30;
        g.RaLi = 12;
        ahrAnschluesse().druck = &abiturDruck();
        rec.measure = [](const QString& s, Integer size, bool) { return 0.5 * double(size) * double(s.size()); };
    }
    void TearDown() override
    {
        aufzeichnung::blatt(rec);
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearPreviewPage();
        AHRTest::TearDown();
    }

    // A student whom every check passes: "Anna Beispiel" on the main path (Block 1 passes with
    // 398 points), the examinations German 10, Biology 9 and Mathematics 8 written, politics 10
    // oral: every task field has an examination, each written result meets its semester average.
    static void ohneProblemfall(AHRDaten& w)
    {
        tippe(w.SchName(), QStringLiteral("Anna Beispiel"));
        hauptweg(w);
        waehle(w.PFFach(3), QStringLiteral("PGW"));
        tippe(w.Ps(0), QStringLiteral("10"));
        tippe(w.Ps(1), QStringLiteral("9"));
        tippe(w.Ps(2), QStringLiteral("8"));
        tippe(w.Pm(3), QStringLiteral("10"));
    }

    // Beside a profile-giving Biology as examination 2, French, politics and physics as
    // examinations 1, 3 and 4: every examination has its subject, every task field one.
    static void uebrigePruefungsfaecher(AHRDaten& w)
    {
        waehle(w.PFFach(0), QStringLiteral("Frz"));
        waehle(w.PFFach(2), QStringLiteral("PGW"));
        waehle(w.PFFach(3), QStringLiteral("Phy"));
    }

    // Draws a sheet on the recording target as on a printer's page.
    void zeichne(const std::function<void(DrawTarget*)>& blatt)
    {
        rec.clear();
        globalsModule.gPrintOkay = true;
        blatt(&rec);
        aufzeichnung::blatt(rec);
    }

    // The first text op that begins with s; fails the test when there is none.
    const RecordingTarget::Op& text(const QString& s) const
    {
        for (const RecordingTarget::Op& op : rec.ops)
            if (op.kind == QStringLiteral("text") && op.text.startsWith(s))
                return op;
        ADD_FAILURE() << "no text " << s.toStdString();
        static const RecordingTarget::Op none;
        return none;
    }
    bool hatText(const QString& s) const
    {
        for (const RecordingTarget::Op& op : rec.ops)
            if (op.kind == QStringLiteral("text") && op.text.startsWith(s))
                return true;
        return false;
    }
    // Every text op, in drawing order.
    QStringList alleTexte() const
    {
        QStringList t;
        for (const RecordingTarget::Op& op : rec.texts())
            t << op.text;
        return t;
    }
    // Whether a line from (x1, y1) to (x2, y2) was drawn, and with which pen (-1: none).
    double linie(double x1, double y1, double x2, double y2) const
    {
        for (const RecordingTarget::Op& op : rec.lines())
            if (op.x == x1 && op.y == y1 && op.x2 == x2 && op.y2 == y2)
                return op.penWidth;
        return -1;
    }
    // Where a text ends that was drawn with RightPrinting, and the middle of a centred one
    // (CntrPrinting starts at the whole part of (x1 + x2 + 1 - width) / 2).
    static double ende(const RecordingTarget::Op& op) { return op.x + 0.5 * double(op.size) * double(op.text.size()); }
    static double zentriertAb(Integer x1, Integer x2, const QString& s, Integer size)
    {
        return std::trunc((double(x1) + double(x2) + 1.0 - 0.5 * double(size) * double(s.size())) / 2.0);
    }

    // The text of a PDF, read with pdftotext.
    static QString pdfText(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!p.waitForFinished(kHangMs))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The standard list of a year group, 23 subjects, with the catalogue's full names (among
    // them "Politik/Gesellschaft/Wirtschaft"); the window must be opened after it.
    static void standardliste23()
    {
        const std::vector<SubjectRow> fehlende = {
            {"Spa", "Spanisch", "1", ""},    {"The", "Theater", "1", ""},    {"Mpr", "Musikpraxis", "1", "Musikpraxis"},
            {"Geo", "Geographie", "2", ""},  {"Wir", "Wirtschaft", "2", ""}, {"Rel", "Religion", "2", ""},
            {"Phi", "Philosophie", "2", ""}, {"Päd", "Pädagogik", "2", ""},  {"Che", "Chemie", "3", ""},
            {"Inf", "Informatik", "3", ""},
        };
        ASSERT_TRUE(insertSubjects(fehlende, 100));
        ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = 'PGW'"),
                                         {QStringLiteral("Politik/Gesellschaft/Wirtschaft")}));
        liste({QStringLiteral("Deu"), QStringLiteral("Eng"), QStringLiteral("Frz"), QStringLiteral("Spa"),
               QStringLiteral("Spn"), QStringLiteral("Kun"), QStringLiteral("Mus"), QStringLiteral("The"),
               QStringLiteral("Mpr"), QStringLiteral("PGW"), QStringLiteral("Geo"), QStringLiteral("Ges"),
               QStringLiteral("Wir"), QStringLiteral("Rel"), QStringLiteral("Phi"), QStringLiteral("Päd"),
               QStringLiteral("Mat"), QStringLiteral("Bio"), QStringLiteral("Che"), QStringLiteral("Phy"),
               QStringLiteral("Inf"), QStringLiteral("Spo"), QStringLiteral("Sem")},
              4, 5, 9, 16, 21);
    }

    // Draws with the fonts' own metrics, as the paper shows them, for the geometric check.
    void echteSchrift() { rec.measure = nullptr; }
    // Every text inside the printable area, none crossing a rule or another text.
    static void ohneUeberlappung(const RecordingTarget& r)
    {
        const QStringList fehler = layoutFaults(r);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }

    // Every page with the student's name and the date, numbered when the sheet has more than one.
    static void kopfAufJederSeite(const RecordingTarget& r, const QString& name)
    {
        const QStringList fehler = pageHeadFaults(r, name);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }
    // The catalogue gives the subject a name of 97 characters; open the window after it.
    static void langerName(const QString& code)
    {
        ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = ?"),
                                         {kLongSubjectName, code}));
    }
    // The text drawn for a long one: its beginning, cut after a whole character and marked "…".
    bool gekuerztGezeigt(const QString& lang) const
    {
        for (const RecordingTarget::Op& op : rec.texts())
            if (op.text.endsWith(QStringLiteral("…")) && op.text.size() > 8 && lang.startsWith(op.text.chopped(1)))
                return true;
        return false;
    }

    RecordingTarget rec;
};
