#pragma once
// The failures the program raises and reports by class name. A failure no handler catches
// ends at HandleException (through the application's event dispatch), which shows its class
// name, " in " and the place name, and the program goes on.

#include <QString>
#include <exception>
#include <string>

class Failure : public std::exception {
public:
    explicit Failure(QString message = {}) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    // The full class name shown to the user, such as "IOException".
    virtual QString className() const = 0;
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

class IOException : public Failure {
public:
    using Failure::Failure;
    QString className() const override { return QStringLiteral("IOException"); }
};

class OutOfBoundsException : public Failure {
public:
    using Failure::Failure;
    QString className() const override { return QStringLiteral("OutOfBoundsException"); }
};

class RuntimeException : public Failure {
public:
    using Failure::Failure;
    QString className() const override { return QStringLiteral("RuntimeException"); }
};

// Use of an object that does not exist (an empty reference).
class NilObjectException : public Failure {
public:
    using Failure::Failure;
    QString className() const override { return QStringLiteral("NilObjectException"); }
};

// The class name under which any caught exception is reported.
QString failureClassName(const std::exception& e);

// Shows one message box: the failure's class name, " in ", the place name. The failure's own
// message text is not shown.
void HandleException(const std::exception& e, const QString& place);
// For a caught object that is no std::exception.
void HandleUnknownException(const QString& place);
