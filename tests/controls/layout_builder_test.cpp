// The layout builder and the window registry: lookups, the order of construction, binding,
// refusals, the failure rule and the focus order, on small layouts written here, and a build of
// every compiled-in layout.

#include "controls/layout_builder.h"
#include "every_handler.h"
#include "platform/ui/controls.h"
#include "support/event_loop.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs layout text through layout::parse and LayoutBuilder::build into a Form, then checks the
// resulting controls, values, bindings and failure messages. ProbeForm registers its handlers by
// name before a build, because binding looks those names up, and logs their calls in events so
// that tests can compare whole sequences. Probe controls registered under class names of their own
// log or count what the builder does to them, and later tests compare built controls with ones set
// up another way. This layout lists N1 as 2, 0, 1, so that creation order differs from index and
// tab order.
const char* kSmall = R"(# a small window
window Width=300 Height=200 Title="Probe" Resizeable=False
shape grade TextField Width=32 Height=22 TextAlignment=3 MaximumCharactersAllowed=2 ValidationMask="99" BackgroundColor=&hFFFFFF
N1(2) grade Left=10 Top=10 TabIndex=3 KeyDown->N1_KeyDown TextChange->N1_TextChange
N1(0) grade Left=10 Top=40 TabIndex=1 Value="7" TextChange->N1_TextChange
At(0) Label Left=50 Top=10 Width=80 Height=20 Value="Block 2 : Prüfungen "
at(1) Label Left=50 Top=40 Width=80 Height=20 Value="zwei\nZeilen" Multiline=True TextColor=&hFF0000 Bold=True FontSize=11
N1(1) grade Left=10 Top=70 TabIndex=2 TextChange->N1_TextChange
SchName TextField Left=50 Top=70 Width=100 Height=22 TabIndex=4 Open->SchName_Open
BerPruef PushButton Left=50 Top=100 Width=100 Height=20 Caption="Block 2" TabIndex=5 Action->BerPruef_Action
)";

// A form whose handlers write one line per call to events. Registration happens in the
// constructor, so the names are known by the time a test calls build; an event line naming an
// unregistered handler makes the build fail.
class ProbeForm : public Form {
public:
    explicit ProbeForm(bool withHandlers = true)
    {
        if (!withHandlers)
            return;
        handlers().add(QStringLiteral("N1_KeyDown"), this, &ProbeForm::N1_KeyDown);
        handlers().add(QStringLiteral("N1_TextChange"), this, &ProbeForm::N1_TextChange);
        handlers().add(QStringLiteral("SchName_Open"), this, &ProbeForm::SchName_Open);
        handlers().add(QStringLiteral("BerPruef_Action"), this, &ProbeForm::BerPruef_Action);
    }

    // One handler can serve a whole control array, and field.Index() tells which element called.
    // In kSmall only N1(2) binds it.
    bool N1_KeyDown(TextField& field, const QString& key)
    {
        events << QStringLiteral("key %1 %2").arg(field.Index()).arg(key);
        return key == QStringLiteral("x"); // consumes only "x"
    }
    void N1_TextChange(TextField& field)
    {
        events << QStringLiteral("change %1 %2").arg(field.Index()).arg(field.text());
    }
    void SchName_Open(TextField&)
    {
        // Every control stands when the first Open handler runs.
        events << QStringLiteral("open, controls %1").arg(controls().size());
    }
    void BerPruef_Action(PushButton&) { events << QStringLiteral("action"); }

    QStringList events;
};

TEST(LayoutBuilder, LooksControlsUpByNameIgnoringCaseAndByIndex)
{
    ProbeForm form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kSmall), QStringLiteral("small.txt")));

    for (int i = 0; i < 3; ++i) {
        // The layout creates the elements as 2, 0, 1, so this loop would fail if the index were
        // taken from the creation order.
        Control* c = form.ControlByNameIndex(QStringLiteral("N1"), i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->Index(), i);
        EXPECT_EQ(c->className(), QStringLiteral("TextField"));
    }
    EXPECT_EQ(form.ControlByNameIndex(QStringLiteral("n1"), 1), form.ControlByNameIndex(QStringLiteral("N1"), 1));
    // Registered as "At" and "at": one array, found under any spelling.
    EXPECT_NE(form.ControlByNameIndex(QStringLiteral("at"), 0), nullptr);
    EXPECT_NE(form.ControlByNameIndex(QStringLiteral("AT"), 1), nullptr);
    EXPECT_EQ(form.indices(QStringLiteral("aT")), (std::vector<int>{0, 1}));
    EXPECT_EQ(form.indices(QStringLiteral("N1")), (std::vector<int>{0, 1, 2}));

    // Missing members: none from the find functions, a failure from the typed accessors.
    EXPECT_EQ(form.ControlByNameIndex(QStringLiteral("N1"), 3), nullptr);
    // N1 exists only as array elements, and a lookup without an index does not fall back to one of
    // them.
    EXPECT_EQ(form.ControlByName(QStringLiteral("N1")), nullptr);
    EXPECT_EQ(form.ControlByName(QStringLiteral("Nirgends")), nullptr);
    EXPECT_THROW(form.control<TextField>(QStringLiteral("N1"), 30), NilObjectException);
    ControlArray<TextField> N1(&form, QStringLiteral("N1"));
    // The call operator of the array throws for an absent index, while find() answers with a null
    // pointer.
    EXPECT_THROW(N1(-1), NilObjectException);
    EXPECT_EQ(N1.find(7), nullptr);
    EXPECT_EQ(&N1(2), form.ControlByNameIndex(QStringLiteral("N1"), 2));
    // A control of another class cannot be converted.
    EXPECT_THROW(form.control<Label>(QStringLiteral("SchName")), RuntimeException);

    // Single controls carry the index -2147483648.
    EXPECT_EQ(form.control<TextField>(QStringLiteral("schname")).Index(), -2147483648);
    EXPECT_EQ(form.control<PushButton>(QStringLiteral("BerPruef")).objectName(), QStringLiteral("BerPruef"));
    // The object name of an array element joins name and index with an underscore; a single
    // control uses its plain name. The focus test identifies controls by these names.
    EXPECT_EQ(N1(2).objectName(), QStringLiteral("N1_2"));

    // A second control under a registered name and index is refused.
    auto* twin = new TextField(&form);
    // The identity has to be set before AddControl, which checks it. The lower-case "n1" shows
    // that the duplicate check ignores case as the lookup does. The form is the twin's parent and
    // deletes it even though registration is refused.
    twin->setIdentity(QStringLiteral("n1"), 2);
    EXPECT_THROW(form.AddControl(twin), RuntimeException);
}

TEST(LayoutBuilder, KeepsEveryValueOfTheList)
{
    ProbeForm form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kSmall), QStringLiteral("small.txt")));
    EXPECT_EQ(form.width(), 300);
    EXPECT_EQ(form.height(), 200);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Probe"));

    const auto& at0 = form.control<Label>(QStringLiteral("at"), 0);
    EXPECT_EQ(at0.text(), QStringLiteral("Block 2 : Prüfungen ")); // umlaut and trailing blank
    // The text has 19 characters and a trailing blank. Trimming would give 19, and reading the two
    // UTF-8 bytes of the umlaut as two characters would give 21.
    EXPECT_EQ(at0.text().size(), 20);
    const auto& at1 = form.control<Label>(QStringLiteral("at"), 1);
    // The raw string in kSmall holds a backslash and an "n"; the layout parser turns them into one
    // line break.
    EXPECT_EQ(at1.text(), QStringLiteral("zwei\nZeilen"));
    EXPECT_TRUE(at1.wordWrap());
    EXPECT_EQ(at1.textColor(), QColor(255, 0, 0));
    EXPECT_TRUE(at1.font().bold());
    EXPECT_EQ(at1.font().pixelSize(), 11);
    // at(0) names no FontSize and so gets the default, whereas at(1) gets the 11 from its line.
    EXPECT_EQ(at0.font().pixelSize(), kSystemFontPixelSize);

    const auto& field = form.control<TextField>(QStringLiteral("N1"), 0);
    EXPECT_EQ(field.geometry(), QRect(10, 40, 32, 22));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    EXPECT_EQ(field.maxLength(), 2);
    EXPECT_EQ(field.backgroundColor(), QColor(255, 255, 255));
    // The alignment comes from the shape's TextAlignment=3, as N1(0) sets none on its own line.
    EXPECT_TRUE(field.alignment() & Qt::AlignRight);
    EXPECT_EQ(field.tabIndex(), 1);
    // Shape values and the line's own values both reach the control.
    ASSERT_TRUE(field.designValue(QStringLiteral("ValidationMask")).has_value());
    EXPECT_EQ(std::get<QString>(*field.designValue(QStringLiteral("ValidationMask"))), QStringLiteral("99"));
    // Design values keep the type they had in the text: the quoted 99 above is a string, the bare
    // 40 an integer. std::get throws if the type differs.
    EXPECT_EQ(std::get<std::int64_t>(*field.designValue(QStringLiteral("Top"))), 40);
}

TEST(LayoutBuilder, BindsAfterApplyingAndOpensWhenAllControlsStand)
{
    ProbeForm form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kSmall), QStringLiteral("small.txt")));
    // Setting Value="7" through the list ran no handler; the Open handler saw all 7 controls.
    EXPECT_EQ(form.events, QStringList{QStringLiteral("open, controls 7")});

    // The entry from the Open handler is removed, so that the next comparison sees only what
    // setText causes.
    form.events.clear();
    auto& field = form.control<TextField>(QStringLiteral("N1"), 1);
    field.setText(QStringLiteral("12")); // a program change raises TextChange
    field.setText(QStringLiteral("12")); // the same text does not
    EXPECT_EQ(form.events, QStringList{QStringLiteral("change 1 12")});

    form.events.clear();
    form.control<PushButton>(QStringLiteral("BerPruef")).click();
    EXPECT_EQ(form.events, QStringList{QStringLiteral("action")});
}

// A control that records, for each property the builder applies, whether it was registered
// with its window and whether a handler was bound already.
class OrderProbe : public Canvas {
public:
    // Shared by every OrderProbe, so a test must clear it before its build.
    static inline QStringList log;
    explicit OrderProbe(QWidget* parent) : Canvas(parent)
    {
        for (const char* property : {"Left", "Caption", "Backdrop"}) {
            const QString name = QString::fromLatin1(property);
            // The declared type has to match the value form in the layout text, since the builder
            // refuses a value of another type.
            const auto type = name == QLatin1String("Backdrop")  ? PropertyTable::Picture
                              : name == QLatin1String("Caption") ? PropertyTable::String
                                                                 : PropertyTable::Integer;
            // The setter changes nothing and only logs the state at the moment it is called. That
            // makes the log both the order of application and a snapshot of registration and
            // binding.
            declare(name, type, [this, name](const PropertyValue&) {
                // The cast relies on the control's parent being the form itself, which holds while
                // the window has no menu bar and is its own content area.
                const auto* form = static_cast<Form*>(parentWidget());
                log << QStringLiteral("%1 registered=%2 bound=%3")
                           .arg(name)
                           .arg(form->ControlByNameIndex(this->name(), Index()) == this)
                           .arg(isBound(QStringLiteral("MouseDown")));
            });
        }
    }
    QString className() const override { return QStringLiteral("OrderProbe"); }
};

TEST(LayoutBuilder, RegistersThenGivesThePictureThenAppliesThenBinds)
{
    // The class name must be known before the build, which otherwise refuses the line as an
    // unknown control class.
    LayoutBuilder::registerClass(QStringLiteral("OrderProbe"),
                                 [](QWidget* p) -> Control* { return new OrderProbe(p); });
    OrderProbe::log.clear();
    Form form;
    // The handler is not meant to run. It must exist under this name because the shape binds
    // MouseDown to it.
    form.handlers().add(QStringLiteral("P_MouseDown"), MouseHandler([](Control&, int, int) { return false; }));
    // The text order is set against the expected one: the binding stands in the shape, ahead of
    // Caption and Backdrop, and Backdrop comes last.
    LayoutBuilder::build(form, layout::parse(QStringLiteral("shape p OrderProbe Left=1 MouseDown->P_MouseDown\n"
                                                            "P(4) p Caption=\"x\" Backdrop=picture:rose\n"),
                                             QStringLiteral("order.txt")));
    // Backdrop moves to the front, while Left and Caption keep their list order. bound=0 in every
    // entry shows that binding waits until the properties are applied.
    EXPECT_EQ(OrderProbe::log,
              (QStringList{QStringLiteral("Backdrop registered=1 bound=0"), QStringLiteral("Left registered=1 bound=0"),
                           QStringLiteral("Caption registered=1 bound=0")}));
    EXPECT_TRUE(form.control<OrderProbe>(QStringLiteral("p"), 4).isBound(QStringLiteral("MouseDown")));
}

TEST(LayoutBuilder, AResizableWindowKeepsItsSizeLimits)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QStringLiteral("window Width=422 Height=478 MinimumWidth=64 "
                                                            "MinimumHeight=64 MaximumWidth=32000 MaximumHeight=32000 "
                                                            "Resizeable=True\n"),
                                             QStringLiteral("limits.txt")));
    EXPECT_EQ(form.size(), QSize(422, 478));
    EXPECT_EQ(form.minimumSize(), QSize(64, 64));
    // QWidget::resize keeps to the minimum size, so 10 by 10 ends as 64 by 64. This shows that the
    // limits act on later resizes too.
    form.resize(10, 10);
    EXPECT_EQ(form.size(), QSize(64, 64));
}

TEST(LayoutBuilder, TypingGoesThroughMaskLimitAndHandlers)
{
    ProbeForm form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kSmall), QStringLiteral("small.txt")));
    form.show();
    auto& field = form.control<TextField>(QStringLiteral("N1"), 2);

    // With MaximumCharactersAllowed=2 the field is full after "1a", so "2" and "3" are dropped.
    // The mask "99" does not stop the letter.
    QTest::keyClicks(&field, QStringLiteral("1a23"));
    EXPECT_EQ(field.text(), QStringLiteral("1a")); // the letter kept, no third character
    EXPECT_TRUE(form.events.contains(QStringLiteral("key 2 a")));
    EXPECT_TRUE(form.events.contains(QStringLiteral("change 2 1a")));

    // A KeyDown handler that answers true consumes the key; false lets the field go on.
    field.clear();
    // The log is emptied after the field, so a change raised by clearing the text cannot enter the
    // sequence compared below.
    form.events.clear();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, QStringLiteral("x4"));
    EXPECT_EQ(field.text(), QStringLiteral("4"));
    // Backspace reaches the handler as "\b" but leaves the empty field unchanged, so no change
    // entry follows. "x" is consumed and adds none either; only "4" changes the text.
    EXPECT_EQ(form.events, (QStringList{QStringLiteral("key 2 \b"), QStringLiteral("key 2 x"),
                                        QStringLiteral("key 2 4"), QStringLiteral("change 2 4")}));
    QTest::keyClick(&field, Qt::Key_Left);
    // Keys without text of their own are passed as control characters too: the left arrow arrives
    // as character 28.
    EXPECT_EQ(form.events.last(), QStringLiteral("key 2 %1").arg(QChar(28)));
}

TEST(LayoutBuilder, TabFollowsTabIndexAndSkipsHiddenControls)
{
    ProbeForm form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kSmall), QStringLiteral("small.txt")));
    form.show();
    QApplication::setActiveWindow(&form);
    // Keyboard focus needs an active window, and activation arrives through the event loop.
    // Without the wait, focusWidget() could still be null in the checks below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kHangMs));
    ControlArray<TextField> N1(&form, QStringLiteral("N1"));
    N1(0).setFocus();
    auto focusName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    ASSERT_EQ(focusName(), QStringLiteral("N1_0"));
    // Creation order is N1(2), N1(0), ..., N1(1), SchName; TabIndex order is N1(0), N1(1), N1(2), SchName.
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        // Each Tab goes to the widget that has the focus now, so the four presses walk from N1(0)
        // to BerPruef, one name per step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focusName();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("N1_1"), QStringLiteral("N1_2"), QStringLiteral("SchName"),
                                  QStringLiteral("BerPruef")}));

    N1(1).setVisible(false);
    N1(0).setFocus();
    // N1(1) is next by TabIndex but hidden, so the focus moves from TabIndex 1 straight to 3.
    QTest::keyClick(&N1(0), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("N1_2"));
    // Shift-Tab goes back the same way.
    QTest::keyClick(&N1(2), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("N1_0"));
}

// One faulty layout line and the failure expected from it. The test places the line third in its
// text, between valid ones.
struct Refusal {
    const char* what;
    const char* line;
    const char* message;     // part of the failure's message
    bool unreadable = false; // a fault of the text itself: the layout is refused before any control
};

class LayoutRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LayoutRefusal, StopsAtTheFaultyControlAndKeepsTheEarlierOnes)
{
    const Refusal& r = GetParam();
    const QString text = QStringLiteral("A Label Value=\"a\"\nB Label Value=\"b\"\n") + QString::fromUtf8(r.line) +
                         QStringLiteral("\nD Label Value=\"d\"\n");
    ProbeForm form;
    try {
        // Parsing and building share one try block, because a fault in the text is thrown by parse
        // and any other one by build.
        LayoutBuilder::build(form, layout::parse(text, QStringLiteral("faulty.txt")));
        // FAIL() returns from the test, so the lookups below run only after a RuntimeException was
        // caught.
        FAIL() << r.what << ": no failure";
    } catch (const RuntimeException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("faulty.txt:3: "))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.message))) << e.message().toStdString();
    }
    // An unreadable text fails in parse, before build starts, so even A and B are missing. In the
    // other cases both stay registered in the form.
    EXPECT_EQ(form.ControlByName(QStringLiteral("A")) != nullptr, !r.unreadable);
    EXPECT_EQ(form.ControlByName(QStringLiteral("B")) != nullptr, !r.unreadable);
    EXPECT_EQ(form.ControlByName(QStringLiteral("D")), nullptr);
}

// Values are not converted to fit: 1 is no Boolean and "32" no Integer. Only the last two rows set
// unreadable, since their text cannot be parsed at all; the others parse well and fail while C is
// being built.
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutRefusal,
    ::testing::Values(Refusal{"unknown property", "C TextField Colour=&h000000", "TextField has no property Colour"},
                      Refusal{"wrong type", "C TextField Width=\"32\"", "Width takes a value of type Integer"},
                      Refusal{"integer for boolean", "C TextField Visible=1", "Visible takes a value of type Boolean"},
                      Refusal{"unknown event", "C Label Action->BerPruef_Action", "Label has no event Action"},
                      Refusal{"unknown handler", "C PushButton Action->Nirgends_Action", "no handler Nirgends_Action"},
                      Refusal{"handler of the wrong kind", "C TextField KeyDown->BerPruef_Action",
                              "KeyDown takes a handler bool(Control&, const QString&)"},
                      Refusal{"unknown class", "C Knopf Caption=\"x\"", "unknown control class Knopf"},
                      Refusal{"unknown picture", "C Canvas Backdrop=picture:Nirgends", "no project picture Nirgends"},
                      Refusal{"unsupported mask", "C TextField ValidationMask=\"AA\"", "unsupported ValidationMask"},
                      Refusal{"syntax", "C TextField Width=32 Height", "\"=\" is expected after Height", true},
                      Refusal{"open string", "C Label Value=\"abc", "a string is not closed", true}));

TEST(LayoutBuilder, ReadsEveryValueForm)
{
    const auto data = layout::parse(
        QStringLiteral("shape s Label FontSize=10.5 Value=\"x\" Bold=False\n"
                       "  # indented comment\n"
                       "L(4) s Bold=True Value=\"a\\\"b\\\\c\\td\\re  \" TextColor=&hA8a8A8 Left=-3 Top=0\n"),
        QStringLiteral("forms.txt"));
    // The shape and the comment line add no control. The count is asserted first because the next
    // line takes element 0.
    ASSERT_EQ(data.controls.size(), 1u);
    const auto& c = data.controls[0];
    EXPECT_EQ(c.name, QStringLiteral("L"));
    EXPECT_EQ(c.index, 4);
    EXPECT_EQ(c.className, QStringLiteral("Label"));
    // Three properties come from the shape (FontSize, Value, Bold) and three are new on the line
    // (TextColor, Left, Top). Value stays before Bold as in the shape, although the line names
    // them the other way round.
    ASSERT_EQ(c.properties.size(), 6u);
    // Shape order, with the line's values in place, then the line's further values.
    EXPECT_EQ(c.properties[0].name, QStringLiteral("FontSize"));
    EXPECT_EQ(std::get<double>(c.properties[0].value), 10.5);
    // After C++ has read its own escapes, the layout text still holds \", \\, \t and \r for the
    // parser to resolve. The two blanks before the closing quote belong to the value.
    EXPECT_EQ(std::get<QString>(c.properties[1].value), QStringLiteral("a\"b\\c\td\re  "));
    EXPECT_EQ(std::get<bool>(c.properties[2].value), true);
    EXPECT_EQ(std::get<ColorValue>(c.properties[3].value).rgb, 0xA8A8A8u);
    EXPECT_EQ(std::get<std::int64_t>(c.properties[4].value), -3);
    EXPECT_EQ(std::get<std::int64_t>(c.properties[5].value), 0);

    // This index marks a single control, so an array element may not claim it. The next three
    // lines refuse a Name property, a window line after a control, and a colour of five hex
    // digits.
    EXPECT_THROW(layout::parse(QStringLiteral("X(-2147483648) Label"), QStringLiteral("t")), RuntimeException);
    EXPECT_THROW(layout::parse(QStringLiteral("X Label Name=\"X\""), QStringLiteral("t")), RuntimeException);
    EXPECT_THROW(layout::parse(QStringLiteral("X Label\nwindow Width=3"), QStringLiteral("t")), RuntimeException);
    EXPECT_THROW(layout::parse(QStringLiteral("X Label TextColor=&h12345"), QStringLiteral("t")), RuntimeException);
}

TEST(LayoutBuilder, BuildsEveryCompiledLayout)
{
    const QStringList names = layout::compiledLayouts();
    // With an empty list of layouts the loop would check nothing and still pass.
    ASSERT_TRUE(names.contains(QStringLiteral("ShowMSG")));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const layout::Layout& data = layout::load(name);
        Form form;
        // This has to come before the build, because a bare Form lacks the handlers that the
        // layout's events name.
        offerEveryHandler(form, data);
        EXPECT_NO_THROW(LayoutBuilder::build(form, data));
        EXPECT_EQ(form.controls().size(), data.controls.size());
    }
}

// A compiled-in layout built again (each control then takes the setters its line learnt the
// first time, and reads its design values from the layout) gives the controls the state of a
// build that applies and keeps every value anew.
TEST(LayoutBuilder, ACompiledLayoutBuiltAgainGivesEveryControlTheSameState)
{
    // Puts the visible state and the design values of a control into strings, so that one
    // comparison covers them together and a mismatch prints readably. The palette cache key is
    // compared with the parent's to record whether both share one palette, as the key itself may
    // differ between builds.
    auto state = [](const Control* c, const layout::ControlLine& line) {
        const QWidget* w = c->widget();
        QStringList s{QStringLiteral("%1 %2 %3 %4")
                          .arg(w->isHidden())
                          .arg(w->isEnabled())
                          .arg(int(w->focusPolicy()))
                          .arg(w->toolTip()),
                      QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()),
                      w->font().toString(),
                      w->property("text").toString(),
                      QString::number(w->palette().cacheKey() == w->parentWidget()->palette().cacheKey()),
                      w->palette().color(QPalette::Text).name(),
                      w->palette().color(QPalette::WindowText).name(),
                      w->palette().color(QPalette::Base).name(),
                      QString::number(c->tabIndex())};
        for (const layout::Property& p : line.properties) {
            const auto v = c->designValue(p.name);
            // A value the control does not have appears as "-", so a missing value shows as a
            // difference instead of dereferencing an empty optional.
            s << p.name + QLatin1Char('=') + (v ? describeValue(*v) : QStringLiteral("-"));
        }
        return s;
    };
    for (const QString& name : layout::compiledLayouts()) {
        SCOPED_TRACE(name.toStdString());
        const layout::Layout& data = layout::load(name);
        Form fresh;
        offerEveryHandler(fresh, data);
        QFile file(QStringLiteral(":/layouts/%1.txt").arg(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A separate parse of the same text gives a Layout object apart from the one layout::load
        // returns, so the reference build does not depend on what that one has learnt.
        const layout::Layout copy = layout::parse(QString::fromUtf8(file.readAll()), name);
        LayoutBuilder::build(fresh, copy);
        const auto freshControls = fresh.controls();
        // Repeated rounds make sure that builds after the first one by name are compared as well.
        for (int round = 0; round < 3; ++round) {
            Form again;
            offerEveryHandler(again, data);
            LayoutBuilder::build(again, name);
            const auto controls = again.controls();
            // Controls and layout lines are paired by position, so the counts must agree before
            // the loop uses the index.
            ASSERT_EQ(controls.size(), data.controls.size());
            for (std::size_t i = 0; i < data.controls.size(); ++i)
                EXPECT_EQ(state(controls[i], data.controls[i]), state(freshControls[i], data.controls[i]))
                    << data.controls[i].name.toStdString() << " round " << round;
        }
    }
}

} // namespace

// A control records every font it is given: each new font lays a text field's text out anew.
class FontProbe : public TextField {
public:
    explicit FontProbe(QWidget* parent) : TextField(parent) {}
    QString className() const override { return QStringLiteral("FontProbe"); }
    int fontChanges = 0;

protected:
    // Counts and then passes the event on, so the field still reacts to its new font. Events sent
    // while the TextField constructor runs do not reach this override, so the count covers only
    // what happens to the finished object.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            ++fontChanges;
        TextField::changeEvent(event);
    }
};

TEST(LayoutBuilder, GivesEachControlItsFontOnceAfterAllFontProperties)
{
    LayoutBuilder::registerClass(QStringLiteral("FontProbe"), [](QWidget* p) -> Control* { return new FontProbe(p); });
    Form form;
    LayoutBuilder::build(form, layout::parse(QStringLiteral("F FontProbe Left=1 FontName=\"System\" FontSize=13 "
                                                            "Bold=True Italic=True Underline=True Width=40\n"
                                                            "G FontProbe Left=1 Width=40\n"),
                                             QStringLiteral("fonts.txt")));
    auto& f = form.control<FontProbe>(QStringLiteral("F"));
    // F has five font properties, and the builder collects them into a single font. G has none and
    // must get no font at all.
    EXPECT_EQ(f.fontChanges, 1);
    EXPECT_EQ(f.font(), controlFont(QStringLiteral("System"), 13, true, true, true));
    EXPECT_EQ(form.control<FontProbe>(QStringLiteral("G")).fontChanges, 0);
    // Outside the builder a font property takes effect at once.
    f.applyProperty(QStringLiteral("FontSize"), std::int64_t(9));
    EXPECT_EQ(f.fontChanges, 2);
    EXPECT_EQ(f.font().pixelSize(), 9);
}

// A text field that counts the palettes it is given: each is resolved against the parent's.
class PaletteProbe : public TextField {
public:
    explicit PaletteProbe(QWidget* parent) : TextField(parent) {}
    QString className() const override { return QStringLiteral("PaletteProbe"); }
    int paletteChanges = 0;

protected:
    // As in FontProbe, changes made by the base constructor are not counted, so the expected
    // numbers start from 0.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++paletteChanges;
        TextField::changeEvent(event);
    }
};

TEST(LayoutBuilder, GivesEachControlItsPaletteOnceAndSkipsColoursItAlreadyHas)
{
    LayoutBuilder::registerClass(QStringLiteral("PaletteProbe"),
                                 [](QWidget* p) -> Control* { return new PaletteProbe(p); });
    Form form;
    LayoutBuilder::build(form, layout::parse(QStringLiteral("P PaletteProbe BackgroundColor=&hFF0000 "
                                                            "TextColor=&h00FF00 Width=40\n"),
                                             QStringLiteral("palette.txt")));
    auto& p = form.control<PaletteProbe>(QStringLiteral("P"));
    EXPECT_EQ(p.paletteChanges, 1);
    // The disabled group often has colours of its own, so a colour set for the active group alone
    // would be missed without this loop.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(p.palette().color(group, QPalette::Base), QColor(255, 0, 0));
        EXPECT_EQ(p.palette().color(group, QPalette::Text), QColor(0, 255, 0));
    }
    // Outside the builder a colour takes effect at once; the colour the field has changes nothing.
    p.setBackgroundColor(QColor(255, 0, 0));
    EXPECT_EQ(p.paletteChanges, 1);
    p.setBackgroundColor(QColor(0, 0, 255));
    EXPECT_EQ(p.paletteChanges, 2);
    EXPECT_EQ(p.palette().color(QPalette::Base), QColor(0, 0, 255));
    // A colour the field inherits already is not set again (the field keeps sharing its
    // parent's palette), but it stays when the parent's changes, in every colour group.
    auto& q = *new PaletteProbe(form.contentArea());
    const QColor inherited = q.palette().color(QPalette::Text);
    q.setTextColor(inherited);
    EXPECT_EQ(q.paletteChanges, 0);
    // Qt sets this attribute once a widget is given a palette of its own, so false means that q
    // still inherits.
    EXPECT_FALSE(q.testAttribute(Qt::WA_SetPalette));
    QPalette parent = form.contentArea()->palette();
    // The new parent colour differs from the inherited one. A field that merely inherited would
    // now turn to (1, 2, 3), so this shows that q remembers the colour it was asked to have.
    parent.setColor(QPalette::All, QPalette::Text, QColor(1, 2, 3));
    form.contentArea()->setPalette(parent);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(q.palette().color(group, QPalette::Text), inherited);
}

TEST(LayoutBuilder, AControlShownBeforeItsSizeEndsAsIfShownInOrder)
{
    // Each list built by the builder and applied one property after the other to a twin.
    const QStringList lists = {
        QStringLiteral("Visible=True Left=3 Top=4 Width=50 Height=22"), QStringLiteral("Visible=True Left=3 Top=4"),
        QStringLiteral("Left=3 Visible=True Width=50"), QStringLiteral("Visible=True Width=50 Height=22 Visible=False"),
        QStringLiteral("Width=50 Height=22")};
    for (const QString& list : lists) {
        SCOPED_TRACE(list.toStdString());
        Form form;
        const layout::Layout data =
            layout::parse(QStringLiteral("F TextField ") + list + QLatin1Char('\n'), QStringLiteral("v.txt"));
        LayoutBuilder::build(form, data);
        QWidget parent;
        // Declared after its parent, the twin is destroyed first and leaves the parent's list of
        // children. In the reverse order the parent would delete an object on the stack.
        TextField twin(&parent);
        // The twin takes its values from the same parsed list, so a difference can come only from
        // how the builder applies them.
        for (const layout::Property& p : data.controls.front().properties)
            twin.applyProperty(p.name, p.value);
        const auto& f = form.control<TextField>(QStringLiteral("F"));
        EXPECT_EQ(f.geometry(), twin.geometry());
        EXPECT_EQ(f.isHidden(), twin.isHidden());
    }
}
