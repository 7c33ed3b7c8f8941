#include "platform/ui/program_setup.h"

#include "platform/ui/control.h"
#include "platform/ui/program_style.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList screenFontFamilies()
{
    // Liberation Sans and Arimo share the metrics of Arial and Helvetica, for which the
    // controls were sized; the last two are names the machine may map to such a font.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
            QStringLiteral("Helvetica")};
}

QFont screenFont()
{
    QFont font;
    font.setFamilies(screenFontFamilies());
    // Without any of the families the machine's sans-serif serves.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kSystemFontPixelSize);
    return font;
}

void setUpProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quendora"));
    QApplication::setStyle(createProgramStyle());
    QApplication::setFont(screenFont());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Without Qt's translations installed the dialogs stay English; nothing else depends on it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
