// Quitting: the quit item and the start window's "Ende" end the program and close the database
// as it ends; a window that refuses to close keeps the program, and the database, open.

#include "app_fixture.h"
#include "support/event_loop.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

class Quit : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        prefsWithPageSetup();
        ASSERT_EQ(start(), App::Start::Run);
        ASSERT_TRUE(MarulDB().isOpen());
    }
};

// A window that asks before it closes and may say no.
class Reluctant : public QWidget {
public:
    bool allow = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (allow)
            event->accept();
        else
            event->ignore();
    }
};

TEST_F(Quit, TheStartWindowsEndButtonEndsTheProgram)
{
    Startfenster* w = Startfenster::existing();
    ASSERT_NE(w, nullptr);
    const int rc = runUntilTheProgramEnds([w] { QTest::mouseClick(&w->ZeugnKonf1(), Qt::LeftButton); });
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(MarulDB().isOpen());
}

TEST_F(Quit, TheQuitItemEndsTheProgramOnceNoWindowRefuses)
{
    Reluctant window;
    window.show();
    bool runningAfterRefusal = false;
    bool openAfterRefusal = false;
    const int rc = runUntilTheProgramEnds([&] {
        MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger();
        // Next time round the loop: the window said no, the program goes on with its database.
        QTimer::singleShot(0, &window, [&] {
            runningAfterRefusal = true;
            openAfterRefusal = MarulDB().isOpen();
            window.allow = true;
            MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger();
        });
    });
    EXPECT_TRUE(runningAfterRefusal);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(MarulDB().isOpen());
}

} // namespace
