// The picture push button and the picture check box, driven through their mouse events.

#include "controls/auto_button.h"
#include "controls/ios_button.h"
#include "controls/layout_builder.h"
#include "platform/ui/pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives an AutoButton and a class_iOS_Button with synthetic mouse events and checks the pictures,
// states and event names that result. ButtonForm registers handlers under the names used in the
// layout text; the fixture builds both controls from that text, and each handler call appends a
// word to the form's event list. Events go straight to the widget and are handled before send
// returns, so a test can check the look between a press, a drag and a release, also at points
// outside the control. Other tests derive pictures from small images and look at single pixels.
void send(QWidget& w, QEvent::Type type, int x, int y)
{
    const QPointF local(x, y);
    // Follows Qt's convention: the held buttons no longer include the one just released, and a
    // move names no button of its own but still reports the left one as held, which makes it a
    // drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, w.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}
void press(QWidget& w, int x, int y)
{
    send(w, QEvent::MouseButtonPress, x, y);
}
void drag(QWidget& w, int x, int y)
{
    send(w, QEvent::MouseMove, x, y);
}
void release(QWidget& w, int x, int y)
{
    send(w, QEvent::MouseButtonRelease, x, y);
}

// A picture of size w × h filled with one colour.
std::unique_ptr<Picture> plain(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return std::make_unique<Picture>(image);
}

// Reads one mask pixel as a grey value: 255 leaves the picture's pixel out altogether, 0 would
// keep it at full strength.
int maskAt(const Picture* p, int x, int y)
{
    return qGray(p->mask().pixel(x, y));
}

// The handlers are registered in the constructor, so they exist before the layout text that refers
// to them by name is built.
class ButtonForm : public Form {
public:
    ButtonForm()
    {
        handlers().add(QStringLiteral("B_Action"), this, &ButtonForm::record<1>);
        handlers().add(QStringLiteral("B_MouseDown"), this, &ButtonForm::record<2>);
        handlers().add(QStringLiteral("B_MouseUp"), this, &ButtonForm::record<3>);
        handlers().add(QStringLiteral("B_open"), this, &ButtonForm::record<4>);
        handlers().add(QStringLiteral("T_ValueChanged"), this, &ButtonForm::changed);
    }
    template <int N> void record(AutoButton&)
    {
        // Indexed by the template argument of record; the empty entry at 0 only lets the numbers
        // start at 1. A new event needs an entry here and a matching record<N> registration.
        static const char* names[] = {"", "Action", "MouseDown", "MouseUp", "open"};
        events << QString::fromLatin1(names[N]);
    }
    void changed(class_iOS_Button& b) { events << (b.Value() ? QStringLiteral("on") : QStringLiteral("off")); }
    QStringList events;
};

// The sizes matter to the tests: B is 30 by 27, so x = 29 is its last column and x = 30 already
// its border line.
const char* kButtons = R"(
B AutoButton Left=10 Top=10 Width=30 Height=27 Backdrop=picture:Print Toggle=False toggleOn=False ButtonType=0 Action->B_Action MouseDown->B_MouseDown MouseUp->B_MouseUp open->B_open
T class_iOS_Button Left=10 Top=50 Width=152 Height=22 xcaption="" xradio=False Radiovalue=False xtext=0 xcolor=&h000000 colorstart=&h000000 ValueChanged->T_ValueChanged
)";

class AutoButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kButtons), QStringLiteral("buttons.txt")));
        // Drops whatever building the form has recorded, so that the tests can compare the whole
        // event list exactly.
        form.events.clear();
    }
    ButtonForm form;
    AutoButton& b() { return form.control<AutoButton>(QStringLiteral("B")); }
};

TEST_F(AutoButtonTest, KeepsItsPictureAndDerivesTheOtherLooksAtOpen)
{
    AutoButton& button = b();
    // The picture is shared through the registry, so the button must hold this pointer and not a
    // copy; the derived looks are objects of their own in the button's size.
    Picture* print = pictures::Print();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(button.enabledIcon(), print); // the very registry object
    EXPECT_EQ(button.backdrop(), print);
    ASSERT_NE(button.pressedIcon(), nullptr);
    ASSERT_NE(button.disabledIcon(), nullptr);
    EXPECT_NE(button.pressedIcon(), print);
    EXPECT_EQ(button.disabledIcon()->width(), 30);
    EXPECT_EQ(button.pressedIcon()->height(), 27);
    // Deriving the disabled look marks the shared picture white-transparent.
    EXPECT_TRUE(print->whiteTransparent());
}

// Uses three kinds of pixel: pure white, a near-white one that differs by 1 in blue, and a red
// one. Only the first may count as background; the other two are masked or darkened.
TEST_F(AutoButtonTest, DerivedPicturesTreatOnlyPureWhiteAsWhite)
{
    AutoButton& button = b();
    QImage image(10, 5, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(1, 1, qRgb(255, 255, 254));
    image.setPixel(2, 2, qRgb(200, 0, 0));
    Picture source(image); // smaller than the button: the rest stays white

    auto disabled = button.makeDisabledIcon(&source);
    EXPECT_TRUE(source.whiteTransparent());
    EXPECT_EQ(maskAt(disabled.get(), 0, 0), 255);
    EXPECT_EQ(maskAt(disabled.get(), 1, 1), 125);
    EXPECT_EQ(maskAt(disabled.get(), 2, 2), 125);
    EXPECT_EQ(maskAt(disabled.get(), 29, 26), 255);            // outside the source
    EXPECT_EQ(disabled->image().pixel(2, 2), qRgb(200, 0, 0)); // colours unchanged
    // Drawn, a masked pixel keeps (255 - 125) / 255 of its strength; white is left out.
    EXPECT_EQ(qAlpha(disabled->drawable().pixel(2, 2)), 130);
    EXPECT_EQ(qAlpha(disabled->drawable().pixel(0, 0)), 0);

    // makeDisabledIcon has marked the source white-transparent; the mark is taken back so that the
    // pressed look starts from an unmarked picture.
    source.setWhiteTransparent(false);
    auto pressed = button.makePressedIcon(&source);
    EXPECT_EQ(pressed->image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pressed->image().pixel(29, 26), qRgb(255, 255, 255));
    float h = 0, s = 0, v = 0;
    QColor(pressed->image().pixel(1, 1)).getHsvF(&h, &s, &v);
    EXPECT_NEAR(v, 0.8, 0.01); // 255,255,254 is not white: darkened from 1.0 to 0.8
    QColor(pressed->image().pixel(2, 2)).getHsvF(&h, &s, &v);
    // 200 / 255 is about 0.784, so the value drops to about 0.584 while hue and saturation stay.
    // The tolerance of 0.01 covers rounding to 8-bit channels, where one step is about 0.004.
    EXPECT_NEAR(v, 200 / 255.0 - 0.2, 0.01);
    EXPECT_NEAR(h, 0.0, 0.01);
    EXPECT_NEAR(s, 1.0, 0.01);

    // A source larger than the button is cut to the button's size.
    auto big = plain(50, 40, qRgb(10, 20, 30));
    auto cut = button.makePressedIcon(big.get());
    EXPECT_EQ(cut->width(), 30);
    EXPECT_EQ(cut->height(), 27);
}

// Deriving twice from an unchanged source gives separate objects with equal content. After a
// change, the next derivation must show the new pixels, so a result kept from an earlier call may
// not be handed out for a changed source.
TEST_F(AutoButtonTest, DerivedPicturesFollowEveryChangeOfTheirSource)
{
    AutoButton& button = b();
    auto source = plain(10, 5, qRgb(200, 0, 0));
    auto pressed = button.makePressedIcon(source.get());
    auto again = button.makePressedIcon(source.get());
    EXPECT_NE(pressed.get(), again.get());
    EXPECT_EQ(again->image(), pressed->image());
    auto disabled = button.makeDisabledIcon(source.get());
    auto disabledAgain = button.makeDisabledIcon(source.get());
    EXPECT_EQ(disabledAgain->mask(), disabled->mask());
    EXPECT_TRUE(disabledAgain->whiteTransparent());
    EXPECT_EQ(maskAt(disabledAgain.get(), 3, 3), 125);

    // Each change of the source's pixels or of its white mark shows in what is derived next.
    source->image().setPixel(3, 3, qRgb(255, 255, 255));
    // The derived picture is a temporary that lives until the end of this full expression, so the
    // raw pointer is valid inside maskAt but must not be kept.
    EXPECT_EQ(maskAt(button.makeDisabledIcon(source.get()).get(), 3, 3), 255);
    EXPECT_EQ(button.makePressedIcon(source.get())->image().pixel(3, 3), qRgb(255, 255, 255));
    // The picture derived before the change has pixels of its own and still shows the darkened
    // red.
    EXPECT_NE(pressed->image().pixel(3, 3), qRgb(255, 255, 255));
    source->setWhiteTransparent(false);
    source->image().setPixel(4, 4, qRgb(0, 0, 200));
    float h = 0, s = 0, v = 0;
    QColor(button.makePressedIcon(source.get())->image().pixel(4, 4)).getHsvF(&h, &s, &v);
    EXPECT_NEAR(v, 200 / 255.0 - 0.2, 0.01);
    // Pure blue lies at 240 of 360 degrees, and darkening leaves the hue alone.
    EXPECT_NEAR(h, 240 / 360.0, 0.01);
}

// The look follows the pointer while the button is held, but the drags raise no events. Action
// comes only with the release, and before MouseUp.
TEST_F(AutoButtonTest, PressDragOutAndBackReleaseInside)
{
    AutoButton& button = b();
    press(button, 5, 5);
    EXPECT_EQ(button.backdrop(), button.pressedIcon());
    drag(button, -3, 5); // out to the left
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    drag(button, 29, 5); // back in
    EXPECT_EQ(button.backdrop(), button.pressedIcon());
    release(button, 29, 5);
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    EXPECT_EQ(form.events, (QStringList{"MouseDown", "Action", "MouseUp"}));
}

// Once a drag has left the button, the release is ignored completely: neither Action nor MouseUp
// follows. Here y = 40 is well beyond the height of 27.
TEST_F(AutoButtonTest, ReleaseOutsideAfterDraggingOutRaisesNothing)
{
    AutoButton& button = b();
    press(button, 5, 5);
    drag(button, 5, 40); // out below
    release(button, 5, 40);
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    EXPECT_EQ(form.events, QStringList{"MouseDown"});
}

// Leaving needs a coordinate beyond the width, being inside needs one below it, so x = 30 is
// neither. The drag therefore keeps the pressed look, and the release still counts as the end of
// the press but not as a click.
TEST_F(AutoButtonTest, TheBorderLineIsNeitherInsideNorOutside)
{
    AutoButton& button = b();
    Label label;
    button.setMyText(&label);
    press(button, 5, 5);
    EXPECT_TRUE(label.bold());
    drag(button, 30, 10); // x = width: no change
    EXPECT_EQ(button.backdrop(), button.pressedIcon());
    release(button, 30, 10); // not inside: no Action, but MouseUp
    EXPECT_EQ(form.events, (QStringList{"MouseDown", "MouseUp"}));
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    // Only a release inside, a drag out or a toggle-off press make the label plain again.
    EXPECT_TRUE(label.bold());
    // The label is local to this test while the button belongs to the fixture's form and outlives
    // it, so the button must let go of the label first.
    button.setMyText(nullptr);
}

// setEnabled alone blocks the press but leaves the picture as it is; disableMe and enableMe change
// the state and the picture together.
TEST_F(AutoButtonTest, DisabledButtonsTakeNoPress)
{
    AutoButton& button = b();
    // Switched off directly, the button keeps its picture and takes no press.
    button.setEnabled(false);
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    press(button, 5, 5);
    release(button, 5, 5);
    EXPECT_TRUE(form.events.isEmpty());
    EXPECT_EQ(button.backdrop(), button.enabledIcon());

    button.disableMe();
    EXPECT_EQ(button.backdrop(), button.disabledIcon());
    EXPECT_FALSE(button.isEnabled());
    button.enableMe();
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    EXPECT_TRUE(button.isEnabled());

    // A button that opens disabled shows its disabled look.
    Form other;
    auto* late = new AutoButton(&other);
    late->setIdentity(QStringLiteral("late"), kSingleControlIndex);
    late->resize(20, 20);
    auto picture = plain(20, 20, qRgb(0, 0, 200));
    late->setBackdrop(picture.get());
    late->setEnabled(false);
    // Backdrop, size and enabled state are set before this call, because open derives the looks
    // and picks the one to show.
    late->open();
    EXPECT_EQ(late->backdrop(), late->disabledIcon());
}

// The state is already on after the first press, before the release, but dragging out takes it
// back. When the button is on, the next press switches it off at once and yields no Action.
TEST_F(AutoButtonTest, ToggleModeSwitchesOnAtTheClickAndOffAtThePress)
{
    AutoButton& button = b();
    button.setToggle(true);
    press(button, 5, 5);
    EXPECT_TRUE(button.toggleOn());
    release(button, 5, 5);
    EXPECT_EQ(button.backdrop(), button.pressedIcon()); // stays pressed
    EXPECT_EQ(form.events, (QStringList{"MouseDown", "Action", "MouseUp"}));

    form.events.clear();
    press(button, 5, 5); // switches off on the press, answers false
    EXPECT_FALSE(button.toggleOn());
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    release(button, 5, 5); // the press was not taken: no release handling
    EXPECT_EQ(form.events, (QStringList{"MouseDown", "MouseUp"}));

    // Pressed and dragged out: the switch is cancelled.
    form.events.clear();
    // The button is off again here, so this press switches it on provisionally; x = 40 lies beyond
    // the width of 30 and undoes that.
    press(button, 5, 5);
    drag(button, 40, 5);
    release(button, 40, 5);
    EXPECT_FALSE(button.toggleOn());
    EXPECT_EQ(button.backdrop(), button.enabledIcon());
    EXPECT_EQ(form.events, QStringList{"MouseDown"});
}

// Reuses the other fixture because its SetUp builds both controls on the same form.
class IosButtonTest : public AutoButtonTest {
protected:
    class_iOS_Button& t() { return form.control<class_iOS_Button>(QStringLiteral("T")); }
};

// The switch happens on the release, wherever the pointer is, and the handler sees the new value:
// two clicks from the off state record "on", then "off".
TEST_F(IosButtonTest, EveryClickSwitchesAndReportsWhereverItEnds)
{
    class_iOS_Button& button = t();
    EXPECT_FALSE(button.Value());
    press(button, 5, 5);
    EXPECT_TRUE(form.events.isEmpty()); // nothing on the press
    release(button, 5, 5);
    EXPECT_TRUE(button.Value());
    press(button, 5, 5);
    release(button, 500, 300); // released far outside: switches all the same
    EXPECT_FALSE(button.Value());
    EXPECT_EQ(form.events, (QStringList{"on", "off"}));

    // The radio look changes nothing: a click on a checked radio button unchecks it.
    button.Initialize(0, QStringLiteral("Gesamtergebnis"), true, Qt::black, Qt::black);
    button.setValue(true);
    form.events.clear();
    press(button, 5, 5);
    release(button, 5, 5);
    EXPECT_FALSE(button.Value());
    EXPECT_EQ(form.events, QStringList{"off"});
}

// Each setter is called twice with the same value, so both a real change and a repeated one are
// shown to stay silent.
TEST_F(IosButtonTest, ProgramChangesRaiseNoEvent)
{
    class_iOS_Button& button = t();
    button.setValue(true);
    button.setValue(true);
    button.Change(false);
    button.Change(false);
    EXPECT_FALSE(button.Value());
    button.Initialize(11, QStringLiteral("Block 1 (Kurse)"), false, Qt::black, Qt::red);
    EXPECT_FALSE(button.Value()); // Initialize keeps the state
    EXPECT_EQ(button.caption(), QStringLiteral("Block 1 (Kurse)"));
    EXPECT_EQ(button.checkedColor(), QColor(Qt::red));
    EXPECT_TRUE(form.events.isEmpty());
}

TEST_F(IosButtonTest, ShowsThePictureOfItsStateAndLook)
{
    class_iOS_Button& button = t();
    struct Row {
        bool value, radio;
        Picture* picture;
    } rows[] = {{false, false, pictures::ButtonQuadr()},
                {true, false, pictures::ButtonQuadrChecked()},
                {false, true, pictures::round2()},
                {true, true, pictures::round1()}};
    for (const Row& r : rows) {
        button.Initialize(0, QString(), r.radio, Qt::black, Qt::black);
        button.setValue(r.value);
        // Without this check, two null pointers would compare equal below and a picture that
        // failed to load would pass.
        ASSERT_NE(r.picture, nullptr);
        EXPECT_EQ(button.statePicture(), r.picture) << r.value << r.radio;
    }
}

// The first column left of which the caption leaves the control's pixels untouched.
int captionStart(class_iOS_Button& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the background transparent, so the alpha
    // channel shows just what the control painted itself.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Starts at 19 to pass over the state picture at the left. Columns are scanned from left to
    // right, and the alpha limit of 100 skips faint smoothed edges.
    for (int x = 19; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 100)
                return x;
    return -1;
}

TEST_F(IosButtonTest, PlacesTheCaptionByLookAndTextSize)
{
    class_iOS_Button& button = t();
    struct Row {
        int textSize;
        bool radio;
        int x;
    } rows[] = {{0, false, 22}, {-1, false, 22}, {11, false, 22}, {12, false, 24}, {12, true, 22}, {14, false, 24}};
    // Only the check box look with a text size of 12 or more moves from 22 to 24; the radio look
    // stays at 22. The letter H begins with a straight stem, so its first strong column lies
    // within 2 pixels of the text position.
    for (const Row& r : rows) {
        button.Initialize(r.textSize, QStringLiteral("H"), r.radio, Qt::black, Qt::black);
        EXPECT_EQ(button.captionX(), r.x) << r.textSize << " " << r.radio;
        const int drawn = captionStart(button);
        EXPECT_GE(drawn, r.x) << r.textSize << " " << r.radio;
        EXPECT_LE(drawn, r.x + 2) << r.textSize << " " << r.radio;
    }
    // An empty caption draws only the picture.
    button.Initialize(0, QString(), false, Qt::black, Qt::black);
    EXPECT_EQ(captionStart(button), -1);
}

} // namespace
