/*
 * Turns exceptions into error boxes: zeigen hands a text to the message service, and
 * fehlerAbfangen runs a callable and shows whatever it throws, so no exception leaves it.
 */
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"

Fehler::Fehler(const QString& text)
    : std::runtime_error(text.toStdString()), m_text(text)
{
}

namespace Fehleranzeige {

void zeigen(const QString& text)
{
    Meldungen::box(text, QStringLiteral("Halvaro"), Meldungen::Symbol::Fehler, Meldungen::Ok, Meldungen::Ok);
}

void zeigen(const std::exception& e)
{
    // A Fehler shows its own QString; any other exception's what() is read in the local 8-bit
    // encoding.
    if (auto* f = dynamic_cast<const Fehler*>(&e))
        zeigen(f->text());
    else
        zeigen(QString::fromLocal8Bit(e.what()));
}

bool fehlerAbfangen(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        zeigen(e);
    } catch (...) {
        zeigen(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

std::function<void()> abgefangen(std::function<void()> f)
{
    return [f = std::move(f)] { fehlerAbfangen(f); };
}

}
