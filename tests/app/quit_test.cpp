// Quitting: the quit item and the start window's "Ende" end the program and close the database
// as it ends; a window that refuses to close keeps the program, and the database, open.

#include "app_fixture.h"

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

    // Runs the event loop, doing what the user does first; a loop that does not end is cut
    // off after a while with the code 99.
    static int run(const std::function<void()>& user)
    {
        QTimer::singleShot(0, App::instance(), user);
        QTimer::singleShot(5000, App::instance(), [] { QCoreApplication::exit(99); });
        return App::exec();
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
    const int rc = run([w] { QTest::mouseClick(&w->ZeugnKonf1(), Qt::LeftButton); });
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(MarulDB().isOpen());
}

TEST_F(Quit, TheQuitItemEndsTheProgramOnceNoWindowRefuses)
{
    Reluctant window;
    window.show();
    bool runningAfterRefusal = false;
    bool openAfterRefusal = false;
    const int rc = run([&] {
        MenuBar1::instance().item(QStringLiteral("FileQuit"))->trigger();
        // Next time round the loop: the window said no, the program goes on with its database.
        QTimer::singleShot(0, App::instance(), [&] {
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
