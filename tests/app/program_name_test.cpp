// One name for the program: the windows, the About window and the menus that name the program
// say "Quendora", and no text names another program or the files of a build for another system.

#include "app_fixture.h"

#include "abitur/window/ahr_daten.h"
#include "catalogue/faecher_fenster.h"
#include "controls/layout_builder.h"
#include "fhr/window/fhr_daten.h"

#include <QMenu>

namespace {

// Names the program was given in places, and what the files of a build for another system are
// called. None may show anywhere.
const QStringList kOtherNames = {QStringLiteral("Velmarista"), QStringLiteral("Direzazorevuz"), QStringLiteral(".exe"),
                                 QStringLiteral("Unter Windows"), QStringLiteral("Libs\"")};

QStringList otherNamesIn(const QString& text)
{
    QStringList found;
    for (const QString& name : kOtherNames)
        if (text.contains(name, Qt::CaseInsensitive))
            found << name;
    return found;
}

void collectMenuTexts(const QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    for (const QAction* a : menu->actions()) {
        texts << a->text();
        if (a->menu())
            collectMenuTexts(a->menu(), texts);
    }
}

TEST(OneProgramName, NoDesignedTextOrMenuItemNamesAnotherProgram)
{
    QStringList texts;
    for (const QString& name : layout::compiledLayouts()) {
        const layout::Layout& data = layout::load(name);
        for (const layout::Property& p : data.window)
            if (const auto* s = std::get_if<QString>(&p.value))
                texts << name + QStringLiteral(": ") + *s;
        for (const layout::ControlLine& c : data.controls)
            for (const layout::Property& p : c.properties)
                if (const auto* s = std::get_if<QString>(&p.value))
                    texts << name + QStringLiteral(".") + c.name + QStringLiteral(": ") + *s;
    }
    MenuBar1::resetForTests();
    for (const char* menu : {"FileMenu", "EingabenBerechnungenMenu", "EditMenu", "Schrift", "HilfeMenu"})
        collectMenuTexts(MenuBar1::instance().menu(QString::fromLatin1(menu)), texts);
    ASSERT_GT(texts.size(), 500);
    for (const QString& t : texts)
        EXPECT_TRUE(otherNamesIn(t).isEmpty()) << t.toStdString();
}

class ProgramNameShown : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        wireShellTargets(shellTargets());
        prefsWithPageSetup();
    }
};

TEST_F(ProgramNameShown, TheWindowsAndTheAboutWindowThatNameTheProgramSayQuendora)
{
    jahrgang2026();
    start();
    Startfenster& s = Startfenster::instance();
    clickRow(s.Listbox1(), 0);
    MenuBar1& bar = MenuBar1::instance();
    for (const char* item : {"AppleAboutMarul", "FileFaecherdatei", "AufgabenAbschluss", "FHRBerechn"})
        bar.item(QString::fromLatin1(item))->trigger();
    ASSERT_NE(AHRDaten::existing(), nullptr);
    ASSERT_NE(FHRDaten::existing(), nullptr);
    ASSERT_NE(Faecher::existing(), nullptr);
    AboutWindow* about = AboutWindow::existing();
    ASSERT_NE(about, nullptr);

    EXPECT_EQ(AHRDaten::existing()->windowTitle(), QStringLiteral("Quendora - Hamburg (Profiloberstufe)"));
    EXPECT_EQ(MenuBar1::text(bar.item(QStringLiteral("AppleAboutMarul"))), QStringLiteral("Über \"Quendora\""));
    EXPECT_EQ(about->StaticText2().text(), QStringLiteral("Quendora"));
    // The download note names this program's own files.
    const QString note = about->StaticText15().text();
    EXPECT_TRUE(note.contains(QStringLiteral("'quendora'"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("'AnlQuendoraPro.pdf'"))) << note.toStdString();

    // What every open window shows: its title and the texts of its labels and buttons.
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isHidden())
            continue;
        ++windows;
        EXPECT_TRUE(otherNamesIn(w->windowTitle()).isEmpty()) << w->windowTitle().toStdString();
        for (const QLabel* label : w->findChildren<QLabel*>())
            EXPECT_TRUE(otherNamesIn(label->text()).isEmpty()) << label->text().toStdString();
        for (const QAbstractButton* button : w->findChildren<QAbstractButton*>())
            EXPECT_TRUE(otherNamesIn(button->text()).isEmpty()) << button->text().toStdString();
    }
    EXPECT_GE(windows, 5);
    for (const QString& m : rec.messages())
        EXPECT_TRUE(otherNamesIn(m).isEmpty()) << m.toStdString();
}

} // namespace
