#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

// The program's own errors. Each carries a plain class name, which some
// messages show in front of the error's text.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString& text);
    QString text() const { return m_text; }
    virtual QString klassenName() const { return QStringLiteral("Fehler"); }

private:
    QString m_text;
};

// A statement the server or the driver refused; the text is the driver's.
class DatenbankFehler : public Fehler {
public:
    using Fehler::Fehler;
    QString klassenName() const override { return QStringLiteral("DatenbankFehler"); }
};

// A text that should have been a number.
class KonvertierungsFehler : public Fehler {
public:
    using Fehler::Fehler;
    QString klassenName() const override { return QStringLiteral("KonvertierungsFehler"); }
};

// The general error display: a box with the error's text. Every handler that
// the event loop calls and that may raise runs through fehlerAbfangen, so no
// exception ever unwinds through Qt.
namespace Fehleranzeige {
void zeigen(const std::exception& e);
void zeigen(const QString& text);
// Runs f; an error it raises is shown. True when f finished without error.
bool fehlerAbfangen(const std::function<void()>& f);
// The same as a handler for a signal: connect(knopf, &QPushButton::clicked,
// this, Fehleranzeige::abgefangen([this] { BitBtn1Click(); })).
std::function<void()> abgefangen(std::function<void()> f);
}
