// The download progress window: its controls as built from the layout, the one window and its
// downloading object, the reports the download writes into it, and the keys and the button.

#include "update_fixture.h"

namespace {

// The window is shared by the whole program, so one that a test leaves open would reach the next
// test with its texts and its downloading object.
class ProgressWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        // existing() and not instance(), which would build a window just to close it.
        if (wAutoUpdate* w = wAutoUpdate::existing())
            w->close();
        // Closing only schedules the deletion; running it here also releases the associated object
        // before the next test.
        processDeferredDeletes();
    }
};

TEST_F(ProgressWindow, StandsAsDesignedAndCannotBeResized)
{
    wAutoUpdate& w = wAutoUpdate::instance();
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(w.size(), QSize(400, 121));
    // Equal minimum and maximum sizes are what rule out resizing.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.parentWidget(), nullptr);

    EXPECT_EQ(w.pbDownload().geometry(), QRect(20, 49, 360, 20));
    EXPECT_EQ(w.stTitle().geometry(), QRect(20, 17, 360, 20));
    EXPECT_EQ(w.stProgress().geometry(), QRect(20, 70, 253, 20));
    EXPECT_EQ(w.btnCancel().geometry(), QRect(300, 81, 80, 20));

    EXPECT_EQ(w.pbDownload().minimum(), 0);
    EXPECT_EQ(w.pbDownload().maximum(), 100);
    EXPECT_EQ(w.pbDownload().value(), 0);
    EXPECT_TRUE(w.stTitle().text().isEmpty());
    EXPECT_TRUE(w.stProgress().text().isEmpty());
    EXPECT_TRUE(w.stTitle().font().bold());
    EXPECT_EQ(w.stTitle().font().pixelSize(), kSystemFontPixelSize);
    EXPECT_FALSE(w.stProgress().font().bold());
    EXPECT_EQ(w.stProgress().font().pixelSize(), 10);
    EXPECT_EQ(w.btnCancel().caption(), QStringLiteral("Abbruch"));
    // With neither role set, Return and Escape have no button to press;
    // ReturnAndEscapeDoNotPressAbbruch tries the keys themselves.
    EXPECT_FALSE(w.btnCancel().isDefault());
    EXPECT_FALSE(w.btnCancel().isCancel());
    // A new window has no downloading object until Associate() gives it one.
    EXPECT_EQ(w.Updater(), nullptr);

    // Controls in creation order, focus in tab order.
    std::vector<QString> names;
    for (Control* c : w.controls())
        names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("pbDownload"), QStringLiteral("stTitle"),
                                           QStringLiteral("stProgress"), QStringLiteral("btnCancel")}));
}

TEST_F(ProgressWindow, ThereIsOneWindowAndAClosedOneIsNotFoundAgain)
{
    wAutoUpdate& w = wAutoUpdate::instance();
    EXPECT_EQ(&wAutoUpdate::instance(), &w);
    EXPECT_EQ(wAutoUpdate::existing(), &w);

    const std::shared_ptr<cAutoUpdate> first = cAutoUpdate::create();
    const std::shared_ptr<cAutoUpdate> second = cAutoUpdate::create();
    w.Associate(first);
    EXPECT_EQ(w.Updater(), first);
    w.Associate(second);
    EXPECT_EQ(w.Updater(), second);
    // Only the local pointer is left, so the window dropped its share as soon as the second object
    // took the place.
    EXPECT_EQ(first.use_count(), 1);
    w.stTitle().setText(QStringLiteral("Version 2"));
    w.pbDownload().setValue(50);

    w.close();
    // The window is no longer found right after close(), although its deletion is still to come.
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
    // A fresh window in the designed state, with no downloading object.
    wAutoUpdate& fresh = wAutoUpdate::instance();
    // The addresses can be compared because the closed window still occupies its memory until the
    // deferred deletes below.
    EXPECT_NE(&fresh, &w);
    EXPECT_EQ(fresh.Updater(), nullptr);
    EXPECT_TRUE(fresh.stTitle().text().isEmpty());
    EXPECT_EQ(fresh.pbDownload().value(), 0);
    EXPECT_EQ(fresh.pbDownload().maximum(), 100);
    // The closed window lets go of its object when it goes.
    processDeferredDeletes();
    // Checked only after the deferred deletes, since the closed window holds its share until it is
    // destroyed.
    EXPECT_EQ(second.use_count(), 1);
}

TEST_F(ProgressWindow, ReturnAndEscapeDoNotPressAbbruch)
{
    wAutoUpdate& w = wAutoUpdate::instance();
    w.Associate(cAutoUpdate::create());
    // The keys go to the window and to the button itself, because a focused button could react to
    // a key that the window ignores.
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&w.btnCancel())}) {
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; Qt reports them
        // separately.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            EXPECT_EQ(wAutoUpdate::existing(), &w) << key;
        }
    }
    EXPECT_NE(w.Updater(), nullptr);
    // The button itself closes the window.
    QTest::mouseClick(&w.btnCancel(), Qt::LeftButton);
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
}

// Nothing is associated here, so the button has to cope with an empty Updater().
TEST_F(ProgressWindow, AbbruchWithoutADownloadClosesTheWindow)
{
    wAutoUpdate& w = wAutoUpdate::instance();
    QTest::mouseClick(&w.btnCancel(), Qt::LeftButton);
    EXPECT_EQ(wAutoUpdate::existing(), nullptr);
}

// The updater is never associated by the test; its reports have to find or open the window on
// their own. All rows go to the same window, so each one also shows that the values of the row
// before are replaced, including a value that falls back to 0.
TEST_F(ProgressWindow, ProgressReportsSetTheMaximumBeforeTheValue)
{
    const std::shared_ptr<cAutoUpdate> updater = cAutoUpdate::create();
    // A report opens the window when none is open.
    updater->Event_ReceiveProgress(500, 1000);
    ASSERT_NE(wAutoUpdate::existing(), nullptr);
    wAutoUpdate& w = *wAutoUpdate::existing();
    // Set before the maximum, 500 would not fit the designed 100.
    EXPECT_EQ(w.pbDownload().maximum(), 1000);
    EXPECT_EQ(w.pbDownload().value(), 500);

    struct Row {
        qint64 r, t;
        int maximum, value;
        const char* text;
    };
    // The text is rounded to hundredths: 5242 bytes are just under 0.005 MB and give 0, 5243 are
    // just over and give 0,01. In the last row the total is 6442450944 bytes; half of that still
    // exceeds the largest int, 2147483647, while a quarter, 1610612736, fits. The received bytes
    // are shifted by the same two bits, so the bar still stands at one half.
    const Row rows[] = {
        {1572864, 10485760, 10485760, 1572864, "1,5 MB von 10 MB"},
        {1234567, 10485760, 10485760, 1234567, "1,18 MB von 10 MB"},
        {0, 10485760, 10485760, 0, "0 MB von 10 MB"},
        {5242, 5243, 5243, 5242, "0 MB von 0,01 MB"},
        {10485760, 10485760, 10485760, 10485760, "10 MB von 10 MB"},
        // Beyond the bar's range the bar counts in larger steps; the line stays exact.
        {qint64(3) << 30, qint64(6) << 30, int((qint64(6) << 30) >> 2), int((qint64(3) << 30) >> 2),
         "3072 MB von 6144 MB"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        updater->Event_ReceiveProgress(r.r, r.t);
        EXPECT_EQ(w.pbDownload().maximum(), r.maximum);
        EXPECT_EQ(w.pbDownload().value(), r.value);
        EXPECT_EQ(w.stProgress().text(), QString::fromUtf8(r.text));
    }

    // Without a size the bar is busy and the line counts what has arrived.
    updater->Event_ReceiveProgress(3 * 1048576 / 2, -1);
    // A Qt progress bar with minimum and maximum both 0 shows itself as busy. The 1572864 bytes
    // reported are one and a half megabytes.
    EXPECT_EQ(w.pbDownload().maximum(), 0);
    EXPECT_EQ(w.stProgress().text(), QStringLiteral("1,5 MB"));
    EXPECT_EQ(wAutoUpdate::existing(), &w);
}

TEST_F(ProgressWindow, AnErrorReportChangesOnlyTheTitle)
{
    const std::shared_ptr<cAutoUpdate> updater = cAutoUpdate::create();
    wAutoUpdate& w = wAutoUpdate::instance();
    w.Associate(updater);
    w.stTitle().setText(QStringLiteral("Version 2"));
    // Gives the bar and the line a state that the error report could disturb.
    updater->Event_ReceiveProgress(1572864, 10485760);
    updater->Event_Error(102);
    EXPECT_EQ(w.stTitle().text(), QStringLiteral("Fehler 102 aufgetreten."));
    EXPECT_EQ(w.pbDownload().maximum(), 10485760);
    EXPECT_EQ(w.pbDownload().value(), 1572864);
    EXPECT_EQ(w.stProgress().text(), QStringLiteral("1,5 MB von 10 MB"));
    EXPECT_EQ(wAutoUpdate::existing(), &w);
    // The failed object stays with the window, which remains open until it is closed.
    EXPECT_EQ(w.Updater(), updater);
}

TEST(MegabyteText, RoundsToHundredthsWithADecimalComma)
{
    // 1048575 bytes round up to a plain 1, without decimals. The 106 and 110 rows guard whole
    // numbers: dropping trailing zeros must not turn 110 into 11. A negative count gives 0 without
    // a sign.
    const std::pair<qint64, const char*> rows[] = {
        {0, "0"},       {1572864, "1,5"},          {10485760, "10"},   {1234567, "1,18"},  {5242, "0"}, {5243, "0,01"},
        {1048575, "1"}, {1048576 + 104858, "1,1"}, {111149056, "106"}, {115343360, "110"}, {-5, "0"},
    };
    for (const auto& [bytes, text] : rows)
        EXPECT_EQ(megabyteText(bytes), QString::fromLatin1(text)) << bytes;
}

} // namespace
