#pragma once
// class_iOS_Button: a two-state control drawn from project pictures with a caption beside
// them, in a square box look or a round radio look. Every click (press and release anywhere)
// switches the state and raises ValueChanged; setValue and Change set the state without an
// event. Any exclusivity between several of them is the window's business.

#include "platform/ui/controls.h"

class class_iOS_Button : public Canvas {
    Q_OBJECT
public:
    explicit class_iOS_Button(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("class_iOS_Button"); }

    bool Value() const { return m_value; }
    // Stores a different state and redraws at once; the same state changes nothing.
    void setValue(bool on);
    // Stores the state whatever it was and redraws at the next paint.
    void Change(bool on);
    // Caption text size (0 or less: the default size), caption, radio look, caption colours.
    void Initialize(int textSize, const QString& caption, bool radio, const QColor& unchecked, const QColor& checked);

    const QString& caption() const { return m_caption; }
    bool radio() const { return m_radio; }
    int textSize() const { return m_textSize; }
    QColor checkedColor() const { return m_checkedColor; }
    QColor uncheckedColor() const { return m_uncheckedColor; }
    bool Radiovalue() const { return m_radioValue; }
    // Where the caption starts: 24 for a box look with a text size of 12 or more, else 22.
    int captionX() const { return (m_textSize < 12 || m_radio) ? 22 : 24; }
    // The picture for the state and look.
    Picture* statePicture() const;

protected:
    bool mouseDownEvent(int x, int y) override;
    void mouseUpEvent(int x, int y) override;
    void paintContent(QPainter& g) override;

private:
    bool m_value = false;
    QString m_caption;
    bool m_radio = false;
    bool m_radioValue = false;
    int m_textSize = 0;
    QColor m_checkedColor = Qt::black;
    QColor m_uncheckedColor = Qt::black;

protected:
    // Its properties and events, made once.
    static const ControlClass& controlClass();
};
