// Texts from the catalogue in the program's windows: a subject or year-group name that does not
// fit its label, chooser, pop-up menu or list is drawn cut at a whole character with "…", never
// in the middle of a letter, and the control shows the whole name as its tooltip.

#include "app_fixture.h"

#include "abitur/window/ahr_daten.h"
#include "catalogue/faecher_fenster.h"
#include "fhr/window/fhr_daten.h"
#include "support/drawn_texts.h"
#include "support/qstring_printer.h"

#include <QMenu>

namespace {

const QString kLongYearGroup = QStringLiteral("Abiturjahrgang 2026 der Stadtteilschule Musterstadt-Nord");
const QString kPgw = QStringLiteral("Politik/Gesellschaft/Wirtschaft");

class CatalogueTexts : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        wireShellTargets(shellTargets());
        prefsWithPageSetup();
        ShellTest::catalogue({{kLongYearGroup, kDefaultList}}, kDefaultSubjects);
        for (const auto& [code, name] :
             {std::pair{QStringLiteral("Deu"), QStringLiteral("Deutsch")}, std::pair{QStringLiteral("PGW"), kPgw}})
            ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Faecher SET FachName = ? WHERE FachKuerzel = ?"),
                                             {name, code}));
        MarulDB().close();
    }

    // The tooltip a control shows where it drew t.
    static QString tipFor(Control& c, const drawn::Text& t)
    {
        if (auto* list = dynamic_cast<ListBox*>(&c)) {
            for (int row = 0; row < list->listCount(); ++row)
                for (int column = 0; column < list->columnCount(); ++column)
                    if (list->cellCut(row, column) && list->cell(row, column).startsWith(t.text.chopped(1)))
                        return list->cellToolTip(row, column);
            return {};
        }
        return c.widget()->toolTip();
    }
};

TEST_F(CatalogueTexts, ANameTooLongForItsControlIsCutAtAWholeCharacterAndShownWholeAsTooltip)
{
    start();
    Startfenster& s = Startfenster::instance();
    clickRow(s.Listbox1(), 0);
    MenuBar1& bar = MenuBar1::instance();
    for (const char* item : {"AufgabenAbschluss", "FHRBerechn", "FileFaecherdatei"})
        bar.item(QString::fromLatin1(item))->trigger();
    AHRDaten* abitur = AHRDaten::existing();
    FHRDaten* fhr = FHRDaten::existing();
    Faecher* faecher = Faecher::existing();
    ASSERT_TRUE(abitur && fhr && faecher);

    // The second examination in the social sciences, chosen as the user chooses it.
    QAction* pgw = nullptr;
    for (QAction* a : abitur->PFFach(1).menu()->actions())
        if (a->text().startsWith(QStringLiteral("PGW")))
            pgw = a;
    ASSERT_NE(pgw, nullptr);
    pgw->trigger();
    ASSERT_EQ(abitur->PFFach(1).caption(), QStringLiteral("PGW: ") + kPgw);
    faecher->PopupJahrg().setListIndex(faecher->PopupJahrg().findText(kLongYearGroup));
    ASSERT_EQ(faecher->PopupJahrg().text(), kLongYearGroup);

    QStringList cut;
    const std::pair<QString, Form*> windows[] = {
        {QStringLiteral("Startfenster"), &s},
        {QStringLiteral("AHRDaten"), abitur},
        {QStringLiteral("FHRDaten"), fhr},
        {QStringLiteral("Faecher"), faecher},
    };
    for (const auto& [windowName, window] : windows) {
        for (Control* c : window->controls()) {
            if (!dynamic_cast<Label*>(c) && !dynamic_cast<BevelButton*>(c) && !dynamic_cast<PopupMenu*>(c) &&
                !dynamic_cast<ListBox*>(c))
                continue;
            const QString name = windowName + QLatin1Char('.') + c->widget()->objectName();
            for (const drawn::Text& t : drawn::textsOf(*c->widget())) {
                EXPECT_TRUE(drawn::whole(t)) << name.toStdString() << ": " << t.text.toStdString();
                if (!t.text.endsWith(QStringLiteral("…")))
                    continue;
                cut << name;
                const QString tip = tipFor(*c, t);
                EXPECT_TRUE(tip.startsWith(t.text.chopped(1)) && tip.size() >= t.text.size())
                    << name.toStdString() << ": " << t.text.toStdString() << " / " << tip.toStdString();
            }
        }
    }
    // The subject's row in both calculation windows, the examination chooser, the year group in
    // the start window's list and the catalogue window's chooser, and the subject in the
    // catalogue's list.
    for (const char* expected : {"Startfenster.Listbox1", "AHRDaten.FA_6", "AHRDaten.PFFach_1", "FHRDaten.FA_6",
                                 "Faecher.PopupJahrg", "Faecher.FaecherList"})
        EXPECT_TRUE(cut.contains(QString::fromLatin1(expected)))
            << expected << " not in " << cut.join(u' ').toStdString();
}

} // namespace
