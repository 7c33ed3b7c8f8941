// The FHR window as its layout builds it: frame, creation order and tab order, a sample of
// controls with name, index, class, place and design values, pictures and bound handlers.

#include "controls/layout_builder.h"
#include "fhr_window_fixture.h"
#include "support/control_looks.h"

#include <set>

namespace fhrwin {
namespace {

using Layout = FhrWindowTest;

TEST_F(Layout, EveryControlPaintsWithItsGivenColoursAndFontEnabledAndDisabled)
{
    // Opening shows only as many rows as the year group has subjects, so the list is set to thirty
    // before open(). With fewer subjects the spare rows would stay hidden while their looks are
    // checked.
    setzeJahrgang(30);
    expectControlsLookAsGiven(open());
}

// Fixes the window's outer frame and the make-up of its control list. The counts hang together, so
// a control added to or taken from the layout changes the totals here and also shifts the
// positions in the next test.
TEST_F(Layout, FrameAndControlCount)
{
    FHRDaten& w = FHRDaten::instance();
    // The content size leaves out the menu bar, which is why the full window is 541 pixels plus
    // the bar's own height. The bar's height is asked for rather than written down, as it depends
    // on the platform's style.
    EXPECT_EQ(w.contentSize(), QSize(805, 541));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()); // not resizable
    ASSERT_NE(w.menuBar(), nullptr);
    EXPECT_EQ(w.size(), QSize(805, 541 + w.menuBarHeight()));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Schulischer Teil der Fachhochschulreife - Hamburg"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    const std::vector<Control*> controls = w.controls();
    // The total is made of 319 array members (90 in FA, SW1 and SW2, 6 in FHRSem, 13 in at, 120 in
    // NS1 to NS4, 90 in niv and nivW) and 39 single controls.
    EXPECT_EQ(controls.size(), 358u);
    std::set<QString> names;
    for (const Control* c : controls)
        names.insert(c->name());
    // Members of an array share one name and the set keeps it once: 11 array names and 39 single
    // ones give 50.
    EXPECT_EQ(names.size(), 50u);

    const std::pair<const char*, size_t> arrays[] = {{"FA", 30},  {"SW1", 30}, {"SW2", 30}, {"FHRSem", 6},
                                                     {"at", 13},  {"NS1", 30}, {"NS2", 30}, {"NS3", 30},
                                                     {"NS4", 30}, {"niv", 60}, {"nivW", 30}};
    for (const auto& [name, count] : arrays)
        EXPECT_EQ(w.indices(QString::fromLatin1(name)).size(), count) << name;
    // An array keeps the index numbers of the design, gaps included. The highest index of at is 14
    // but it has 13 members, so a loop from 0 to size() - 1 would be wrong; find() answers null
    // for a gap.
    EXPECT_EQ(w.at.indices(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}));
    EXPECT_EQ(w.at.find(1), nullptr);
    EXPECT_EQ(w.at.find(13), nullptr);
    // Two calls yield the same control.
    w.NS1(5).setCaption(QStringLiteral("7"));
    EXPECT_EQ(&w.NS1(5), &w.NS1(5));
    EXPECT_EQ(w.NS1(5).caption(), QStringLiteral("7"));
    // niv holds two markers per row, S1/S2 at r and S3/S4 at r + 30. Row 17 therefore owns 17 and
    // 47, and these must be two separate controls.
    EXPECT_NE(&w.niv(17), &w.niv(47));
}

TEST_F(Layout, CreationOrderIsTabOrder)
{
    // The order of construction matters beyond looks, because the focus chain follows it: moving a
    // creation step moves the control's place under the Tab key.
    FHRDaten& w = FHRDaten::instance();
    const std::vector<Control*> controls = w.controls();
    ASSERT_EQ(controls.size(), 358u);
    // Writes an array member as "NS1(0)" and a single control as its bare name, the form used in
    // the table below.
    auto id = [](const Control* c) {
        return c->isArrayMember() ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->Index()) : c->name();
    };
    // Steps of the construction: first and last control of some runs.
    const std::pair<int, const char*> order[] = {
        {0, "FA(0)"},        {29, "FA(29)"},        {30, "SW1(0)"},    {31, "SW2(0)"},      {89, "SW2(29)"},
        {90, "FHRSem(0)"},   {96, "at(0)"},         {97, "BerFHR"},    {98, "at(12)"},      {101, "at(10)"},
        {102, "NS1(0)"},     {221, "NS4(29)"},      {222, "Canvas1"},  {226, "Separator1"}, {227, "niv(0)"},
        {257, "nivW(0)"},    {259, "nivW(3)"},      {286, "nivW(22)"}, {287, "Canvas5"},    {288, "at(8)"},
        {299, "AuswLoesch"}, {300, "Hansa"},        {305, "niv(30)"},  {315, "niv(49)"},    {325, "niv(59)"},
        {334, "niv(58)"},    {335, "wiederholung"}, {357, "Ausg1"},
    };
    // Positions count from 0. SW1 and SW2 alternate, so SW2(r) stands at 31 + 2r and SW2(29) at
    // 89. The markers do not run by index: niv(49) comes at 315 and niv(58) last of them at 334,
    // so a position cannot be worked out from the index there.
    for (const auto& [pos, name] : order)
        EXPECT_EQ(id(controls[size_t(pos)]), QString::fromLatin1(name)) << pos;
    // Tab numbers must rise strictly, which also rules out duplicates, but they may have gaps: the
    // control at position 30, SW1(0), has number 32.
    for (size_t i = 1; i < controls.size(); ++i)
        EXPECT_LT(controls[i - 1]->tabIndex(), controls[i]->tabIndex()) << id(controls[i]).toStdString();

    // The Tab key runs the first-pass fields row by row, then the boxes and the fields below; the
    // results take no typing and are passed by.
    w.show();
    // The walk begins at SW1(0) without listing it, so SW2_0 comes first. The chain also links
    // widgets that take no Tab focus, and these are filtered out. The limit of 1000 steps lets a
    // broken chain end in a failed comparison instead of an endless loop.
    QStringList chain;
    QWidget* next = &w.SW1(0);
    for (int i = 0; i < 1000 && chain.size() < 73; ++i) {
        next = next->nextInFocusChain();
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next->objectName();
    }
    EXPECT_EQ(chain.mid(0, 3), (QStringList{"SW2_0", "SW1_1", "SW2_1"}));
    // The first-pass fields fill entries 0 to 58, which are 60 less the starting one. Twelve stops
    // follow, and the last two entries, SW1_0 and SW2_0, show that the chain closes into a ring;
    // that makes the 73 entries collected.
    EXPECT_EQ(chain.mid(58, 15),
              (QStringList{"SW2_29", "FHRSem_0", "FHRSem_1", "FHRSem_2", "FHRSem_3", "FHRSem_4", "FHRSem_5", "BerFHR",
                           "SchName1", "Abend", "Hansa", "wiederholung", "Schluessel", "SW1_0", "SW2_0"}));
}

// Results look like results: the four fields that show what the calculation gave have the
// system's look for fields that take no typing, unlike the fields one types into, and a tooltip
// that says where the figure comes from; Tab from the name field goes round the window without a
// stop in one of them.
TEST_F(Layout, ResultFieldsLookReadOnlySayWhereTheirFigureComesFromAndTabPassesThemBy)
{
    // Thirty subjects and the ticked repeated-year box bring the first-pass fields of every row
    // into view. Tab passes hidden fields by, so SW2_29 could not be on the way otherwise.
    setzeJahrgang(30);
    FHRDaten& w = open();
    w.wiederholung().setValue(true); // the first-pass fields take part too
    const QString auswahl = QStringLiteral("aus der Berechnung „FHR-Abschluss“ oder der eigenen Kursauswahl (Σ) – "
                                           "wird nicht eingetippt");
    // The names come back in the order Tab reached them, starting after the name field. Each
    // tooltip is compared in full, so a changed wording has to be changed here too.
    const QStringList weg = expectResultFieldsLookAndAreSkipped(
        {
            {&w.Kurse1(), "Teil 1: Punkte " + auswahl},
            {&w.Kurse2(), "Teil 2: Punkte " + auswahl},
            {&w.FHRSum(), "Summe: Teil 1 + Teil 2 aus der Berechnung – wird nicht eingetippt"},
            {&w.FHRErg(), "Note der Fachhochschulreife aus der Summe – wird nicht eingetippt"},
        },
        {&w.SchName1(), &w.SW1(0)}, w.SchName1());
    EXPECT_EQ(weg.mid(0, 3), (QStringList{"Abend", "Hansa", "wiederholung"}));
    EXPECT_TRUE(weg.contains(QStringLiteral("SW2_29")));
}

// One row of the table below: a control is looked up by name and index, then its geometry within
// its parent and its tab number are compared.
struct Place {
    const char* name;
    int index;
    QRect rect;
    int tabIndex;
};

TEST_F(Layout, PlacesOfASampleOfControls)
{
    FHRDaten& w = FHRDaten::instance();
    // The lookup wants an index for single controls as well, and this constant stands for "not in
    // an array".
    const int single = kSingleControlIndex;
    const Place places[] = {
        {"FA", 0, {45, 26, 99, 20}, 1},
        {"FA", 18, {45, 422, 99, 20}, 19},
        {"FA", 19, {430, 27, 99, 20}, 20},
        {"FA", 20, {430, 48, 103, 20}, 21},
        {"SW1", 0, {348, 27, 24, 20}, 32},
        {"SW2", 18, {377, 423, 24, 20}, 105},
        {"SW1", 19, {726, 26, 24, 20}, 108},
        {"SW2", 19, {755, 26, 24, 20}, 109},
        {"SW2", 20, {755, 47, 24, 20}, 113},
        {"SW1", 28, {727, 225, 24, 20}, 144},
        {"FHRSem", 3, {292, 455, 21, 20}, 158},
        {"FHRSem", 4, {348, 454, 21, 20}, 159},
        {"at", 0, {44, 455, 108, 20}, 162},
        {"BerFHR", single, {467, 315, 140, 20}, 163},
        {"NS1", 0, {168, 25, 27, 22}, 196},
        {"NS4", 18, {286, 421, 27, 22}, 271},
        {"NS1", 19, {555, 26, 27, 22}, 272},
        {"NS3", 19, {641, 25, 27, 22}, 274},
        {"NS4", 29, {671, 245, 27, 22}, 315},
        {"NS2", 29, {585, 246, 27, 22}, 313},
        {"Canvas1", single, {319, 22, 2, 453}, 320},
        {"Canvas4", single, {405, 25, 1, 450}, 323},
        {"Separator1", single, {19, 441, 386, 11}, 326},
        {"niv", 18, {150, 424, 14, 14}, 351},
        {"niv", 19, {538, 29, 14, 14}, 352},
        {"niv", 21, {538, 71, 14, 14}, 354},
        {"niv", 48, {236, 424, 14, 14}, 433},
        {"niv", 49, {623, 29, 14, 14}, 432},
        {"nivW", 7, {330, 181, 14, 14}, 367},
        {"nivW", 19, {708, 29, 14, 14}, 380},
        {"nivW", 20, {709, 50, 14, 14}, 388},
        {"Canvas5", single, {701, 25, 3, 244}, 393},
        {"SchName1", single, {467, 418, 175, 24}, 397},
        {"zurueck1", single, {19, 496, 166, 24}, 400},
        {"Separator2", single, {19, 477, 781, 3}, 411},
        {"AuswLoesch", single, {552, 344, 28, 28}, 413},
        {"durchgPrf1", single, {713, 4, 72, 16}, 417},
        {"wiederholung", single, {413, 454, 20, 20}, 452},
        {"Vermerke1", single, {617, 312, 25, 25}, 454},
        {"FHRErg", single, {720, 420, 34, 22}, 457},
        {"Kurse2", single, {720, 354, 34, 22}, 462},
        {"StaticText3", single, {418, 344, 93, 30}, 465},
        {"Schluessel", single, {530, 489, 101, 18}, 469},
        {"at", 14, {505, 287, 184, 18}, 470},
        {"tei1", single, {761, 330, 28, 20}, 472},
        {"AutoButton3", single, {218, 491, 28, 25}, 477},
        {"Vermerke11", single, {773, 450, 25, 25}, 478},
        {"Ausg1", single, {762, 499, 29, 22}, 479},
    };
    // The sample favours the edges of the two blocks, rows 18 and 19, where the pitch changes.
    // Rows on the left are 22 pixels apart (FA(18) at 26 + 18 * 22 = 422), those on the right 21
    // (FA(19) at 27, FA(20) at 48).
    for (const Place& p : places) {
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(QString::fromLatin1(p.name)).arg(p.index).toStdString());
        const Control* c = w.ControlByNameIndex(QString::fromLatin1(p.name), p.index);
        // A missing control ends the test here, since the next lines go through the pointer. The
        // trace above tells which table row failed.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->widget()->geometry(), p.rect);
        EXPECT_EQ(c->tabIndex(), p.tabIndex);
    }
}

// Compares two layers: designValue() gives what the layout states, while text(), font() and the
// like give what the live control makes of it. The two can differ on purpose, as with the mask and
// the line break below.
TEST_F(Layout, DesignTextsFontsColoursAndPictures)
{
    FHRDaten& w = FHRDaten::instance();
    // Design texts the opening replaces are kept as design values.
    EXPECT_EQ(Control::stringValue(*w.FA(29).designValue(QStringLiteral("Value"))), QStringLiteral("Deutsch"));
    EXPECT_EQ(Control::stringValue(*w.NS4(29).designValue(QStringLiteral("Caption"))), QStringLiteral("12"));
    // The first-pass fields are made for two digits and take every key (the window judges them).
    EXPECT_EQ(Control::stringValue(*w.SW1(0).designValue(QStringLiteral("ValidationMask"))), QStringLiteral("99"));
    EXPECT_EQ(w.SW1(0).validator(), nullptr);
    // 32767 is Qt's own default length, so the mask "99" limits neither the kind nor the number of
    // characters.
    EXPECT_EQ(w.SW1(0).maxLength(), 32767);

    EXPECT_EQ(w.at(0).text(), QStringLiteral("Semester wählen >"));
    EXPECT_TRUE(w.at(0).bold());
    EXPECT_EQ(w.at(0).font().pixelSize(), 11);
    EXPECT_EQ(w.at(0).textColor(), QColor(0xFF, 0, 0));
    EXPECT_EQ(w.at(12).text(), QStringLiteral("Berechnen:"));
    EXPECT_TRUE(w.at(12).underline());
    EXPECT_EQ(w.at(14).text(), QStringLiteral("(Dateneingabe nur im AHR-Teil)"));
    EXPECT_EQ(w.StaticText1().textColor(), QColor(0x05, 0x11, 0xFF));
    // One text with a carriage return, shown on two lines, flush right.
    EXPECT_EQ(Control::stringValue(*w.StaticText3().designValue(QStringLiteral("Value"))),
              QStringLiteral("Eigene Auswahl\rsummieren"));
    EXPECT_EQ(w.StaticText3().text(), QStringLiteral("Eigene Auswahl\nsummieren"));
    EXPECT_TRUE(w.StaticText3().alignment() & Qt::AlignRight);
    EXPECT_EQ(w.zurueck1().caption(), QStringLiteral(" zur AHR-Berechnung"));
    EXPECT_TRUE(w.zurueck1().bold());
    EXPECT_EQ(w.BerFHR().caption(), QStringLiteral("FHR-Abschluss"));
    // Neither default nor cancel button: Enter or Escape in a field must not set off the
    // calculation.
    EXPECT_FALSE(w.BerFHR().isDefault());
    EXPECT_FALSE(w.BerFHR().isCancel());
    // The minimum sums in their starting state, 40 + 55 = 95. The school-form boxes change the
    // first two, but 45 + 50 gives 95 again, so Label3 can stay fixed.
    EXPECT_EQ(w.tei1().text(), QStringLiteral("(40)"));
    EXPECT_EQ(w.Tei2().text(), QStringLiteral("(55)"));
    EXPECT_EQ(w.Label3().text(), QStringLiteral("(95)"));
    EXPECT_EQ(w.FHRErg().backgroundColor(), QColor(0xBE, 0xEB, 0xFF));
    EXPECT_EQ(w.Kurse1().backgroundColor(), QColor(0xD2, 0xFF, 0xED));
    EXPECT_TRUE(w.Kurse1().alignment() & Qt::AlignRight);
    EXPECT_EQ(w.Schluessel().echoMode(), QLineEdit::Password);

    // Pictures are compared by address. This works because each function in pictures hands out the
    // same object every time; a copy with equal pixels would not match.
    EXPECT_EQ(w.zurueck1().icon(), pictures::ArrowButtonLmin());
    EXPECT_EQ(w.sichern1().icon(), pictures::txtout());
    EXPECT_EQ(w.LadeDaten().icon(), pictures::txtin());
    EXPECT_EQ(w.AuswLoesch().icon(), pictures::close21());
    EXPECT_EQ(w.FHRSumme().icon(), pictures::summe1());
    EXPECT_EQ(w.Vermerke1().backdrop(), pictures::Infomini());
    EXPECT_EQ(w.Vermerke11().backdrop(), pictures::InfominiRot());
    // These buttons have separate pictures for the enabled and disabled state, so the enabled one
    // is asked for by name and the check does not depend on the current state.
    EXPECT_EQ(w.AutoButton2().enabledIcon(), pictures::Print());
    EXPECT_EQ(w.AutoButton3().enabledIcon(), pictures::Screen1());
    EXPECT_EQ(w.Ausg1().enabledIcon(), pictures::Exit1());

    // Grade buttons and markers never take the focus.
    EXPECT_EQ(w.NS2(3).focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.niv(3).focusPolicy(), Qt::NoFocus);
}

// Checks only that a handler is attached, on samples from each group, mostly high indices, so that
// a binding loop that stops early is noticed. What the handlers do is tested in the other files of
// this directory.
TEST_F(Layout, HandlersBoundToTheirControls)
{
    FHRDaten& w = FHRDaten::instance();
    EXPECT_TRUE(w.NS3(17).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.NS1(29).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.niv(47).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.nivW(22).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.SW2(29).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.FHRSem(5).isBound(QStringLiteral("MouseDown")));
    EXPECT_TRUE(w.Canvas4().isBound(QStringLiteral("Paint")));
    EXPECT_TRUE(w.Kurse2().isBound(QStringLiteral("TextChange")));
    EXPECT_FALSE(w.FHRErg().isBound(QStringLiteral("TextChange")));
    EXPECT_TRUE(w.Ausg1().isBound(QStringLiteral("Action")));
    // The counterpart: names and captions do not react to the mouse, and the grade buttons answer
    // the press itself, not the Action event, so a handler moved to Action would fail here.
    EXPECT_FALSE(w.FA(3).isBound(QStringLiteral("MouseDown")));
    EXPECT_FALSE(w.at(7).isBound(QStringLiteral("MouseDown")));
    EXPECT_FALSE(w.NS1(0).isBound(QStringLiteral("Action")));
}

} // namespace
} // namespace fhrwin
