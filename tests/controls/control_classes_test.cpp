// The control classes: every property and event that the windows' layouts use is known with its
// type, and the events that carry the windows' behaviour reach them in the right order: a
// mouse-down handler that answers false lets the control go on with the press.

#include "controls/layout_builder.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/pictures.h"
#include "platform/ui/text_commands.h"
#include "platform/ui_service.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// Property names of one type, blank-separated.
struct Properties {
    const char* integers = "";
    const char* booleans = "";
    const char* strings = "";
    const char* colours = "";
    const char* singles = "";
    const char* pictures = "";
};

struct ClassUse {
    const char* className;
    Properties properties;
    // Event names with the kind of handler they take.
    std::vector<std::pair<const char*, EventKind>> events;
};

// What the windows' property lists and event tables use of each class.
const char* kGeometry = "Left Top Width Height TabIndex TabPanelIndex";
const char* kFlags = "LockLeft LockTop LockRight LockBottom TabStop Enabled Visible Transparent AllowAutoDeactivate";

std::vector<ClassUse> classUses()
{
    return {
        {"TextField",
         {"TextAlignment MaximumCharactersAllowed FontUnit",
          "Password Bold Italic Underline ReadOnly HasBorder AllowFocusRing AllowTabs AllowSpellChecking Multiline",
          "Format DataSource DataField InitialParent Tooltip FontName Hint Value ValidationMask",
          "TextColor BackgroundColor", "FontSize"},
         {{"KeyDown", EventKind::Key}, {"TextChange", EventKind::Action}, {"MouseDown", EventKind::Mouse}}},
        {"Label",
         {"TextAlignment FontUnit", "Bold Italic Underline Selectable Multiline",
          "InitialParent DataField DataSource Tooltip Value FontName", "TextColor", "FontSize"},
         {{"MouseDown", EventKind::Mouse}}},
        {"PushButton",
         {"MacButtonStyle FontUnit", "Bold Italic Underline Default Cancel", "InitialParent Caption Tooltip FontName",
          "", "FontSize"},
         {{"Action", EventKind::Action}, {"KeyDown", EventKind::Key}}},
        {"CheckBox",
         {"VisualState FontUnit", "Value Bold Italic Underline",
          "InitialParent DataField DataSource Caption Tooltip FontName", "", "FontSize"},
         {{"Action", EventKind::Action}, {"MouseDown", EventKind::Mouse}}},
        {"BevelButton",
         {"CaptionDelta CaptionAlignment CaptionPosition IconAlignment IconDeltaX IconDeltaY BevelStyle MenuStyle "
          "ButtonStyle HasMenu FontUnit",
          "Value Bold Italic Underline HasBackgroundColor AllowFocus", "InitialParent Caption Tooltip FontName",
          "TextColor BackgroundColor", "FontSize", "Icon"},
         {{"Action", EventKind::Action}, {"MouseDown", EventKind::Mouse}}},
        {"Canvas",
         {"", "EraseBackground DoubleBuffer AllowFocusRing AllowFocus AllowTabs", "InitialParent Tooltip", "", "",
          "Backdrop"},
         {{"MouseDown", EventKind::Mouse}, {"Paint", EventKind::Paint}}},
        {"AutoButton",
         {"ButtonType", "Toggle toggleOn EraseBackground DoubleBuffer AllowFocusRing AllowFocus AllowTabs",
          "InitialParent Tooltip", "", "", "Backdrop"},
         {{"Action", EventKind::Action}}},
        {"class_iOS_Button",
         {"xtext", "xradio Radiovalue EraseBackground DoubleBuffer AllowFocus", "xcaption InitialParent Tooltip",
          "xcolor colorstart", "", ""},
         {{"Open", EventKind::Action}, {"ValueChanged", EventKind::Action}}},
        {"PopupMenu",
         {"ListIndex FontUnit", "Bold Italic Underline", "InitialValue InitialParent Tooltip FontName", "", "FontSize"},
         {{"Change", EventKind::Action}}},
        {"ListBox",
         {"ColumnCount HeadingIndex GridLinesVertical GridLinesHorizontal SelectionType DefaultRowHeight FontUnit",
          "HasHeading HasBorder ScrollbarVertical ScrollbarHorizontal ColumnsResizable RequiresSelection EnableDrag "
          "EnableDragReorder AutoHideScrollbars Bold Italic Underline",
          "ColumnWidths Headings InitialValue InitialParent Tooltip FontName", "", "FontSize"},
         {{"Change", EventKind::Action},
          {"Open", EventKind::Action},
          {"CellBackgroundPaint", EventKind::CellPaint},
          {"CellTextPaint", EventKind::CellTextPaint}}},
        {"TextArea",
         {"MaximumCharactersAllowed FontUnit",
          "ReadOnly HasBorder AllowSpellChecking ScrollbarVertical ScrollbarHorizontal Multiline Bold",
          "Value InitialParent Tooltip FontName", "TextColor BackgroundColor", "FontSize"},
         {{"TextChange", EventKind::Action}}},
        {"Rectangle", {"BorderWidth", "", "InitialParent", "FillColor BorderColor"}, {}},
        {"Separator", {"", "", "InitialParent Tooltip"}, {}},
        {"ScrollBar",
         {"Minimum Maximum Value LineStep PageStep", "LiveScroll AcceptFocus", ""},
         {{"ValueChanged", EventKind::Action}}},
        {"ProgressBar", {"Value MaximumValue Maximum", "Indeterminate", ""}, {}},
    };
}

QStringList names(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(ControlClasses, KnowEveryPropertyAndEventTheWindowsUse)
{
    QWidget parent;
    for (const ClassUse& use : classUses()) {
        SCOPED_TRACE(use.className);
        std::unique_ptr<Control> control(LayoutBuilder::create(QString::fromLatin1(use.className), &parent));
        // Applying a value of the declared type succeeds; a value of another type is refused.
        auto check = [&](const char* list, const PropertyValue& value, const PropertyValue& wrong) {
            for (const QString& property : names(list)) {
                EXPECT_NO_THROW(control->applyProperty(property, value)) << property.toStdString();
                EXPECT_THROW(control->applyProperty(property, wrong), RuntimeException) << property.toStdString();
            }
        };
        const PropertyValue text = QString();
        check(kGeometry, std::int64_t(0), text);
        check(kFlags, true, text);
        check(use.properties.integers, std::int64_t(0), text);
        check(use.properties.booleans, false, text);
        check(use.properties.strings, text, false);
        check(use.properties.colours, ColorValue{0xFFFFFF}, text);
        check(use.properties.singles, 0.0, text);
        check(use.properties.pictures, PictureName{QStringLiteral("weiss")}, text);
        for (const auto& [event, kind] : use.events)
            EXPECT_EQ(control->eventKind(QString::fromLatin1(event)), kind) << event;
    }
}

TEST(ControlClasses, AWindowKnowsEveryPropertyOfItsOwnList)
{
    Form form;
    for (const QString& p : names("Width Height MinimumWidth MinimumHeight MaximumWidth MaximumHeight Type MacProcID "
                                  "DefaultLocation"))
        EXPECT_NO_THROW(form.applyProperty(p, std::int64_t(100))) << p.toStdString();
    for (const QString& p : names("HasCloseButton HasMaximizeButton HasMinimizeButton HasFullScreenButton Resizeable "
                                  "Composite FullScreen Visible HasBackgroundColor MenuBarVisible LiveResize"))
        EXPECT_NO_THROW(form.applyProperty(p, false)) << p.toStdString();
    EXPECT_NO_THROW(form.applyProperty(QStringLiteral("Title"), QStringLiteral("Untitled")));
    EXPECT_NO_THROW(form.applyProperty(QStringLiteral("BackgroundColor"), ColorValue{0xFFFFE4}));
    EXPECT_THROW(form.applyProperty(QStringLiteral("Title"), false), RuntimeException);
    EXPECT_THROW(form.applyProperty(QStringLiteral("Colour"), ColorValue{0}), RuntimeException);
}

TEST(ControlClasses, PictureControlsKeepTheCanvasEventsTheyHandleThemselves)
{
    QWidget parent;
    std::unique_ptr<Control> button(LayoutBuilder::create(QStringLiteral("AutoButton"), &parent));
    EXPECT_FALSE(button->hasEvent(QStringLiteral("Open"))); // it raises its own "open"
    EXPECT_FALSE(button->hasEvent(QStringLiteral("MouseDrag")));
    EXPECT_EQ(button->eventKind(QStringLiteral("MouseDown")), EventKind::Action);
    EXPECT_EQ(button->eventKind(QStringLiteral("open")), EventKind::Action);
    std::unique_ptr<Control> toggle(LayoutBuilder::create(QStringLiteral("class_iOS_Button"), &parent));
    for (const char* own : {"MouseDown", "MouseUp", "MouseDrag", "Paint"})
        EXPECT_FALSE(toggle->hasEvent(QString::fromLatin1(own))) << own;
}

TEST(ControlClasses, CheckBoxVisualStateAndProgressBarRange)
{
    QWidget parent;
    CheckBox box(&parent);
    box.applyProperty(QStringLiteral("VisualState"), std::int64_t(1));
    EXPECT_TRUE(box.value());
    box.applyProperty(QStringLiteral("VisualState"), std::int64_t(0));
    EXPECT_FALSE(box.value());

    ProgressBar bar(&parent);
    bar.applyProperty(QStringLiteral("MaximumValue"), std::int64_t(250));
    EXPECT_EQ(bar.maximum(), 250);
    bar.applyProperty(QStringLiteral("Indeterminate"), true);
    EXPECT_EQ(bar.maximum(), 0); // Qt's busy look
    bar.setIndeterminate(false);
    EXPECT_EQ(bar.maximum(), 250);
}

// A window with the semester-pair boxes and grade buttons of a grade grid.
class ClickForm : public Form {
public:
    ClickForm()
    {
        handlers().add(QStringLiteral("FHRSem_MouseDown"), this, &ClickForm::FHRSem_MouseDown);
        handlers().add(QStringLiteral("NS1_MouseDown"), this, &ClickForm::NS1_MouseDown);
        handlers().add(QStringLiteral("NS1_Action"), this, &ClickForm::NS1_Action);
        handlers().add(QStringLiteral("SW1_MouseDown"), this, &ClickForm::SW1_MouseDown);
        LayoutBuilder::build(
            *this,
            layout::parse(QStringLiteral("window Width=300 Height=200\n"
                                         "shape box CheckBox Width=21 Height=20 Top=10 Caption=\"\" VisualState=0 "
                                         "MouseDown->FHRSem_MouseDown\n"
                                         "FHRSem(0) box Left=10\nFHRSem(1) box Left=40\nFHRSem(2) box Left=70\n"
                                         "shape grade BevelButton Width=27 Height=22 Caption=\"12\" ButtonStyle=1 "
                                         "AllowFocus=False MouseDown->NS1_MouseDown Action->NS1_Action\n"
                                         "NS1(0) grade Left=10 Top=50 Icon=picture:rose\n"
                                         "SW1(0) TextField Left=60 Top=50 Width=24 Height=20 "
                                         "BackgroundColor=&hFFFFFF MouseDown->SW1_MouseDown\n"
                                         "zurueck1 BevelButton Left=10 Top=90 Width=166 Height=24 "
                                         "Icon=picture:ArrowButtonLmin Caption=\" zur AHR-Berechnung\"\n"),
                          QStringLiteral("clicks.txt")));
    }
    // Unticks every box and ticks the partner; the click itself then ticks the clicked box.
    bool FHRSem_MouseDown(CheckBox& box, int, int)
    {
        for (int i : ControlArray<CheckBox>(this, QStringLiteral("FHRSem")).indices())
            control<CheckBox>(QStringLiteral("FHRSem"), i).setValue(false);
        const int partner = box.Index() == 2 ? 1 : box.Index() + 1;
        control<CheckBox>(QStringLiteral("FHRSem"), partner).setValue(true);
        return false;
    }
    bool NS1_MouseDown(BevelButton& button, int, int)
    {
        events << QStringLiteral("down %1").arg(button.Index());
        return consume;
    }
    void NS1_Action(BevelButton&) { events << QStringLiteral("action"); }
    // Moves the field's mark on: white to grey.
    bool SW1_MouseDown(TextField& field, int, int)
    {
        field.setBackgroundColor(field.backgroundColor() == QColor(Qt::white) ? QColor(0xA8, 0xA8, 0xA8) : Qt::white);
        return false;
    }

    QStringList events;
    bool consume = false;
};

TEST(ControlClasses, AMouseDownHandlerThatAnswersFalseLetsTheControlGoOn)
{
    ClickForm form;
    form.show();
    ControlArray<CheckBox> FHRSem(&form, QStringLiteral("FHRSem"));
    QTest::mouseClick(&FHRSem(2), Qt::LeftButton);
    EXPECT_FALSE(FHRSem(0).value());
    EXPECT_TRUE(FHRSem(1).value());
    EXPECT_TRUE(FHRSem(2).value()); // the box's own toggle after the handler
    QTest::mouseClick(&FHRSem(0), Qt::LeftButton);
    EXPECT_EQ((std::vector<bool>{FHRSem(0).value(), FHRSem(1).value(), FHRSem(2).value()}),
              (std::vector<bool>{true, true, false}));
    // Another button's press is no click and raises no MouseDown: the pair stays.
    QTest::mouseClick(&FHRSem(2), Qt::RightButton);
    EXPECT_EQ((std::vector<bool>{FHRSem(0).value(), FHRSem(1).value(), FHRSem(2).value()}),
              (std::vector<bool>{true, true, false}));

    // The field takes the click like any text field: the mark moves on and the field has the focus.
    QApplication::setActiveWindow(&form);
    auto& field = form.control<TextField>(QStringLiteral("SW1"), 0);
    QTest::mouseClick(&field, Qt::LeftButton);
    EXPECT_EQ(field.backgroundColor(), QColor(0xA8, 0xA8, 0xA8));
    EXPECT_TRUE(field.hasFocus());

    auto& grade = form.control<BevelButton>(QStringLiteral("NS1"), 0);
    QTest::mouseClick(&grade, Qt::LeftButton);
    EXPECT_EQ(form.events, (QStringList{QStringLiteral("down 0"), QStringLiteral("action")}));
    // A handler that answers true takes the press: the button does not go on to its click.
    form.events.clear();
    form.consume = true;
    QTest::mouseClick(&grade, Qt::LeftButton);
    EXPECT_EQ(form.events, QStringList{QStringLiteral("down 0")});
}

TEST(ControlClasses, AGradeButtonShowsItsPointsOnItsMark)
{
    ClickForm form;
    auto& grade = form.control<BevelButton>(QStringLiteral("NS1"), 0);
    EXPECT_TRUE(grade.captionOverIcon()); // 27 wide: no room beside the 20 wide mark
    EXPECT_FALSE(form.control<BevelButton>(QStringLiteral("zurueck1")).captionOverIcon());

    // The caption's dark pixels stand on the rose mark in the middle of the button.
    const QImage shown = grade.grab().toImage();
    const QColor rose(0xFF, 0xCB, 0xCB);
    int roseCount = 0, dark = 0;
    for (int y = 5; y < 17; ++y)
        for (int x = 5; x < 22; ++x) {
            const QColor c = shown.pixelColor(x, y);
            roseCount += c == rose;
            dark += c.lightness() < 100;
        }
    EXPECT_GT(roseCount, 20);
    EXPECT_GT(dark, 5);
    grade.setCaption(QString());
    EXPECT_FALSE(grade.captionOverIcon());
}

} // namespace

// Assistive tools see each control named as its window knows it, through the interface Qt gives
// the Qt class it is made from.
TEST(ControlClasses, AssistiveToolsSeeEachControlByItsNameAsItsQtClass)
{
    QWidget window;
    const std::vector<std::pair<const char*, QWidget*>> cases = {
        {"Canvas", new QWidget(&window)},     {"AutoButton", new QWidget(&window)},
        {"Rectangle", new QWidget(&window)},  {"TextField", new QLineEdit(&window)},
        {"Label", new QLabel(&window)},       {"BevelButton", new QToolButton(&window)},
        {"CheckBox", new QCheckBox(&window)},
    };
    for (const auto& [className, plain] : cases) {
        Control* control = LayoutBuilder::create(QString::fromLatin1(className), &window);
        control->setIdentity(QStringLiteral("K"), 3);
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(control->widget());
        QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(plain);
        ASSERT_TRUE(own && qt) << className;
        EXPECT_EQ(typeid(*own), typeid(*qt)) << className;
        EXPECT_EQ(own->role(), qt->role()) << className;
        EXPECT_EQ(own->text(QAccessible::Name), QStringLiteral("K_3")) << className;
    }
}

namespace {

// An array member found once is kept: a member whose widget went, or another control registered
// under its name and index, is looked up again.
TEST(ControlClasses, AnArrayFindsAMemberThatWentOrWasReplaced)
{
    Form form;
    auto add = [&form](int index) {
        auto* field = new TextField(&form);
        field->setIdentity(QStringLiteral("Feld"), index);
        form.AddControl(field);
        return field;
    };
    TextField* first = add(0);
    TextField* second = add(1);
    const ControlArray<TextField> Feld(&form, QStringLiteral("feld"));
    EXPECT_EQ(&Feld(0), first);
    EXPECT_EQ(&Feld(1), second);
    EXPECT_EQ(&Feld(0), first);

    delete first;
    EXPECT_THROW(Feld(0), NilObjectException);
    EXPECT_EQ(&Feld(1), second);
    TextField* again = add(0);
    EXPECT_EQ(&Feld(0), again);

    delete second;
    TextField* replacement = add(1);
    EXPECT_EQ(&Feld(1), replacement);
    EXPECT_THROW(Feld(2), NilObjectException);
}

} // namespace

namespace {

// A bevel button that shows only its picture draws it itself, where a tool button's style draws
// it: the same pixels as a tool button with that icon, for a picture with transparent pixels, one
// as large as the button and one too large for it (drawn by the style, scaled down).
TEST(ControlClasses, ABevelButtonShowingOnlyItsPictureLooksLikeAToolButton)
{
    QImage ball(14, 14, QImage::Format_ARGB32);
    ball.fill(Qt::transparent);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            if ((x - 7) * (x - 7) + (y - 7) * (y - 7) < 40)
                ball.setPixel(x, y, qRgba(40 + 10 * x, 90, 200 - 5 * y, 255));
    ball.setPixel(7, 7, qRgba(255, 0, 0, 128));
    QImage opaque(24, 18, QImage::Format_ARGB32);
    opaque.fill(QColor(30, 160, 60));
    struct Case {
        const char* what;
        QImage image;
        QSize size;
    };
    const Case cases[] = {
        {"transparent corners", ball, QSize(31, 20)},
        {"odd room", ball, QSize(30, 21)},
        {"as large as the button", opaque, QSize(30, 24)},
        {"too large", opaque, QSize(20, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture(c.image);
        QWidget window;
        BevelButton button(&window);
        button.setIcon(&picture);
        button.setGeometry(QRect(QPoint(4, 4), c.size));
        QToolButton plain(&window);
        plain.setFocusPolicy(Qt::NoFocus);
        plain.setToolButtonStyle(Qt::ToolButtonIconOnly);
        plain.setIcon(QIcon(QPixmap::fromImage(picture.drawable())));
        plain.setIconSize(c.image.size());
        plain.setFont(button.font());
        plain.setGeometry(QRect(QPoint(40, 4), c.size));
        window.resize(80, 40);
        window.show();
        EXPECT_EQ(button.grab().toImage(), plain.grab().toImage());
        button.setEnabled(false);
        plain.setEnabled(false);
        EXPECT_EQ(button.grab().toImage(), plain.grab().toImage());
    }
}

} // namespace

namespace {

// A digit mask drops no key: a letter and the keys beyond its places stand in the field as typed
// or pasted, each field alone, also once another field with the same mask is gone. The reader of
// the field refuses what is no number; a dropped key left a shorter number ("112" gave 11).
TEST(ControlClasses, DigitMasksDropNoKey)
{
    Form form;
    auto field = [&form](const QString& mask) {
        auto* f = new TextField(&form);
        f->setValidationMask(mask);
        return f;
    };
    TextField* first = field(QStringLiteral("99"));
    TextField* second = field(QStringLiteral("99"));
    TextField* longer = field(QStringLiteral("999"));
    delete first;
    for (TextField* f : {second, longer}) {
        f->clear();
        QTest::keyClicks(f, QStringLiteral("1a2b34"));
        EXPECT_EQ(f->text(), QStringLiteral("1a2b34"));
        f->selectAll();
        f->insert(QStringLiteral("10512345678901234567890"));
        EXPECT_EQ(f->text(), QStringLiteral("10512345678901234567890"));
    }
}

// A text that a field cannot hold whole (a subject code takes three characters) is refused with a
// word on every way it comes in: the keys, the edit menu's command, a drop, an input method's
// commit. The field keeps what it held; it kept the first three characters ("Mathe" gave "Mat").
// What fits comes in as before.
TEST(ControlClasses, AFieldRefusesWithAWordATextItCannotHoldWhole)
{
    // A drop needs a drag under way to be delivered: the field is handed it directly.
    struct Feld : TextField {
        using TextField::TextField;
        using TextField::dropEvent;
    };
    RecordingUi ui;
    const ScopedUi scoped(ui);
    Form form;
    auto* feld = new Feld(&form);
    feld->setMaxLength(3);
    form.show();
    QApplication::setActiveWindow(&form);
    feld->setFocus();
    enum Weg { Tasten, Befehl, Ablegen, Eingabemethode };
    for (const Weg weg : {Tasten, Befehl, Ablegen, Eingabemethode})
        for (const QString& text : {QStringLiteral("Mathe"), QStringLiteral("Ph")}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(weg)).arg(text).toStdString());
            feld->setText(QStringLiteral("Deu"));
            feld->selectAll();
            ui.clear();
            QGuiApplication::clipboard()->setText(text);
            switch (weg) {
            case Tasten:
                QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
                break;
            case Befehl:
                textBefehl(feld, TextBefehl::Einfuegen);
                break;
            case Ablegen: {
                QMimeData daten;
                daten.setText(text);
                feld->clear();
                QDropEvent ablegen(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
                feld->dropEvent(&ablegen);
                break;
            }
            case Eingabemethode: {
                QInputMethodEvent festlegen;
                festlegen.setCommitString(text);
                QApplication::sendEvent(feld, &festlegen);
                break;
            }
            }
            const bool passt = text.size() <= 3;
            EXPECT_EQ(ui.messages().size(), passt ? 0u : 1u);
            EXPECT_EQ(feld->text(), passt ? text : (weg == Ablegen ? QString() : QStringLiteral("Deu")));
        }
}

} // namespace

namespace {

// A read-only field shows a result: it looks as the system shows fields that take no typing
// (whatever background colour its list gives it), Tab passes it by whichever of ReadOnly and
// TabStop its list gives first, and a click still enters it. Made editable, it is an entry field
// again.
TEST(ControlClasses, AReadOnlyFieldLooksReadOnlyAndTabPassesItBy)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QStringLiteral("window Width=300 Height=100\n"
                                                            "shape field TextField Top=10 Width=40 Height=22\n"
                                                            "A field Left=10 TabIndex=1 BackgroundColor=&hFFFFFF\n"
                                                            "R field Left=60 TabIndex=2 BackgroundColor=&hD2FFED "
                                                            "ReadOnly=True TabStop=True\n"
                                                            "S field Left=110 TabIndex=3 TabStop=True "
                                                            "BackgroundColor=&hD2FFED ReadOnly=True\n"
                                                            "B field Left=160 TabIndex=4\n"),
                                             QStringLiteral("results.txt")));
    form.show();
    QApplication::setActiveWindow(&form);
    auto& a = form.control<TextField>(QStringLiteral("A"));
    auto& r = form.control<TextField>(QStringLiteral("R"));
    auto& s = form.control<TextField>(QStringLiteral("S"));
    auto& b = form.control<TextField>(QStringLiteral("B"));
    const QColor readOnly = form.palette().color(QPalette::Window);
    ASSERT_NE(readOnly, QColor(Qt::white));
    for (TextField* f : {&r, &s})
        EXPECT_EQ(f->palette().color(QPalette::Base), readOnly) << f->objectName().toStdString();
    EXPECT_EQ(a.palette().color(QPalette::Base), QColor(Qt::white));

    a.setFocus();
    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &b);
    QTest::keyClick(&b, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &a);
    QTest::mouseClick(&r, Qt::LeftButton);
    EXPECT_TRUE(r.hasFocus());

    r.setReadOnly(false);
    EXPECT_EQ(r.palette().color(QPalette::Base), QColor(0xD2, 0xFF, 0xED));
    a.setFocus();
    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &r);
}

} // namespace

namespace {

// A control of any class that a window builds carries its name for assistive tools once it is
// shown, also one that the window shows only later.
TEST(ControlClasses, EveryBuiltControlIsNamedForAssistiveToolsOnceShown)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QStringLiteral("window Width=400 Height=300\n"
                                                            "A TextField Left=10 Top=10 Width=60 Height=22\n"
                                                            "B TextArea Left=80 Top=10 Width=60 Height=40\n"
                                                            "C Label Left=150 Top=10 Width=60 Height=20\n"
                                                            "D PushButton Left=220 Top=10 Width=60 Height=22\n"
                                                            "E BevelButton Left=290 Top=10 Width=60 Height=22\n"
                                                            "F CheckBox Left=10 Top=60 Width=60 Height=20\n"
                                                            "G PopupMenu Left=80 Top=60 Width=60 Height=20\n"
                                                            "H ListBox Left=150 Top=60 Width=60 Height=60\n"
                                                            "I Canvas Left=220 Top=60 Width=20 Height=20\n"
                                                            "J Rectangle Left=250 Top=60 Width=20 Height=20\n"
                                                            "K Separator Left=10 Top=130 Width=100 Height=2\n"
                                                            "L ScrollBar Left=120 Top=130 Width=100 Height=16\n"
                                                            "M ProgressBar Left=230 Top=130 Width=100 Height=16\n"
                                                            "N AutoButton Left=10 Top=160 Width=30 Height=27\n"
                                                            "O class_iOS_Button Left=50 Top=160 Width=150 Height=22\n"
                                                            "P(2) TextField Left=10 Top=200 Width=60 Height=22 "
                                                            "Visible=False\n"),
                                             QStringLiteral("names.txt")));
    form.show();
    auto named = [](Control* c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
        return a ? a->text(QAccessible::Name) : QString();
    };
    for (Control* c : form.controls()) {
        if (!c->widget()->isHidden()) {
            EXPECT_EQ(named(c), c->widget()->objectName()) << c->className().toStdString();
        }
    }
    Control& later = form.control<TextField>(QStringLiteral("P"), 2);
    later.widget()->show();
    EXPECT_EQ(named(&later), QStringLiteral("P_2"));
}

} // namespace

// The catalogue compares a stored text with what its text area gives back (text::readAlike): the
// rule it reads by is the area's own, character by character.
TEST(ControlClasses, ATextAreaGivesATextBackAsTheTextRuleReadsIt)
{
    TextArea area;
    for (const char16_t c :
         {u'\r', u'\n', u'\t', u'\v', u'\f', char16_t(0x0085), char16_t(0x00A0), char16_t(0x200B), char16_t(0x2028),
          char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1), char16_t(0xFEFF)}) {
        for (const QString& s : {QStringLiteral("Deu,") + QChar(c) + QStringLiteral("Eng"),
                                 QStringLiteral("Deu,") + QChar(c) + QStringLiteral("\nEng")}) {
            SCOPED_TRACE(int(c));
            area.setText(s);
            EXPECT_EQ(area.text(), text::asTextAreaReads(s));
            EXPECT_TRUE(text::readAlike(area.text(), s));
        }
    }
}
