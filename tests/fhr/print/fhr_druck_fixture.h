#pragma once
// The FHR sheet drawn from a real FHR window on the catalogue of the window tests (a year group
// of 16 subjects, Deu first, PGW row 6, Mat row 9, Spo row 14): points go into the grade
// buttons and first-pass fields, marks are set by clicking them, the pair and the school form by
// clicking their boxes. The print buttons run the real print-out through recording print
// dialogs; a sheet drawn directly lands in a recording target whose texts are 5 points wide per
// character, so that centred positions can be worked out by hand.

#include "fhr/print/fhr_druck.h"
#include "fhr/window/fhr_window_fixture.h"
#include "platform/ui/print_dialogs.h"
#include "printing/print_preview.h"
#include "printing/printing.h"
#include "support/aufzeichnung_blatt.h"
#include "support/preview_clicks.h"
#include "support/sheet_geometry.h"

#include <cmath>

namespace fhrdruck {

using fhrwin::FhrWindowTest;

// Row of a subject of the fixture's year group.
enum Zeile { Deu = 0, Eng, Fra, Spn, Kun, Mus, PGW, Ges, Geo, Mat, Bio, Phy, Che, Inf, Spo, Sem };

// A mark as clicks on a white grade button: none, grey, rose.
enum Marke { weiss = 0, grau = 1, rose = 2 };

// One semester: its points ("" none) and its mark.
struct Kurs {
    const char* punkte;
    Marke marke = weiss;
};

class FhrDruckTest : public FhrWindowTest {
protected:
    void SetUp() override
    {
        FhrWindowTest::SetUp();
        fhrDatenHooks().druck = [this](FHRDaten& window, bool preview) {
            Druck(window, preview);
            druckAufzeichnen();
        };
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        clearPreviewPage();
        GlobalsModule& g = globalsModule;
        g.FontName = QStringLiteral("Liberation Serif");
        g.FontSize = 14; // the sheet sets its own sizes
        g.gThePrintSettings = PrinterSetup().SetupString();
    }
    void TearDown() override
    {
        clearPreviewPage();
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        FhrWindowTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // For the recording of outputs, after each print run: its messages (a refusal's among them)
    // and the preview pages drawn, as their size and a digest of their pixels.
    void druckAufzeichnen()
    {
        if (!aufzeichnung::an())
            return;
        QStringList z;
        for (const QString& m : ui.messages())
            z << QStringLiteral("Meldung: ") + m;
        for (const QImage* seite : previewPages())
            z << QStringLiteral("Vorschau %1 x %2 %3")
                     .arg(seite->width())
                     .arg(seite->height())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(QByteArrayView(seite->constBits(), seite->sizeInBytes()),
                                                  QCryptographicHash::Sha256)
                             .toHex()));
        aufzeichnung::schreibe(QStringLiteral("druck"), z);
    }

    // Points and marks of row r in two grade buttons (or first-pass fields) of the window.
    template <class Control> static void setze(Control& a, Control& b, Kurs s1, Kurs s2)
    {
        setzeEins(a, s1);
        setzeEins(b, s2);
    }
    static void setzeEins(BevelButton& b, Kurs s)
    {
        b.setCaption(QString::fromLatin1(s.punkte));
        clicks(b, s.marke);
    }
    static void setzeEins(TextField& f, Kurs s)
    {
        f.setText(QString::fromLatin1(s.punkte));
        clicks(f, s.marke);
    }
    // S1 and S2 of row r; the pair S1 + S2 chosen by a click on its first box.
    static void s12(FHRDaten& w, int r, Kurs s1, Kurs s2) { setze(w.NS1(r), w.NS2(r), s1, s2); }

    // The sheet as FHRBestaetig draws it on a page, on its own.
    static void zeichne(FHRDaten& w, RecordingTarget& rec)
    {
        rec.measure = [](const QString& s, Integer, bool) { return 5.0 * static_cast<double>(s.size()); };
        globalsModule.gPrintOkay = true;
        FHRBestaetig(w, &rec, 595, 842);
        aufzeichnung::blatt(rec);
    }
    // The sheet on an A4 page in the fonts' own measures, and the geometric check: every text on
    // the paper, none over another or a rule, and the page names the student of the window's name
    // field and the date.
    static void zeichneGeprueft(FHRDaten& w, RecordingTarget& rec)
    {
        globalsModule.gPrintOkay = true;
        FHRBestaetig(w, &rec, 595, 842);
        aufzeichnung::blatt(rec);
        const QStringList fehler = layoutFaults(rec) + pageHeadFaults(rec, w.SchName1().text());
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }

    // Where CntrPrinting puts s between two offsets from the margin, with 5 points per character.
    static double mitte(Integer a, Integer b, const QString& s)
    {
        const Integer li = globalsModule.RaLi;
        return std::trunc((static_cast<double>(2 * li + a + b + 1) - 5.0 * static_cast<double>(s.size())) / 2.0);
    }

    // The texts drawn on one baseline, left to right.
    static QStringList zeile(const RecordingTarget& rec, double y) { return links(rec, {y}); }
    // The texts of the table row on line y: names stand on y - 3, points on y - 2.
    static QStringList tabelle(const RecordingTarget& rec, double y) { return links(rec, {y - 3, y - 2}); }
    static QStringList links(const RecordingTarget& rec, std::initializer_list<double> ys)
    {
        std::vector<RecordingTarget::Op> ops;
        for (const RecordingTarget::Op& op : rec.texts())
            if (std::find(ys.begin(), ys.end(), op.y) != ys.end())
                ops.push_back(op);
        std::stable_sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        QStringList out;
        for (const auto& op : ops)
            out << op.text;
        return out;
    }

    RecordingPrintDialogs dialogs;
    ScopedPrintDialogs dialogScope{dialogs};
};

} // namespace fhrdruck
