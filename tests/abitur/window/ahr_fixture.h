#pragma once
// The Abitur window on a real SQLite catalogue in a temporary folder, with every message and
// dialog recorded (RecordingUi, RecordingPrintDialogs), the preferences file in that folder and
// a fresh shared state holding a year group of 13 subjects:
//   Deu | Eng, Frz | Spn (newly begun) | Kun, Mus | PGW, Ges | Mat, Bio, Phy | Spo, Sem
// Helpers drive the real widgets: typing, clicks on fields, markers, toggles and buttons,
// choosing a menu row.

#include "abitur/window/ahr_anschluesse.h"
#include "abitur/window/ahr_daten.h"
#include "model/globals.h"
#include "platform/database.h"
#include "platform/ui/pictures.h"
#include "platform/ui/print_dialogs.h"
#include "platform/ui_service.h"
#include "shell/program_folder.h"
#include "support/catalogue_file.h"
#include "support/event_loop.h"
#include "support/own_folder.h"
#include "support/qstring_printer.h"
#include "support/subject_list.h"
#include "support/subject_rows.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

class AHRTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        ahrAnschluesse() = AHRAnschluesse{};
        ahrAnschluesse().ShowMessage = [this](const QString& text) { hinweise.push_back(text); };
        ASSERT_TRUE(dir.isValid());
        setProgramFolder(dir.path());
        ASSERT_TRUE(openCatalogue(dir));
        std::vector<SubjectRow> rows = {
            {"Deu", "Deutsch", "1", ""},      {"Eng", "Englisch", "1", ""},
            {"Frz", "Französisch", "1", ""},  {"Spn", "Spanisch", "1", "neu aufgenommen"},
            {"Kun", "Kunst", "1", ""},        {"Mus", "Musik", "1", ""},
            {"PGW", "Politik", "2", ""},      {"Ges", "Geschichte", "2", ""},
            {"Mat", "Mathematik", "3", ""},   {"Bio", "Biologie", "3", ""},
            {"Phy", "Physik", "3", ""},       {"Spo", "Sport", "4", ""},
            {"STh", "Sporttheorie", "4", ""}, {"Sem", "Seminar", "5", ""},
        };
        // Fillers for long lists: F01 "Fach 01" and so on.
        for (int i = 1; i <= 30; ++i)
            rows.push_back({QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("Fach %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("2"), QString()});
        ASSERT_TRUE(insertSubjects(rows));
        standardListe();
    }

    void TearDown() override
    {
        schliessen();
        MarulDB().close();
        setProgramFolder(ownProgramFolder());
        globalsModule = GlobalsModule{};
        ahrAnschluesse() = AHRAnschluesse{};
    }

    static QStringList standardCodes()
    {
        return {QStringLiteral("Deu"), QStringLiteral("Eng"), QStringLiteral("Frz"), QStringLiteral("Spn"),
                QStringLiteral("Kun"), QStringLiteral("Mus"), QStringLiteral("PGW"), QStringLiteral("Ges"),
                QStringLiteral("Mat"), QStringLiteral("Bio"), QStringLiteral("Phy"), QStringLiteral("Spo"),
                QStringLiteral("Sem")};
    }
    static void standardListe() { liste(standardCodes(), 3, 4, 6, 8, 11); }
    // n subjects: the standard list cut or filled up with F01, F02, ...
    static void listeMit(int n)
    {
        QStringList codes = standardCodes().mid(0, n);
        for (int i = 1; codes.size() < n; ++i)
            codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        liste(codes, std::min(3, n), std::min(4, n), std::min(6, n), std::min(8, n), std::min(11, n));
    }

    // Grid row of a code in the current list.
    static int zeile(const QString& code) { return zeileVon(code); }

    // The Abitur window as the menu opens it, active so that it takes the focus.
    AHRDaten& oeffnen()
    {
        AHRDaten& w = AHRDatenOeffnen();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, kHangMs));
        return w;
    }

    static void schliessen()
    {
        if (AHRDaten* w = AHRDaten::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void tippe(QWidget& field, const QString& text) { QTest::keyClicks(&field, text); }
    // Empties a text field as the user does: select all, delete.
    static void leere(TextField& field)
    {
        field.setFocus();
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
    }
    static void klick(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center()); }
    // Chooses row i of a bevel button's pop-up menu.
    static void waehle(BevelButton& button, int row)
    {
        ASSERT_NE(button.menu(), nullptr);
        ASSERT_LT(row, button.menu()->actions().size());
        button.menu()->actions().at(row)->trigger();
    }
    // Chooses the menu row that begins with code.
    static void waehle(BevelButton& button, const QString& code) { waehleFach(button, code); }

    // Types the points of a subject's four semesters; -1 leaves the field as it is.
    static void noten(AHRDaten& w, const QString& code, std::array<int, 4> n)
    {
        const int r = zeile(code);
        for (int k = 1; k <= 4; ++k)
            if (n[std::size_t(k - 1)] >= 0)
                tippe(w.N(r, k), QString::number(n[std::size_t(k - 1)]));
    }

    // English as the core language; German, a profile-giving Biology, Mathematics and English as
    // examinations 1 to 4.
    static void pruefungsfaecher(AHRDaten& w)
    {
        waehle(w.Fremdspr(), QStringLiteral("Eng"));
        waehle(w.PFFach(0), QStringLiteral("Deu"));
        waehle(w.PFFach(1), QStringLiteral("Bio"));
        klick(w.prof(1));
        waehle(w.PFFach(2), QStringLiteral("Mat"));
        waehle(w.PFFach(3), QStringLiteral("Eng"));
    }
    // The examination subjects with German and Biology on the raised level, every subject but
    // Spanish at 3 points and every examination at 15: Block 1 fails with 120 points for too many
    // deficits, Block 2 would pass with 300, so a total would be 420 and "3,3".
    static void gescheiterterWeg(AHRDaten& w)
    {
        pruefungsfaecher(w);
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
        klick(w.Niv(zeile(QStringLiteral("Bio"))));
        for (const QString& code : standardCodes())
            if (code != QStringLiteral("Spn"))
                noten(w, code, {3, 3, 3, 3});
        for (int j = 0; j < 3; ++j)
            tippe(w.Ps(j), QStringLiteral("15"));
        tippe(w.Pm(3), QStringLiteral("15"));
    }
    // The examination subjects with German and Biology on the raised level and the grades of
    // every subject but Spanish: Block 1 passes with 398 points from 36 courses at the Gymnasium.
    static void hauptweg(AHRDaten& w)
    {
        pruefungsfaecher(w);
        klick(w.Niv(zeile(QStringLiteral("Deu"))));
        klick(w.Niv(zeile(QStringLiteral("Bio"))));
        noten(w, QStringLiteral("Deu"), {10, 10, 10, 10});
        noten(w, QStringLiteral("Bio"), {9, 9, 9, 9});
        noten(w, QStringLiteral("Mat"), {8, 8, 8, 8});
        noten(w, QStringLiteral("Eng"), {7, 7, 7, 7});
        noten(w, QStringLiteral("Kun"), {6, 6, 6, 6});
        noten(w, QStringLiteral("Mus"), {5, 5, 5, 5});
        noten(w, QStringLiteral("PGW"), {12, 12, 12, 12});
        noten(w, QStringLiteral("Ges"), {11, 11, 11, 11});
        noten(w, QStringLiteral("Phy"), {3, 3, 3, 3});
        noten(w, QStringLiteral("Spo"), {13, 13, 13, 13});
        noten(w, QStringLiteral("Sem"), {15, 15, 14, 14});
    }
    // Written 10, 9 and 8, oral examination 7.
    static void pruefungen(AHRDaten& w)
    {
        tippe(w.Ps(0), QStringLiteral("10"));
        tippe(w.Ps(1), QStringLiteral("9"));
        tippe(w.Ps(2), QStringLiteral("8"));
        tippe(w.Pm(3), QStringLiteral("7"));
    }

    // The selection marks of a subject's four semesters: "r" rose, "g" grey, "-" white.
    static QString marken(AHRDaten& w, const char* code);

    static bool blau(const Canvas& marker) { return marker.backdrop() == pictures::Kugelblau1(); }
    static ColorValue hinten(const TextField& f) { return fromQColor(f.backgroundColor()); }
    static ColorValue schrift(const TextField& f) { return fromQColor(f.textColor()); }

    QTemporaryDir dir;
    RecordingUi recorder;
    ScopedUi scopedUi{recorder};
    RecordingPrintDialogs druckdialoge;
    ScopedPrintDialogs scopedDruck{druckdialoge};
    std::vector<QString> hinweise;
};

inline constexpr ColorValue kWeiss{0xFFFFFF};
inline constexpr ColorValue kGrau{0xA8A8A8};
inline constexpr ColorValue kRose{0xFFCBCB};
inline constexpr ColorValue kSchwarz{0x000000};
inline constexpr ColorValue kRot{0xFF0000};

// The standard list's subjects in the window's order, with the grades a window can show.
inline constexpr const char* kStandardNoten = "Noten\n"
                                              "Deutsch;10;11;12;13;-100;-100;4;0;0;0;1;0\n"
                                              "Englisch;9;9;9;9;-100;-100;3;0;0;0;1;0\n"
                                              "Französisch;8;8;-100;-100;-100;-100;0;0;0;0;0;0\n"
                                              "Spanisch (neu);-100;-100;7;7;-100;-100;3;0;0;0;0;0\n"
                                              "Kunst;12;12;12;12;-100;-100;2;0;0;0;0;0\n"
                                              "Musik;-100;-100;-100;-100;-100;-100;0;0;0;0;0;0\n"
                                              "Politik;11;10;9;8;-100;-100;2;0;0;0;0;0\n"
                                              "Geschichte;5;6;7;8;-100;-100;2;0;0;0;0;0\n"
                                              "Mathematik;13;13;14;14;-100;-100;4;0;0;0;1;0\n"
                                              "Biologie;3;4;5;6;-100;-100;2;0;0;0;1;0\n"
                                              "Physik;0;2;-100;-100;-100;-100;2;0;0;0;0;0\n"
                                              "Sport;15;15;15;15;-100;-100;2;0;0;0;0;0\n"
                                              "Seminar;10;10;-100;-100;-100;-100;2;0;0;0;0;0\n";

inline QString AHRTest::marken(AHRDaten& w, const char* code)
{
    QString m;
    for (int k = 1; k <= 4; ++k) {
        const ColorValue c = hinten(w.N(zeile(QString::fromLatin1(code)), k));
        m += c == kGrau ? QLatin1Char('g') : c == kRose ? QLatin1Char('r') : QLatin1Char('-');
    }
    return m;
}
