// The real message boxes show every text as it stands: texts from a file, the database or the
// update server must not be read as HTML, nor their links be followed.

#include "platform/ui/qt_ui_service.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a box shows while it is open: each text label's text and whether it is plain text.
struct Shown {
    QStringList texts;
    QStringList notPlain;
};

Shown whileOpen(const std::function<void()>& show)
{
    Shown shown;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            shown.texts << label->text();
            if (label->textFormat() != Qt::PlainText || label->openExternalLinks())
                shown.notPlain << label->text();
        }
        box->done(QDialog::Rejected);
    });
    show();
    EXPECT_TRUE(seen) << "no box was shown";
    return shown;
}

} // namespace

TEST(QtUiServiceBoxes, EveryTextIsPlainText)
{
    QtUiService ui;
    const QString html = QStringLiteral("<b>Version</b> <a href=\"http://127.0.0.1/\">laden</a>");
    MessageDialog offer;
    offer.message = QStringLiteral("Update verfügbar");
    offer.explanation = html + QStringLiteral("\n\n<img src=\"x.png\">");
    offer.actionCaption = QStringLiteral("Update laden");
    offer.cancelCaption = QStringLiteral("Abbruch");

    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"message", [&] { ui.message(html); }},
        {"information", [&] { ui.information(html, nullptr); }},
        {"ask", [&] { EXPECT_EQ(ui.ask(offer), DialogButton::Cancel); }},
    };
    for (const auto& [what, show] : boxes) {
        SCOPED_TRACE(what);
        const Shown shown = whileOpen(show);
        EXPECT_TRUE(shown.texts.contains(html) || shown.texts.contains(offer.explanation))
            << shown.texts.join(u'|').toStdString();
        EXPECT_TRUE(shown.notPlain.isEmpty()) << shown.notPlain.join(u'|').toStdString();
    }
}
