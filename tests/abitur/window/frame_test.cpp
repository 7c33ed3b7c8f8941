// The Abitur window as its layout builds it: names, indices, positions, texts and looks of a
// sample of its controls, the tab order, the input limits, and the single instance.

#include "ahr_fixture.h"
#include "support/control_looks.h"

namespace {

using Frame = AHRTest;

std::vector<int> bereich(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST_F(Frame, BuildsEveryControlUnderItsNameAndIndex)
{
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.controls().size(), 348u);
    QSet<QString> names;
    for (Control* c : w.controls())
        names.insert(c->name().toLower());
    EXPECT_EQ(names.size(), 91);

    const struct {
        const char* name;
        std::vector<int> indices;
    } arrays[] = {
        {"N1", bereich(0, 29)},
        {"N4", bereich(0, 29)},
        {"FA", bereich(0, 29)},
        {"Niv", bereich(0, 29)},
        {"wost", bereich(0, 29)},
        {"S1", bereich(0, 2)},
        {"S4", bereich(0, 2)},
        {"PG", bereich(0, 3)},
        {"Pm", bereich(0, 3)},
        {"Ps", bereich(0, 3)},
        {"prkt1", bereich(0, 3)},
        {"prkt2", bereich(0, 3)},
        {"PFFach", bereich(0, 3)},
        {"prof", bereich(0, 3)},
        {"RB", bereich(0, 2)},
        {"at", {0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27}},
    };
    for (const auto& a : arrays)
        EXPECT_EQ(w.indices(QString::fromLatin1(a.name)), a.indices) << a.name;

    // Registered under other spellings, found through the arrays all the same.
    EXPECT_EQ(w.Niv(1).name(), QStringLiteral("niv"));
    EXPECT_EQ(w.Niv(12).name(), QStringLiteral("niv"));
    EXPECT_EQ(w.at(0).name(), QStringLiteral("At"));
    EXPECT_EQ(w.at(0).text(), QStringLiteral("oben"));
    EXPECT_EQ(w.N1(7).Index(), 7);
    EXPECT_EQ(w.SchName().Index(), kSingleControlIndex);
    EXPECT_EQ(w.FA.find(30), nullptr);
    EXPECT_EQ(w.at.find(4), nullptr);
    // The same object on every call.
    EXPECT_EQ(&w.FA(3), &w.FA(3));
    EXPECT_EQ(w.N1(3).objectName(), QStringLiteral("N1_3"));
}

TEST_F(Frame, PlacesControlsAsDesigned)
{
    AHRDaten& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quendora - Hamburg (Profiloberstufe)"));
    EXPECT_EQ(w.contentSize(), QSize(932, 584)); // below the program's menu bar
    EXPECT_NE(w.menuBar(), nullptr);
    EXPECT_EQ(w.minimumSize(), w.maximumSize()); // not resizable

    const struct {
        QWidget* control;
        QRect rect;
    } places[] = {
        {&w.N3(9), {215, 258, 32, 22}},         {&w.N3(10), {215, 281, 32, 22}},
        {&w.N4(29), {803, 215, 32, 22}},        {&w.N1(11), {433, 52, 32, 22}},
        {&w.N1(22), {704, 55, 32, 22}},         {&w.FA(29), {593, 217, 92, 20}},
        {&w.FA(0), {34, 54, 92, 20}},           {&w.S1(2), {703, 33, 32, 20}},
        {&w.S4(0), {250, 30, 32, 20}},          {&w.Niv(12), {289, 81, 14, 14}},
        {&w.wost(23), {683, 78, 17, 22}},       {&w.PG(0), {336, 345, 30, 22}},
        {&w.prkt1(3), {244, 418, 28, 22}},      {&w.Ps(3), {215, 418, 28, 22}},
        {&w.PFFach(2), {62, 395, 151, 20}},     {&w.prof(3), {39, 420, 24, 22}},
        {&w.SchName(), {369, 6, 231, 22}},      {&w.BerPruef(), {678, 436, 136, 20}},
        {&w.Canvas22(), {655, 346, 15, 15}},    {&w.RB(1), {380, 495, 198, 22}},
        {&w.Seme(), {539, 343, 54, 20}},        {&w.Ausg1(), {887, 542, 29, 22}},
        {&w.Schluessel(), {709, 531, 101, 18}}, {&w.Infotext(), {846, 46, 78, 167}},
        {&w.Separator7(), {647, 312, 4, 264}},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
}

TEST_F(Frame, EveryControlPaintsWithItsGivenColoursAndFontEnabledAndDisabled)
{
    listeMit(30);
    expectControlsLookAsGiven(oeffnen());
}

TEST_F(Frame, TextsFontsColoursAndPicturesAsDesigned)
{
    AHRDaten& w = oeffnen();
    // Texts keep their blanks and line breaks.
    EXPECT_EQ(w.StaticText1().text(), QStringLiteral("Name: "));
    EXPECT_EQ(w.StaticText26().text(), QStringLiteral("= erhöh-\n    tes An-"));
    EXPECT_EQ(w.StaticText10().text(), QStringLiteral("forderungs-\nniveau  "));
    EXPECT_EQ(w.StaticText21().text(), QStringLiteral("Eigene Kurs-\nauswahl \nsummieren:"));
    EXPECT_EQ(w.at(12).text(), QStringLiteral(" Profil"));
    EXPECT_EQ(w.at(17).text(), QStringLiteral("3.PF"));
    EXPECT_EQ(w.zumAbschl().caption(), QStringLiteral("  zur FHR-Berechnung"));
    EXPECT_EQ(w.zumAbschl1().caption(), QStringLiteral("         sind mündl. Zusatzprüfungen möglich?    "));
    EXPECT_EQ(w.BerPruef().caption(), QStringLiteral("Block 2 : Prüfungen"));
    EXPECT_EQ(w.Abend().caption(), QStringLiteral("Abendgymn."));
    EXPECT_EQ(w.S3(1).text(), QStringLiteral("S3"));
    EXPECT_EQ(w.at(9).text(),
              QStringLiteral("'--' = eine Zusatzprüfung ist nicht möglich; für\ndie weitere Rechnung bitte "
                             "'-' bei Verzicht auf eine zusätzliche mündliche Prüfung bei 'mndl.' "
                             "eingeben."));
    EXPECT_EQ(w.wost(4).toolTip(), QStringLiteral("Wochenstunden des Kurses"));

    // Fonts: sizes in pixels, "System" 0 is the standard size.
    EXPECT_EQ(w.at(15).font().pixelSize(), 11);
    EXPECT_TRUE(w.at(14).font().bold());
    EXPECT_TRUE(w.at(14).font().underline());
    EXPECT_TRUE(w.SchName().font().bold());
    EXPECT_EQ(w.PFFach(0).font().pixelSize(), 12);
    EXPECT_EQ(w.StaticText20().font().pixelSize(), 9);

    // Colours.
    EXPECT_EQ(fromQColor(w.StaticText1().textColor()), kRot);
    EXPECT_EQ(hinten(w.Ps(0)), ColorValue{0xFFDEDA});
    EXPECT_EQ(hinten(w.Pm(2)), ColorValue{0xFFFFB5});
    EXPECT_EQ(hinten(w.PG(1)), ColorValue{0xCCCCCC});
    EXPECT_EQ(hinten(w.prkt2(0)), ColorValue{0xFEFFF7});
    EXPECT_EQ(hinten(w.wost(0)), ColorValue{0xE6E6E6});
    EXPECT_EQ(hinten(w.AHRErg()), ColorValue{0xBEEBFF});
    EXPECT_EQ(hinten(w.N2(17)), kWeiss);

    // Pictures are the registry's objects.
    EXPECT_EQ(w.Canvas15().backdrop(), pictures::Kugelblau1());
    EXPECT_EQ(w.Vermerke().backdrop(), pictures::InfominiRot2());
    EXPECT_EQ(w.Canvas1().backdrop(), pictures::summe1());
    EXPECT_EQ(w.AutoButton2().enabledIcon(), pictures::Print());
    EXPECT_EQ(w.LadeDaten().icon(), pictures::txtin());
    EXPECT_EQ(w.zumAbschl().icon(), pictures::ArrowButtonLmin());

    // Flags.
    EXPECT_TRUE(w.Ps(3).isHidden());
    EXPECT_FALSE(w.Ps(3).isEnabled());
    EXPECT_EQ(w.Schluessel().echoMode(), QLineEdit::Password);
    for (int j = 0; j < 4; ++j) {
        EXPECT_FALSE(w.prkt1(j).isHidden());
        EXPECT_FALSE(w.prkt2(j).isHidden());
    }
    EXPECT_EQ(w.Seme().listCount(), 5);
    EXPECT_EQ(w.Seme().listIndex(), 0);
    EXPECT_EQ(w.Seme().list(4), QStringLiteral("4"));
    // The toggles got their captions and looks from their Open handlers.
    EXPECT_EQ(w.RB(1).caption(), QStringLiteral("Prüfungen -  Probleme, Hilfen"));
    EXPECT_TRUE(w.RB(0).radio());
    EXPECT_EQ(w.CheckSpr().caption(), QStringLiteral("2. Fremdsprache Pflicht"));
    EXPECT_EQ(w.CheckSpr().textSize(), 11);
    EXPECT_FALSE(w.CheckSpr().radio());
    EXPECT_EQ(w.BLLBl2().caption(), QStringLiteral("Block 2 (Prüfung)"));
    EXPECT_EQ(w.prof(2).caption(), QString());
}

// The window opens with the focus in the name field: what is typed at once is the name.
TEST_F(Frame, TheWindowOpensWithTheFocusInTheNameField)
{
    AHRDaten& w = oeffnen();
    EXPECT_EQ(QApplication::focusWidget(), &w.SchName());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tim 12"));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Tim 12"));
    for (int r = 0; r < 30; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w.N(r, k).text(), QString());
}

TEST_F(Frame, TabFollowsTheDesignedOrder)
{
    listeMit(30);
    AHRDaten& w = oeffnen();
    auto focusName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    auto walk = [&](QWidget& from, int steps) {
        from.setFocus();
        QStringList order;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focusName();
        }
        return order;
    };
    // Block 2 from its bottom row, alternating direction; then on to block 1.
    EXPECT_EQ(walk(w.N4(29), 5), (QStringList{"N4_28", "N3_28", "N2_28", "N1_28", "N1_27"}));
    EXPECT_EQ(walk(w.N2(22), 2), (QStringList{"N1_22", "N1_21"}));
    // Row 11 runs like row 12; block 0 goes column by column, N3(9) before N3(10).
    EXPECT_EQ(walk(w.N2(11), 2), (QStringList{"N1_11", "N4_10"}));
    EXPECT_EQ(walk(w.N4(0), 3), (QStringList{"N3_9", "N3_10", "N3_8"}));
    // After the grid: the name, the Block 2 button, the oral column from the bottom (the results
    // beside it take no typing), the written column without the hidden Ps(3).
    EXPECT_EQ(walk(w.N1(0), 3), (QStringList{"SchName", "BerPruef", "Pm_3"}));
    EXPECT_EQ(walk(w.Pm(0), 5), (QStringList{"Ps_2", "Ps_1", "Ps_0", "BLLPunkte", "BLLThema"}));
    // Past the results: the margins (top before left) and the checks.
    EXPECT_EQ(walk(w.BLLThema(), 4), (QStringList{"RaOben2", "RaLinks2", "Abend", "Zulassung"}));
    EXPECT_EQ(walk(w.Seme(), 2), (QStringList{"Hansa", "wost_0"}));
    EXPECT_EQ(walk(w.wost(2), 3), (QStringList{"wost_5", "wost_4", "wost_3"}));
    EXPECT_EQ(walk(w.wost(29), 3), (QStringList{"BerMax", "Schluessel", "prkt1_3"}));
    EXPECT_EQ(walk(w.prkt2(0), 2), (QStringList{"Vorschau1", "BIM"}));
}

// Results look like results: the fields that show what the calculations gave have the system's
// look for fields that take no typing, unlike every field one types into, and a tooltip that says
// where the figure comes from; Tab from the name field goes round the window without a stop in
// one of them.
TEST_F(Frame, ResultFieldsLookReadOnlySayWhereTheirFigureComesFromAndTabPassesThemBy)
{
    listeMit(30);
    AHRDaten& w = oeffnen();
    const QString block2 = QStringLiteral("„Block 2 : Prüfungen“ – wird nicht eingetippt");
    const QStringList weg = expectResultFieldsLookAndAreSkipped(
        {
            {&w.AHRGk(), "Block 1: Punkte aus der Berechnung „Block 1 : Kurse“ oder der eigenen Kursauswahl (Σ) – wird "
                         "nicht eingetippt"},
            {&w.AHRPruef(), "Block 2: Punkte aus der Berechnung " + block2},
            {&w.AHRPunkte(), "Gesamtpunktzahl: Block 1 + Block 2, sobald beide Blöcke seit dem Laden berechnet und "
                             "bestanden sind – wird nicht eingetippt"},
            {&w.AHRErg(), "Durchschnittsnote aus der Gesamtpunktzahl; „---“, wenn eine Berechnung einen Block nicht "
                          "bestanden hat – wird nicht eingetippt"},
            {&w.BLLPunkte1(), "Besondere Lernleistung in Block 2 (vierfache Punkte) aus der Berechnung " + block2},
            {&w.PG(0), "Ergebnis der 1. Prüfung aus der Berechnung " + block2},
            {&w.PG(1), "Ergebnis der 2. Prüfung aus der Berechnung " + block2},
            {&w.PG(2), "Ergebnis der 3. Prüfung aus der Berechnung " + block2},
            {&w.PG(3), "Ergebnis der 4. Prüfung aus der Berechnung " + block2},
        },
        {&w.N1(0), &w.wost(0), &w.Ps(0), &w.Pm(0), &w.prkt1(0), &w.BLLPunkte(), &w.SchName()}, w.SchName());
    EXPECT_EQ(weg.mid(0, 3), (QStringList{"BerPruef", "Pm_3", "Pm_2"}));
}

// An entry field drops no key: what is typed stands whole, a third digit too, for the window to
// judge. A result field shows what a calculation gave: it takes no typing.
TEST_F(Frame, FieldsTakeWhatTheirMasksAndLimitsAllow)
{
    AHRDaten& w = oeffnen();
    const struct {
        TextField& field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {w.N1(0), "1a23", "1a23"},     {w.Ps(1), "x5", "x5"},  {w.Pm(0), "--x", "--x"},       {w.prkt1(0), "ab", "ab"},
        {w.BLLPunkte(), "123", "123"}, {w.PG(0), "12345", ""}, {w.wost(3), "4 Std", "4 Std"},
    };
    for (const auto& c : cases) {
        tippe(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field.text(), QString::fromUtf8(c.shown)) << c.field.objectName().toStdString();
    }
}

TEST_F(Frame, OneWindowWhileItIsOpen)
{
    AHRDaten& w = oeffnen();
    tippe(w.N1(0), QStringLiteral("7"));
    tippe(w.SchName(), QStringLiteral("Ada"));
    // The menu and the start window only bring the open window forward.
    EXPECT_EQ(&AHRDatenOeffnen(), &w);
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("7"));
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Ada"));
    EXPECT_FALSE(w.drucke);
    EXPECT_EQ(w.noten, NotenMatrix30{});

    recorder.answers.push_back(DialogButton::Alternate); // "Nicht speichern"
    klick(w.Ausg1());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AHRDaten::existing(), nullptr);
    // A new window starts cleared; the shared state was not touched by closing.
    AHRDaten& neu = oeffnen();
    EXPECT_EQ(neu.N1(0).text(), QString());
    EXPECT_EQ(neu.SchName().text(), QString());
    EXPECT_EQ(globalsModule.Name, QString());
}

} // namespace
