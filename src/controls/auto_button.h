#pragma once
// AutoButton: the picture button of the windows. It is drawn entirely from one picture, its
// backdrop, which the window gives it before its properties are applied. When it opens it keeps
// that picture as its normal look and derives a disabled look (faded, white fully transparent)
// and a pressed look (every non-white pixel darker). Press, drag and release swap the looks; a
// release strictly inside raises Action. Which look is shown is always decided by comparing the
// backdrop with the three pictures by identity.

#include "platform/ui/controls.h"
#include "platform/ui/pictures.h"

#include <QPointer>

#include <memory>

class AutoButton : public Canvas {
    Q_OBJECT
public:
    explicit AutoButton(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("AutoButton"); }

    Picture* enabledIcon() const { return m_enabledIcon; }
    Picture* pressedIcon() const { return m_pressedIcon.get(); }
    Picture* disabledIcon() const { return m_disabledIcon.get(); }

    bool toggleOn() const { return m_toggleOn; }
    void setToggleOn(bool on) { m_toggleOn = on; }
    bool Toggle() const { return m_toggle; }
    void setToggle(bool on) { m_toggle = on; }
    int ButtonType() const { return m_buttonType; }
    void setButtonType(int type) { m_buttonType = type; }
    // The optional companion label, shown bold while the button is pressed.
    Label* myText() const { return m_myText; }
    void setMyText(Label* label) { m_myText = label; }

    // New pictures of the button's size derived from source.
    std::unique_ptr<Picture> makeDisabledIcon(Picture* source) const;
    std::unique_ptr<Picture> makePressedIcon(Picture* source) const;
    // Shows the look that fits the state.
    void paintIcon();
    void enableMe();
    void disableMe();

protected:
    void onOpen() override;
    bool mouseDownEvent(int x, int y) override;
    void mouseDragEvent(int x, int y) override;
    void mouseUpEvent(int x, int y) override;

private:
    bool inside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }
    bool isNormal() const { return backdrop() == m_enabledIcon; }
    bool isPressed() const { return backdrop() == m_pressedIcon.get(); }
    void ensurePressedIcon();
    void labelBold();
    void labelPlain();

    Picture* m_enabledIcon = nullptr;
    std::unique_ptr<Picture> m_pressedIcon;
    std::unique_ptr<Picture> m_disabledIcon;
    bool m_toggleOn = false;
    int m_buttonType = 0;
    bool m_toggle = false;
    bool m_dragOutside = false;
    QPointer<Label> m_myText;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};
