// The overview of the current year group's subjects: its rows, bold cells and colours, built from
// the shared state and the notes of the catalogue.

#include "catalogue/jahrgaenge.h"
#include "fenster_fixture.h"
#include "model/subjects.h"
#include "shell/year_group.h"

#include <QImage>
#include <QPainter>

using JgFaecherFenster = FensterTest;

namespace {

// Every row as "code|task field|area|bold cell" (-1 for none).
QStringList zeilenMitFett(const ListBox& list)
{
    QStringList out;
    for (int r = 0; r < list.listCount(); ++r) {
        // The scan does not stop at the first hit, so a row with several bold cells reports the
        // rightmost one. -1 stands for a row without bold cells.
        int fett = -1;
        for (int c = 0; c < 3; ++c)
            if (list.cellBold(r, c))
                fett = c;
        // The three-string arg() fills %1 to %3 in one pass, which leaves %4 for the number.
        out << QStringLiteral("%1|%2|%3|%4").arg(list.cell(r, 0), list.cell(r, 1), list.cell(r, 2)).arg(fett);
    }
    return out;
}

// What the list's handlers draw for a row: the text colour they set and the background they fill
// (transparent when they draw none).
std::pair<QRgb, QRgb> gemalt(ListBox& list, int row)
{
    QImage bild(20, 10, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Cleared to transparent, it reads 0x00000000 wherever a
    // handler paints nothing, which is the value expected for a row past the end.
    bild.fill(Qt::transparent);
    QPainter g(&bild);
    EXPECT_TRUE(list.raiseCellPaint(QStringLiteral("CellBackgroundPaint"), g, row, 0));
    // Magenta marks a pen that no handler touched: it would come back as 0xFF00FF, a value no
    // expected text colour has.
    g.setPen(Qt::magenta);
    EXPECT_FALSE(list.raiseCellTextPaint(QStringLiteral("CellTextPaint"), g, row, 2, 3, 8));
    // The mask strips the alpha byte from the text colour, while the background keeps its own.
    // Expected text values therefore look like 0x640000 and backgrounds like 0xFFFFEBE8.
    return {g.pen().color().rgb() & 0xFFFFFF, bild.pixel(5, 5)};
}

} // namespace

TEST_F(JgFaecherFenster, TheDefaultListFallsIntoItsAreasWithTheirColours)
{
    beispielKatalog();
    // The notes probe when a note replaces the area text. Mus, Phi and Inf are expected to show
    // it, while Eng and Spo carry the same note and still keep their language and sport texts.
    sql(QStringLiteral(
        "UPDATE Faecher SET FachZusatz = 'Zusatzkurs' WHERE FachKuerzel IN ('Mus', 'Phi', 'Inf', 'Eng', 'Spo')"));
    sql(QStringLiteral("UPDATE Faecher SET FachZusatz = 'Förderkurs' WHERE FachKuerzel = 'Geo'"));
    // A near miss: this shortened note must leave Bio with its ordinary area text, whereas the
    // lower-case one given to Che below still counts.
    sql(QStringLiteral("UPDATE Faecher SET FachZusatz = 'Zusat' WHERE FachKuerzel = 'Bio'"));
    sql(QStringLiteral("UPDATE Faecher SET FachZusatz = 'zusatz' WHERE FachKuerzel = 'Che'"));
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', ?)"), {katalog::standardFachliste()});
    // The window takes its rows from the shared state, so the year group has to be loaded before
    // the window opens.
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("S1")), YearGroupResult::Loaded);
    const auto& g = globalsModule;
    // Each boundary is the 1-based position of the last subject in its area, and an area starts
    // right after the boundary before it. KUM 9 and GSW 16 put PGW to Päd at positions 10 to 16;
    // Mat takes 17, the position after GSW, and the sciences run from 18 to NTW 21.
    ASSERT_EQ((std::vector<Integer>{g.FSP, g.NFS, g.KUM, g.GSW, g.NTW, g.SPO, g.fachanzahl}),
              (std::vector<Integer>{4, 5, 9, 16, 21, 22, 23}));

    JgFaecher& j = oeffneJgFaecher();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Fächer des Jahrgangs"));
    EXPECT_EQ(j.size(), QSize(422, 478));
    EXPECT_EQ(j.FLiBo().geometry(), QRect(20, 25, 327, 425));
    EXPECT_EQ(j.Ausg1().geometry(), QRect(373, 428, 29, 22));
    EXPECT_EQ(j.Ausg1().enabledIcon(), pictures::Exit1());
    EXPECT_EQ((QStringList{j.FLiBo().heading(0), j.FLiBo().heading(1), j.FLiBo().heading(2)}),
              (QStringList{"Fach", "AF", "Bereich"}));
    EXPECT_EQ(j.FLiBo().columnWidth(0), 100);
    EXPECT_EQ(j.FLiBo().columnWidth(1), 30);

    EXPECT_EQ(zeilenMitFett(j.FLiBo()), (QStringList{
                                            "Deu|1||-1",
                                            "Eng|1|weitergef. Fremdsprache|0",
                                            "Frz|1|weitergef. Fremdsprache|0",
                                            "Spa|1|weitergef. Fremdsprache|0",
                                            "Spn|1|neu aufgen. Fremdsprache|-1",
                                            "Kun|1|künstler./musisches Fach|0",
                                            "Mus|1|Zusatzkurs|0",
                                            "The|1|künstler./musisches Fach|0",
                                            "Mpr|1|künstler./musisches Fach|0",
                                            "PGW|2|gesellschw. Fach|1",
                                            "Geo|2|Zusatzkurs|1",
                                            "Ges|2|gesellschw. Fach|1",
                                            "Wir|2|gesellschw. Fach|1",
                                            "Rel|2|gesellschw. Fach|1",
                                            "Phi|2|Zusatzkurs|1",
                                            "Päd|2|gesellschw. Fach|1",
                                            "Mat|3||2",
                                            "Bio|3|naturw. / techn. Fach|2",
                                            "Che|3|Zusatzkurs|2",
                                            "Phy|3|naturw. / techn. Fach|2",
                                            "Inf|3|Zusatzkurs|2",
                                            "Spo|4|Sport|-1",
                                            "Sem|5|Seminar/Projekt|0",
                                        }));

    struct Farben {
        int row;
        QRgb text;
        QRgb grund;
    };
    // Rows count from 0 and positions from 1, so row 9 is position 10, the first after KUM, and
    // row 16 is Mat. Rows 0 and 4 share the background of rows 1 and 5 but not their text colour:
    // Deu and Spn stay black.
    const Farben farben[] = {
        {0, 0x000000, 0xFFFFEBE8},  {1, 0x640000, 0xFFFFEBE8},  {4, 0x000000, 0xFFFFEBE8},  {5, 0x640000, 0xFFFFEBE8},
        {9, 0x0000FF, 0xFFE5FCFF},  {16, 0x006400, 0xFFDEFFDD}, {17, 0x006400, 0xFFDEFFDD}, {21, 0x000000, 0xFFDCDCDC},
        {22, 0x640000, 0xFFFFFFFF}, {23, 0x000000, 0x00000000}, // past the last row: nothing is drawn
    };
    for (const Farben& f : farben) {
        SCOPED_TRACE(f.row);
        const auto [text, grund] = gemalt(j.FLiBo(), f.row);
        // Past the last row only the background is compared; the text value given for row 23 is
        // not used.
        if (f.row < j.FLiBo().listCount()) {
            EXPECT_EQ(text, f.text);
        }
        EXPECT_EQ(grund, f.grund);
    }

    // On screen: the cells of a row share the background, and the bold cell is drawn bold.
    const QImage schirm = j.FLiBo().viewport()->grab().toImage();
    for (int c = 0; c < 3; ++c) {
        // The sample lies one pixel inside the top right corner of each cell in the PGW row.
        const QRect r = j.FLiBo().visualRect(j.FLiBo().model()->index(9, c));
        EXPECT_EQ(schirm.pixel(r.right() - 1, r.top() + 1) & 0xFFFFFF, 0xE5FCFFu) << c;
    }
    EXPECT_TRUE(rec.calls.empty());
}

// With empty shared state, two rows still appear: the first subject's and the mathematics row.
// Both lack a name but keep their task field, bold cell and colours.
TEST_F(JgFaecherFenster, WithoutACurrentYearGroupShowsTwoEmptyRows)
{
    JgFaecher& j = oeffneJgFaecher();
    EXPECT_EQ(zeilenMitFett(j.FLiBo()), (QStringList{"|1||-1", "|3||2"}));
    EXPECT_EQ(gemalt(j.FLiBo(), 0), std::make_pair(QRgb(0x000000), QRgb(0xFFFFEBE8)));
    EXPECT_EQ(gemalt(j.FLiBo(), 1), std::make_pair(QRgb(0x006400), QRgb(0xFFDEFFDD)));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(JgFaecherFenster, EmptyRangesAddNoRowAndBoundariesAreNotReadPastTheList)
{
    auto& g = globalsModule;
    const QStringList liste{"Deu", "Kun", "PGW", "Mat", "Spo", "Sem"};
    for (int i = 0; i < liste.size(); ++i)
        g.Faechernam[i + 1] = liste[i];
    g.fachanzahl = 6;
    // FSP equal to NFS, and both at position 1, leave the two language areas empty. Likewise NTW
    // equals GSW + 1, the position of Mat, so no science row follows it.
    g.FSP = 1;
    g.NFS = 1;
    g.KUM = 2;
    g.GSW = 3;
    g.NTW = 4;
    g.SPO = 5;
    JgFaecher& j = oeffneJgFaecher();
    EXPECT_EQ(zeilenMitFett(j.FLiBo()),
              (QStringList{"Deu|1||-1", "Kun|1|künstler./musisches Fach|0", "PGW|2|gesellschw. Fach|1", "Mat|3||2",
                           "Spo|4|Sport|-1", "Sem|5|Seminar/Projekt|0"}));
    // The open window has to go first, since opening again would return the same one with its old
    // rows.
    schliesseAlle();

    // The social sciences up to the last slot: the mathematics row has no slot to read and
    // stays empty.
    g.GSW = 35;
    g.NTW = 35;
    g.SPO = 35;
    g.fachanzahl = 35;
    JgFaecher& k = oeffneJgFaecher();
    // Positions 1 to 35 give 35 rows, and the mathematics row, at position 36, is the last. The
    // later ranges end at 35 and add nothing.
    ASSERT_EQ(k.FLiBo().listCount(), 36);
    EXPECT_EQ(k.FLiBo().cell(35, 0), QString());
    EXPECT_EQ(k.FLiBo().cell(35, 1), QStringLiteral("3"));
}

TEST_F(JgFaecherFenster, OpensOnceAndShowsTheThenCurrentListAfterClosing)
{
    globalsModule.Faechernam[1] = QStringLiteral("Deu");
    globalsModule.fachanzahl = 1;
    globalsModule.FSP = globalsModule.NFS = globalsModule.KUM = globalsModule.GSW = globalsModule.NTW =
        globalsModule.SPO = 1;
    JgFaecher& j = oeffneJgFaecher();
    EXPECT_EQ(j.FLiBo().cell(0, 0), QStringLiteral("Deu"));
    // Writing to the shared state directly does not refresh an open window; the old name stays
    // until it is closed and opened again.
    globalsModule.Faechernam[1] = QStringLiteral("Neu");
    EXPECT_EQ(&oeffneJgFaecher(), &j);
    EXPECT_EQ(j.FLiBo().cell(0, 0), QStringLiteral("Deu"));

    // The window grows in height with its list; the exit button keeps its corner.
    j.resize(422, 578);
    EXPECT_EQ(j.FLiBo().geometry(), QRect(20, 25, 327, 525));
    EXPECT_EQ(j.Ausg1().geometry(), QRect(373, 528, 29, 22));

    klick(j.Ausg1());
    // The instance must be gone as soon as the click returns, so that the next opening builds a
    // new window.
    EXPECT_EQ(JgFaecher::existing(), nullptr);
    JgFaecher& neu = oeffneJgFaecher();
    EXPECT_EQ(neu.FLiBo().cell(0, 0), QStringLiteral("Neu"));
}

TEST_F(JgFaecherFenster, AnOpenOverviewShowsTheYearGroupMadeCurrentSinceItOpened)
{
    beispielKatalog();
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', ?)"), {katalog::standardFachliste()});
    // This list has no newly begun language and no seminar, so both rows must disappear from the
    // open window.
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (2, 'Kurz', 'Deu,Eng,Kun,PGW,Mat,Bio,Spo')"));
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("S1")), YearGroupResult::Loaded);
    JgFaecher& j = oeffneJgFaecher();
    // Kept to compare with the rows after switching away and back.
    const QStringList lang = zeilenMitFett(j.FLiBo());

    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("Kurz")), YearGroupResult::Loaded);
    EXPECT_EQ(zeilenMitFett(j.FLiBo()),
              (QStringList{"Deu|1||-1", "Eng|1|weitergef. Fremdsprache|0", "Kun|1|künstler./musisches Fach|0",
                           "PGW|2|gesellschw. Fach|1", "Mat|3||2", "Bio|3|naturw. / techn. Fach|2", "Spo|4|Sport|-1"}));
    // Going back makes the list grow from 7 rows again, so leftovers of the short list would show
    // up here.
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("S1")), YearGroupResult::Loaded);
    EXPECT_EQ(zeilenMitFett(j.FLiBo()), lang);
}
