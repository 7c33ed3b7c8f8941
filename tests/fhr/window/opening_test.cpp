// The one FHR window: opening names and clears the rows of the year group, refills them after a
// switch from the Abitur window, and closing ends the window.

#include "fhr_window_fixture.h"

namespace fhrwin {
namespace {

using Opening = FhrWindowTest;

// Follows the life of the single window: showWindow() creates it or brings back the one there is,
// existing() only looks, and instance() creates one if needed.
TEST_F(Opening, OneWindowUntilItIsClosed)
{
    FHRDaten::showWindow();
    FHRDaten* first = FHRDaten::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isHidden());
    // A picture, two plain values and a flag are changed so that a second opening that cleared or
    // rebuilt the window would show.
    first->NS1(0).setIcon(pictures::rose());
    first->sem1 = 3;
    first->noten(4, 7) = 9;
    first->flGw = true;

    // The menu and the start window ask again: the same window, unchanged.
    FHRDaten::showWindow();
    EXPECT_EQ(&FHRDaten::instance(), first);
    EXPECT_EQ(first->NS1(0).icon(), pictures::rose());
    EXPECT_EQ(first->sem1, 3);

    first->close();
    // Closing gives up the window's place at once, while the object itself is deleted later
    // through the event loop.
    EXPECT_EQ(FHRDaten::existing(), nullptr);
    FHRDaten& second = FHRDaten::instance();
    // The addresses can be compared because the closed window still occupies its memory; after the
    // deletion the new one might have got the same address.
    EXPECT_NE(&second, first); // never the closed one, even before it is deleted
    EXPECT_EQ(second.sem1, 0);
    EXPECT_EQ(second.noten, FHRTabelle{});
    EXPECT_FALSE(second.flDeu || second.flSpr || second.flMat || second.flNw || second.flGw || second.nullPunkte);
    // No event loop runs here, so the pending deletion is carried out by hand. The old window's
    // end must not unregister the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FHRDaten::existing(), &second);
}

TEST_F(Opening, NamesTheRowsInUseAndHidesTheSpareRows)
{
    FHRDaten& w = open();
    EXPECT_EQ(w.FA(0).text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(w.FA(6).text(), QStringLiteral("Politik/Gesellschaft/Wirtschaft"));
    EXPECT_EQ(w.FA(15).text(), QStringLiteral("Seminar"));
    for (int r = 0; r < 30; ++r) {
        SCOPED_TRACE(r);
        // The year group of this test has 16 subjects, which makes rows 0 to 15 used and 16 to 29
        // spare.
        const bool used = r < 16;
        EXPECT_EQ(shown(w.FA(r)), used);
        EXPECT_EQ(shown(w.niv(r)), used);
        EXPECT_EQ(shown(w.niv(r + 30)), used);
        for (BevelButton* b : {&w.NS1(r), &w.NS2(r), &w.NS3(r), &w.NS4(r)}) {
            EXPECT_EQ(shown(*b), used);
            EXPECT_TRUE(b->caption().isEmpty());
            // Only rows in use get the white picture; a spare row has none, which is a different
            // state from white.
            EXPECT_EQ(markOf(*b), used ? QStringLiteral("weiss") : QStringLiteral("none"));
        }
        // Not a repeater: the first pass stays hidden in every row.
        EXPECT_FALSE(shown(w.SW1(r)) || shown(w.SW2(r)) || shown(w.nivW(r)));
        EXPECT_EQ(ballOf(w.niv(r)), used ? QStringLiteral("weiss") : QStringLiteral("none"));
        // The first-pass marker gets its white ball although it is hidden, so it is ready when the
        // repeated-year box brings it into view.
        EXPECT_EQ(ballOf(w.nivW(r)), used ? QStringLiteral("weiss") : QStringLiteral("none"));
    }
    EXPECT_TRUE(w.FA(16).text().isEmpty());
    EXPECT_FALSE(shown(w.Vermerke11()));
    EXPECT_FALSE(shown(w.durchgPrf()) || shown(w.durchgPrf1()));
    EXPECT_TRUE(ticked(w).isEmpty());
    EXPECT_TRUE(ui.messages().empty());
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Whole-number division, as in the window: a screen 1920 wide gives (1920 - 805) / 2 = 557.
    EXPECT_EQ(w.x(), (screen.width() - 805) / 2);
}

TEST_F(Opening, AListOfThirtyOrNoSubjects)
{
    setzeJahrgang(30);
    FHRDaten& full = open();
    for (int r = 0; r < 30; ++r)
        EXPECT_TRUE(shown(full.FA(r)) && shown(full.NS4(r)) && shown(full.niv(r + 30))) << r;
    EXPECT_EQ(full.FA(29).text(), QStringLiteral("Informatik"));
    // The full window is closed and deleted before the list changes, so that the next open()
    // builds a new window for the empty list.
    full.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    setzeJahrgang(0);
    FHRDaten& empty = open();
    for (int r = 0; r < 30; ++r)
        EXPECT_FALSE(shown(empty.FA(r)) || shown(empty.NS1(r)) || shown(empty.niv(r)) || shown(empty.SW1(r))) << r;
    // Controls that belong to no row stay visible even with no subject at all.
    EXPECT_TRUE(shown(empty.BerFHR()) && shown(empty.Kurse1()) && shown(empty.Abend()));
}

TEST_F(Opening, ACodeTheCatalogueDoesNotKnowStandsAsItself)
{
    // Subject codes count from 1 and rows from 0, so code 3 appears in row 2. It is replaced
    // before opening, when the names are looked up.
    globalsModule.Faechernam[3] = QStringLiteral("Xyz");
    FHRDaten& w = open();
    EXPECT_EQ(w.FA(2).text(), QStringLiteral("Xyz"));
    // Exactly one message, and the window opens all the same. The size is asserted first because
    // the next line reads the first entry.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden."));
}

// Another window that shows the student, as the Abitur window does.
struct AndererSchueler : SchuelerFenster {
    // Registration lasts as long as the object, so a local variable signs off by itself at the end
    // of the test. The other overrides do nothing: what counts is that a window of the kind Abitur
    // is signed on.
    AndererSchueler() { meldeAn(*this); }
    ~AndererSchueler() override { meldeAb(*this); }
    void schuelerLeeren() override {}
    void fachlisteUebernehmen() override {}
    QString schluessel() const override { return QString(); }
    void schuelerAbgeben() override {}
    void schuelerEintragen() override {}
    void schuelerAbgleichen(const QString&) override {}
    void schuelerZeigen(const QString&) override {}
    void ergebnisseAnzeigen() override {}
    bool speichern() override { return false; }
    FensterArt art() const override { return FensterArt::Abitur; }
};

TEST_F(Opening, OpenedBesideTheAbiturWindowItShowsItsRepeater)
{
    // The Abitur window shows a repeater loaded there.
    const AndererSchueler abitur;
    // The same flag as in the next test, with the opposite outcome: while another window shows a
    // student, opening takes over the shared state instead of clearing it.
    globalsModule.whl = true;
    FHRDaten& w = open();
    for (int r = 0; r < 30; ++r) {
        const bool used = r < 16;
        EXPECT_EQ(shown(w.SW1(r)) && shown(w.SW2(r)) && shown(w.nivW(r)), used) << r;
    }
    EXPECT_TRUE(shown(w.durchgPrf()) && shown(w.durchgPrf1()));
    // The box has to agree with the fields in view, or the next click on it would turn the wrong
    // way.
    EXPECT_TRUE(w.wiederholung().value());
}

TEST_F(Opening, AWindowOpenedEmptyBeginsANewStudent)
{
    // What an earlier student left in the shared state while no window shows a student.
    GlobalsModule& g = globalsModule;
    // Each value would be visible or would count later: the first pass, a raised level in subject
    // 3, a result and a school form that ticks the Abend box.
    g.whl = true;
    g.daten(3, 10) = 1;
    g.FHRErgebn = QStringLiteral("FHR2,0");
    g.Schulform = QStringLiteral("AGy");
    FHRDaten& w = open();
    EXPECT_FALSE(g.whl);
    EXPECT_FALSE(shown(w.SW1(0)) || shown(w.durchgPrf()));
    EXPECT_EQ(g.daten(3, 10), 0);
    EXPECT_EQ(g.FHRErgebn, QString());
    EXPECT_EQ(g.Schulform, QString());
    EXPECT_FALSE(w.Abend().value());
}

TEST_F(Opening, AfterASwitchTheWindowShowsTheSharedModel)
{
    GlobalsModule& g = globalsModule;
    // Everything starts as "no grade", because 0 is a real grade: daten(1, 4) = 0 must appear as
    // "0", while the untouched daten(1, 2) leaves its button empty.
    g.daten.fill(KeineNote);
    g.daten(1, 1) = 9;
    g.daten(1, 4) = 0;
    // Columns 10 and 11 hold the levels for S1/S2 and S3/S4. Subject 2 is row 1, so they turn
    // niv(1) and niv(31) blue.
    g.daten(2, 10) = 1;
    g.daten(2, 11) = 1;
    g.daten(2, 2) = 13;
    g.Name = QStringLiteral("Anna Muster");
    g.Schulform = QStringLiteral("AGy");
    g.FHRT1 = 44;
    g.FHRErgebn = QStringLiteral("FHR2,5");
    // Marks the opening as a switch between windows and is set before open(), which reads it.
    g.zurueck = true;

    FHRDaten& w = open();
    EXPECT_EQ(w.NS1(0).caption(), QStringLiteral("9"));
    EXPECT_EQ(w.NS4(0).caption(), QStringLiteral("0"));
    EXPECT_TRUE(w.NS2(0).caption().isEmpty());
    EXPECT_EQ(w.NS2(1).caption(), QStringLiteral("13"));
    EXPECT_EQ(ballOf(w.niv(1)), QStringLiteral("blau"));
    EXPECT_EQ(ballOf(w.niv(31)), QStringLiteral("blau"));
    EXPECT_EQ(markOf(w.NS1(0)), QStringLiteral("weiss"));
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Anna Muster"));
    EXPECT_TRUE(w.Abend().value());
    EXPECT_EQ(w.tei1().text(), QStringLiteral("(45)"));
    // The results of the model are not shown; the flag stays for the Abitur window to clear.
    EXPECT_TRUE(w.Kurse1().text().isEmpty() && w.FHRErg().text().isEmpty());
    EXPECT_TRUE(g.zurueck);
}

TEST_F(Opening, ClearingResetsEveryRowInUse)
{
    FHRDaten& w = open();
    w.Kurse1().setText(QStringLiteral("44"));
    w.FHRErg().setText(QStringLiteral("2,5"));
    // Row 2 is changed in every kind of control, with niv(32) as its S3/S4 marker (2 + 30). One
    // button is disabled and another hidden, so both states are seen to be restored.
    w.FA(2).setBold(true);
    w.FA(2).setTextColor(Qt::red);
    w.NS3(2).setCaption(QStringLiteral("11"));
    w.NS3(2).setIcon(pictures::rose());
    w.NS3(2).setEnabled(false);
    w.NS4(2).setVisible(false);
    w.niv(32).setBackdrop(pictures::Kugelblau1());
    w.SW1(2).setText(QStringLiteral("7"));
    w.SW1(2).setBackgroundColor(QColor(0xA8, 0xA8, 0xA8));
    w.FHRSem(0).setValue(true);
    w.SchName1().setText(QStringLiteral("Ben"));
    w.sem1 = 1;

    w.ClearNoten();
    EXPECT_TRUE(w.Kurse1().text().isEmpty() && w.FHRErg().text().isEmpty());
    EXPECT_FALSE(w.FA(2).bold());
    EXPECT_EQ(w.FA(2).textColor(), QColor(Qt::black));
    EXPECT_EQ(w.FA(2).text(), QStringLiteral("Französisch"));
    EXPECT_TRUE(w.NS3(2).caption().isEmpty());
    EXPECT_EQ(markOf(w.NS3(2)), QStringLiteral("weiss"));
    EXPECT_TRUE(w.NS3(2).isEnabled() && shown(w.NS4(2)));
    EXPECT_EQ(ballOf(w.niv(32)), QStringLiteral("weiss"));
    EXPECT_TRUE(w.SW1(2).text().isEmpty());
    EXPECT_EQ(rgb(w.SW1(2)), QStringLiteral("ffffff"));
    // What clearing leaves alone.
    EXPECT_TRUE(w.FHRSem(0).value());
    EXPECT_EQ(w.SchName1().text(), QStringLiteral("Ben"));
    // The ticked pair and sem1 describe the same choice (box 0 goes with 1), so clearing must
    // leave both or neither.
    EXPECT_EQ(w.sem1, 1);
}

TEST_F(Opening, ButtonsOfUnconnectedNeighboursAreDisabled)
{
    // Empty hooks stand for neighbours that are not connected. They are set before open(), so the
    // window finds them on opening.
    fhrDatenHooks() = FHRDatenHooks{};
    FHRDaten& w = open();
    EXPECT_FALSE(w.AutoButton2().isEnabled());
    EXPECT_FALSE(w.AutoButton3().isEnabled());
    // The picture has to follow the disabled state, not just the button's reaction.
    EXPECT_EQ(w.AutoButton2().backdrop(), w.AutoButton2().disabledIcon());
    EXPECT_FALSE(w.zurueck1().isEnabled());
    EXPECT_TRUE(w.Ausg1().isEnabled() && w.sichern1().isEnabled());
    click(w.zurueck1());
    // A click on the disabled button has no effect, so the window is still the current one.
    EXPECT_EQ(FHRDaten::existing(), &w);
}

} // namespace
} // namespace fhrwin
