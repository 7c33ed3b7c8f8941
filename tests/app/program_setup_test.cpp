// What the program sets up at start, as the user meets it: Qt's own dialogs speak German, the
// locale is German, and a window without a title of its own is named "Quendora", never after
// the executable.

#include "app_fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QStringList buttonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (const QAbstractButton* b : buttons)
        texts << b->text();
    texts.sort();
    return texts;
}

TEST(ProgramSetup, QtsOwnDialogsSpeakGerman)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                           QMessageBox::Save | QMessageBox::Close);
    EXPECT_EQ(buttonTexts(box.buttons()),
              (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen"),
                           QStringLiteral("OK"), QStringLiteral("Schließen"), QStringLiteral("Speichern")}));

    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    EXPECT_EQ(buttonTexts(buttons.buttons()),
              (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Anwenden"), QStringLiteral("OK")}));

    // The file and folder dialogs the program opens are Qt's own.
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(files.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
    EXPECT_EQ(files.labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(files.labelText(QFileDialog::Accept), QStringLiteral("S&peichern"));

    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
}

using ProgramName = AppTest;

TEST_F(ProgramName, NamesTheWindowsThatHaveNoTitle)
{
    // The window system shows this name for a window whose title is empty.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quendora"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Quendora"));
    // Message boxes and the About window have no title of their own; the other windows keep
    // theirs, with nothing added.
    EXPECT_TRUE(QMessageBox().windowTitle().isEmpty());
    prefsWithPageSetup();
    start();
    MenuBar1::instance().item(QStringLiteral("AppleAboutMarul"))->trigger();
    ASSERT_NE(AboutWindow::existing(), nullptr);
    EXPECT_TRUE(AboutWindow::existing()->windowTitle().isEmpty());
    ASSERT_NE(Startfenster::existing(), nullptr);
    EXPECT_EQ(Startfenster::existing()->windowTitle(), QStringLiteral("Was wollen Sie tun?"));
}

} // namespace
