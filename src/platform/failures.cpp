/*
 * Reduces a caught exception to a class name and shows it, with the place, in one message box.
 */
#include "platform/failures.h"

#include "platform/ui_service.h"

#include <new>
#include <stdexcept>

QString failureClassName(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const Failure*>(&e))
        return f->className();
    // Standard exceptions carry no className(), so an out_of_range, as from std::vector::at, is
    // reported under the same name as the program's own bounds failure.
    if (dynamic_cast<const std::out_of_range*>(&e))
        return QStringLiteral("OutOfBoundsException");
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("OutOfMemoryException");
    return QStringLiteral("RuntimeException");
}

void HandleException(const std::exception& e, const QString& place)
{
    ui().message(failureClassName(e) + QStringLiteral(" in ") + place);
}

void HandleUnknownException(const QString& place)
{
    ui().message(QStringLiteral("RuntimeException in ") + place);
}
