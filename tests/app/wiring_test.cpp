// The program's own wiring: the menu reaches the real catalogue window, the manual and the
// update check, and none of them is left disabled.

#include "app_fixture.h"

#include "catalogue/faecher_fenster.h"
#include "update/auto_update.h"

#include <QTcpServer>

namespace {

class Wiring : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A port on the loopback that nobody answers: the check ends at once without information.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        savedSettings = updateSettings();
        updateSettings().server = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        wireShellTargets(shellTargets());
        prefsWithPageSetup();
        start();
    }
    void TearDown() override
    {
        updateSettings() = savedSettings;
        AppTest::TearDown();
    }
    UpdateSettings savedSettings;
};

TEST_F(Wiring, TheMenuOpensTheCatalogueWindowTheManualAndTheUpdateCheck)
{
    MenuBar1& bar = MenuBar1::instance();
    for (const char* name : {"FileFaecherdatei", "HilfeAnleitung", "FileCheckForUpdates", "UpdateSuche"})
        EXPECT_TRUE(bar.item(QString::fromLatin1(name))->isEnabled()) << name;

    bar.item(QStringLiteral("FileFaecherdatei"))->trigger();
    EXPECT_NE(Faecher::existing(), nullptr);

    bar.item(QStringLiteral("HilfeAnleitung"))->trigger();
    EXPECT_EQ(rec.messages().back(),
              QStringLiteral("Die Bedienungsanleitung (AnlQuendoraPro.pdf) konnte nicht gefunden werden."));

    bar.item(QStringLiteral("FileCheckForUpdates"))->trigger();
    EXPECT_EQ(rec.messages().back(), QStringLiteral("Keine Information vorhanden."));
}

TEST_F(Wiring, TheStartWindowsCatalogueButtonsAreEnabled)
{
    Startfenster& s = Startfenster::instance();
    EXPECT_TRUE(s.ZensEingab11().isEnabled());
    EXPECT_TRUE(s.ZensEingab111().isEnabled());
}

} // namespace
