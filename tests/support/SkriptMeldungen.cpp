/*
 * Records, hooks and answers every box. Installed instances form a stack, kept through g_aktiv and
 * each instance's m_vorherAktiv.
 */
#include "tests/support/SkriptMeldungen.h"

namespace {
SkriptMeldungen* g_aktiv = nullptr;
}

// The service and instance in place before are kept, so the destructor can put them back.
SkriptMeldungen::SkriptMeldungen() : m_vorher(Meldungen::dienst()), m_vorherAktiv(g_aktiv)
{
    g_aktiv = this;
    Meldungen::setDienst(this);
}

SkriptMeldungen::~SkriptMeldungen()
{
    // One made inside a test function covers the fixture's for its scope;
    // afterwards the fixture's answers again.
    if (g_aktiv == this) {
        g_aktiv = m_vorherAktiv;
        Meldungen::setDienst(m_vorher);
    }
}

SkriptMeldungen* SkriptMeldungen::aktiv() { return g_aktiv; }

int SkriptMeldungen::zeigen(const Meldungen::Anfrage& anfrage)
{
    m_boxen.append(anfrage);
    if (m_beim) {
        // The hook is moved out and cleared before it runs, so it runs once. A beimNaechsten set
        // inside it applies to the following box.
        auto f = std::move(m_beim);
        m_beim = nullptr;
        f(anfrage);
    }
    if (!m_antworten.isEmpty())
        return m_antworten.dequeue();
    if (!m_alleErlaubt) {
        ++m_unerwartet;
        qWarning("Unerwartete Meldung: %s", qPrintable(anfrage.text));
    }
    // Without a queued answer: the default button, else the first of Ok, Ja, Nein, Abbrechen among
    // the buttons (Ja|Nein gives Ja), else Ok.
    if (anfrage.vorgabe != Meldungen::KeinKnopf)
        return anfrage.vorgabe;
    for (int k : {Meldungen::Ok, Meldungen::Ja, Meldungen::Nein, Meldungen::Abbrechen})
        if (anfrage.knoepfe & k)
            return k;
    return Meldungen::Ok;
}

QStringList SkriptMeldungen::texte() const
{
    QStringList t;
    for (const auto& b : m_boxen)
        t << b.text;
    return t;
}

void SkriptMeldungen::leeren()
{
    m_antworten.clear();
    m_boxen.clear();
    m_unerwartet = 0;
    // Also ends an erlaubeAlle, so each test starts strict.
    m_alleErlaubt = false;
    m_beim = nullptr;
}
