#pragma once
// The class library's exceptions: a failure carries the text of its box and ends the handler.
#include <QString>
#include <exception>

class Failure : public std::exception {
public:
    explicit Failure(QString text)
        : m_text(std::move(text))
        , m_utf8(m_text.toUtf8())
    {
    }
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// "Cannot open file %s" and its kin, in one place.
inline Failure cannotOpen(const QString& name)
{
    return Failure(QStringLiteral("Cannot open file %1").arg(name));
}
inline Failure cannotCreate(const QString& name)
{
    return Failure(QStringLiteral("Cannot create file %1").arg(name));
}
inline Failure streamWriteError()
{
    return Failure(QStringLiteral("Stream write error"));
}
