// The About window: its fixed texts and looks, the product picture, the two links opened on a
// press, the update button with the window as the check's parent, and one window at a time.

#include "app_fixture.h"

#include "platform/ui/pictures.h"

namespace {

using About = AppTest;

TEST_F(About, ShowsItsTexts)
{
    prefsWithPageSetup();
    start();
    // The window is opened through its menu item and then fetched with existing(), so the test
    // also fails when the item opens nothing.
    MenuBar1::instance().item(QStringLiteral("AppleAboutMarul"))->trigger();
    AboutWindow* w = AboutWindow::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->contentSize(), QSize(480, 549));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE4));
    // It may be the only window open (an update offered at start), so it carries the menus.
    EXPECT_NE(w->menuBar(), nullptr);

    // Each row holds a reference to a live label, so the table can only be built once the window
    // exists and must not outlive it.
    struct Case {
        Label& label;
        const char* text;
        QRect geometry;
        QColor color;
    };
    const QColor teal(0, 0x80, 0x80), red(0xFF, 0, 0), black(0, 0, 0);
    // Rectangles are x, y, width, height. The title, for example, starts at 46 and is 388 wide, so
    // it ends at 434 and leaves the same 46 pixels on the right of the 480 wide window.
    const Case cases[] = {
        {w->StaticText2(), "Quendora", {46, 2, 388, 61}, teal},
        {w->StaticText1(),
         "ein Programm für Schülerinnen und Schüler\nder Profiloberstufe in Hamburg\n",
         {92, 195, 296, 47},
         teal},
        {w->StaticText6(), "von", {192, 238, 91, 18}, black},
        {w->StaticText3(), "Quendora-Projekt – Hamburg", {110, 254, 259, 26}, red},
        {w->StaticText10(), "Updates:\n", {139, 301, 69, 17}, black},
        {w->StaticText11(), "quendora.test\n", {220, 301, 99, 17}, black},
        {w->StaticText13(), "Mail:", {127, 319, 38, 20}, black},
        {w->StaticText12(), "info@quendora.test", {177, 319, 170, 20}, black},
        {w->StaticText15(),
         "Beim Download eines Updates wird eine gezipte Programmdatei  geladen. Das Extrahieren und das Ersetzen "
         "der alten Programmversion müssen von Hand vorgenommen werden. (Unter Linux gehören sowohl die Datei "
         "'quendora' als auch die Bedienungsanleitung 'AnlQuendoraPro.pdf' zum Programm.)\n",
         {28, 394, 424, 84},
         black},
        {w->StaticText4(), "Version vom ", {137, 518, 97, 20}, red},
        {w->StaticText5(), "01.02.2020", {246, 518, 88, 20}, red},
    };
    for (const Case& c : cases) {
        // All rows share the same three checks, so the trace puts the label's name into a failure
        // message.
        SCOPED_TRACE(c.label.name().toStdString());
        // The comparison is exact: a line break at the end of a caption is part of the expected
        // text.
        EXPECT_EQ(c.label.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label.geometry(), c.geometry);
        EXPECT_EQ(c.label.textColor(), c.color);
    }
    // pixelSize() gives -1 for a font sized in points, so this also demands a size set in pixels.
    EXPECT_EQ(w->StaticText2().font().pixelSize(), 42);
    EXPECT_TRUE(w->StaticText2().font().bold());
    EXPECT_EQ(w->StaticText3().font().pixelSize(), 14);
    EXPECT_TRUE(w->StaticText11().font().underline());
    EXPECT_TRUE(w->StaticText12().font().underline());
    EXPECT_TRUE(w->StaticText4().font().bold());
    EXPECT_EQ(w->BevelButton1().caption(), QStringLiteral("Update vorhanden?"));
    EXPECT_EQ(w->BevelButton1().geometry(), QRect(116, 351, 246, 22));
    EXPECT_EQ(w->Canvas1().backdrop(), pictures::Quendora());
    // The check before compares pointers and would also pass if both were null, that is, if the
    // picture had not loaded.
    EXPECT_NE(w->Canvas1().backdrop(), nullptr);
    EXPECT_EQ(w->Canvas1().geometry(), QRect(170, 60, 130, 128));
}

TEST_F(About, TheLinksOpenOnAPressAndOneWindowServesEveryCall)
{
    prefsWithPageSetup();
    start();
    QAction* about = MenuBar1::instance().item(QStringLiteral("AppleAboutMarul"));
    about->trigger();
    AboutWindow* w = AboutWindow::existing();
    ASSERT_NE(w, nullptr);
    // Moved to a place of its own, so that a second call which positions the window anew shows up
    // in pos().
    w->move(10, 20);
    const QPoint at = w->pos();
    about->trigger();
    EXPECT_EQ(AboutWindow::existing(), w); // brought to the front where it stands
    EXPECT_EQ(w->pos(), at);

    // Only a press is sent, without a release, so a link that waits for the whole click would
    // record nothing.
    QTest::mousePress(&w->StaticText11(), Qt::LeftButton);
    QTest::mousePress(&w->StaticText12(), Qt::LeftButton);
    // Stops here on any other count, because the next lines index the calls.
    ASSERT_EQ(rec.calls.size(), 2U);
    EXPECT_EQ(rec.calls[0].kind, QStringLiteral("external"));
    EXPECT_EQ(rec.calls[0].text, QStringLiteral("https://quendora.test/"));
    EXPECT_EQ(rec.calls[1].text, QStringLiteral("mailto:info@quendora.test"));

    // Without update code the button looks for nothing.
    EXPECT_FALSE(w->BevelButton1().isEnabled());

    w->close();
    // Deferred deletion needs an event loop, and none runs inside the test body, so it is carried
    // out by hand. From here on w dangles.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutWindow::existing(), nullptr);
    about->trigger();
    EXPECT_NE(AboutWindow::existing(), nullptr);
}

TEST_F(About, TheUpdateButtonRunsTheCheckAndMayBeClosedByIt)
{
    fakeTargets();
    prefsWithPageSetup();
    start();
    // The check closes its parent while the button's click is still being handled, so the window
    // has to outlive that handler.
    onUpdateCheck = [](QWidget& parent) { parent.close(); }; // "Sie benutzen die aktuelle Version."
    AboutWindow& w = AboutWindow::instance();
    ASSERT_TRUE(w.BevelButton1().isEnabled());
    QTest::mouseClick(&w.BevelButton1(), Qt::LeftButton);
    ASSERT_EQ(updateParents.size(), 1U);
    // Compared before the deferred deletion below, after which w refers to nothing.
    EXPECT_EQ(updateParents[0], &w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutWindow::existing(), nullptr);
}

} // namespace
