#pragma once
// The About window: the program's name and product picture, the audience it is written for,
// its maker with a link to the web site and a mail link, the version date and a button that
// looks for a newer version. It is also the parent of every update check, which may close it.
// There is at most one; it shows itself and is centred when it is created, and closing it
// destroys it. The window holds no data; all its texts are fixed.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The maker's addresses behind the two link labels.
inline const QString kMakerWebAddress = QStringLiteral("https://quendora.test/");
inline const QString kMakerMailLink = QStringLiteral("mailto:info@quendora.test");

class AboutWindow : public Form {
    Q_OBJECT
public:
    AboutWindow();

    // The open About window, or a new one, which shows itself centred on the screen.
    static AboutWindow& instance();
    // The open About window, or nullptr.
    static AboutWindow* existing();

    Label& StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    Label& StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    Label& StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    Label& StaticText4() const { return control<Label>(QStringLiteral("StaticText4")); }
    Label& StaticText5() const { return control<Label>(QStringLiteral("StaticText5")); }
    Label& StaticText6() const { return control<Label>(QStringLiteral("StaticText6")); }
    Label& StaticText10() const { return control<Label>(QStringLiteral("StaticText10")); }
    Label& StaticText11() const { return control<Label>(QStringLiteral("StaticText11")); }
    Label& StaticText12() const { return control<Label>(QStringLiteral("StaticText12")); }
    Label& StaticText13() const { return control<Label>(QStringLiteral("StaticText13")); }
    Label& StaticText15() const { return control<Label>(QStringLiteral("StaticText15")); }
    Canvas& Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    BevelButton& BevelButton1() const { return control<BevelButton>(QStringLiteral("BevelButton1")); }

private:
    bool StaticText11_MouseDown(Label& label, int x, int y);
    bool StaticText12_MouseDown(Label& label, int x, int y);
    void BevelButton1_Action(BevelButton& button);
    void Event_Open();
};
