#pragma once
#include <QIcon>
#include <QString>

// A button's picture from the program's own resources (core/bilder,
// "knopf_<name>.png"): the windows look the same on every desktop and no
// icon theme is searched on disk while a window is made.
QIcon Knopfbild(const QString& name);
