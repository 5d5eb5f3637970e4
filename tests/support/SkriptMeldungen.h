#pragma once
#include "platform/Meldungen.h"

#include <QList>
#include <QQueue>
#include <functional>

// The message service of the tests: records every box and answers from a
// queue. A box with no answer queued is recorded as unexpected and answered
// with its default button (or its first one), so a test never blocks; the
// test then fails in PRUEFE_MELDUNGEN. One made while another is installed
// takes its place until it is destroyed.
class SkriptMeldungen : public Meldungen::Dienst {
public:
    SkriptMeldungen();
    ~SkriptMeldungen() override;

    int zeigen(const Meldungen::Anfrage& anfrage) override;

    // Queues the answer for the next box.
    void antworte(int knopf) { m_antworten.enqueue(knopf); }
    // Accepts any number of further boxes, answered like unexpected ones but not counted as such.
    void erlaubeAlle(bool ja = true) { m_alleErlaubt = ja; }
    // Runs while the next box is shown (e.g. to look at the windows), then answers.
    void beimNaechsten(std::function<void(const Meldungen::Anfrage&)> f) { m_beim = std::move(f); }

    const QList<Meldungen::Anfrage>& boxen() const { return m_boxen; }
    QStringList texte() const;
    int unerwartet() const { return m_unerwartet; }
    // Answers queued for boxes that have not come.
    int offeneAntworten() const { return int(m_antworten.size()); }
    void leeren();

    // The currently installed instance.
    static SkriptMeldungen* aktiv();

private:
    Meldungen::Dienst* m_vorher;
    SkriptMeldungen* m_vorherAktiv;
    QQueue<int> m_antworten;
    QList<Meldungen::Anfrage> m_boxen;
    int m_unerwartet = 0;
    bool m_alleErlaubt = false;
    std::function<void(const Meldungen::Anfrage&)> m_beim;
};

// For QVERIFY2 in cleanup(): no unexpected box and no unused answer.
#define PRUEFE_MELDUNGEN(m)                                                                    \
    do {                                                                                       \
        QVERIFY2((m).unerwartet() == 0,                                                        \
                 qPrintable(QStringLiteral("unerwartete Meldung(en): ") + (m).texte().join(QStringLiteral(" | ")))); \
        QVERIFY2((m).offeneAntworten() == 0,                                                   \
                 qPrintable(QStringLiteral("%1 Antwort(en) ohne Meldung; gezeigt: ").arg((m).offeneAntworten()) \
                            + (m).texte().join(QStringLiteral(" | "))));                       \
    } while (0)
