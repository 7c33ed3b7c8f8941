#include "controls/message_window.h"

#include "controls/layout_builder.h"

#include <QFontMetrics>
#include <QPointer>

namespace {

QPointer<ShowMSG> g_window;

// The measuring picture of the original is 1400 high; texts taller than that are measured in
// full here, so that a long text is never cut off.
constexpr int kMeasureHeight = 1400;

} // namespace

ShowMSG::ShowMSG()
{
    setAttribute(Qt::WA_DeleteOnClose);
    handlers().add(QStringLiteral("PushClose_Action"), this, &ShowMSG::PushClose_Action);
    handlers().add(QStringLiteral("PushClose_KeyDown"), this, &ShowMSG::PushClose_KeyDown);
    LayoutBuilder::build(*this, QStringLiteral("ShowMSG"));
}

ShowMSG& ShowMSG::instance()
{
    if (!g_window)
        g_window = new ShowMSG;
    return *g_window;
}

ShowMSG* ShowMSG::existing()
{
    return g_window.data();
}

void ShowMSG::PushClose_Action(PushButton&)
{
    close();
}

bool ShowMSG::PushClose_KeyDown(PushButton&, const QString& key)
{
    if (!key.isEmpty() && key.at(0).unicode() == 27) {
        close();
        return true;
    }
    return false;
}

int measureMessageHeight(const QFont& font, int width, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, kMeasureHeight), Qt::TextWordWrap, text);
    return bounds.height();
}

void ShowMessage(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ShowMSG& window = ShowMSG::instance();
    Label& label = window.message();
    const int h = measureMessageHeight(label.font(), label.width(), shown);
    window.setContentSize(window.width(), h + 73);
    label.resize(label.width(), h + 12);
    label.setText(shown);
    window.show();
    // A message window that was open already comes to the front with its new text.
    window.raise();
    window.activateWindow();
}
