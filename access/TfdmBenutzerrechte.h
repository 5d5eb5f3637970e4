#pragma once
#include <QObject>
#include <QPointer>

class DbAbfrage;

// The queries of the rights loader and the group-rights store, all on the
// program's one connection. The loader uses quBR and quSuchen, the store
// quBR and quSpeichern; both leave them on their last query.
class TfdmBenutzerrechte : public QObject {
    Q_OBJECT
public:
    explicit TfdmBenutzerrechte(QObject* parent = nullptr);
    ~TfdmBenutzerrechte() override;

    DbAbfrage* quBR;
    DbAbfrage* quSpeichern;
    DbAbfrage* quSuchen;
};

extern QPointer<TfdmBenutzerrechte> fdmBenutzerrechte;
